#!/usr/bin/env python3
"""The game and its data folder, from the command line: one game per folder,
leftovers of a killed game cleared, odd paths and arguments refused before
anything is written, things planted in the folder neither followed nor waited
on, and a save past the file-size limit failing like any other.

usage: data_folder_test.py GAME WORK_DIR
"""
import itertools
import os
import resource
import shutil
import signal
import subprocess
import sys

GAME, WORK = sys.argv[1], sys.argv[2]
failures = []
script_numbers = itertools.count()


def check(ok, message):
    if not ok:
        failures.append(message)


def folder(name):
    d = os.path.join(WORK, name)
    shutil.rmtree(d, ignore_errors=True)
    os.makedirs(d)
    return d


def script(text):
    path = os.path.join(WORK, "script-%d" % next(script_numbers))
    with open(path, "w") as f:
        f.write(text)
    return path


def game(data_dir, text="frames 2\npause on\npause off\n", extra=(), **kw):
    args = [GAME, "--headless", "--scene", "board", "--script", script(text)] + list(extra)
    if data_dir is not None:
        args += ["--data-dir", data_dir]
    return subprocess.run(args, capture_output=True, text=True, timeout=30, **kw)


def content(path):
    with open(path, "rb") as f:
        return f.read()


def one_game_per_folder():
    d = folder("shared")
    first = subprocess.Popen([GAME, "--headless", "--scene", "board", "--data-dir", d, "--script",
                              script("frames 2\ndump\nwait 60\n")], stdout=subprocess.PIPE, text=True)
    for line in first.stdout:
        if line.startswith("dump "):
            break
    # Held still, so that whatever changes in the folder is the second game's doing.
    first.send_signal(signal.SIGSTOP)
    before = {n: content(os.path.join(d, n)) for n in os.listdir(d)}
    second = game(d)
    check(second.returncode == 1, "a second game on one folder should exit with 1, not %d" % second.returncode)
    check("the data folder " + d + " is in use by another Tallowick" in second.stderr,
          "a second game should say the folder is in use: " + second.stderr)
    check({n: content(os.path.join(d, n)) for n in os.listdir(d)} == before, "a second game touched the first one's files")
    first.send_signal(signal.SIGCONT)
    first.terminate()
    first.communicate(timeout=30)
    check(game(d).returncode == 0, "once the first game has gone, the folder is free again")


def leftovers_cleared():
    d = folder("leftovers")
    for name in ("player.dat.tmp-Ab12Cd", "currentBoard.dat.tmp", "notes.txt"):
        with open(os.path.join(d, name), "w") as f:
            f.write("x")
    check(game(d).returncode == 0, "the game should start over leftovers")
    names = sorted(os.listdir(d))
    check(not any(".tmp" in n for n in names), "temporary files a killed game left are removed: %r" % names)
    check("notes.txt" in names, "the game removes only its own temporary files")


def refused_before_anything_is_written():
    d = os.path.join(WORK, "never-made")
    shutil.rmtree(d, ignore_errors=True)
    for extra, says in ((["--data-dir", ""], "--data-dir needs a value that is not empty"),
                        (["--script", WORK], "is a folder, not a file"),
                        (["--script", os.path.join(WORK, "no-such-script")], "cannot read script")):
        done = subprocess.run([GAME, "--headless", "--scene", "board", "--data-dir", d] + extra, capture_output=True,
                              text=True, timeout=30)
        check(done.returncode == 2 and says in done.stderr, "%r: wanted exit 2 and %r, got %d: %s" % (
            extra, says, done.returncode, done.stderr))
        check(not os.path.exists(d), "%r: the data folder was made or written before the refusal" % extra)


def a_file_for_a_folder_is_reported_once():
    path = os.path.join(WORK, "not-a-folder")
    with open(path, "w") as f:
        f.write("in the way")
    done = game(path, "frames 2\npause on\npause off\nfocus off\nfocus on\n")
    check(done.returncode == 0, "the game should play on without a data folder: %d %s" % (done.returncode, done.stderr))
    check(done.stdout.count("is not a folder; nothing will be saved.") == 1,
          "a file in the folder's place is reported once:\n" + done.stdout)
    check("Could not save" not in done.stdout, "and the saves that then fail say nothing more:\n" + done.stdout)


def planted_things_are_neither_followed_nor_waited_on():
    d = folder("planted")
    victim = os.path.join(WORK, "victim.txt")
    with open(victim, "w") as f:
        f.write("precious")
    os.symlink(victim, os.path.join(d, "player.dat.tmp"))
    os.symlink(victim, os.path.join(d, "currentBoard.dat"))
    os.mkfifo(os.path.join(d, "spells.dat"))
    try:
        done = game(d)
    except subprocess.TimeoutExpired:
        check(False, "the game waited on a pipe planted in its folder")
        return
    check(done.returncode == 0, "the game should start over planted things: " + done.stderr)
    check(content(victim) == b"precious", "a link planted in the folder was followed")
    names = os.listdir(d)
    for name in ("currentBoard.dat", "spells.dat"):
        aside = [n for n in names if n.startswith(name + ".corrupt-")]
        check(len(aside) == 1, "%s should be set aside, not read: %r" % (name, names))
    check(os.path.islink(os.path.join(d, [n for n in names if n.startswith("currentBoard.dat.corrupt-")][0])),
          "the link itself is set aside")


def a_save_past_the_file_size_limit_fails_like_any_other():
    d = folder("limited")
    limit = lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (300, resource.RLIM_INFINITY))
    done = game(d, preexec_fn=limit)
    check(done.returncode == 0, "a save past the file-size limit must not end the game (exit %d)" % done.returncode)
    check("error Could not save " + d + "/player.dat: cannot write " in done.stdout and "File too large" in done.stdout,
          "the failed save is an error line:\n" + done.stdout)


os.makedirs(WORK, exist_ok=True)
for test in (one_game_per_folder, leftovers_cleared, refused_before_anything_is_written,
             a_file_for_a_folder_is_reported_once, planted_things_are_neither_followed_nor_waited_on,
             a_save_past_the_file_size_limit_fails_like_any_other):
    test()
if failures:
    print("FAIL:\n" + "\n".join(failures))
    sys.exit(1)
print("one game per folder; leftovers cleared; odd arguments refused; nothing planted followed; the size limit survived")
