#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Draws one sheet for looking at the pictures the way the game shows them.

Top row: the logo squeezed into the splash panel (441 x 286) and into the
About box (97 x 105), on the grey of a dialog window. Below: every icon size
on grey, white and a dark taskbar colour, then the 16 and 32 pixel icons
enlarged 8 and 4 times without smoothing, so each pixel can be judged.

Run:  /usr/bin/python3 tools/pictures/contact_sheet.py [pictures-folder] out.png
"""

import os
import sys

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_DIR = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "pictures")
DIALOG_GREY = (212, 208, 200)
BACKGROUNDS = (DIALOG_GREY, (255, 255, 255), (36, 38, 44))
SIZES = (16, 32, 48, 64, 128, 256)


def main():
    if len(sys.argv) == 3:
        folder, out = sys.argv[1], sys.argv[2]
    elif len(sys.argv) == 2:
        folder, out = DEFAULT_DIR, sys.argv[1]
    else:
        sys.exit("usage: contact_sheet.py [pictures-folder] out.png")

    logo = Image.open(os.path.join(folder, "logo.png")).convert("RGB")
    icons = {n: Image.open(os.path.join(folder, f"lumarek-{n}.png")).convert("RGBA") for n in SIZES}

    pad = 16
    icons_w = sum(SIZES) + pad * (len(SIZES) + 1)
    width = max(441 + 97 + pad * 3, icons_w)
    height = pad + 286 + pad + 3 * (256 + pad) + 16 * 8 + pad
    sheet = Image.new("RGB", (width, height), DIALOG_GREY)

    sheet.paste(logo.resize((441, 286), Image.LANCZOS), (pad, pad))
    sheet.paste(logo.resize((97, 105), Image.LANCZOS), (pad * 2 + 441, pad))

    y = pad * 2 + 286
    for bg in BACKGROUNDS:
        sheet.paste(Image.new("RGB", (width, 256 + pad), bg), (0, y))
        x = pad
        for n in SIZES:
            sheet.paste(icons[n], (x, y + pad // 2), icons[n])
            x += n + pad
        y += 256 + pad

    x = pad
    for n, zoom in ((16, 8), (32, 4)):
        big = icons[n].resize((n * zoom, n * zoom), Image.NEAREST)
        sheet.paste(big, (x, y), big)
        x += n * zoom + pad
    sheet.save(out)


if __name__ == "__main__":
    main()
