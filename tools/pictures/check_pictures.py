#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Checks the committed pictures against their generator.

1. Rebuilding into a scratch folder gives byte-identical files: the committed
   pictures are up to date with make_pictures.py and the build is repeatable.
2. Each PNG has the size the windows expect; the logo is opaque (it fills a
   panel) and every icon is see-through in its corners and solid in its face.

Prints one line per check and a closing "N passed, N failed" line; the exit
code is 1 when any check failed.

Run:  /usr/bin/python3 tools/pictures/check_pictures.py
"""

import filecmp
import os
import subprocess
import sys
import tempfile

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "pictures")
ICON_SIZES = (16, 32, 48, 64, 128, 256)
FILES = ["logo.svg", "logo.png", "lumarek.svg"] + [f"lumarek-{n}.png" for n in ICON_SIZES]

results = []


def check(name, ok, detail=""):
    results.append(ok)
    print(("PASS " if ok else "FAIL ") + name + (": " + detail if detail and not ok else ""))


def main():
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run([sys.executable, os.path.join(HERE, "make_pictures.py"), tmp], check=True)
        for f in FILES:
            committed = os.path.join(ASSETS, f)
            if not os.path.exists(committed):
                check(f"{f} is committed", False, "missing")
                continue
            same = filecmp.cmp(committed, os.path.join(tmp, f), shallow=False)
            check(f"{f} matches a fresh build", same, "rerun make_pictures.py and commit")

    logo = os.path.join(ASSETS, "logo.png")
    if os.path.exists(logo):
        with Image.open(logo) as im:
            check("logo.png is 825 x 638", im.size == (825, 638), str(im.size))
            check("logo.png is opaque", "A" not in im.getbands(), im.mode)

    for n in ICON_SIZES:
        path = os.path.join(ASSETS, f"lumarek-{n}.png")
        if not os.path.exists(path):
            continue
        with Image.open(path) as im:
            im = im.convert("RGBA")
            check(f"lumarek-{n}.png is {n} x {n}", im.size == (n, n), str(im.size))
            corners = [im.getpixel(p)[3] for p in ((0, 0), (n - 1, 0), (0, n - 1), (n - 1, n - 1))]
            check(f"lumarek-{n}.png has clear corners", max(corners) == 0, str(corners))
            r, g, b, a = im.getpixel((n // 4, n // 2))  # cheek: yellow, not outline or eye
            check(f"lumarek-{n}.png has a solid yellow face",
                  a == 255 and r > 200 and g > 140 and b < 120, str((r, g, b, a)))

    failed = results.count(False)
    print(f"{len(results) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
