#!/usr/bin/env python3
"""tallowick-timed as a program: its options, its one ready line, its answers,
and a clean stop on SIGINT and SIGTERM."""
import calendar
import signal
import subprocess
import sys
import time
import urllib.error
import urllib.request

PROGRAM = sys.argv[1]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def run(*args):
    return subprocess.run([PROGRAM, *args], capture_output=True, text=True, timeout=10)


def start(*args):
    p = subprocess.Popen([PROGRAM, *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    line = p.stdout.readline().strip()
    return p, line


def get(url, method="GET"):
    request = urllib.request.Request(url, method=method)
    try:
        with urllib.request.urlopen(request, timeout=5) as r:
            return r.status, r.read().decode()
    except urllib.error.HTTPError as e:
        return e.code, ""


# Options.
r = run("--help")
check(r.returncode == 0 and r.stdout.startswith("Usage: tallowick-timed") and "--fixed" in r.stdout, "--help")
r = run("--version")
check(r.returncode == 0 and r.stdout.startswith("tallowick-timed "), "--version")
for args, message in [
    (["--frobnicate"], "unknown option '--frobnicate'"),
    (["--port"], "--port needs a number from 0 to 65535"),
    (["--port", "70000"], "--port needs a number from 0 to 65535"),
    (["--port", "-1"], "--port needs a number from 0 to 65535"),
    (["--fixed", "2020-02-30/00:00:00"], "--fixed needs a real date and time written YYYY-MM-DD/HH:MM:SS"),
    (["--tz", "Mars/Olympus"], "unknown time zone 'Mars/Olympus'"),
    (["--bind", ""], "--bind needs an address"),
]:
    r = run(*args)
    check(r.returncode == 2 and message in r.stderr and "Try 'tallowick-timed --help'." in r.stderr, f"{args}: {r.returncode} {r.stderr!r}")

# Serving a frozen moment on a free port.
p, line = start("--port", "0", "--fixed", "2020-05-17/13:45:10")
check(line.startswith("listening on http://127.0.0.1:") and line.endswith("/timer.php"), f"ready line {line!r}")
url = line[len("listening on "):]
check(get(url) == (200, "2020-05-17/13:45:10"), "GET answers the frozen moment")
check(get(url, "HEAD") == (200, ""), "HEAD answers without a body")
check(get(url.replace("/timer.php", "/index.html"))[0] == 404, "other paths are 404")
check(get(url, "POST")[0] == 405, "other methods are 405")

# A second service on the same port is refused, with exit status 1.
port = url.split(":")[2].split("/")[0]
r = run("--port", port)
check(r.returncode == 1 and "cannot listen on 127.0.0.1:" + port in r.stderr, f"taken port: {r.returncode} {r.stderr!r}")

started = time.monotonic()
p.send_signal(signal.SIGINT)
check(p.wait(timeout=5) == 0 and time.monotonic() - started < 2, "SIGINT stops it at once")

# The system clock, in a zone, stopped by SIGTERM.
p, line = start("--port", "0", "--tz", "Asia/Tokyo")
status, body = get(line[len("listening on "):])
answered = calendar.timegm(time.strptime(body, "%Y-%m-%d/%H:%M:%S"))
check(status == 200 and abs(answered - (time.time() + 9 * 3600)) < 5, f"Tokyo time {body!r}")
p.send_signal(signal.SIGTERM)
check(p.wait(timeout=5) == 0, "SIGTERM stops it")

if failures:
    sys.exit(1)
print("ok")
