#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Checks that the source tree keeps its layers.

The folders of src/ are layers, bottom to top:
    platform -> content -> quiz, sound, progress -> widgets -> screens -> app
A file may include files of its own folder and of lower layers only; quiz, sound and
progress (the store of the children's progress) sit side by side and do not include each
other. No two files may include each other through a
loop. Prints every offending include and exits 1 if there is any.

Usage: check_layers.py [SRC_DIR]
"""
import re
import sys
from pathlib import Path

LAYERS = {"platform": 0, "content": 1, "quiz": 2, "sound": 2, "progress": 2, "widgets": 3, "screens": 4, "app": 5}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer_of(relative: str):
    folder = relative.split("/", 1)[0]
    return folder, LAYERS.get(folder)


def main() -> int:
    src = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "src")
    files = sorted(p for p in src.rglob("*") if p.suffix in {".h", ".cpp", ".in"} and p.is_file())
    problems = []
    graph = {}
    for path in files:
        name = path.relative_to(src).as_posix()
        if name.endswith(".h.in"):
            name = name[: -len(".in")]
        folder, rank = layer_of(name)
        if rank is None:
            problems.append(f"{name}: folder '{folder}' is not one of the layers {sorted(LAYERS)}")
            continue
        edges = graph.setdefault(name, set())
        for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
            other_folder, other_rank = layer_of(included)
            if other_rank is None:
                continue  # a header of the same folder named without its folder, or a system one
            edges.add(included)
            if other_rank > rank:
                problems.append(f"{name}: includes {included}, a higher layer ({other_folder} above {folder})")
            elif other_rank == rank and other_folder != folder:
                problems.append(f"{name}: includes {included}; {folder} and {other_folder} do not include each other")

    # Loops between files: a header and its source count as one unit.
    def unit(name: str) -> str:
        return name.rsplit(".", 1)[0]

    units = {}
    for name, edges in graph.items():
        units.setdefault(unit(name), set()).update(unit(e) for e in edges if unit(e) != unit(name))
    state, stack = {}, []

    def visit(node: str):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(units.get(node, ())):
            if state.get(nxt) == 1:
                loop = stack[stack.index(nxt):] + [nxt]
                problems.append("include loop: " + " -> ".join(loop))
            elif nxt in units and not state.get(nxt):
                visit(nxt)
        stack.pop()
        state[node] = 2

    for node in sorted(units):
        if not state.get(node):
            visit(node)

    for p in problems:
        print(p)
    if problems:
        return 1
    print(f"{len(files)} files: every include points to the same or a lower layer, no loops")
    return 0


if __name__ == "__main__":
    sys.exit(main())
