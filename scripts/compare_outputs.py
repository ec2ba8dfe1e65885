#!/usr/bin/env python3
"""Replays the program runs of TRAVO's test suite against a build and compares what they produce.

A corpus holds one folder per run the tests made of travo, show or fanfaro: the program, its
arguments, the environment the test chose (key script included), standard input, and a tar of the
temporary folders the run could see, taken just before it started. Each case is replayed in fresh
folders of the same name length, so paths shown on a screen keep their layout, and these outputs
are collected: exit status, standard output and error, the headless dump, frames and tones, and
every file left in those folders (names, kinds, permissions, bytes). Paths of the folders are
written as <ROOT0>, <BUILD>, <HOME> so that two runs compare equal.

The test suite records a corpus when TRAVO_TEST_RECORD names a folder (tests/support/run_record.h):
  TRAVO_TEST_RECORD=/path/to/corpus ctest --test-dir build -j4

The program runs from a hard link (or copy) in a fresh folder of its own: files it writes beside
itself are collected too, and the program's directory has the same length for every build.

  compare_outputs.py CORPUS BUILD --record OUT    run every case twice, keep the outputs of the
                                                  cases that repeat, list the others in OUT/excluded.txt
  compare_outputs.py CORPUS BUILD --against OUT   compare with a recorded OUT; exit 1 on a difference
"""
import argparse
import concurrent.futures
import difflib
import hashlib
import os
import re
import shutil
import signal
import stat
import subprocess
import sys
import tarfile
import tempfile

TIME_LIMIT = 30  # seconds, as the tests allow
BIG = 1 << 20  # files above this size are compared by size and digest
KEPT_INHERITED = re.compile(rb"^(SHELL|TERM|LANG|LANGUAGE|LC_[A-Z]+|TZ|USER|LOGNAME)$")
NAME_CHAR = rb"(?![A-Za-z0-9._-])"  # a folder name ends here


def nul_list(path):
    """Items each ended by a NUL; an empty item (an empty argument) is kept."""
    with open(path, "rb") as f:
        return f.read().split(b"\0")[:-1]


def read_case(folder):
    def text(name):
        with open(os.path.join(folder, name), "rb") as f:
            return f.read()

    env = [e.split(b"=", 1) for e in nul_list(os.path.join(folder, "env"))]
    return {
        "name": os.path.basename(folder), "folder": folder,
        "mode": text("mode").decode(), "program": text("program").decode(),
        "cwd": text("cwd"), "args": nul_list(os.path.join(folder, "args")),
        "env": env, "chosen": set(nul_list(os.path.join(folder, "set"))),
        "stdin": text("stdin"), "stderr_to": text("stderr_to"),
        "roots": nul_list(os.path.join(folder, "roots")),
    }


def fresh_dir(parent, like, seed):
    """A new folder in parent whose name is as long as `like`, the same name for the same seed."""
    keep = like[:-6] if len(like) > 6 else ""
    for attempt in range(100):
        digest = hashlib.sha256(f"{seed}/{attempt}".encode()).hexdigest()
        path = os.path.join(parent, keep + digest[: len(like) - len(keep)])
        try:
            os.mkdir(path, 0o700)
            return path
        except FileExistsError:
            continue
    raise RuntimeError(f"no free folder like {like} in {parent}")


def replace_paths(data, mapping):
    for old, new in sorted(mapping.items(), key=lambda item: -len(item[0])):
        data = re.sub(re.escape(old) + NAME_CHAR, lambda _m, n=new: n, data)
    return data


def remove_tree(path):
    """Removes a folder even where a run left it or its folders read-only."""
    os.chmod(path, 0o700)
    for top, dirs, _files in os.walk(path):
        for d in dirs:
            full = os.path.join(top, d)
            if not os.path.islink(full):
                os.chmod(full, 0o700)
    shutil.rmtree(path, ignore_errors=True)


def extract_roots(case, seed, moves):
    """Recreates the saved folders under new names; moves maps old paths to new (bytes)."""
    for old in case["roots"]:
        parent = os.path.dirname(old) if os.path.isdir(os.path.dirname(old)) else tempfile.gettempdir().encode()
        moves[old] = fresh_dir(parent.decode(), os.path.basename(old).decode(), f"{seed}/{old}").encode()
    if not case["roots"]:
        return
    staging = tempfile.mkdtemp(dir=os.path.dirname(next(iter(moves.values()))).decode())
    try:
        with tarfile.open(os.path.join(case["folder"], "roots.tar"), errors="surrogateescape") as tar:
            kwargs = {"filter": "fully_trusted"} if hasattr(tarfile, "fully_trusted_filter") else {}
            tar.extractall(staging, **kwargs)
        for old, new in moves.items():
            os.rename(os.path.join(staging.encode(), os.path.basename(old)), new)  # over the empty folder
    finally:
        remove_tree(staging)
    for new in moves.values():  # paths inside the saved files point at the new folders
        for top, dirs, files in os.walk(new):
            for name in dirs + files:
                full = os.path.join(top, name)
                if os.path.islink(full):
                    target = os.readlink(full)
                    if replace_paths(target, moves) != target:
                        os.unlink(full)
                        os.symlink(replace_paths(target, moves), full)
                elif os.path.isfile(full) and os.path.getsize(full) <= BIG:  # never a pipe
                    with open(full, "rb") as f:
                        data = f.read()
                    if replace_paths(data, moves) != data:
                        with open(full, "wb") as f:
                            f.write(replace_paths(data, moves))


def link_program(build, program, folder):
    source, target = os.path.join(build, program), os.path.join(folder, program)
    try:
        os.link(source, target)
    except OSError:
        shutil.copy2(source, target)
    return target


def run_process(argv, env, cwd, stdin_path, stdout_path, stderr_path):
    with open(stdin_path, "rb") as i, open(stdout_path, "wb") as o, open(stderr_path, "wb") as e:
        child = subprocess.Popen(argv, env=env, cwd=cwd, stdin=i, stdout=o, stderr=e, start_new_session=True)
        try:
            status = child.wait(TIME_LIMIT)
        except subprocess.TimeoutExpired:
            os.killpg(child.pid, signal.SIGKILL)
            child.wait()
            return b"killed after the time limit\n"
    return (b"%d\n" % status) if status >= 0 else (b"%d\n" % (128 - status))


def slurp(path):
    """The bytes of a regular file, else None (a pipe would wait for a writer)."""
    if not os.path.isfile(path):
        return None
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


def digest_of(path):
    sha = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(BIG), b""):
            sha.update(block)
    return sha.hexdigest().encode()


def collect_tree(label, root, skip, outputs, listing):
    """Every entry under root as a listing line; the bytes of each regular file as an output."""
    for top, dirs, files in os.walk(root):
        dirs.sort()
        for name in sorted(dirs + files):
            full = os.path.join(top, name)
            if full in skip:
                continue
            rel = label + b"/" + os.path.relpath(full, root)
            st = os.lstat(full)
            line = b"%s %04o" % (rel, st.st_mode & 0o7777)
            if os.path.islink(full):
                listing.append(line + b" link -> " + os.readlink(full))
            elif os.path.isdir(full):
                listing.append(line + b" dir")
            elif not stat.S_ISREG(st.st_mode):
                listing.append(line + b" other kind %o" % stat.S_IFMT(st.st_mode))  # a pipe is never opened
            elif st.st_size > BIG:
                listing.append(line + b" file %d bytes sha256 %s" % (st.st_size, digest_of(full)))
            else:
                listing.append(line + b" file %d bytes" % st.st_size)
                outputs[os.fsdecode(b"files/" + rel)] = slurp(full)


def run_case(case, build, seed):
    """Replays one case; returns {output name: bytes}, every path to a fresh folder normalised."""
    moves, labels = {}, {}
    made = []
    try:
        extract_roots(case, seed, moves)
        made += moves.values()
        labels = {new: b"<ROOT%d>" % i for i, new in enumerate(moves.values())}
        progdir = fresh_dir(tempfile.gettempdir(), "travo-build-XXXXXX", f"{seed}/build").encode()
        made.append(progdir)
        labels[progdir] = b"<BUILD>"
        program = link_program(build.encode(), case["program"].encode(), progdir)
        env = {}
        for name, value in case["env"]:
            if name in case["chosen"]:
                env[name] = replace_paths(value, moves)
            elif KEPT_INHERITED.match(name):
                env[name] = value
        env[b"PATH"] = os.environb.get(b"PATH", b"/usr/bin:/bin")
        if b"HOME" not in env:
            home = fresh_dir(tempfile.gettempdir(), "travo-home-XXXXXX", f"{seed}/home").encode()
            made.append(home)
            labels[home] = b"<HOME>"
            env[b"HOME"] = home
        io = tempfile.mkdtemp(prefix="travo-io-")
        made.append(io.encode())
        stdin_path = os.path.join(io, "stdin")
        with open(stdin_path, "wb") as f:
            f.write(replace_paths(case["stdin"], moves))
        if case["mode"] == "process":
            stdin_path = "/dev/null"
        stderr_path = replace_paths(case["stderr_to"], moves) or os.path.join(io, "stderr").encode()
        args = [replace_paths(a, moves) for a in case["args"]]
        outputs = {"status": run_process([program] + args, env, replace_paths(case["cwd"], moves), stdin_path,
                                         os.path.join(io, "stdout"), stderr_path)}
        outputs["stdout"] = slurp(os.path.join(io, "stdout"))
        outputs["stderr"] = slurp(stderr_path)
        skip = {program, stderr_path}
        for name, var in (("dump", b"TRAVO_DUMP"), ("frames", b"TRAVO_FRAMES"), ("tones", b"TRAVO_TONES")):
            path = env.get(var)
            if path and any(path.startswith(root + b"/") for root in labels):
                skip.add(path)
                if slurp(path) is not None:
                    outputs[name] = slurp(path)
        listing = []
        for root, label in labels.items():
            collect_tree(label, root, skip, outputs, listing)
        outputs["listing"] = b"".join(line + b"\n" for line in listing)
        return {k: replace_paths(v, labels) for k, v in outputs.items() if v is not None}
    finally:
        for folder in made:
            remove_tree(folder)


def load_outputs(folder):
    outputs = {}
    for top, _dirs, files in os.walk(folder):
        for name in files:
            full = os.path.join(top, name)
            outputs[os.path.relpath(full, folder)] = slurp(full)
    return outputs


def save_outputs(folder, outputs):
    for name, data in outputs.items():
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)


def short_diff(old, new, limit=30):
    lines = []
    for name in sorted(set(old) | set(new)):
        if old.get(name) == new.get(name):
            continue
        if name not in old or name not in new:
            lines.append(f"  {name}: only in the {'new run' if name in new else 'record'}")
            continue
        a = old[name].decode("utf-8", "replace").splitlines()
        b = new[name].decode("utf-8", "replace").splitlines()
        body = list(difflib.unified_diff(a, b, "recorded/" + name, "new/" + name, n=1, lineterm=""))
        lines += ["  " + line for line in (body or [f"--- {name}: line ends differ"])]
    return "\n".join(lines[:limit] + (["  ..."] if len(lines) > limit else []))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("corpus")
    parser.add_argument("build")
    group = parser.add_mutually_exclusive_group(required=True)
    group.add_argument("--record", metavar="OUT_DIR")
    group.add_argument("--against", metavar="OUT_DIR")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()
    build = os.path.abspath(options.build)
    cases = [read_case(os.path.join(options.corpus, n)) for n in sorted(os.listdir(options.corpus))]
    out = options.record or options.against
    if options.record and os.path.exists(out) and os.listdir(out):
        parser.error(f"{out} is not empty")
    excluded = {}
    if options.against:
        with open(os.path.join(out, "excluded.txt"), encoding="utf-8") as f:
            excluded = dict(line.rstrip("\n").split("\t", 1) for line in f if line.strip())

    def work(case):
        if case["name"] in excluded:
            return case, None, None
        first = run_case(case, build, case["name"])
        if options.record:
            return case, first, run_case(case, build, case["name"])
        return case, first, load_outputs(os.path.join(out, case["name"]))

    equal = differ = 0
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        for case, new, other in pool.map(work, cases):
            if new is None:
                continue
            if options.record and new != other:
                excluded[case["name"]] = "differs between two runs of the same build: " + \
                    ", ".join(sorted(k for k in set(new) | set(other) if new.get(k) != other.get(k)))
            elif options.record:
                save_outputs(os.path.join(out, case["name"]), new)
                equal += 1
            elif new == other:
                equal += 1
            else:
                differ += 1
                print(f"{case['name']} ({case['mode']} {case['program']}) differs:\n{short_diff(other, new)}")
    if options.record:
        with open(os.path.join(out, "excluded.txt"), "w", encoding="utf-8") as f:
            f.writelines(f"{name}\t{reason}\n" for name, reason in sorted(excluded.items()))
    for name, reason in sorted(excluded.items()):
        print(f"excluded {name}: {reason}")
    print(f"{equal + differ} cases, {equal} equal, {differ} differ" + (f" ({len(excluded)} excluded)" if excluded else ""))
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
