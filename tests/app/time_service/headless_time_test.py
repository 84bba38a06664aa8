#!/usr/bin/env python3
"""The game's headless runner with its time service: the game's own by default,
answering a repeatable moment; a script's clock and net lines; --time-url and
TALLOWICK_TIME_URL naming another service or none; and bad values refused."""
import json
import os
import shutil
import subprocess
import sys

GAME, SERVICE, WORK = sys.argv[1], sys.argv[2], sys.argv[3]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def play(script, *args, env=None):
    data = os.path.join(WORK, "data")
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    full_env = {k: v for k, v in os.environ.items() if k != "TALLOWICK_TIME_URL"}
    full_env.update(env or {})
    r = subprocess.run([GAME, "--headless", "--data-dir", data, *args], input=script, capture_output=True, text=True,
                       timeout=60, env=full_env)
    dumps = [json.loads(line[5:]) for line in r.stdout.splitlines() if line.startswith("dump ")]
    return r, dumps


# By default the game asks its own service, which starts at a fixed moment in a
# headless run, so two runs print the same lines.
script = "wait 0.1\ndump\nload warRoom\nwait 0.1\ndump\n"
first, dumps = play(script)
second, _ = play(script)
check(first.returncode == 0, f"default run: {first.stderr}")
check(first.stdout == second.stdout, "two runs of one script print the same lines")
check("info The date is : 2024-01-01\ninfo The time is : 09:00:00\n" in first.stdout, "the default first moment")
check(dumps and dumps[0]["time"] == {"storedDate": 20240101, "connectionFound": True, "currentDate": "2024-01-01",
                                      "currentTime": "09:00:00", "fetchesInFlight": 0}, f"time section {dumps[:1]}")
check(len(dumps) == 2 and dumps[1]["scene"] == "warRoom" and dumps[1]["time"]["storedDate"] == 20240101,
      "the clock is kept across scenes")

# A clock line before the first frame sets what the first fetch hears.
r, dumps = play("clock 2020-05-17/13:45:10\nwait 0.1\ndump\n")
check(dumps and dumps[0]["time"]["storedDate"] == 20200517 and dumps[0]["time"]["currentTime"] == "13:45:10",
      f"clock line: {dumps}")

# With the network off the first fetch fails: the game's no-connection path.
r, dumps = play("net off\nwait 0.1\ndump\n")
check("warning Error connecting to server.\ninfo The time service gave no answer: the network is off.\n" in r.stdout,
      f"net off: {r.stdout[:400]}")
check(dumps and dumps[0]["time"]["connectionFound"] is False and dumps[0]["time"]["storedDate"] == 0, "net off dump")

# Bad lines stop the run and say why.
for line, message in [
    ("clock tomorrow", "script line 1: 'clock' needs a real date and time YYYY-MM-DD/HH:MM:SS or a step such as +1d"),
    ("clock 2020-02-30/10:00:00", "script line 1: 'clock' needs a real date and time"),
    ("clock +5y", "script line 1: 'clock' needs a real date and time"),
    ("clock", "script line 1: 'clock' takes YYYY-MM-DD/HH:MM:SS or +N[d|h|m|s]"),
    ("net sometimes", "script line 1: 'net' needs on or off"),
]:
    r, _ = play(line + "\n")
    check(r.returncode == 2 and message in r.stderr, f"{line!r}: {r.returncode} {r.stderr!r}")

# Another service, named on the command line or in the environment.
service = subprocess.Popen([SERVICE, "--port", "0", "--fixed", "2021-07-04/08:30:00"], stdout=subprocess.PIPE, text=True)
url = service.stdout.readline().strip()[len("listening on "):]
try:
    r, dumps = play("wait 0.1\ndump\n", "--time-url", url)
    check(dumps and dumps[0]["time"]["storedDate"] == 20210704, f"--time-url: {dumps} {r.stderr}")
    r, dumps = play("wait 0.1\ndump\n", env={"TALLOWICK_TIME_URL": url})
    check(dumps and dumps[0]["time"]["storedDate"] == 20210704, f"TALLOWICK_TIME_URL: {dumps} {r.stderr}")
    r, dumps = play("wait 0.1\ndump\n", "--time-url", "off", env={"TALLOWICK_TIME_URL": url})
    check(dumps and dumps[0]["time"]["storedDate"] == 0 and "there is no address to ask" in r.stdout,
          "--time-url off wins over the environment")
    r, _ = play("clock 2020-05-17/13:45:10\n", "--time-url", url)
    check(r.returncode == 2 and "and this run asks another (--time-url)" in r.stderr, f"clock with another service: {r.stderr!r}")
    r, _ = play("clock +1d\n", "--time-url", "off")
    check(r.returncode == 2 and "and this run has none (--time-url off)" in r.stderr, f"clock with none: {r.stderr!r}")
finally:
    service.terminate()
    service.wait(timeout=5)

for args, env, message in [
    (["--time-url", "ftp://example.org/timer.php"], None, "--time-url: the address must start with http://"),
    (["--time-url"], None, "--time-url needs a value"),
    ([], {"TALLOWICK_TIME_URL": "http://:80/timer.php"}, "TALLOWICK_TIME_URL: the address has no host"),
]:
    r, _ = play("", *args, env=env)
    check(r.returncode == 2 and message in r.stderr, f"{args} {env}: {r.returncode} {r.stderr!r}")

if failures:
    sys.exit(1)
print("ok")
