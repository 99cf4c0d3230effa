#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Check that the game's two Hebrew fonts draw every letter and syllable of its tables well.

    /usr/bin/python3 tests/fonts/check_font_quality.py TABLES.tsv FONTDIR

TABLES.tsv is what the game's dump_tables program prints: one entry a line,
kind<TAB>entry<TAB>glyph bytes in hex<TAB>name<TAB>sound path.  FONTDIR holds Vilnad__.ttf
(family VilnaD) and Ksavyadd.ttf (family KsavYadd).

The game draws a glyph string code by code, left to right, each code c as the glyph that the
font's Windows symbol cmap gives for U+F000 + c, with no shaping; a vowel mark has no advance,
so it lands on the consonant that follows it.  The check lays each string out the same way
and prints one line per fault; it exits with 0 when there is none, 1 otherwise.

Per font: the family name; a symbol cmap (3, 0) and nothing else, so no code can fall back
to another font; the symbol bit (31) of the OS/2 code page range; no layout tables (GSUB,
GPOS, GDEF), since the game never applies them; vowel marks with zero advance, drawn to the
right of their origin; hmtx left side bearings equal to the outlines' xMin (or the glyphs
shift); ascent and descent (hhea, OS/2 typographic and Windows) that take in
every glyph's ink, so a label sized to the font's height clips nothing.
Per entry, in both fonts: every code is in the cmap; every vowel mark is followed by the
consonant it belongs to, its horizontal centre lies inside that consonant's ink box, and no
two glyphs of the string touch (a mark must keep a visible gap from its consonant's tails
and roof); the string's ink stays between its origin and its advance, so nothing is cut off
at the sides of a label fitted to the text.
"""
import math
import sys
from pathlib import Path

import numpy as np
from fontTools.pens.basePen import BasePen
from fontTools.pens.boundsPen import BoundsPen
from fontTools.ttLib import TTFont

FONTS = [("Vilnad__.ttf", "VilnaD"), ("Ksavyadd.ttf", "KsavYadd")]
# vowel marks: holam, kamatz inside final kaf, and the three forms of the seven under-marks
MARKS = {0xAB, 0xA0} | set(range(0x86, 0x8D)) | set(range(0xA4, 0xAB)) | set(range(0xAE, 0xB5))
MIN_GAP_EM = 0.02      # ink closer than this (in em) counts as touching


def read_tables(path):
    entries = []
    for number, line in enumerate(Path(path).read_text(encoding="latin-1").splitlines(), 1):
        if not line.strip():
            continue
        fields = line.split("\t")
        if len(fields) < 4:
            raise SystemExit("%s:%d: expected kind, entry, glyph bytes, name" % (path, number))
        codes = [int(h, 16) for h in fields[2].split()]
        entries.append(("%s %s %s" % (fields[0], fields[1], fields[3]), codes))
    return entries


class _Flatten(BasePen):
    """Outline to closed polygons."""

    def __init__(self, glyph_set, step):
        super().__init__(glyph_set)
        self.step = step
        self.polys, self.cur = [], []

    def _moveTo(self, p):
        self.cur = [p]

    def _lineTo(self, p):
        self.cur.append(p)

    def _qCurveToOne(self, p1, p2):
        p0 = self.cur[-1]
        n = max(2, int(math.ceil((math.dist(p0, p1) + math.dist(p1, p2)) / self.step)))
        for i in range(1, n + 1):
            t = i / n
            u = 1 - t
            self.cur.append((u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0],
                             u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]))

    def _curveToOne(self, p1, p2, p3):
        p0 = self.cur[-1]
        n = max(2, int(math.ceil((math.dist(p0, p1) + math.dist(p1, p2) + math.dist(p2, p3)) / self.step)))
        for i in range(1, n + 1):
            t = i / n
            u = 1 - t
            self.cur.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                             u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))

    def _closePath(self):
        if len(self.cur) > 2:
            self.polys.append(np.array(self.cur, dtype=float))
        self.cur = []

    _endPath = _closePath


class Ink:
    """A glyph's outline as polygons, placed at some x."""

    def __init__(self, polys, bounds, dx=0.0):
        self.polys = [p + (dx, 0.0) for p in polys]
        self.bounds = None if bounds is None else (bounds[0] + dx, bounds[1], bounds[2] + dx, bounds[3])
        self.points = np.vstack(self.polys) if self.polys else np.zeros((0, 2))
        segs = [np.hstack([p, np.roll(p, -1, axis=0)]) for p in self.polys]
        self.segs = np.vstack(segs) if segs else np.zeros((0, 4))

    def winding(self, pts):
        """Non-zero winding numbers of pts: ink is where they are not 0."""
        px, py = pts[:, 0:1], pts[:, 1:2]
        x0, y0, x1, y1 = (self.segs[:, i] for i in range(4))
        cross = (x1 - x0) * (py - y0) - (px - x0) * (y1 - y0)
        up = (y0 <= py) & (y1 > py) & (cross > 0)
        down = (y0 > py) & (y1 <= py) & (cross < 0)
        return up.sum(axis=1) - down.sum(axis=1)

    def distance(self, pts):
        px, py = pts[:, 0:1], pts[:, 1:2]
        x0, y0, x1, y1 = (self.segs[:, i] for i in range(4))
        dx, dy = x1 - x0, y1 - y0
        t = np.clip(((px - x0) * dx + (py - y0) * dy) / np.maximum(dx * dx + dy * dy, 1e-12), 0, 1)
        return np.hypot(px - (x0 + t * dx), py - (y0 + t * dy)).min(axis=1)


def gap_between(a, b, enough):
    """Distance between the ink of a and b (0 when they overlap); any distance of at least
    enough may be answered by the distance between their boxes."""
    if not a.polys or not b.polys:
        return math.inf
    (ax0, ay0, ax1, ay1), (bx0, by0, bx1, by1) = a.bounds, b.bounds
    box = math.hypot(max(0.0, bx0 - ax1, ax0 - bx1), max(0.0, by0 - ay1, ay0 - by1))
    if box >= enough:
        return box
    if (a.winding(b.points) != 0).any() or (b.winding(a.points) != 0).any():
        return 0.0
    return float(min(a.distance(b.points).min(), b.distance(a.points).min()))


class FontUnderTest:
    def __init__(self, path, family):
        self.path, self.family = path, family
        self.font = TTFont(path)
        self.upem = self.font["head"].unitsPerEm
        self.glyphs = self.font.getGlyphSet()
        self.hmtx = self.font["hmtx"]
        subtables = self.font["cmap"].tables
        symbol = [t for t in subtables if (t.platformID, t.platEncID) == (3, 0)]
        self.cmap = symbol[0].cmap if symbol else {}
        self._shapes = {}

    def glyph_of(self, code):
        return self.cmap.get(0xF000 + code)

    def shape(self, name):
        """(polygons, bounds) of a glyph, flattened finely enough to judge small gaps."""
        if name not in self._shapes:
            pen = _Flatten(self.glyphs, self.upem / 400)
            self.glyphs[name].draw(pen)
            bp = BoundsPen(self.glyphs)
            self.glyphs[name].draw(bp)
            self._shapes[name] = (pen.polys, bp.bounds)
        return self._shapes[name]


def check_font(f, faults):
    """Checks of the font as a whole."""
    def fault(msg):
        faults.append("%s: %s" % (f.family, msg))

    names = [r for r in f.font["name"].names if r.nameID in (1, 16)]
    if not any(r.nameID == 1 for r in names):
        fault("no family name")
    for r in names:
        if r.toUnicode() != f.family:
            fault("family name %r (name %d, platform %d/%d) is not %r"
                  % (r.toUnicode(), r.nameID, r.platformID, r.platEncID, f.family))
    kinds = sorted((t.platformID, t.platEncID) for t in f.font["cmap"].tables)
    if kinds != [(3, 0)]:
        fault("cmap subtables %s: wanted the Windows symbol subtable (3, 0) alone" % kinds)
    if not f.font["OS/2"].ulCodePageRange1 & (1 << 31):
        fault("OS/2 code page range does not declare the symbol character set (bit 31)")
    for tag in ("GSUB", "GPOS", "GDEF"):
        if tag in f.font:
            fault("has a %s table, which the game never applies" % tag)

    for code in sorted(MARKS):
        name = f.glyph_of(code)
        if name is None:
            continue        # reported per entry, where the code is used
        advance = f.hmtx[name][0]
        if advance != 0:
            fault("vowel mark 0x%02X has advance %d, not 0" % (code, advance))
        _, bounds = f.shape(name)
        if bounds and bounds[0] < 0:
            fault("vowel mark 0x%02X reaches %d units left of its origin" % (code, -bounds[0]))

    glyf = f.font["glyf"]
    for name in f.font.getGlyphOrder():
        g = glyf[name]
        if g.numberOfContours and f.hmtx[name][1] != g.xMin:
            fault("glyph %s: left side bearing %d in hmtx, but its outline starts at x=%d"
                  % (name, f.hmtx[name][1], g.xMin))

    y_max = max((f.shape(n)[1][3] for n in f.font.getGlyphOrder() if f.shape(n)[1]), default=0)
    y_min = min((f.shape(n)[1][1] for n in f.font.getGlyphOrder() if f.shape(n)[1]), default=0)
    os2, hhea = f.font["OS/2"], f.font["hhea"]
    for what, ascent, descent in (("hhea", hhea.ascent, -hhea.descent),
                                  ("OS/2 typographic", os2.sTypoAscender, -os2.sTypoDescender),
                                  ("OS/2 Windows", os2.usWinAscent, os2.usWinDescent)):
        if ascent < y_max:
            fault("%s ascent %d is below the highest ink (%d): tops would be clipped"
                  % (what, ascent, math.ceil(y_max)))
        if descent < -y_min:
            fault("%s descent %d is above the lowest ink (%d): bottoms would be clipped"
                  % (what, descent, math.floor(y_min)))


def check_entry(f, label, codes, faults):
    """Lay the glyph string out as the game draws it and judge it."""
    def fault(msg):
        faults.append("%s: %s: %s" % (f.family, label, msg))

    names = []
    for code in codes:
        name = f.glyph_of(code)
        if name is None:
            fault("code 0x%02X is not in the symbol cmap (U+%04X)" % (code, 0xF000 + code))
        names.append(name)
    if None in names:
        return
    placed, pen = [], 0
    for code, name in zip(codes, names):
        polys, bounds = f.shape(name)
        placed.append((code, Ink(polys, bounds, pen)))
        pen += f.hmtx[name][0]

    min_gap = MIN_GAP_EM * f.upem
    for i, (code, ink) in enumerate(placed):
        if code not in MARKS:
            continue
        rest = [(c, k) for c, k in placed[i + 1:] if c not in MARKS]
        if not rest or rest[0][1].bounds is None:
            fault("vowel mark 0x%02X has no consonant after it" % code)
            continue
        if ink.bounds is None:
            fault("vowel mark 0x%02X draws nothing" % code)
            continue
        base_code, base = rest[0]
        centre = (ink.bounds[0] + ink.bounds[2]) / 2
        if not base.bounds[0] <= centre <= base.bounds[2]:
            fault("vowel mark 0x%02X is centred at x=%d, outside its consonant 0x%02X (x=%d to %d)"
                  % (code, centre, base_code, base.bounds[0], base.bounds[2]))
    for i in range(len(placed)):
        for j in range(i + 1, len(placed)):
            (ci, a), (cj, b) = placed[i], placed[j]
            gap = gap_between(a, b, min_gap)
            if gap < min_gap:
                fault("0x%02X and 0x%02X %s (%d units apart, %d needed)"
                      % (ci, cj, "overlap" if gap == 0 else "touch", gap, math.ceil(min_gap)))
    inked = [k.bounds for _, k in placed if k.bounds]
    if inked:
        left = min(b[0] for b in inked)
        right = max(b[2] for b in inked)
        if left < 0:
            fault("ink reaches %d units left of the string's origin" % -left)
        if right > pen:
            fault("ink reaches %d units beyond the string's advance (%d)" % (right - pen, pen))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    entries = read_tables(sys.argv[1])
    font_dir = Path(sys.argv[2])
    faults = []
    if not entries:
        faults.append("%s: no entries" % sys.argv[1])
    for file_name, family in FONTS:
        path = font_dir / file_name
        if not path.is_file():
            faults.append("%s: font file %s is missing" % (family, path))
            continue
        f = FontUnderTest(path, family)
        check_font(f, faults)
        for label, codes in entries:
            check_entry(f, label, codes, faults)
    for line in faults:
        print(line)
    if faults:
        return 1
    print("fonts ok: %d entries in %s" % (len(entries), ", ".join(fam for _, fam in FONTS)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
