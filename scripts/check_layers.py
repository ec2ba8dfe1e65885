#!/usr/bin/env python3
"""Fails (exit 1) when a source file includes a header of a layer its own layer does not link,
or when headers include each other in a circle.

Each folder of src/ is one layer (one library). USES lists, for each layer, the layers below it
whose headers it may include; a layer may always include its own. The pure layers (code page,
numbers, engines, chronograph, calculations, charts) include nothing of the user interface; the
screens and the command line reach the engines only through the calculations, and are siblings:
neither includes the other. The engines and the chronograph readers link nothing, but take their unit
factors from the one header of numbers that holds them (constants alone).

It also fails when the screens or the command line write again what a calculation's entry tables
declare: a literal "--option" of an entry, or a literal data key of an entry. The tables name them
({.option = "...", .key = "...", ...}); the callers read them from there. A command's own name may be
a word that is also a data key ("twist", "count"). The keys of results are declared with their
calculations' results; a word such as "mean" is a key there and a plain word elsewhere."""
import os
import re
import sys

USES = {
    "codepage": set(),
    "numbers": {"codepage"},
    "engines": set(),
    "chronograph": set(),
    "calculations": {"engines", "chronograph", "numbers", "codepage"},
    "charts": {"codepage"},
    "platform": {"codepage"},
    "toolkit": {"platform", "codepage", "numbers"},
    "music": {"toolkit", "platform", "codepage", "numbers"},
    "forms": {"toolkit", "platform", "codepage", "numbers"},
    "shell": {"forms", "music", "toolkit", "platform", "codepage", "numbers"},
    "screens": {"calculations", "chronograph", "shell", "forms", "music", "toolkit", "platform", "codepage", "numbers"},
    "cli": {"calculations", "chronograph", "charts", "shell", "toolkit", "platform", "codepage", "numbers"},
    "viewers": {"music", "toolkit", "platform", "codepage", "numbers"},
}
USES["programs"] = set(USES) | {"screens", "cli", "viewers"}
# Headers of a lower layer that a layer may include without linking it: constants alone.
HEADERS = {
    "engines": {"numbers/unit_factors.h"},
    "chronograph": {"numbers/unit_factors.h"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
TABLE_OPTION = re.compile(r'\.option\s*=\s*"([^"\\]+)"')
TABLE_KEY = re.compile(r'\.option\s*=\s*"[^"\\]+"\s*,\s*\.key\s*=\s*"([^"\\]+)"')
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
COMMAND_NAME = re.compile(r'(?:misc_command\(|\.name\s*=\s*)$')
COMMAND_MAKER = re.compile(r'^\s*,\s*\w+_command\s*\}')  # {"twist", twist_command}: a command's name
CALLERS = ("screens", "cli")


def layer_of(path):
    return path.split("/", 1)[0]


def main(root):
    graph = {}
    problems = []
    for folder, _, files in os.walk(root):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            full = os.path.join(folder, name)
            rel = os.path.relpath(full, root).replace(os.sep, "/")
            own = layer_of(rel)
            if own not in USES:
                problems.append(f"{rel}: a folder that belongs to no layer")
                continue
            with open(full, encoding="utf-8", errors="replace") as source:
                includes = INCLUDE.findall(source.read())
            graph[rel] = [inc for inc in includes if os.path.exists(os.path.join(root, inc))]
            for inc in graph[rel]:
                other = layer_of(inc)
                if other != own and other not in USES[own] and inc not in HEADERS.get(own, set()):
                    problems.append(f"{rel}: includes {inc}, from {other}, which {own} does not link")
    problems += circles(graph)
    problems += tables_written_again(root)
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


def without_comments(text):
    """The source with its // and /* */ comments blanked, string and character literals kept."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            out.append("\n" * text.count("\n", i, n if j < 0 else j))
            i = n if j < 0 else j + 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def sources(root, layer):
    for folder, _, files in os.walk(os.path.join(root, layer)):
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                full = os.path.join(folder, name)
                with open(full, encoding="utf-8", errors="replace") as source:
                    yield os.path.relpath(full, root).replace(os.sep, "/"), source.read()


def tables_written_again(root):
    options, keys = set(), set()
    for _, text in sources(root, "calculations"):
        options |= set(TABLE_OPTION.findall(text))
        keys |= set(TABLE_KEY.findall(text))
    found = []
    for layer in CALLERS:
        for rel, text in sources(root, layer):
            for number, line in enumerate(without_comments(text).split("\n"), 1):
                for literal in LITERAL.finditer(line):
                    word = literal.group(1)
                    if word.startswith("--") and word[2:] in options:
                        found.append(f"{rel}:{number}: \"{word}\" is the option of an entry: read it from its table")
                    elif (word in keys and not COMMAND_NAME.search(line[:literal.start()])
                          and not COMMAND_MAKER.match(line[literal.end():])):
                        found.append(f"{rel}:{number}: \"{word}\" is the data key of an entry: read it from its table")
    return found


def circles(graph):
    found = []
    state = {}

    def visit(node, trail):
        state[node] = "open"
        for nxt in graph.get(node, []):
            if state.get(nxt) == "open":
                found.append("a circle of includes: " + " -> ".join(trail[trail.index(nxt):] + [nxt]))
            elif nxt not in state:
                visit(nxt, trail + [nxt])
        state[node] = "done"

    for node in sorted(graph):
        if node not in state:
            visit(node, [node])
    return found


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
