#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Build Lumarek's two Hebrew display fonts from Debian's Culmus fonts.

    /usr/bin/python3 tools/fonts/build_fonts.py [OUTDIR]

writes, into OUTDIR (default: the repository's assets/ folder):
  Vilnad__.ttf      family "VilnaD", printed letters from Frank Ruehl CLM Medium (package
                    culmus), with its own vowel marks and dots, enlarged
  Ksavyadd.ttf      family "KsavYadd", script letters from KtavYad CLM Medium Italic (package
                    culmus-fancy), with vowel marks and dots drawn to match its pen
  fonts-licenses/   the licence of the sources and a README saying what came from where
and prints where every mark and letter ended up.

Both are 8-bit symbol fonts: one Windows symbol cmap (3, 0) maps U+F000 + c to the glyph of
code c.  The game draws each code of a glyph string as its own glyph, left to right, without
shaping, so all positioning lives in the outlines and advances:
  - each letter sits on the key that types it on the standard Hebrew keyboard (t = alef ...),
    dotted and special forms on upper-case keys;
  - a vowel mark has zero advance and comes before its consonant in the string; its outline
    lies right of its origin, under the consonant that follows (the holam over that
    consonant's upper left), whatever the consonant;
  - the seven under-marks come in three forms (0xA4-0xAA, 0x86-0x8C, 0xAE-0xB4), each used with
    its own group of consonants.  So every mark glyph has one place and every letter one
    shift inside its advance, chosen together (a small least-squares problem) so that each
    mark comes as near as it can to the middle of each letter it serves, never nearer to the
    letter's ink than a set gap, and no letter moves further right than it must.

The output is byte-for-byte the same on every run.
"""
import math
import shutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import numpy as np  # noqa: E402
from fontTools.fontBuilder import FontBuilder  # noqa: E402
from fontTools.misc.timeTools import timestampFromString  # noqa: E402
from fontTools.pens.cu2quPen import Cu2QuPen  # noqa: E402
from fontTools.pens.recordingPen import DecomposingRecordingPen, RecordingPen  # noqa: E402
from fontTools.pens.ttGlyphPen import TTGlyphPen  # noqa: E402
from fontTools.t1Lib import T1Font  # noqa: E402
from fontTools.ttLib import TTFont, newTable  # noqa: E402
from fontTools.ttLib.tables._c_m_a_p import cmap_format_4  # noqa: E402
from scipy.optimize import minimize  # noqa: E402

from outline import (Raster, Shape, band_extent, centred, clearance, dot,  # noqa: E402
                     ink_spans, roomiest_place, stroke)

ROOT = Path(__file__).resolve().parents[2]
FRANK_RUEHL = Path("/usr/share/fonts/truetype/culmus/FrankRuehlCLM-Medium.ttf")
KTAV_YAD = Path("/usr/share/fonts/type1/culmus-fancy/KtavYadCLM-MediumItalic.pfa")
GPL2 = Path("/usr/share/common-licenses/GPL-2")

# A fixed date in head.created/modified keeps the files identical from run to run.
FONT_DATE = timestampFromString("Thu Jan  1 00:00:00 2026")
VERSION = "1.000"

# ---------------------------------------------------------------------------------------------
# The encoding

# code: (glyph name, the letter's Unicode value in the source font)
LETTERS = {
    0x74: ("alef", 0x5D0), 0x63: ("vet", 0x5D1), 0x64: ("gimel", 0x5D2),
    0x73: ("dalet", 0x5D3), 0x76: ("he", 0x5D4), 0x75: ("vav", 0x5D5),
    0x7A: ("zayin", 0x5D6), 0x6A: ("het", 0x5D7), 0x79: ("tet", 0x5D8),
    0x68: ("yod", 0x5D9), 0x66: ("khaf", 0x5DB), 0x6C: ("finalkaf", 0x5DA),
    0x6B: ("lamed", 0x5DC), 0x6E: ("mem", 0x5DE), 0x6F: ("finalmem", 0x5DD),
    0x62: ("nun", 0x5E0), 0x69: ("finalnun", 0x5DF), 0x78: ("samekh", 0x5E1),
    0x67: ("ayin", 0x5E2), 0x70: ("fe", 0x5E4), 0x3B: ("finalfe", 0x5E3),
    0x6D: ("tsadi", 0x5E6), 0x2E: ("finaltsadi", 0x5E5), 0x65: ("qof", 0x5E7),
    0x72: ("resh", 0x5E8), 0x61: ("shin_undotted", 0x5E9), 0x2C: ("tav", 0x5EA),
}
# code: (glyph name, code of the letter without its dot, which dot)
DOTTED = {
    0x43: ("bet", 0x63, "dagesh"),
    0x46: ("kaf", 0x66, "dagesh"),
    0x50: ("pe", 0x70, "dagesh"),
    0x4A: ("shin", 0x61, "shin_dot"),
    0x47: ("sin", 0x61, "sin_dot"),
    0x55: ("vav_shuruk", 0x75, "shuruk"),
    0x49: ("vav_holam", 0x75, "holam_male"),
}
LAMED_UNDER_HOLAM = 0x4F       # the lamed drawn after the holam 0xAB ("loh")
FINALKAF_FOR_KAMATZ = 0x57     # the final kaf drawn after 0xA0 ("chah")
FINALKAF_SHEVA = 0x51          # final kaf with its sheva inside, one glyph ("chuh")
KAMATZ_IN_FINALKAF = 0xA0
HOLAM = 0xAB
SPACE = 0x20

VOWELS = ["segol", "tsere", "hiriq", "sheva", "patah", "kamatz", "kubutz"]   # 0xA4 + index
FORM_DELTA = {1: 0x00, 2: -0x1E, 3: 0x0A}
FORM1 = [0x74, 0x73, 0x6E, 0x78, 0x72, 0x47, 0x79, 0x65, 0x4A, 0x2C]
FORM2 = [0x63, 0x66, 0x50, 0x6D, 0x43, 0x76, 0x46, 0x6B, 0x67, 0x70]
FORM3 = [0x75, 0x68, 0x64, 0x62]
HET_ZAYIN = [0x6A, 0x7A]       # form 3, but form 2 under tsere and segol
MARKED = FORM1 + FORM2 + FORM3 + HET_ZAYIN
# the holam 0xAB goes before every consonant of the chart but sin (whose dot is its holam)
# and lamed (which takes the special form 0x4F)
HOLAM_TAKERS = [c for c in MARKED if c not in (0x47, 0x6B)] + [LAMED_UNDER_HOLAM]


def mark_code(vowel, form):
    return 0xA4 + VOWELS.index(vowel) + FORM_DELTA[form]


def form_of(code, vowel):
    if code in HET_ZAYIN:
        return 2 if vowel in ("tsere", "segol") else 3
    return 1 if code in FORM1 else 2 if code in FORM2 else 3


MARK_CODES = {HOLAM, KAMATZ_IN_FINALKAF} | {mark_code(v, f) for v in VOWELS for f in (1, 2, 3)}


def glyph_name(code):
    if code in LETTERS:
        return LETTERS[code][0]
    if code in DOTTED:
        return DOTTED[code][0]
    fixed = {LAMED_UNDER_HOLAM: "lamed_holam", FINALKAF_FOR_KAMATZ: "finalkaf_kamatz",
             FINALKAF_SHEVA: "finalkaf_sheva", KAMATZ_IN_FINALKAF: "kamatz_in_finalkaf",
             HOLAM: "holam", SPACE: "space"}
    if code in fixed:
        return fixed[code]
    for v in VOWELS:
        for f in (1, 2, 3):
            if mark_code(v, f) == code:
                return "%s_%d" % (v, f)
    raise KeyError(code)


# ---------------------------------------------------------------------------------------------
# Sources

class FrankRuehl:
    """Frank Ruehl CLM Medium: TrueType letters, marks and dotted letters."""

    def __init__(self):
        self.font = TTFont(FRANK_RUEHL)
        self.cmap = self.font.getBestCmap()
        self.glyphs = self.font.getGlyphSet()

    def shape(self, uni):
        pen = DecomposingRecordingPen(self.glyphs)
        self.glyphs[self.cmap[uni]].draw(pen)
        return Shape(pen.value)

    def advance(self, uni):
        return self.font["hmtx"][self.cmap[uni]][0]

    def component_offset(self, uni, component_uni):
        """Where the composed glyph uni places its component component_uni."""
        want = self.cmap[component_uni]
        for comp in self.font["glyf"][self.cmap[uni]].components:
            if comp.glyphName == want:
                return comp.x, comp.y
        raise KeyError(component_uni)


class KtavYad:
    """KtavYad CLM Medium Italic: Type 1, the 27 letters and no marks."""

    NAMES = {uni: "afii%d" % (57664 + uni - 0x5D0) for uni in range(0x5D0, 0x5EB)}

    def __init__(self):
        self.font = T1Font(str(KTAV_YAD))
        self.font.parse()
        self.glyphs = self.font.getGlyphSet()

    def shape(self, uni):
        # Drawing through the glyph set resolves Type 1 composites (seac) into plain
        # outlines; Cu2QuPen turns the cubic curves into TrueType quadratics and reverses
        # the contours, since Type 1 and TrueType run their outlines in opposite directions.
        quad = RecordingPen()
        self.glyphs[self.NAMES[uni]].draw(Cu2QuPen(quad, 1.0, reverse_direction=True))
        return Shape(quad.value)

    def advance(self, uni):
        return self.glyphs[self.NAMES[uni]].width


# ---------------------------------------------------------------------------------------------
# Vowel marks: each is returned centred on x = 0 with its top at y = 0.

def _top_centred(shape):
    x0, _, x1, y1 = shape.bounds()
    return shape.moved(-(x0 + x1) / 2, -y1)


def frank_ruehl_marks(src, dot_scale, spread):
    """Frank Ruehl's own marks, enlarged for children's eyes.

    Every dot and bar grows by dot_scale, the distances between them only by spread, so the
    wide marks stay no wider than the letters above them."""
    unis = {"sheva": 0x5B0, "hiriq": 0x5B4, "tsere": 0x5B5, "segol": 0x5B6, "patah": 0x5B7,
            "kamatz": 0x5B8, "kubutz": 0x5BB, "holam": 0x5B9}
    marks = {}
    for name, uni in unis.items():
        grown = Shape()
        for part in src.shape(uni).contours():
            cx, cy = part.centre()
            grown += part.scaled(dot_scale, origin=(cx, cy)).moved(cx * (spread - 1), cy * (spread - 1))
        marks[name] = _top_centred(grown)
    return marks


def drawn_marks(d, bar, gap):
    """Round dots and round-ended bars to go with handwriting.

    d: dot diameter, bar: bar thickness, gap: space between neighbouring dots."""
    p = d + gap           # distance between the centres of neighbouring dots
    r = d / 2
    w = 2 * p             # length of a bar from end to end
    marks = {
        "hiriq": dot(0, -r, d),
        "tsere": dot(-p / 2, -r, d) + dot(p / 2, -r, d),
        "segol": dot(-p / 2, -r, d) + dot(p / 2, -r, d) + dot(0, -r - p * 0.9, d),
        "sheva": dot(0, -r, d) + dot(0, -r - p, d),
        "patah": stroke((-w / 2 + bar / 2, -bar / 2), (w / 2 - bar / 2, -bar / 2), bar),
        # three dots stepping down to the right, as Frank Ruehl draws them
        "kubutz": dot(-p * 0.8, -r, d) + dot(0, -r - p * 0.75, d) + dot(p * 0.8, -r - p * 1.5, d),
        "holam": dot(0, -r, d),
    }
    marks["kamatz"] = marks["patah"] + stroke((0, -bar / 2), (0, -bar / 2 - p * 0.85), bar)
    return {name: _top_centred(shape) for name, shape in marks.items()}


def squash_below_baseline(shape, factor):
    """The shape with everything below the baseline pulled up towards it."""
    def fix(pt):
        return pt if pt is None or pt[1] >= 0 else (pt[0], pt[1] * factor)
    return Shape([(op, tuple(fix(p) for p in args)) for op, args in shape.ops])


def squeeze_left_of(shape, x_from, factor):
    """The shape with everything left of x_from pulled towards it."""
    def fix(pt):
        return pt if pt is None or pt[0] >= x_from else (x_from + (pt[0] - x_from) * factor, pt[1])
    return Shape([(op, tuple(fix(p) for p in args)) for op, args in shape.ops])


# ---------------------------------------------------------------------------------------------
# The two designs

class Design:
    """What differs between the two fonts."""

    family = ""
    file_name = ""
    upem = 1000
    side = 30               # least side bearing of a letter
    gap = 45                # least distance between a mark and any ink of its letter
    mark_top = -80          # top of the under-marks
    holam_bottom = 600      # bottom of the holam dot
    x_height = 600
    slant = 0.0             # how far the letters lean right per unit of height
    body_override = {}      # code: (x0, x1) of the part that carries the under-marks
    tail_squash = {}        # code: factor for tails below the baseline
    space = 300
    holam_weight = 2.0      # how much the holam's place counts against an under-mark's
    crowding_weight = 3.0   # how much a letter's extra room on its left counts
    copyright = ""

    def __init__(self, src, marks):
        self.src = src
        self.marks = marks

    def letter(self, code):
        """The letter of code, in source coordinates."""
        shape = self.src.shape(LETTERS[code][1])
        if code in self.tail_squash:
            shape = squash_below_baseline(shape, self.tail_squash[code])
        return shape

    def natural_rsb(self, code):
        uni = LETTERS[code][1]
        return self.src.advance(uni) - self.src.shape(uni).bounds()[2]

    def dotted(self, code):
        """A letter of DOTTED with its dot, in source coordinates."""
        raise NotImplementedError

    def lamed_for_holam(self):
        """The lamed of "loh", drawn after the holam 0xAB."""
        return self.letter(0x6B)

    def finalkaf_inside(self, kaf, mark):
        """(x, y): the centre of a mark inside the final kaf."""
        raise NotImplementedError


class VilnaD(Design):
    family = "VilnaD"
    file_name = "Vilnad__.ttf"
    upem = 1200
    side = 36
    gap = 50
    mark_top = -88
    holam_bottom = 700
    x_height = 646
    mark_scale = 1.3        # dots and bars
    mark_spread = 1.12      # distances between the dots of one mark
    lamed_spur = 130
    body_override = {0x65: (150, 538)}      # qof: its head, right of the tail
    tail_squash = {0x67: 0.45}              # a shorter tail keeps ayin's marks under it
    space = 370
    copyright = ("Copyright (c) 2002-2011 by Maxim Iorsh (iorsh@users.sourceforge.net): Hebrew "
                 "letters and marks of Frank Ruehl CLM, Culmus project, arranged for Lumarek. "
                 "Distributed under the terms of the GNU General Public License version 2.")

    def __init__(self):
        src = FrankRuehl()
        super().__init__(src, frank_ruehl_marks(src, self.mark_scale, self.mark_spread))

    def dotted(self, code):
        _, base, which = DOTTED[code]
        composed, mark_uni = {
            "dagesh": ({0x43: 0xFB31, 0x46: 0xFB3B, 0x50: 0xFB44}.get(code), 0x5BC),
            "shin_dot": (0xFB2A, 0x5C1), "sin_dot": (0xFB2B, 0x5C2),
            "shuruk": (0xFB35, 0x5BC), "holam_male": (0xFB4B, 0x5B9),
        }[which]
        # the dot where Frank Ruehl's composed letter puts it, as large as the marks' dots
        dx, dy = self.src.component_offset(composed, mark_uni)
        d = self.src.shape(mark_uni).moved(dx, dy)
        return self.letter(base) + d.scaled(self.mark_scale, origin=d.centre())

    def lamed_for_holam(self):
        # Frank Ruehl's lamed rises from the left end of its roof, just where the holam
        # belongs; this form carries its roof further left, so the dot sits over the roof,
        # left of the mast
        tip = 57 - self.lamed_spur
        pen = RecordingPen()
        pen.moveTo((tip, 500))
        pen.qCurveTo((tip - 12, 540), (tip, 578))
        pen.lineTo((110, 600))
        pen.lineTo((110, 458))
        pen.closePath()
        return self.letter(0x6B) + Shape(pen.value)

    def finalkaf_inside(self, kaf, mark):
        """Half-way between the left end of the roof and the stem, and half-way between the
        roof and the baseline."""
        x0 = kaf.bounds()[0]
        stem = band_extent(kaf, 100, 300)
        cx = (x0 + stem[0]) / 2
        y = self.x_height
        while any(a <= cx <= b for a, b in ink_spans(kaf, y)) or not any(
                a <= cx <= b for a, b in ink_spans(kaf, y + 20)):
            y -= 5
        return cx, y / 2


class KsavYadd(Design):
    family = "KsavYadd"
    file_name = "Ksavyadd.ttf"
    upem = 1000
    side = 30
    gap = 45
    mark_top = -85
    holam_bottom = 585
    x_height = 515
    slant = math.tan(math.radians(22))
    dot_size = 92           # a little heavier than the pen's stroke (about 75)
    qof_tail = 0.66
    nun_hook = 0.6
    tav_foot = 0.6
    crowding_weight = 1.5
    space = 300
    copyright = ("Copyright (c) 2002-2004 by Maxim Iorsh (iorsh@math.technion.ac.il): Hebrew "
                 "letters of KtavYad CLM, Culmus project; vowel marks and dots drawn for "
                 "Lumarek. Distributed under the terms of the GNU General Public License "
                 "version 2.")

    def __init__(self):
        super().__init__(KtavYad(), drawn_marks(self.dot_size, 74, 34))

    def letter(self, code):
        shape = super().letter(code)
        if code == 0x65:
            # qof's long slanted tail reaches so far left that its marks would push every
            # other letter of their form to the right; a shorter tail keeps them together
            bowl, tail = sorted(shape.contours(), key=lambda k: k.bounds()[1], reverse=True)
            _, _, x1, y1 = tail.bounds()
            shape = bowl + tail.scaled(self.qof_tail, origin=(x1 - 40, y1))
        if code == 0x62:
            # KtavYad's nun hooks far below the baseline, where its marks go, and far to the
            # left; the school hand rests a short hook on the baseline
            _, y0, _, y1 = shape.bounds()
            k = (y1 + 20) / (y1 - y0)
            shape = shape.transformed((1, 0, 0, k, 0, -20 - k * y0))
            shape = squeeze_left_of(shape, 60, self.nun_hook)
        if code == 0x2C:
            # tav's foot runs far left along the baseline; a shorter foot keeps it from
            # pushing the letters that share its marks to the right
            shape = squeeze_left_of(shape, 130, self.tav_foot)
        return shape

    def dotted(self, code):
        _, base_code, which = DOTTED[code]
        base = self.letter(base_code)
        x0, _, x1, y1 = base.bounds()
        h, d = self.x_height, self.dot_size
        if which == "dagesh":
            # in the bowl, as far from the ink as it can be
            box = {0x43: (0.3, 0.25, 0.75, 0.6), 0x46: (0.35, 0.25, 0.75, 0.65),
                   0x50: (0.35, 0.25, 0.8, 0.65)}[code]
            region = (x0 + (x1 - x0) * box[0], h * box[1], x0 + (x1 - x0) * box[2], h * box[3])
            dagesh = dot(0, 0, d * 0.9)
            return base + dagesh.moved(*roomiest_place(base, dagesh, region))
        if which in ("shin_dot", "sin_dot"):
            # over the right (shin) or left (sin) arm
            top = band_extent(base, h * 0.75, y1)
            cx = top[1] - d * 0.3 if which == "shin_dot" else top[0] + d * 0.3
            return base + dot(cx, y1 + self.gap + d / 2, d)
        if which == "shuruk":
            # left of the vav, a little below half its height
            cy = h * 0.42
            left = min(a for a, _ in ink_spans(base, cy))
            return base + dot(left - self.gap - d / 2, cy, d)
        # holam male: over the top of the vav
        top = band_extent(base, y1 - 60, y1)
        return base + dot(top[0] - d * 0.15, y1 + self.gap + d / 2, d)

    def finalkaf_inside(self, kaf, mark):
        """The script final kaf closes its bowl at the top right: the mark goes where it is
        farthest from the bowl's ink."""
        x0, _, x1, _ = kaf.bounds()
        return roomiest_place(kaf, centred(mark),
                              (x0 + (x1 - x0) * 0.35, 150, x0 + (x1 - x0) * 0.85, 380))


# ---------------------------------------------------------------------------------------------
# Layout

class Layout:
    """Decides where every glyph's outline sits and how wide it is."""

    def __init__(self, design):
        self.d = design
        self.report = []
        self.shapes = {}     # code: Shape in its final place
        self.advance = {}    # code: advance width

    def log(self, msg):
        self.report.append(msg)

    def base_shape(self, code):
        if code in LETTERS:
            return self.d.letter(code)
        if code == LAMED_UNDER_HOLAM:
            return self.d.lamed_for_holam()
        return self.d.dotted(code)

    def body_middle(self, code):
        """The x of the middle of the letter's body, where its under-marks belong."""
        base = code if code in LETTERS else DOTTED[code][1]
        if base in self.d.body_override:
            return sum(self.d.body_override[base]) / 2
        letter = self.d.letter(base)
        if self.d.slant and letter.bounds()[1] < self.d.x_height * 0.3:
            # upright the slanted letter, so its middle is taken at the baseline (yod, which
            # floats above the baseline, keeps the middle of its own box)
            letter = letter.transformed((1, 0, -self.d.slant, 1, 0, 0))
        x0, x1 = band_extent(letter, -20, self.d.x_height)
        return (x0 + x1) / 2

    def upper_left(self, shape):
        """The x of the letter's upper left corner, where a holam belongs."""
        return band_extent(shape, self.d.x_height * 0.7, self.d.x_height)[0]

    def mark_shape(self, m):
        """Mark m ("holam" or (vowel, form)) centred on x = 0, at its height."""
        if m == "holam":
            holam = self.d.marks["holam"]
            return holam.moved(0, self.d.holam_bottom - holam.bounds()[1])
        return self.d.marks[m[0]].moved(0, self.d.mark_top)

    def free_interval(self, letter, mark, want, margin):
        """The stretch of mark centres, nearest to want, where the mark keeps its gap from
        the letter's ink; centres stay inside the letter's box less margin of its width.
        letter is a Raster, mark a Shape centred on x = 0."""
        x0, _, x1, _ = letter.bounds
        lo, hi = x0 + (x1 - x0) * margin, x1 - (x1 - x0) * margin
        pts = Raster(mark, pad=8).ink_points()
        xs = np.arange(lo, hi + 1e-9, 2.0)
        ok = [letter.clearance(pts, x) >= self.d.gap for x in xs]
        runs, start = [], None
        for x, prev, good in zip(xs, np.concatenate([[None], xs[:-1]]), ok):
            if good and start is None:
                start = x
            if not good and start is not None:
                runs.append((start, prev))
                start = None
        if start is not None:
            runs.append((start, xs[-1]))
        if not runs:
            return None
        return min(runs, key=lambda run: 0 if run[0] <= want <= run[1]
                   else min(abs(want - run[0]), abs(want - run[1])))

    def place_marks(self):
        """Choose the shift of every letter that takes marks and the centre of every mark.

        Each mark glyph is drawn at one offset from the pen, whatever letter follows, and
        each letter at one shift; both are chosen together, by least squares, so that each
        mark comes as near as it can to its place on each of its letters (under-marks under
        the middle of the body, the holam over the upper left corner) while it keeps its gap
        from the ink, and no letter stands further right of its origin than it must."""
        d = self.d
        letters = MARKED + [LAMED_UNDER_HOLAM]
        raw = {c: self.base_shape(c) for c in letters}
        rasters = {c: Raster(raw[c]) for c in letters}
        marks = [(v, f) for f in (1, 2, 3) for v in VOWELS] + ["holam"]
        mark_box = {m: self.mark_shape(m).bounds() for m in marks}
        uses = []        # (letter, mark, wanted centre, free interval, weight)
        for c in letters:
            x0, _, x1, _ = raw[c].bounds()
            if c != LAMED_UNDER_HOLAM:
                middle = self.body_middle(c)
                for v in VOWELS:
                    m = (v, form_of(c, v))
                    # a mark off its place shows the more, the narrower the letter or the mark
                    weight = 1.0 / max(x1 - x0, mark_box[m][2] - mark_box[m][0])
                    uses.append((c, m, middle, self.free_interval(
                        rasters[c], self.mark_shape(m), middle, 0.1), weight))
            if c in HOLAM_TAKERS:
                corner = self.upper_left(raw[c])
                uses.append((c, "holam", corner, self.free_interval(
                    rasters[c], self.mark_shape("holam"), corner, 0.03),
                    d.holam_weight / d.x_height))
        blocked = [(glyph_name(c), m) for c, m, _, iv, _ in uses if iv is None]
        if blocked:
            raise SystemExit("%s: no room for these marks: %s" % (d.family, blocked))

        # unknowns: the shift of each letter, then the centre of each mark
        ci = {c: i for i, c in enumerate(letters)}
        mi = {m: len(letters) + i for i, m in enumerate(marks)}
        n = len(letters) + len(marks)
        x_min = {c: raw[c].bounds()[0] for c in letters}
        crowding = d.crowding_weight / d.upem

        def row(pairs):
            out = np.zeros(n)
            for i, v in pairs:
                out[i] = v
            return out

        # cost |R x - r|^2: each mark's distance from its wanted centre on each letter, and
        # each letter's room on its left beyond the least
        R = [row([(mi[m], w), (ci[c], -w)]) for c, m, _, _, w in uses]
        r = [w * want for _, _, want, _, w in uses]
        R += [row([(ci[c], crowding)]) for c in letters]
        r += [crowding * (d.side - x_min[c]) for c in letters]
        R, r = np.array(R), np.array(r)
        # constraints A x >= b: each mark inside its free stretch on each letter, each letter
        # at least `side` right of its origin, each mark right of its origin
        A, b = [], []
        for c, m, _, (lo, hi), _ in uses:
            A += [row([(mi[m], 1), (ci[c], -1)]), row([(mi[m], -1), (ci[c], 1)])]
            b += [lo + 1, -(hi - 1)]
        A += [row([(ci[c], 1)]) for c in letters]
        b += [d.side - x_min[c] for c in letters]
        A += [row([(mi[m], 1)]) for m in marks]
        b += [-mark_box[m][0] for m in marks]
        A, b = np.array(A), np.array(b)

        start = np.zeros(n)
        for c in letters:
            start[ci[c]] = d.side - x_min[c]
        for c, m, want, _, _ in uses:
            start[mi[m]] = max(start[mi[m]], start[ci[c]] + want)
        res = minimize(lambda x: float((R @ x - r) @ (R @ x - r)), start,
                       jac=lambda x: 2 * R.T @ (R @ x - r),
                       constraints=[{"type": "ineq", "fun": lambda x: A @ x - b,
                                     "jac": lambda x: A}],
                       method="SLSQP", options={"maxiter": 1000, "ftol": 1e-12})
        x = np.round(res.x)
        # rounding may cost each constraint up to a unit; the free stretches allowed for it
        if (A @ x - b < -1.01).any():
            raise SystemExit("%s: the marks found no place (%s)" % (d.family, res.message))

        self.shift = {c: x[ci[c]] for c in letters}
        for c in letters:
            self.shapes[c] = raw[c].moved(self.shift[c])
        offset = {m: x[mi[m]] for m in marks}
        for m in marks:
            self.shapes[HOLAM if m == "holam" else mark_code(*m)] = self.mark_shape(m).moved(offset[m])

        for f in (1, 2, 3):
            self.log("form %d marks centred at %s" % (f, ", ".join(
                "%s %d" % (v, offset[(v, f)]) for v in VOWELS)))
        self.log("holam centred at %d" % offset["holam"])
        for c in letters:
            x0, _, x1, _ = raw[c].bounds()
            off = ["%s %+d" % (m if m == "holam" else "%s/%d" % m,
                               offset[m] - self.shift[c] - want)
                   for cc, m, want, _, _ in uses
                   if cc == c and abs(offset[m] - self.shift[c] - want) >= 0.1 * (x1 - x0)]
            self.log("%-14s left side %3d%s" % (glyph_name(c), x_min[c] + self.shift[c],
                                                "; off its place: " + ", ".join(off) if off else ""))

    def place_final_kaf_forms(self):
        d = self.d
        kaf = d.letter(0x6C)
        kaf = kaf.moved(d.side - kaf.bounds()[0])
        self.shapes[FINALKAF_FOR_KAMATZ] = kaf
        for code, vowel in ((KAMATZ_IN_FINALKAF, "kamatz"), (FINALKAF_SHEVA, "sheva")):
            mark = centred(d.marks[vowel].scaled(0.85))
            mark = mark.moved(*d.finalkaf_inside(kaf, mark))
            self.log("%s inside the final kaf at (%d, %d), %d units from its ink"
                     % ((vowel,) + mark.centre() + (clearance(mark, kaf),)))
            self.shapes[code] = mark if code == KAMATZ_IN_FINALKAF else kaf + mark

    def place_unmarked(self):
        for code in list(LETTERS) + list(DOTTED):
            if code in self.shapes:
                continue
            shape = self.base_shape(code)
            if code == 0x61:                 # the undotted shin stands where shin does
                self.shapes[code] = shape.moved(self.shift[0x4A])
            else:
                self.shapes[code] = shape.moved(self.d.side - shape.bounds()[0])

    def marks_of(self, code):
        """The codes of the marks drawn with the letter code."""
        out = [mark_code(v, form_of(code, v)) for v in VOWELS] if code in MARKED else []
        if code in HOLAM_TAKERS:
            out.append(HOLAM)
        if code == FINALKAF_FOR_KAMATZ:
            out.append(KAMATZ_IN_FINALKAF)
        return out

    def set_advances(self):
        d = self.d
        for code, shape in self.shapes.items():
            if code in MARK_CODES:
                self.advance[code] = 0
                continue
            base = DOTTED[code][1] if code in DOTTED else {
                LAMED_UNDER_HOLAM: 0x6B, FINALKAF_FOR_KAMATZ: 0x6C, FINALKAF_SHEVA: 0x6C}.get(code, code)
            right = shape.bounds()[2] + max(d.side, d.natural_rsb(base))
            # a mark wider than its letter must not stick out of the letter's advance either
            for m in self.marks_of(code):
                right = max(right, self.shapes[m].bounds()[2] + d.side / 2)
            self.advance[code] = int(math.ceil(right))
        self.shapes[SPACE] = Shape()
        self.advance[SPACE] = d.space

    def run(self):
        self.place_marks()
        self.place_final_kaf_forms()
        self.place_unmarked()
        self.set_advances()
        return self


# ---------------------------------------------------------------------------------------------
# Writing the font

def notdef_glyph(upem):
    pen = TTGlyphPen(None)
    w, h, t = upem * 0.4, upem * 0.6, upem * 0.05
    for (x0, y0, x1, y1), clockwise in (((0, 0, w, h), True), ((t, t, w - t, h - t), False)):
        pts = [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]
        if not clockwise:
            pts.reverse()
        pen.moveTo(pts[0])
        for p in pts[1:]:
            pen.lineTo(p)
        pen.closePath()
    return pen.glyph(), int(w + t * 2)


def build_font(design, layout, out_path):
    upem = design.upem
    codes = sorted(layout.shapes)
    order = [".notdef"] + [glyph_name(c) for c in codes]
    glyphs, advances = {}, {}
    glyphs[".notdef"], advances[".notdef"] = notdef_glyph(upem)
    for code in codes:
        pen = TTGlyphPen(None)
        layout.shapes[code].draw(pen)
        glyphs[glyph_name(code)] = pen.glyph()
        advances[glyph_name(code)] = layout.advance[code]

    fb = FontBuilder(upem, isTTF=True)
    fb.font.recalcTimestamp = False
    fb.setupGlyphOrder(order)
    fb.setupGlyf(glyphs)
    glyf = fb.font["glyf"]
    # the left side bearing in hmtx is the outline's xMin, as TrueType wants
    fb.setupHorizontalMetrics({n: (advances[n], glyf[n].xMin if glyf[n].numberOfContours else 0)
                               for n in order})
    # ascent and descent take in every glyph's ink, so a label sized to the font shows it all
    inked = [glyf[n] for n in order if glyf[n].numberOfContours]
    ascent = int(math.ceil(max(g.yMax for g in inked) + upem * 0.02))
    descent = int(math.ceil(-min(g.yMin for g in inked) + upem * 0.02))
    fb.setupHorizontalHeader(ascent=ascent, descent=-descent, lineGap=0)

    # one symbol subtable: code c at U+F000 + c, and nothing else to fall back on
    sub = cmap_format_4(4)
    sub.platformID, sub.platEncID, sub.language = 3, 0, 0
    sub.cmap = {0xF000 + code: glyph_name(code) for code in codes}
    fb.setupCharacterMap({})
    fb.font["cmap"].tables = [sub]

    family = design.family
    fb.setupNameTable({
        "copyright": design.copyright,
        "familyName": family,
        "styleName": "Regular",
        "uniqueFontIdentifier": "%s %s" % (family, VERSION),
        "fullName": family,
        "version": "Version %s" % VERSION,
        "psName": family,
        "licenseDescription": ("This font is free software, distributed under the terms of the "
                               "GNU General Public License version 2."),
        "licenseInfoURL": "https://www.gnu.org/licenses/old-licenses/gpl-2.0.html",
    }, mac=True)
    # a symbol font names itself in the symbol encoding too, as Windows expects
    name_table = fb.font["name"]
    for rec in list(name_table.names):
        if (rec.platformID, rec.platEncID) == (3, 1):
            name_table.setName(rec.toUnicode(), rec.nameID, 3, 0, rec.langID)

    fb.setupOS2(
        version=4, usWeightClass=400, usWidthClass=5, fsType=0, achVendID="LMRK",
        fsSelection=0x40 | 0x80,              # regular; use the typographic metrics
        sTypoAscender=ascent, sTypoDescender=-descent, sTypoLineGap=0,
        usWinAscent=ascent, usWinDescent=descent,
        sxHeight=design.x_height, sCapHeight=design.x_height,
        ulUnicodeRange1=0, ulUnicodeRange2=0, ulUnicodeRange3=0, ulUnicodeRange4=0,
        ulCodePageRange1=1 << 31, ulCodePageRange2=0,       # bit 31: symbol character set
        usDefaultChar=0, usBreakChar=0xF000 + SPACE, usMaxContext=0,
    )
    fb.font["OS/2"].usFirstCharIndex = min(sub.cmap)
    fb.font["OS/2"].usLastCharIndex = max(sub.cmap)
    fb.setupPost(keepGlyphNames=True)
    fb.setupMaxp()
    fb.setupHead(unitsPerEm=upem, fontRevision=float(VERSION), created=FONT_DATE,
                 modified=FONT_DATE)
    fb.font["head"].flags = 0x000B            # baseline at 0, lsb at 0, integer scaling
    gasp = newTable("gasp")
    gasp.gaspRange = {0xFFFF: 0x000F}         # smooth at every size: there are no hints
    fb.font["gasp"] = gasp
    fb.save(str(out_path))


LICENSE_README = """\
Licences of the Hebrew display fonts
====================================

Both fonts are made by tools/fonts/build_fonts.py from fonts of the Culmus project, as Debian
packages them.  Both sources are free software under the GNU General Public License version 2,
without a font exception, and so are the fonts made from them.  The licence text is in GPL-2
beside this file.

Vilnad__.ttf (family "VilnaD", printed letters)
    Letters, dagesh, shuruk, holam, shin and sin dots and vowel marks: Frank Ruehl CLM Medium
    (/usr/share/fonts/truetype/culmus/FrankRuehlCLM-Medium.ttf, package culmus),
    Copyright (c) 2002-2011 Maxim Iorsh.  The marks and dots are enlarged, ayin's tail is
    shortened, the lamed of "loh" gets a longer roof, and every glyph is placed on the code
    and at the position that the game uses.

Ksavyadd.ttf (family "KsavYadd", script letters)
    Letters: KtavYad CLM Medium Italic
    (/usr/share/fonts/type1/culmus-fancy/KtavYadCLM-MediumItalic.pfa, package culmus-fancy),
    Copyright (c) 2002-2004 Maxim Iorsh, converted from Type 1 to TrueType outlines; nun is
    made shorter, with a short hook resting on the baseline, and qof's tail and tav's foot
    are shortened.  That font has no vowel marks, dagesh, shuruk, holam or shin and sin
    dots: the build script draws them as round dots and round-ended strokes.

The source of the fonts is the build script and the Debian packages named above.
"""


def main():
    out_dir = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "assets"
    out_dir.mkdir(parents=True, exist_ok=True)
    for design in (VilnaD(), KsavYadd()):
        layout = Layout(design).run()
        build_font(design, layout, out_dir / design.file_name)
        print("%s -> %s" % (design.family, out_dir / design.file_name))
        for line in layout.report:
            print("  " + line)
    licences = out_dir / "fonts-licenses"
    licences.mkdir(exist_ok=True)
    shutil.copyfile(GPL2, licences / "GPL-2")
    (licences / "README").write_text(LICENSE_README)


if __name__ == "__main__":
    main()
