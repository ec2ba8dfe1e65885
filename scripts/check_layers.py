#!/usr/bin/env python3
"""Fails (exit 1) when a source file includes a header of a layer its own layer does not link,
or when headers include each other in a circle.

Each folder of src/ is one layer (one library). USES lists, for each layer, the layers below it
whose headers it may include; a layer may always include its own. The pure layers (code page,
numbers, engines, chronograph, calculations, charts) include nothing of the user interface; the
screens and the command line reach the engines only through the calculations, and are siblings:
neither includes the other. The engines and the chronograph readers link nothing, but take their unit
factors from the one header of numbers that holds them (constants alone)."""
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
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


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
