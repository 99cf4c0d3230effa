#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Draw every letter and syllable of the game in both Hebrew fonts, for a person to judge.

    /usr/bin/python3 tools/fonts/contact_sheet.py TABLES.tsv OUT.png [FONTDIR]

TABLES.tsv is the output of the game's dump_tables program (kind, entry, glyph bytes in hex,
name, sound path); FONTDIR holds Vilnad__.ttf and Ksavyadd.ttf (default: assets/).

Each cell shows one entry: its number and name, then the glyph string in VilnaD and in
KsavYadd at the game's question size (48 pt at 96 dpi), and in VilnaD small (20.25 pt).  The fonts are drawn by FreeType through their symbol cmap, each code c as
U+F000 + c, one glyph after the other as the game draws them.  A light blue line marks the
baseline, light grey lines the font's ascent and descent: ink outside them would be clipped.
"""
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parents[2]
LABEL_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
BIG = 64          # 48 pt at 96 dpi
SMALL = 27        # 20.25 pt at 96 dpi
COLUMNS = 8
CELL_W, CELL_H = 250, 132
HEADING = 44


def read_tables(path):
    entries = []
    for line in Path(path).read_text(encoding="latin-1").splitlines():
        if not line.strip():
            continue
        kind, entry, glyph, name = line.split("\t")[:4]
        entries.append((kind, int(entry), bytes(int(h, 16) for h in glyph.split()), name))
    return entries


def symbol_text(codes):
    return "".join(chr(0xF000 + c) for c in codes)


def load_font(path, size):
    return ImageFont.truetype(str(path), size, encoding="symb",
                              layout_engine=ImageFont.Layout.BASIC)


def draw_string(draw, font, x, baseline, codes, colour=(0, 0, 0)):
    """Draw the codes one glyph after the other; returns the width used."""
    ascent, descent = font.getmetrics()
    text = symbol_text(codes)
    width = max(1, int(round(font.getlength(text))))
    draw.line([(x - 2, baseline), (x + width + 2, baseline)], fill=(170, 200, 255))
    draw.line([(x - 2, baseline - ascent), (x + width + 2, baseline - ascent)], fill=(215, 215, 215))
    draw.line([(x - 2, baseline + descent), (x + width + 2, baseline + descent)], fill=(215, 215, 215))
    draw.text((x, baseline), text, font=font, fill=colour, anchor="ls")
    return width


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    tables, out = sys.argv[1], sys.argv[2]
    font_dir = Path(sys.argv[3]) if len(sys.argv) > 3 else ROOT / "assets"
    entries = read_tables(tables)
    vilna_big = load_font(font_dir / "Vilnad__.ttf", BIG)
    ksav_big = load_font(font_dir / "Ksavyadd.ttf", BIG)
    vilna_small = load_font(font_dir / "Vilnad__.ttf", SMALL)
    label = ImageFont.truetype(LABEL_FONT, 13)
    title = ImageFont.truetype(LABEL_FONT, 20)

    sections = [("Letters", [e for e in entries if e[0] == "letter"]),
                ("Syllables", [e for e in entries if e[0] == "syllable"])]
    rows = sum((len(items) + COLUMNS - 1) // COLUMNS for _, items in sections)
    img = Image.new("RGB", (COLUMNS * CELL_W + 20, rows * CELL_H + 40 + HEADING * len(sections)),
                    "white")
    draw = ImageDraw.Draw(img)
    draw.text((10, 8), "VilnaD 48 pt | KsavYadd 48 pt | VilnaD 20.25 pt", font=title, fill=(0, 0, 0))
    y = 40
    for heading, items in sections:
        draw.text((10, y + HEADING - 30), heading, font=title, fill=(0, 0, 120))
        y += HEADING
        for i, (kind, entry, codes, name) in enumerate(items):
            cx = 10 + (i % COLUMNS) * CELL_W
            cy = y + (i // COLUMNS) * CELL_H
            draw.rectangle([cx, cy, cx + CELL_W - 4, cy + CELL_H - 4], outline=(200, 200, 200))
            draw.text((cx + 4, cy + 3), "%d %s" % (entry, name), font=label, fill=(0, 0, 0))
            draw.text((cx + 4, cy + CELL_H - 20), " ".join("%02X" % c for c in codes),
                      font=label, fill=(120, 120, 120))
            baseline = cy + 78
            x = cx + 8
            x += draw_string(draw, vilna_big, x, baseline, codes) + 14
            x += draw_string(draw, ksav_big, x, baseline, codes) + 14
            draw_string(draw, vilna_small, x, baseline, codes)
        y += ((len(items) + COLUMNS - 1) // COLUMNS) * CELL_H
    img.save(out, optimize=True)


if __name__ == "__main__":
    main()
