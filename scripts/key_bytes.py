#!/usr/bin/env python3
"""What TRAVO sends to the terminal for single keys.

Runs TRAVO on a pseudo-terminal of 80 x 25 with TERM=xterm-256color (in a temporary TRAVO
directory that already holds a TRAVO.INI), types the keys that lead to each case, waits until
the output has settled, then types the measured key and counts the bytes that come out of the pty
and the write() calls the program made for them (from /proc/PID/io). Beside them: the cells that
key changes, from the headless console's dumps before and after the same key.

    scripts/key_bytes.py [--binary build/travo] [--show]

--show prints the bytes each measured key sent. "of which characters" counts the bytes of the
characters themselves (what is left without control sequences and cursor steps): no ordering of
the cells can send fewer.
"""
import argparse
import fcntl
import os
import pty
import re
import select
import struct
import subprocess
import sys
import tempfile
import termios
import time

DEFAULTS = "112,1,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,0,1\r\n"

# (what the key does, the keys before it, the key; each as (key script, bytes a terminal sends))
CASES = [
    ("a digit typed in an entry window", [("{Alt+P}", b"\x1bp"), ("{Enter}", b"\r")], ("5", b"5")),
    ("Down in an open pull-down", [("{Alt+P}", b"\x1bp")], ("{Down}", b"\x1b[B")),
    ("Right to the next pull-down", [("{Alt+P}", b"\x1bp")], ("{Right}", b"\x1b[C")),
    ("Down to the next entry field", [("{Alt+P}", b"\x1bp"), ("{Enter}", b"\r")], ("{Down}", b"\x1b[B")),
]

SETTLE_S = 0.4  # no output for this long: the program has answered the key


def environment(work):
    env = {k: v for k, v in os.environ.items() if not k.startswith("TRAVO")}
    env.update(TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8", TRAVO=work, HOME=work,
               XDG_CONFIG_HOME=os.path.join(work, ".config"))
    return env


def fresh_directory():
    work = tempfile.mkdtemp(prefix="travo-key-bytes-")
    with open(os.path.join(work, "TRAVO.INI"), "w", newline="") as f:
        f.write(DEFAULTS)
    return work


def headless_cells(binary, keys):
    """The 25 rows of characters and of attributes after the key script."""
    work = fresh_directory()
    dump = os.path.join(work, "dump.txt")
    env = environment(work)
    env.update(TRAVO_CONSOLE="headless", TRAVO_KEYS=keys, TRAVO_DUMP=dump)
    subprocess.run([binary, "/NFA"], cwd=work, env=env, stdout=subprocess.DEVNULL, check=True)
    with open(dump, encoding="utf-8") as f:
        lines = f.read().split("\n")
    subprocess.run(["rm", "-rf", work], check=True)
    return lines[0:25], lines[26:51]


def changed_cells(binary, before_keys, key):
    chars0, attrs0 = headless_cells(binary, before_keys)
    chars1, attrs1 = headless_cells(binary, before_keys + key)
    count = 0
    for row in range(25):
        for col in range(80):
            if (chars0[row][col] != chars1[row][col]
                    or attrs0[row][2 * col:2 * col + 2] != attrs1[row][2 * col:2 * col + 2]):
                count += 1
    return count


class PtyRun:
    def __init__(self, binary):
        self.work = fresh_directory()
        master, slave = pty.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        env = environment(self.work)
        env["TRAVO_CONSOLE"] = "terminal"
        self.proc = subprocess.Popen([binary, "/NFA"], cwd=self.work, env=env, stdin=slave, stdout=slave,
                                     stderr=slave, start_new_session=True,
                                     preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
        os.close(slave)
        self.master = master
        self.settle()

    def settle(self):
        """Reads until the program has been quiet for a while; returns what it sent."""
        out = b""
        while True:
            ready, _, _ = select.select([self.master], [], [], SETTLE_S)
            if not ready:
                return out
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return out
            if not chunk:
                return out
            out += chunk

    def writes(self):
        with open(f"/proc/{self.proc.pid}/io") as f:
            for line in f:
                if line.startswith("syscw:"):
                    return int(line.split()[1])
        return 0

    def type(self, data):
        os.write(self.master, data)
        return self.settle()

    def close(self):
        self.proc.kill()
        self.proc.wait()
        os.close(self.master)
        subprocess.run(["rm", "-rf", self.work], check=True)


CONTROLS = re.compile(rb"\x1b\[[0-9;?]*[ -/]*[@-~]|\x1b[()][0-9A-Za-z]|[\x00-\x1f]")


def character_bytes(sent):
    return len(CONTROLS.sub(b"", sent))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default=os.path.join(here, "..", "build", "travo"))
    parser.add_argument("--show", action="store_true", help="print the bytes each key sent")
    args = parser.parse_args()
    binary = os.path.abspath(args.binary)

    print("| key | bytes sent | of which characters | write() calls | cells changed | bytes per cell |")
    print("|---|---|---|---|---|---|")
    for name, before, (script_key, key_bytes) in CASES:
        run = PtyRun(binary)
        try:
            for _, data in before:
                run.type(data)
            writes_before = run.writes()
            sent = run.type(key_bytes)
            writes = run.writes() - writes_before
        finally:
            run.close()
        cells = changed_cells(binary, "".join(k for k, _ in before), script_key)
        per_cell = f"{len(sent) / cells:.2f}" if cells else "-"
        print(f"| {name} | {len(sent)} | {character_bytes(sent)} | {writes} | {cells} | {per_cell} |")
        if args.show:
            print("    " + repr(sent), file=sys.stderr)


if __name__ == "__main__":
    main()
