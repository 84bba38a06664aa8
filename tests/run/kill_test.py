#!/usr/bin/env python3
"""Kills the headless game with SIGKILL at many moments of a scripted run (moves,
defeats, the video's payment, continuing) and checks that every save file still
decodes, that no completed save is lost, that the next start leaves no
temporary file behind and that a relaunch comes back to exactly what the files
hold once its board has settled. A few SIGTERMs check that a polite shutdown
saves the run before the game goes.

usage: kill_test.py GAME SAVE_TOOL WORK_DIR

Settings (environment):
  TALLOWICK_KILLS         how many SIGKILLs (default 300): every game over
                          twice, the rest at random moments
  TALLOWICK_KILL_SEED     seed of those moments (default 11)
  TALLOWICK_KILL_WORKERS  games run side by side (default: half the CPUs)
"""
import concurrent.futures
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import time

GAME, SAVE_TOOL, WORK = sys.argv[1], sys.argv[2], sys.argv[3]
SEED = "11"
KILLS = int(os.environ.get("TALLOWICK_KILLS", "300"))
KILL_SEED = int(os.environ.get("TALLOWICK_KILL_SEED", "11"))
WORKERS = int(os.environ.get("TALLOWICK_KILL_WORKERS", str(max(2, (os.cpu_count() or 4) // 2))))

# A keeper who never falls, hits hard enough that every merge fells the
# adventurer, and has seen every tutorial.
PLAYER = {"currentHP": 90000, "maxHP": 100000, "bonusDamage": 400, "triggers": [True] * 30}

# Every "dump" flushes the runner's output, so each one is a marker the test
# can kill after. Every line that saves is followed at once by a dump, with no
# frame between, so that dump shows exactly what the save wrote; the test knows
# from it what the files must hold at least, wherever the kill lands.
CYCLE = """swipe left
frames 2
pause on
dump
pause off
dump
wait 0.3
swipe down
focus off
dump
focus on
dump
frames 20
swipe right
frames 5
pause on
dump
wait 0.6
pause off
dump
swipe up
wait 0.2
"""
GAME_OVER = """click ReturnButton
frames 2
click PromptPositive
frames 2
click AdButton
frames 30
dump
wait 5
dump
click ContinueButton
dump
wait 1.5
load board
frames 3
"""
SAVING_LINES = ("pause on", "pause off", "focus on", "focus off", "click ContinueButton")


def script():
    # The script's end is a quit, which saves: the last dump shows what it writes.
    return "".join(CYCLE * 12 + GAME_OVER for _ in range(3)) + "pause on\ndump\n"


def saving_dumps(text):
    """The numbers (from 1) of the dumps that come straight after a save."""
    out, count, previous = set(), 0, ""
    for line in text.splitlines():
        if line == "dump":
            count += 1
            if previous in SAVING_LINES:
                out.add(count)
        previous = line
    return out


def fail(message):
    print("FAIL: " + message, flush=True)
    os._exit(1)  # from a worker thread too


def fresh_dir(name):
    d = os.path.join(WORK, name)
    shutil.rmtree(d, ignore_errors=True)
    os.makedirs(d)
    player = subprocess.run([SAVE_TOOL, "build", "player", "-", os.path.join(d, "player.dat")],
                            input=json.dumps(PLAYER), text=True, capture_output=True)
    if player.returncode != 0:
        fail("cannot build the player file: " + player.stderr)
    return d


def start(data_dir, script_path):
    return subprocess.Popen([GAME, "--headless", "--seed", SEED, "--scene", "board", "--data-dir", data_dir,
                             "--script", script_path], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)


def kill_after(data_dir, script_path, dumps, delay, sig):
    """Starts a run and sends `sig` `delay` seconds after its `dumps`-th dump."""
    game = start(data_dir, script_path)
    seen, last = 0, None
    for line in game.stdout:
        if line.startswith(b"dump "):
            seen, last = seen + 1, json.loads(line[5:])
            if seen == dumps:
                break
    if delay:
        time.sleep(delay)
    game.send_signal(sig)
    if sig == signal.SIGKILL:
        game.stdout.close()
    else:
        game.stdout.read()  # a game that quits politely still prints its last lines
    return game.wait(timeout=60), last


def decode(path):
    result = subprocess.run([SAVE_TOOL, "check", path], capture_output=True, text=True)
    if result.returncode != 0:
        fail("%s does not decode: %s%s" % (path, result.stdout, result.stderr))
    return json.loads(subprocess.run([SAVE_TOOL, "dump", path], capture_output=True, text=True, check=True).stdout)


def relaunch_dump(data_dir):
    """The first look at a relaunched game, and the first look once its board
    has settled: nothing falling, the board playable."""
    probe = os.path.join(data_dir, "..", os.path.basename(data_dir) + "-probe.script")
    with open(probe, "w") as f:
        f.write("frames 3\ndump\n" + "wait 0.25\ndump\n" * 16)
    out = subprocess.run([GAME, "--headless", "--seed", SEED, "--scene", "board", "--data-dir", data_dir, "--script",
                          probe], capture_output=True, text=True, timeout=60)
    if out.returncode != 0:
        fail("relaunch failed: " + out.stderr)
    if "\nerror " in "\n" + out.stdout:
        fail("relaunch logged an error:\n" + out.stdout)
    for name in os.listdir(data_dir):
        if ".tmp" in name:
            fail("%s: the next start left the temporary file %s" % (data_dir, name))
    dumps = [json.loads(l[5:]) for l in out.stdout.splitlines() if l.startswith("dump ")]
    settled = next((d for d in dumps[1:] if d["state"] == "Playing" and not d["enemy"]["dead"]), None)
    if settled is None:
        fail("%s: the relaunched board never settled: %r" % (data_dir, dumps[-1]["state"]))
    return dumps[0], settled


def board_file_fell(board_file):
    return board_file is not None and board_file["savedState"] != "GameOver" and board_file["currentEnemy"]["hp"] <= 0


def check_files(data_dir, label):
    names = sorted(os.listdir(data_dir))
    for name in names:
        if ".corrupt-" in name:
            fail("%s: %s was moved aside as unreadable" % (label, name))
    saves = {n: decode(os.path.join(data_dir, n)) for n in names if n.endswith(".dat")}
    if "player.dat" not in saves:
        fail(label + ": the player file is gone")
    board_file, player_file = saves.get("currentBoard.dat"), saves["player.dat"]
    first, settled = relaunch_dump(data_dir)

    # An adventurer saved in the middle of its fall finishes falling after the
    # relaunch and pays then; until then the player is exactly what the file
    # holds, and a relaunch without a fall changes nothing.
    fell = board_file_fell(board_file)
    p = first["player"] if fell else settled["player"]
    for field, key in (("gold", "gold"), ("gems", "gems"), ("expLevel", "level"), ("currentXP", "xp"),
                       ("currentHP", "health")):
        if p[key] != player_file[field]:
            fail("%s: relaunched player %s is %r, the file holds %r" % (label, key, p[key], player_file[field]))

    cells = [v for row in settled["board"] for v in row]
    if board_file is None:
        if sum(v != 0 for v in cells) != 2:
            fail(label + ": no board file, yet the new board is not two tiles: %r" % cells)
        return "none"
    if board_file["savedState"] == "GameOver":
        if sum(v != 0 for v in cells) != 2:
            fail("%s: after a finished run the board should hold its two starting tiles: %r" % (label, cells))
        if settled["gold"] != board_file["accumulatedGold"]:
            fail("%s: the finished run's record gold %r came back as %r" % (label, board_file["accumulatedGold"],
                                                                           settled["gold"]))
        return "finished"
    saved = board_file["tileValues"]
    if fell and board_file["currentEnemy"]["isBoss"]:
        # A fallen boss takes its blockers with it.
        saved = [0 if v < 0 else v for v in saved]
    for i, value in enumerate(saved):
        if value != 0 and cells[i] != value:
            fail("%s: cell %d was saved as %d, came back as %d" % (label, i, value, cells[i]))
    # What may fill cells the snapshot left empty: the two starting tiles of a
    # board without a number tile (one with a number tile is the run and comes
    # back unchanged, whatever the keeper's health), and the two blockers of a
    # boss that follows a finished fall.
    added = [cells[i] for i in range(16) if saved[i] == 0 and cells[i] != 0]
    boss_blockers = 2 if fell and settled["enemy"]["isBoss"] else 0
    if sorted(v for v in added if v < 0) != [-1] * min(boss_blockers, len(added)):
        fail("%s: the restored board gained blockers %r" % (label, added))
    tiles = [v for v in added if v > 0]
    free = sum(v == 0 for v in saved) - boss_blockers
    had_number = any(v > 0 for v in saved)
    if len(tiles) != (0 if had_number else min(2, free)):
        fail("%s: the restored board %s gained the tiles %r" % (label, "with number tiles" if had_number else "without any",
                                                                tiles))
    fallen_gold = board_file["currentEnemy"]["gold"] if fell else 0
    if settled["gold"] != board_file["accumulatedGold"] + fallen_gold:
        fail("%s: run gold %r came back as %r" % (label, board_file["accumulatedGold"] + fallen_gold, settled["gold"]))
    if fell:
        if settled["player"]["xp"] != player_file["currentXP"] + board_file["currentEnemy"]["xp"]:
            fail("%s: the interrupted fall did not pay its experience once" % label)
        return "fell"
    foe = settled["enemy"]
    for field, value in board_file["currentEnemy"].items():
        if foe.get(field) != value:
            fail("%s: adventurer %s was saved as %r, came back as %r" % (label, field, value, foe.get(field)))
    return "playing"


def saved_content(shown):
    """What a board save made at the moment of this dump wrote."""
    foe = {k: v for k, v in shown["enemy"].items() if k != "dead"}
    return ([v for row in shown["board"] for v in row], shown["gold"], shown["state"], foe)


def file_content(board_file):
    return (board_file["tileValues"], board_file["accumulatedGold"], board_file["savedState"],
            board_file["currentEnemy"])


def check_not_older(data_dir, label, dumps, kill_marker, saving):
    """The files hold the last save made before the kill, or a later one: the
    save shown by the last saving dump the game printed, or one after it."""
    last = max((n for n in saving if n <= kill_marker), default=None)
    if last is None:
        return
    board_path = os.path.join(data_dir, "currentBoard.dat")
    if not os.path.exists(board_path):
        fail(label + ": the board had been saved, but its file is gone")
    content = file_content(decode(board_path))
    if content not in [saved_content(dumps[n - 1]) for n in sorted(saving) if n >= last]:
        fail("%s: the board file holds no save made since dump %d: %r" % (label, last, content))
    player = decode(os.path.join(data_dir, "player.dat"))
    then = dumps[last - 1]["player"]
    if player["gold"] < then["gold"] or (player["expLevel"], player["currentXP"]) < (then["level"], then["xp"]):
        fail("%s: the player file is older than the save shown at dump %d" % (label, last))


def main():
    os.makedirs(WORK, exist_ok=True)
    script_path = os.path.join(WORK, "long_run.script")
    text = script()
    with open(script_path, "w") as f:
        f.write(text)
    saving = saving_dumps(text)

    # The whole run once, undisturbed: it must play through, and its dumps are
    # what every killed run shows up to its kill (one seed, one script).
    reference = fresh_dir("reference")
    whole = subprocess.run([GAME, "--headless", "--seed", SEED, "--scene", "board", "--data-dir", reference,
                            "--script", script_path], capture_output=True, text=True, timeout=300)
    if whole.returncode != 0:
        fail("the undisturbed run failed: " + whole.stderr)
    # Three at the game-over screens, and the board's own on every third start.
    if whole.stdout.count("The ad was successfully shown.") != 4:
        fail("the undisturbed run should watch four videos to the end")
    if "\nerror " in "\n" + whole.stdout:
        fail("the undisturbed run logged an error")
    dumps = [json.loads(l[5:]) for l in whole.stdout.splitlines() if l.startswith("dump ")]
    markers = len(dumps)
    check_not_older(reference, "undisturbed", dumps, markers, saving)
    check_files(reference, "undisturbed")

    # Around every game over (during the video, after it and right at
    # continuing, which pays and stores the finished run) at two delays; the
    # rest at random moments all through the run: a marker, and a delay after
    # it from nothing to a few frames.
    game_over_dumps = [n for n in range(1, markers + 1) if dumps[n - 1]["gameOver"] is not None]
    points = [(n, d) for n in game_over_dumps for d in (0.0, 0.004)][:KILLS]
    rng = random.Random(KILL_SEED)
    while len(points) < KILLS:
        points.append((rng.randint(1, markers), rng.choice([0.0, rng.uniform(0, 0.003), rng.uniform(0, 0.05)])))

    def one(i):
        marker, delay = points[i]
        label = "SIGKILL after dump %d + %.1f ms" % (marker, delay * 1000)
        d = fresh_dir("killed-%d" % i)
        kill_after(d, script_path, marker, delay, signal.SIGKILL)
        check_not_older(d, label, dumps, marker, saving)
        kind = check_files(d, label)
        shutil.rmtree(d, ignore_errors=True)
        return kind

    outcomes = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=WORKERS) as pool:
        for kind in pool.map(one, range(len(points))):
            outcomes[kind] = outcomes.get(kind, 0) + 1

    # A polite shutdown in the middle of a long wait: the game quits at once,
    # and the board it saves is the one it was showing. The last swipe comes
    # after the last save, so only the quit can have written it.
    terminate = os.path.join(WORK, "terminate.script")
    with open(terminate, "w") as f:
        f.write(CYCLE * 3 + "dump\nwait 86400\n")
    for delay in (0.0, 0.05, 0.3):
        d = fresh_dir("terminated")
        started = time.monotonic()
        rc, shown = kill_after(d, terminate, CYCLE.count("dump") * 3 + 1, delay, signal.SIGTERM)
        if rc != 0:
            fail("SIGTERM: the game should quit cleanly, exit status %d" % rc)
        if time.monotonic() - started > 30:
            fail("SIGTERM: the game did not quit promptly")
        board_path = os.path.join(d, "currentBoard.dat")
        if not os.path.exists(board_path):
            fail("SIGTERM: the run was not saved")
        if decode(board_path)["tileValues"] != [v for row in shown["board"] for v in row]:
            fail("SIGTERM: the saved board is not the one shown when the game was told to quit")
        check_files(d, "SIGTERM %.0f ms into the last wait" % (delay * 1000))

    print("killed at %d points (%s); every file decoded and came back" %
          (len(points), ", ".join("%s %d" % kv for kv in sorted(outcomes.items()))))


main()
