#!/usr/bin/env python3
"""Mutated save files of every kind, each placed alone in a data folder with
the game started on it: no crash, no hang, bounded memory, and every file the
game could not take as it stands is set aside byte for byte before anything
replaces it.

usage: hostile_files_test.py GAME SAVE_TOOL WORK_DIR

Settings (environment):
  TALLOWICK_HOSTILE_FILES    mutated files of each kind (default 4000)
  TALLOWICK_HOSTILE_SEED     seed of the mutations (default 17)
  TALLOWICK_HOSTILE_WORKERS  games run side by side (default: two thirds of the CPUs)
  TALLOWICK_HOSTILE_MEMORY   peak memory allowed per game in MB (default 200; 0 skips)
A longer soak: TALLOWICK_HOSTILE_FILES=50000 ctest -R run.hostile_save_files
"""
import concurrent.futures
import json
import os
import random
import resource
import shutil
import signal
import struct
import subprocess
import sys
import threading
import time

GAME, SAVE_TOOL, WORK = sys.argv[1], sys.argv[2], sys.argv[3]
PER_KIND = int(os.environ.get("TALLOWICK_HOSTILE_FILES", "4000"))
SEED = int(os.environ.get("TALLOWICK_HOSTILE_SEED", "17"))
WORKERS = int(os.environ.get("TALLOWICK_HOSTILE_WORKERS", str(max(2, (os.cpu_count() or 4) * 2 // 3))))
MEMORY_MB = int(os.environ.get("TALLOWICK_HOSTILE_MEMORY", "200"))
HANG_SECONDS = 5
LARGEST_SAVE = 1 << 20

# Seeds of each kind, and the scene that reads it: the board reads three of
# the six files, the war room (and whatever it comes to read) the others.
FILLED_ENEMY = {"name": "lv31 Grim Hollow Tusk", "hp": 120, "maxHP": 1400, "damage": 33, "attackTimer": 4,
                "currentATValue": 2, "xp": 310, "level": 31, "gold": 87, "numberOfShields": 2,
                "shieldValues": [1, 2, 3, 4, 5], "isBoss": True, "damageStatus": "fire", "StatusEffectTurnsLeft": 3}
SEEDS = {
    "player": ("player.dat", "board", [
        {},
        {"currentHP": 150, "maxHP": 205, "expLevel": 12, "currentMana": 7, "bonusDamage": 3,
         "playerName": "Zo\u00eb \u2694 \U0001f409", "currentXP": 4321, "gold": 999, "gems": 42,
         "triggers": [True] * 30, "bonusHP": 15, "statusEffect": "poison", "sessionCount": 9},
    ]),
    "board": ("currentBoard.dat", "board", [
        {"tileValues": [2, 4, 0, 0, 8, 0, 0, 16, 0, 0, -1, 0, 32, 0, 0, -2], "currentEnemy": FILLED_ENEMY,
         "savedState": "Paused", "accumulatedGold": 250},
        {"tileValues": [2, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 0, 0],
         "currentEnemy": dict(FILLED_ENEMY, hp=0, isBoss=False), "accumulatedGold": 12},
    ]),
    "spells": ("spells.dat", "board", [
        [{"ID": 0, "level": 1, "spellName": "Fireball", "manaCost": 5, "value": 13, "unlocked": True, "type": "fireball"},
         {"ID": 1, "level": 1, "spellName": "Freeze", "manaCost": 10, "value": 350, "type": "freeze"},
         {"ID": 2, "level": 1, "spellName": "Heal", "manaCost": 8, "value": 25, "type": "heal"}],
    ]),
    "meta": ("meta.dat", "warRoom", [
        [{"completed": True, "text": "Defeat 10", "currentProgress": 10, "goal": 10, "rewardCoin": 100,
          "type": "KillXAmount"}, {"text": "Spend", "goal": 5, "type": "SpendGem"}],
    ]),
    "upgrade": ("upgrade.dat", "warRoom", [
        [{"ID": 0, "timeToComplete": 12.5, "startTime": "10:00:00", "startDate": 20200517, "text": "Spikes",
          "value": 500, "triggerID": 7, "type": "EarnPassiveGem", "valueToAdd": 2}, {"ID": 1}],
    ]),
    "minion": ("minion.dat", "warRoom", [
        [{"ID": 1, "level": 5, "name": "Bitey", "dmg": 4, "hp": 20, "mp": 3, "damageType": "fire",
          "numberOfShields": 3, "purchased": True, "active": True, "rarity": "gigas"}, {"ID": 2, "name": "\u5c0f"}],
    ]),
}

# A move each way, time for its animation, then the quit at the end, which saves.
SCRIPT = "frames 3\nkey D\nwait 0.3\nkey W\nwait 0.3\ndump\n"

INTERESTING = [0, 1, -1, 2, 5, 6, 128, 255, 256, 512, 998, 999, 131072, 2**30, 2**31 - 1, -2**31, 0x7fff, -2]


def fail(message):
    print("FAIL: " + message, flush=True)
    os._exit(1)


def build(kind, record, path):
    done = subprocess.run([SAVE_TOOL, "build", kind, "-", path], input=json.dumps(record), text=True,
                          capture_output=True)
    if done.returncode != 0:
        fail("cannot build a %s seed: %s" % (kind, done.stderr))
    with open(path, "rb") as f:
        return f.read()


def mutate(rng, data, others):
    """One hostile variant of `data`: a few edits of the kinds a damaged or
    crafted file has."""
    b = bytearray(data)
    for _ in range(rng.choice([1, 1, 1, 2, 3, 6])):
        what = rng.randrange(10)
        if not b:
            b = bytearray(rng.randbytes(rng.randrange(1, 64)))
        at = rng.randrange(len(b))
        if what == 0:
            b[at] ^= 1 << rng.randrange(8)
        elif what == 1:
            b[at] = rng.randrange(256)
        elif what <= 3:  # a 32-bit number, where numbers and lengths live
            at = min(at, max(0, len(b) - 4))
            b[at:at + 4] = struct.pack("<i", rng.choice(INTERESTING))
        elif what == 4:
            del b[at:]
        elif what == 5:
            b[at:at] = rng.randbytes(rng.randrange(1, 32))
        elif what == 6:
            end = min(len(b), at + rng.randrange(1, 64))
            b[at:at] = b[at:end] * rng.randrange(1, 8)
        elif what == 7:
            del b[at:at + rng.randrange(1, 32)]
        elif what == 8:  # part of another file
            other = rng.choice(others)
            start = rng.randrange(len(other))
            b[at:] = other[start:start + rng.randrange(1, 256)]
        else:  # text bytes that are not UTF-8
            b[at:at + 2] = rng.choice([b"\xff\xfe", b"\xc3", b"\xed\xa0\x80", b"\x80"])
    if rng.randrange(200) == 0:  # now and then a file too large to be a save
        b += bytes(LARGEST_SAVE + 1 - len(b) if len(b) <= LARGEST_SAVE else 0)
    return bytes(b)


def run_game(data_dir, scene, script):
    """Starts the game; returns (exit status or None when it hung, its output, its peak memory in KB)."""
    game = subprocess.Popen([GAME, "--headless", "--seed", "3", "--scene", scene, "--data-dir", data_dir,
                             "--script", script], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    timer = threading.Timer(HANG_SECONDS, game.kill)
    timer.start()
    out = game.stdout.read()
    game.stdout.close()
    _, status, usage = os.wait4(game.pid, 0)
    game.returncode = os.waitstatus_to_exitcode(status)
    hung = not timer.is_alive()
    timer.cancel()
    if hung:
        return None, "", 0
    return game.returncode, out.decode("utf-8", "replace"), usage.ru_maxrss


def files_in(d):
    out = {}
    for name in os.listdir(d):
        with open(os.path.join(d, name), "rb") as f:
            out[name] = f.read()
    return out


def check_one(kind, name, scene, seeds, everything, index, script):
    # Made here, one at a time, from a seed of its own: the test's own memory
    # stays small (a game it starts counts it as its own until it is running).
    rng = random.Random("%d/%s/%d" % (SEED, kind, index))
    data = mutate(rng, rng.choice(seeds), everything)
    label = "%s variant %d" % (kind, index)
    d = os.path.join(WORK, kind, str(index))
    shutil.rmtree(d, ignore_errors=True)
    os.makedirs(d)
    path = os.path.join(d, name)
    with open(path, "wb") as f:
        f.write(data)
    status, out, peak = run_game(d, scene, script)
    if status is None:
        return label + " hung for more than %d s" % HANG_SECONDS, data
    if status != 0:
        return "%s: the game exited with %d:\n%s" % (label, status, out[-2000:]), data
    if MEMORY_MB and peak > MEMORY_MB * 1024:
        return "%s: the game took %d MB at its peak, more than %d MB" % (label, peak // 1024, MEMORY_MB), data
    left = files_in(d)
    said = [l for l in out.splitlines() if "Save file " + path in l]
    copies = lambda tag: [left[n] for n in left if n.startswith(name + "." + tag + "-")]
    if any("cannot be read" in l for l in said):
        if data not in copies("corrupt"):
            return "%s: an unreadable file was not set aside as it was:\n%s" % (label, "\n".join(said)), data
    # Warnings about what a load changed; an enumeration value no member has
    # is kept as it is, and changes nothing.
    elif any(l.startswith("warning ") and not l.endswith("it is kept as it is.") for l in said) and left.get(name) != data:
        if data not in copies("lossy"):
            return "%s: a file the game changed was replaced without a copy:\n%s" % (label, "\n".join(said)), data
    for n in left:
        if ".tmp" in n:
            return "%s: a temporary file was left: %s" % (label, n), data
    shutil.rmtree(d, ignore_errors=True)
    return None, peak


def main():
    os.makedirs(WORK, exist_ok=True)
    script = os.path.join(WORK, "start.script")
    with open(script, "w") as f:
        f.write(SCRIPT)
    seeds = {}
    for kind, (name, scene, records) in SEEDS.items():
        seeds[kind] = [build(kind, r, os.path.join(WORK, "seed-%s-%d.dat" % (kind, i))) for i, r in enumerate(records)]
    everything = [b for group in seeds.values() for b in group]

    jobs = [(kind, name, scene, seeds[kind], everything, i) for kind, (name, scene, _) in SEEDS.items()
            for i in range(PER_KIND)]

    started = time.monotonic()
    peak = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=WORKERS) as pool:
        for problem, detail in pool.map(lambda j: check_one(*j, script), jobs, chunksize=8):
            if problem:
                with open(os.path.join(WORK, "failing.dat"), "wb") as f:
                    f.write(detail)
                fail(problem + "\n(the file is kept as failing.dat)")
            peak = max(peak, detail)
    # A child counts the memory of this test as its own until it starts the
    # game, so the peak is an upper bound, and a true one while this test
    # itself stays below the limit.
    own = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
    if MEMORY_MB and own > MEMORY_MB * 1024 // 2:
        fail("the test itself took %d MB, too near the limit to measure the games by" % (own // 1024))
    print("%d mutated files of each of %d kinds: no crash, no hang, peak memory at most %d MB (the test itself %d MB),"
          " every unreadable or changed file kept (%.0f s, %d at a time)" % (PER_KIND, len(SEEDS), peak // 1024,
                                                                               own // 1024, time.monotonic() - started,
                                                                               WORKERS))


main()
