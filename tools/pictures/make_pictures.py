#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Builds the game's pictures: the maker's logo and the program icon.

Writes into assets/pictures/:
  logo.svg, logo.png          Brightwick Computer Services logo, 825 x 638
  lumarek.svg                 the program icon, scalable
  lumarek-N.png               the icon at 16, 32, 48, 64, 128 and 256 pixels

Text is turned into outlines here (fontTools), so the SVG files need no font
and rsvg-convert draws them the same everywhere. The 16 and 32 pixel icons
are drawn for their size instead of being scaled down: a scaled outline turns
to grey mush at 16 pixels. Every PNG is saved again by Pillow without any
metadata, so a second run writes the same bytes.

Needs Debian's python3-fonttools, python3-pil, librsvg2-bin, fonts-dejavu-core.
Run:  /usr/bin/python3 tools/pictures/make_pictures.py [output-folder]
"""

import io
import math
import os
import subprocess
import sys
import tempfile

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
FONT_DIR = "/usr/share/fonts/truetype/dejavu"
FONT_BOLD = os.path.join(FONT_DIR, "DejaVuSans-Bold.ttf")

LOGO_W, LOGO_H = 825, 638
ICON_SIZES = (16, 32, 48, 64, 128, 256)

# Logo colours
NAVY = "#1f3a5f"
ORANGE = "#f07d10"
GOLD = "#f6b400"
PAPER = "#fffdf5"
SLATE = "#4d5d73"

# Icon colours
INK = "#2b1d00"
YELLOW = "#ffd21f"
YELLOW_LIGHT = "#fff08a"
YELLOW_DEEP = "#f2a900"


def fmt(v):
    """Numbers in the SVG text: short and identical on every run."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


class Face:
    """One font, able to lay out a line of text as SVG path data."""

    def __init__(self, path):
        self.font = TTFont(path)
        self.glyphs = self.font.getGlyphSet()
        self.cmap = self.font.getBestCmap()
        self.upem = self.font["head"].unitsPerEm
        self.kern = {}
        if "kern" in self.font:
            for sub in self.font["kern"].kernTables:
                self.kern.update(sub.kernTable)

    def names(self, text):
        return [self.cmap[ord(c)] for c in text]

    def advance(self, name):
        return self.font["hmtx"][name][0]

    def layout(self, names, tracking=0):
        """Pen x of each glyph in font units, and the width of the run."""
        xs, x = [], 0
        for i, n in enumerate(names):
            xs.append(x)
            x += self.advance(n) + tracking
            if i + 1 < len(names):
                x += self.kern.get((n, names[i + 1]), 0)
        return xs, x - tracking

    def ink_bounds(self, name):
        bp = BoundsPen(self.glyphs)
        self.glyphs[name].draw(bp)
        return bp.bounds

    def path(self, names, x, baseline, size, tracking=0):
        """SVG path data for the glyphs, pen starting at x on the baseline."""
        s = size / self.upem
        xs, _ = self.layout(names, tracking)
        pen = SVGPathPen(self.glyphs, ntos=fmt)
        for n, gx in zip(names, xs):
            tp = TransformPen(pen, (s, 0, 0, -s, x + gx * s, baseline))
            self.glyphs[n].draw(tp)
        return pen.getCommands()


# ---------------------------------------------------------------- logo


def flame(cx, base, h, w):
    """A candle flame standing on (cx, base): h tall, w wide at its belly."""
    tip = base - h
    belly = base - h * 0.33
    r = w / 2
    return (
        f"M{fmt(cx)},{fmt(tip)} "
        f"C{fmt(cx + r * 0.25)},{fmt(tip + h * 0.28)} {fmt(cx + r)},{fmt(belly - h * 0.22)} "
        f"{fmt(cx + r)},{fmt(belly)} "
        f"C{fmt(cx + r)},{fmt(base - h * 0.08)} {fmt(cx + r * 0.55)},{fmt(base)} {fmt(cx)},{fmt(base)} "
        f"C{fmt(cx - r * 0.55)},{fmt(base)} {fmt(cx - r)},{fmt(base - h * 0.08)} {fmt(cx - r)},{fmt(belly)} "
        f"C{fmt(cx - r)},{fmt(belly - h * 0.22)} {fmt(cx - r * 0.25)},{fmt(tip + h * 0.28)} "
        f"{fmt(cx)},{fmt(tip)} Z"
    )


def bulb_parts(cx, cy, r, neck_w, neck_y):
    """Outline of a light bulb: a round glass of radius r centred at
    (cx, cy) that narrows to a neck neck_w wide at height neck_y."""
    hw = neck_w / 2
    # The glass leaves the circle at about 50 degrees below the horizon.
    a = math.radians(50)
    ex, ey = r * math.cos(a), cy + r * math.sin(a)
    return (
        f"M{fmt(cx - hw)},{fmt(neck_y)} "
        f"C{fmt(cx - hw)},{fmt(neck_y - 26)} {fmt(cx - ex + 6)},{fmt(ey + 22)} "
        f"{fmt(cx - ex)},{fmt(ey)} "
        f"A{fmt(r)},{fmt(r)} 0 1 1 {fmt(cx + ex)},{fmt(ey)} "
        f"C{fmt(cx + ex - 6)},{fmt(ey + 22)} {fmt(cx + hw)},{fmt(neck_y - 26)} "
        f"{fmt(cx + hw)},{fmt(neck_y)} Z"
    )


def rays(cx, cy, r0, r1, angles):
    out = []
    for deg in angles:
        a = math.radians(deg)
        out.append(
            f"M{fmt(cx + r0 * math.cos(a))},{fmt(cy + r0 * math.sin(a))} "
            f"L{fmt(cx + r1 * math.cos(a))},{fmt(cy + r1 * math.sin(a))}"
        )
    return " ".join(out)


def logo_svg():
    face = Face(FONT_BOLD)
    cx = LOGO_W / 2

    # --- the word "Brightwick", both i's carrying a flame for a dot
    word = "Brightwick"
    names = ["dotlessi" if c == "i" else face.cmap[ord(c)] for c in word]
    xs, width = face.layout(names)
    size = 690 * face.upem / width  # the word spans 690 of the 825 pixels
    scale = size / face.upem
    x0 = cx - width * scale / 2
    base1 = 480
    word_d = face.path(names, x0, base1, size)
    i_box = face.ink_bounds(face.cmap[ord("i")])
    stem_box = face.ink_bounds("dotlessi")
    dot_flames = []
    for n, gx in zip(names, xs):
        if n != "dotlessi":
            continue
        mid = x0 + (gx + (stem_box[0] + stem_box[2]) / 2) * scale
        stem_top = base1 - stem_box[3] * scale
        dot_top = base1 - i_box[3] * scale
        fh = (stem_top - dot_top) * 1.7
        fw = (stem_box[2] - stem_box[0]) * scale * 1.15
        fb = stem_top - 6
        dot_flames.append((mid, fb, fh, fw))

    # --- "COMPUTER SERVICES", spaced out under the word
    sub = "COMPUTER SERVICES"
    sub_names = face.names(sub)
    sub_size = 42
    track = 160  # font units between letters
    _, sub_w = face.layout(sub_names, track)
    sub_scale = sub_size / face.upem
    sx0 = cx - sub_w * sub_scale / 2
    base2 = 574
    sub_d = face.path(sub_names, sx0, base2, sub_size, track)

    # --- the emblem: a light bulb with a candle flame glowing inside
    bcx, bcy, br = cx, 158, 82
    neck_w, neck_y = 86, 272
    glass = bulb_parts(bcx, bcy, br, neck_w, neck_y)
    ray_d = rays(bcx, bcy, br + 24, br + 50,
                 [-150, -120, -90, -60, -30, 0, 30, 150, 180])

    flames = []
    for mid, fb, fh, fw in dot_flames:
        flames.append(
            f'<path d="{flame(mid, fb, fh, fw)}" fill="{ORANGE}"/>'
            f'<path d="{flame(mid, fb - fh * 0.04, fh * 0.52, fw * 0.5)}" fill="{GOLD}"/>'
        )

    fbase = neck_y - 40
    big_flame = flame(bcx, fbase, 136, 78)
    mid_flame = flame(bcx, fbase - 4, 90, 50)
    core_flame = flame(bcx, fbase - 8, 48, 24)

    base_top = neck_y
    base = (
        # screw base: three bands, narrowing, and a small cap
        f'<rect x="{fmt(bcx - 48)}" y="{fmt(base_top)}" width="96" height="19" rx="8" fill="#b7c2d0" stroke="{NAVY}" stroke-width="8"/>'
        f'<rect x="{fmt(bcx - 45)}" y="{fmt(base_top + 19)}" width="90" height="19" rx="8" fill="#b7c2d0" stroke="{NAVY}" stroke-width="8"/>'
        f'<rect x="{fmt(bcx - 42)}" y="{fmt(base_top + 38)}" width="84" height="17" rx="8" fill="#b7c2d0" stroke="{NAVY}" stroke-width="8"/>'
        f'<path d="M{fmt(bcx - 25)},{fmt(base_top + 57)} L{fmt(bcx + 25)},{fmt(base_top + 57)} '
        f'Q{fmt(bcx + 21)},{fmt(base_top + 76)} {fmt(bcx)},{fmt(base_top + 76)} '
        f'Q{fmt(bcx - 21)},{fmt(base_top + 76)} {fmt(bcx - 25)},{fmt(base_top + 57)} Z" fill="{NAVY}"/>'
    )

    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{LOGO_W}" height="{LOGO_H}" viewBox="0 0 {LOGO_W} {LOGO_H}">
<title>Brightwick Computer Services</title>
<defs>
<radialGradient id="glow" cx="{fmt(bcx)}" cy="{fmt(bcy + 20)}" r="250" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="#fff3b0"/>
<stop offset="0.55" stop-color="#fff8d8"/>
<stop offset="1" stop-color="{PAPER}"/>
</radialGradient>
<radialGradient id="glass" cx="{fmt(bcx)}" cy="{fmt(bcy + 30)}" r="{fmt(br + 40)}" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="#fffbe0"/>
<stop offset="1" stop-color="#fde98a"/>
</radialGradient>
</defs>
<rect width="{LOGO_W}" height="{LOGO_H}" fill="{PAPER}"/>
<circle cx="{fmt(bcx)}" cy="{fmt(bcy + 20)}" r="250" fill="url(#glow)"/>
<path d="{ray_d}" stroke="{GOLD}" stroke-width="14" stroke-linecap="round" fill="none"/>
<path d="{glass}" fill="url(#glass)" stroke="{NAVY}" stroke-width="10" stroke-linejoin="round"/>
<path d="{big_flame}" fill="{ORANGE}"/>
<path d="{mid_flame}" fill="{GOLD}"/>
<path d="{core_flame}" fill="#fffbe6"/>
<path d="M{fmt(bcx)},{fmt(fbase - 6)} L{fmt(bcx)},{fmt(neck_y - 2)}" stroke="{NAVY}" stroke-width="7" stroke-linecap="round"/>
<path d="M{fmt(bcx - 48)},{fmt(bcy - 34)} A56,56 0 0 1 {fmt(bcx - 12)},{fmt(bcy - 70)}" stroke="#ffffff" stroke-width="10" stroke-linecap="round" fill="none" opacity="0.9"/>
{base}
<path d="{word_d}" fill="{NAVY}"/>
{''.join(flames)}
<path d="{sub_d}" fill="{SLATE}"/>
</svg>
"""


# ---------------------------------------------------------------- icon


def icon_svg():
    """The scalable program icon: a yellow smiling face on a 256 grid."""
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
<title>Lumarek</title>
<defs>
<radialGradient id="skin" cx="100" cy="84" r="170" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="{YELLOW_LIGHT}"/>
<stop offset="0.55" stop-color="{YELLOW}"/>
<stop offset="1" stop-color="{YELLOW_DEEP}"/>
</radialGradient>
</defs>
<circle cx="128" cy="128" r="114" fill="url(#skin)" stroke="{INK}" stroke-width="16"/>
<ellipse cx="92" cy="98" rx="15" ry="26" fill="{INK}"/>
<ellipse cx="164" cy="98" rx="15" ry="26" fill="{INK}"/>
<path d="M62,146 C78,206 178,206 194,146" fill="none" stroke="{INK}" stroke-width="17" stroke-linecap="round"/>
<path d="M54,92 A80,80 0 0 1 92,44" fill="none" stroke="#ffffff" stroke-width="11" stroke-linecap="round" opacity="0.75"/>
</svg>
"""


def icon32_svg():
    """The icon redrawn for 32 pixels: the outline's outer edge, the eyes
    and the mouth sit on whole pixels, strokes are heavier than the scaled
    design's, and the glint is left out (at this size it reads as a smudge)."""
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<defs>
<radialGradient id="skin" cx="12" cy="10" r="22" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="{YELLOW_LIGHT}"/>
<stop offset="0.55" stop-color="{YELLOW}"/>
<stop offset="1" stop-color="{YELLOW_DEEP}"/>
</radialGradient>
</defs>
<circle cx="16" cy="16" r="14.25" fill="url(#skin)" stroke="{INK}" stroke-width="2.5"/>
<rect x="10" y="8" width="3" height="7" rx="1" fill="{INK}"/>
<rect x="19" y="8" width="3" height="7" rx="1" fill="{INK}"/>
<path d="M8,19 C10,26.5 22,26.5 24,19" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>
</svg>
"""


# The 16-pixel icon, drawn pixel by pixel: the outline is closed on every
# step of the circle so it reads as a bold ring, eyes and mouth are two
# pixels thick, and the face is lit from the top left like the large icon.
ICON16 = [
    "....oOOOOOOo....",
    "..oOOOyyyyOOOo..",
    ".oOOllyyyyyyOOo.",
    ".OOlyyyyyyyyyOO.",
    "oOly##yyyy##yyOo",
    "OOyy##yyyy##yyOO",
    "Oyyy##yyyy##yydO",
    "Oyyy##yyyy##yydO",
    "OyyyyyyyyyyyyydO",
    "Oyy#yyyyyyyy#ydO",
    "OOy##yyyyyy##dOO",
    "oOyy########ddOo",
    ".OOyyy####yddOO.",
    ".oOOydddddddOOo.",
    "..oOOOddddOOOo..",
    "....oOOOOOOo....",
]

ICON16_COLOURS = {
    ".": (0, 0, 0, 0),
    "O": (43, 29, 0, 255),  # outline
    "0": (43, 29, 0, 255),  # outline on the shaded side
    "o": (43, 29, 0, 110),  # soft corner of the outline
    "#": (43, 29, 0, 255),  # eyes and mouth
    "l": (255, 236, 120, 255),  # lit side
    "y": (255, 210, 31, 255),  # face
    "d": (242, 169, 0, 255),  # shaded side
}


def icon16_image():
    img = Image.new("RGBA", (16, 16))
    for y, row in enumerate(ICON16):
        assert len(row) == 16, row
        for x, ch in enumerate(row):
            img.putpixel((x, y), ICON16_COLOURS[ch])
    return img


# ---------------------------------------------------------------- output


def render(svg_text, w, h):
    """Draw SVG text to an RGBA image with rsvg-convert."""
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "in.svg")
        dst = os.path.join(tmp, "out.png")
        with open(src, "w", encoding="utf-8") as f:
            f.write(svg_text)
        subprocess.run(
            ["rsvg-convert", "-w", str(w), "-h", str(h), "-o", dst, src],
            check=True,
        )
        with Image.open(dst) as im:
            im.load()
            return im.convert("RGBA")


def save_png(img, path):
    """PNG with no text, time or other metadata chunks."""
    buf = io.BytesIO()
    img.save(buf, "PNG", optimize=True)
    with open(path, "wb") as f:
        f.write(buf.getvalue())


def write_text(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "assets", "pictures")
    os.makedirs(out, exist_ok=True)

    logo = logo_svg()
    write_text(os.path.join(out, "logo.svg"), logo)
    # The logo has no transparency: it sits on an opaque paper colour.
    save_png(render(logo, LOGO_W, LOGO_H).convert("RGB"), os.path.join(out, "logo.png"))

    icon = icon_svg()
    write_text(os.path.join(out, "lumarek.svg"), icon)
    for n in ICON_SIZES:
        if n == 16:
            img = icon16_image()
        elif n == 32:
            img = render(icon32_svg(), 32, 32)
        else:
            img = render(icon, n, n)
        save_png(img, os.path.join(out, f"lumarek-{n}.png"))


if __name__ == "__main__":
    main()
