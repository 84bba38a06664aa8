#!/usr/bin/env python3
"""A long headless run: does the game slow down or grow as it plays on?

Plays SWIPES random swipes on the board with a keeper stout enough to live
through them all (every tutorial seen), feeding the script to the runner as it
goes. After every block of swipes it asks for a dump and notes the wall time
the block took and the game's resident memory, then prints the first and last
block and their ratio. Needs the game and the save tool built:

    bench/long_headless_run.py build/release [--swipes 100000] [--block 10000]
"""
import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

KEEPER = {"currentHP": 1_000_000, "maxHP": 1_000_000, "triggers": [True] * 30}


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def read_dump(game):
    while True:
        line = game.stdout.readline()
        if not line:
            sys.exit("the game ended before the dump: " + game.stderr.read()[-400:])
        if line.startswith("dump "):
            return json.loads(line[5:])


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("build", help="the build folder, for example build/release")
    options.add_argument("--swipes", type=int, default=100_000)
    options.add_argument("--block", type=int, default=10_000)
    options.add_argument("--seed", type=int, default=5)
    args = options.parse_args()
    if args.block < 1 or args.swipes < args.block:
        options.error("--block must be at least 1 and --swipes at least one block")

    game_program = os.path.join(args.build, "app", "tallowick")
    save_tool = os.path.join(args.build, "app", "tallowick-save")
    for program in (game_program, save_tool):
        if not os.access(program, os.X_OK):
            options.error(f"{program} is not built: build the game and its save tool first")
    data = tempfile.mkdtemp(prefix="tallowick-long-run-")
    try:
        keeper = os.path.join(data, "keeper.json")
        with open(keeper, "w") as out:
            json.dump(KEEPER, out)
        subprocess.run([save_tool, "build", "player", keeper, os.path.join(data, "player.dat")], check=True)
        game = subprocess.Popen(
            [game_program, "--headless", "--data-dir", data, "--scene", "board", "--seed", str(args.seed), "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)
        directions = random.Random(args.seed)
        game.stdin.write("dump\n")
        game.stdin.flush()
        read_dump(game)
        blocks = []
        last_board = None
        for done in range(args.block, args.swipes + 1, args.block):
            script = "".join(f"swipe {directions.choice(('left', 'right', 'up', 'down'))}\n" for _ in range(args.block))
            started = time.perf_counter()
            game.stdin.write(script + "dump\n")
            game.stdin.flush()
            dump = read_dump(game)
            seconds = time.perf_counter() - started
            memory = resident_kib(game.pid)
            player = dump.get("player") or {}
            board = dump.get("board")
            blocks.append((seconds, memory))
            print(f"{done:>7} swipes  {seconds * 1000:8.0f} ms  {memory / 1024:6.1f} MiB  level {player.get('level')}"
                  f"  state {dump.get('state')}  board {'moved' if board != last_board else 'STUCK'}", flush=True)
            last_board = board
        game.stdin.write("quit\n")
        game.stdin.close()
        game.wait(timeout=60)
        first, last = blocks[0], blocks[-1]
        print(f"last block / first block: time {last[0] / first[0]:.2f}, memory {last[1] / first[1]:.2f}")
    finally:
        shutil.rmtree(data, ignore_errors=True)


if __name__ == "__main__":
    main()
