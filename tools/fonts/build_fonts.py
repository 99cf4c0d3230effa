#!/usr/bin/python3
"""Build Lumarek's two Hebrew display fonts from Debian's Culmus fonts.

    /usr/bin/python3 tools/fonts/build_fonts.py [OUTDIR]

writes, into OUTDIR (default: the repository's assets/ folder):
  Vilnad__.ttf      family "VilnaD", printed letters (Frank Ruehl CLM Medium, package culmus)
  Ksavyadd.ttf      family "KsavYadd", script letters (KtavYad CLM Medium Italic, package
                    culmus-fancy) with vowel marks and dots drawn to match its pen
  fonts-licenses/   the licence of the sources and a README saying what came from where

Both are 8-bit symbol fonts: one Windows symbol cmap (3, 0) maps U+F000 + c to the glyph of
code c.  The game draws every code of a glyph string as its own glyph, left to right, with no
shaping, so all positioning lives in the outlines and advances:
  - each letter sits on the key that types it on the standard Hebrew keyboard (t = alef ...),
    dotted and special forms on upper-case keys;
  - a vowel mark has zero advance and comes before its consonant in the string, so its outline
    lies to the right of its origin, under the consonant that follows (the holam over that
    consonant's upper left);
  - the seven under-marks come in three forms (0xA4-0xAA, 0x86-0x8C, 0xAE-0xB4), each used with
    its own group of consonants.  Each consonant is shifted inside its advance so that the
    middle of its body sits where the marks of its form are centred, then nudged where a mark
    would come too near its ink (qof's and ayin's tails).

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
from fontTools.ttLib import TTFont  # noqa: E402
from fontTools.ttLib.tables._c_m_a_p import cmap_format_4  # noqa: E402

from scipy.optimize import minimize  # noqa: E402

from outline import Raster, Shape, band_extent, clearance, dot, ink_spans, stroke  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
FRANK_RUEHL = Path("/usr/share/fonts/truetype/culmus/FrankRuehlCLM-Medium.ttf")
KTAV_YAD = Path("/usr/share/fonts/type1/culmus-fancy/KtavYadCLM-MediumItalic.pfa")
GPL2 = Path("/usr/share/common-licenses/GPL-2")

# A fixed date for head.created/modified keeps the files identical from run to run.
FONT_DATE = timestampFromString("Thu Jan  1 00:00:00 2026")
VERSION = "1.000"

# ---------------------------------------------------------------------------------------------
# The encoding

# code: (glyph name, Unicode letter in the source font)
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
# code: (glyph name, code of the undotted letter, which dot)
DOTTED = {
    0x43: ("bet", 0x63, "dagesh"),
    0x46: ("kaf", 0x66, "dagesh"),
    0x50: ("pe", 0x70, "dagesh"),
    0x4A: ("shin", 0x61, "shin_dot"),
    0x47: ("sin", 0x61, "sin_dot"),
    0x55: ("vav_shuruk", 0x75, "shuruk"),
    0x49: ("vav_holam", 0x75, "holam_male"),
}
LAMED_UNDER_HOLAM = 0x4F       # lamed drawn after the holam 0xAB ("loh")
FINALKAF_FOR_KAMATZ = 0x57     # final kaf drawn after 0xA0 ("chah")
FINALKAF_SHEVA = 0x51          # final kaf with its sheva inside, one glyph ("chuh")
KAMATZ_IN_FINALKAF = 0xA0
HOLAM = 0xAB
SPACE = 0x20

VOWELS = ["segol", "tsere", "hiriq", "sheva", "patah", "kamatz", "kubutz"]  # 0xA4 + index
FORM_DELTA = {1: 0x00, 2: -0x1E, 3: 0x0A}


def mark_code(vowel, form):
    return 0xA4 + VOWELS.index(vowel) + FORM_DELTA[form]


FORM1 = [0x74, 0x73, 0x6E, 0x78, 0x72, 0x47, 0x79, 0x65, 0x4A, 0x2C]
FORM2 = [0x63, 0x66, 0x50, 0x6D, 0x43, 0x76, 0x46, 0x6B, 0x67, 0x70]
FORM3 = [0x75, 0x68, 0x64, 0x62]
HET_ZAYIN = [0x6A, 0x7A]       # form 3, but form 2 under tsere and segol


def form_of(code, vowel):
    if code in FORM1:
        return 1
    if code in FORM2:
        return 2
    if code in FORM3:
        return 3
    if code in HET_ZAYIN:
        return 2 if vowel in ("tsere", "segol") else 3
    raise KeyError(code)


MARKED = FORM1 + FORM2 + FORM3 + HET_ZAYIN
# the holam 0xAB comes before every consonant of the chart but sin (whose dot is its holam)
# and lamed (which takes the special form 0x4F)
HOLAM_TAKERS = [c for c in MARKED if c not in (0x47, 0x6B)] + [LAMED_UNDER_HOLAM]


# ---------------------------------------------------------------------------------------------
# Sources

class FrankRuehl:
    """Frank Ruehl CLM Medium: TrueType, letters and marks."""

    def __init__(self):
        self.font = TTFont(FRANK_RUEHL)
        self.cmap = self.font.getBestCmap()
        self.glyphs = self.font.getGlyphSet()
        self.upem = self.font["head"].unitsPerEm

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
    """KtavYad CLM Medium Italic: Type 1, the 27 letters only."""

    NAMES = {uni: "afii%d" % (57664 + uni - 0x5D0) for uni in range(0x5D0, 0x5EB)}

    def __init__(self):
        self.font = T1Font(str(KTAV_YAD))
        self.font.parse()
        self.glyphs = self.font.getGlyphSet()
        self.upem = 1000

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
# Vowel marks.  Each function returns the mark centred on x = 0 with its top at y = 0.

def _top_centred(shape):
    x0, _, x1, y1 = shape.bounds()
    return shape.moved(-(x0 + x1) / 2, -y1)


def frank_ruehl_marks(src, dot_scale, spread):
    """The marks of Frank Ruehl, enlarged for children's eyes.

    Every dot and bar grows by dot_scale; the distances between them only by spread, so the
    wider marks stay no wider than the letters above them."""
    unis = {"sheva": 0x5B0, "hiriq": 0x5B4, "tsere": 0x5B5, "segol": 0x5B6, "patah": 0x5B7,
            "kamatz": 0x5B8, "kubutz": 0x5BB, "holam": 0x5B9, "dagesh": 0x5BC}
    marks = {}
    for name, uni in unis.items():
        grown = Shape()
        for part in src.shape(uni).contours():
            cx, cy = part.centre()
            grown += part.scaled(dot_scale, origin=(cx, cy)).moved(cx * (spread - 1), cy * (spread - 1))
        marks[name] = _top_centred(grown)
    return marks


def drawn_marks(d, bar, gap):
    """Round dots and round-ended bars of the script letters' pen width.

    d: dot diameter, bar: bar thickness, gap: space between neighbouring dots."""
    p = d + gap           # distance between the centres of neighbouring dots
    r = d / 2
    w = 2 * p             # bar length from end to end
    marks = {
        "hiriq": dot(0, -r, d),
        "tsere": dot(-p / 2, -r, d) + dot(p / 2, -r, d),
        "segol": dot(-p / 2, -r, d) + dot(p / 2, -r, d) + dot(0, -r - p * 0.9, d),
        "sheva": dot(0, -r, d) + dot(0, -r - p, d),
        "patah": stroke((-w / 2 + bar / 2, -bar / 2), (w / 2 - bar / 2, -bar / 2), bar),
        "kubutz": dot(-p, -r, d) + dot(0, -r - p * 0.75, d) + dot(p, -r - p * 1.5, d),
        "holam": dot(0, -r, d),
        "dagesh": dot(0, -r, d * 0.9),
    }
    marks["kamatz"] = marks["patah"] + stroke((0, -bar / 2), (0, -bar / 2 - p * 0.85), bar)
    return {name: _top_centred(shape) for name, shape in marks.items()}


def squash_below_baseline(shape, factor):
    """The shape with everything below the baseline pulled up towards it."""
    def fix(pt):
        return pt if pt is None or pt[1] >= 0 else (pt[0], pt[1] * factor)
    return Shape([(op, tuple(fix(p) for p in args)) for op, args in shape.ops])


# ---------------------------------------------------------------------------------------------
# Font designs

class Design:
    """Everything that differs between the two fonts."""

    family = ""
    file_name = ""
    upem = 1000
    side = 30            # smallest side bearing of a letter
    gap = 45             # wanted space between a mark and any ink of its consonant
    mark_top = -80       # top of the under-marks
    holam_bottom = 600   # bottom of the holam dot
    x_height = 600
    slant = 0.0          # how far the letters lean right per unit of height
    anchor_override = {}
    tail_squash = {}     # letters whose tails below the baseline are made shorter
    space = 300
    holam_weight = 2.0      # how much the holam's place counts against one under-mark's
    crowding_weight = 3.0   # how much a letter's extra room at its left counts
    copyright = ""
    source_note = ""

    def __init__(self):
        self.src = None
        self.marks = {}

    # letters and dotted letters, in source coordinates
    def letter(self, code):
        shape = self.src.shape(LETTERS[code][1])
        if code in self.tail_squash:
            shape = squash_below_baseline(shape, self.tail_squash[code])
        return shape

    def natural_rsb(self, code):
        uni = LETTERS[code][1]
        return self.src.advance(uni) - self.src.shape(uni).bounds()[2]

    def dotted(self, code):
        raise NotImplementedError

    def lamed_for_holam(self):
        """The lamed of "loh", drawn after the holam 0xAB."""
        return self.letter(0x6B)

    def finalkaf_inside(self, kaf, mark):
        """(x, y): where a mark inside the final kaf has its centre."""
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
    mark_scale = 1.3     # dots and bars
    mark_spread = 1.12   # distances between the dots of one mark
    lamed_spur = 130
    anchor_override = {0x65: (150, 538)}    # qof: the middle of its head, right of the tail
    tail_squash = {0x67: 0.45}              # a shorter tail keeps ayin's marks under it
    space = 370
    copyright = ("Hebrew letters and marks: Copyright (c) 2002-2011 Maxim Iorsh "
                 "(Frank Ruehl CLM, Culmus project). Rearranged for Lumarek.")
    source_note = "Frank Ruehl CLM Medium (Debian package culmus)"

    def __init__(self):
        super().__init__()
        self.src = FrankRuehl()
        self.marks = frank_ruehl_marks(self.src, self.mark_scale, self.mark_spread)

    def _dot_at(self, composed_uni, mark_uni):
        """Centre of the dot that Frank Ruehl's composed letter carries."""
        dx, dy = self.src.component_offset(composed_uni, mark_uni)
        cx, cy = self.src.shape(mark_uni).centre()
        return cx + dx, cy + dy

    def dotted(self, code):
        name, base, which = DOTTED[code]
        composed, mark_uni = {
            "dagesh": ({0x43: 0xFB31, 0x46: 0xFB3B, 0x50: 0xFB44}.get(code), 0x5BC),
            "shin_dot": (0xFB2A, 0x5C1), "sin_dot": (0xFB2B, 0x5C2),
            "shuruk": (0xFB35, 0x5BC), "holam_male": (0xFB4B, 0x5B9),
        }[which]
        cx, cy = self._dot_at(composed, mark_uni)
        d = self.src.shape(mark_uni)
        dcx, dcy = d.centre()
        d = d.moved(cx - dcx, cy - dcy).scaled(self.mark_scale, origin=(cx, cy))
        return self.letter(base) + d

    def lamed_for_holam(self):
        # Frank Ruehl's lamed rises from the left end of its roof, just where the holam
        # belongs; this form carries its roof further left, so the dot sits over the roof,
        # left of the mast
        lamed = self.letter(0x6B)
        tip = 57 - self.lamed_spur
        pen = RecordingPen()
        pen.moveTo((tip, 478))
        pen.qCurveTo((tip - 14, 530), (tip, 582))
        pen.lineTo((110, 596))
        pen.lineTo((110, 462))
        pen.closePath()
        return lamed + Shape(pen.value)

    def finalkaf_inside(self, kaf, mark):
        """Centre of a mark inside the final kaf: half-way between the left end of its roof
        and its stem, and half-way between the roof and the baseline."""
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
    dot_size = 92
    qof_tail = 0.72
    crowding_weight = 1.5
    space = 300
    copyright = ("Hebrew letters: Copyright (c) 2002-2004 Maxim Iorsh (KtavYad CLM, Culmus "
                 "project). Vowel marks and dots drawn for Lumarek.")
    source_note = "KtavYad CLM Medium Italic (Debian package culmus-fancy)"

    def __init__(self):
        super().__init__()
        self.src = KtavYad()
        self.marks = drawn_marks(self.dot_size, 74, 34)

    def letter(self, code):
        shape = super().letter(code)
        if code == 0x65:
            # qof's long slanted tail reaches so far left that its vowel marks would push
            # every other letter of their form to the right; a shorter tail keeps the letter
            # and its marks together
            bowl, tail = sorted(shape.contours(), key=lambda k: k.bounds()[1])[::-1]
            x0, y0, x1, y1 = tail.bounds()
            shape = bowl + tail.scaled(self.qof_tail, origin=(x1 - 40, y1))
        if code == 0x62:
            # KtavYad's nun hooks far below the baseline, where its vowel marks go; the
            # school hand rests the hook on the baseline, so the letter is made shorter
            _, y0, _, y1 = shape.bounds()
            k = (y1 + 20) / (y1 - y0)
            shape = shape.transformed((1, 0, 0, k, 0, -20 - k * y0))
        return shape

    def _counter_dot(self, base, region):
        """A dot in the open space of region, as far from the ink as it can be."""
        x0, y0, x1, y1 = region
        best = None
        steps = 24
        for i in range(steps + 1):
            for j in range(steps + 1):
                cx = x0 + (x1 - x0) * i / steps
                cy = y0 + (y1 - y0) * j / steps
                d = dot(cx, cy, self.dot_size * 0.9)
                c = clearance(d, base)
                if best is None or c > best[0] + 1e-9:
                    best = (c, d)
        return best[1]

    def dotted(self, code):
        name, base_code, which = DOTTED[code]
        base = self.letter(base_code)
        x0, y0, x1, y1 = base.bounds()
        h = self.x_height
        d = self.dot_size
        if which == "dagesh":
            # the middle of the letter's bowl
            box = {0x43: (0.3, 0.25, 0.75, 0.6), 0x46: (0.35, 0.25, 0.75, 0.65),
                   0x50: (0.35, 0.25, 0.8, 0.65)}[code]
            region = (x0 + (x1 - x0) * box[0], h * box[1], x0 + (x1 - x0) * box[2], h * box[3])
            return base + self._counter_dot(base, region)
        if which in ("shin_dot", "sin_dot"):
            top = band_extent(base, h * 0.75, y1)
            cx = top[1] - d * 0.3 if which == "shin_dot" else top[0] + d * 0.3
            return base + dot(cx, y1 + self.gap + d / 2, d)
        if which == "shuruk":
            # left of the vav, half-way up its stroke
            cy = h * 0.42
            left = min(a for a, _ in ink_spans(base, cy))
            return base + dot(left - self.gap - d / 2, cy, d)
        if which == "holam_male":
            top = band_extent(base, y1 - 60, y1)
            return base + dot(top[0] - d * 0.15, y1 + self.gap + d / 2, d)
        raise KeyError(which)

    def finalkaf_inside(self, kaf, mark):
        """Centre of a mark inside the final kaf: the script final kaf closes its bowl at
        the top right, and the mark goes where it is farthest from the bowl's ink."""
        x0, _, x1, _ = kaf.bounds()
        mx0, my0, mx1, my1 = mark.bounds()
        best = None
        for i in range(31):
            for j in range(21):
                cx = x0 + (x1 - x0) * (0.35 + 0.5 * i / 30)
                cy = 150 + 230 * j / 20
                c = clearance(mark.moved(cx - (mx0 + mx1) / 2, cy - (my0 + my1) / 2), kaf)
                if best is None or c > best[0] + 1e-9:
                    best = (c, cx, cy)
        return best[1], best[2]


# ---------------------------------------------------------------------------------------------
# Layout

def raster_of(shape):
    r = Raster(shape)
    r.x0, _, r.x1, _ = shape.bounds()
    return r


def mark_points(mark):
    r = Raster(mark, pad=8)
    return r.ink_points()


class Layout:
    """Decides where every glyph's outline sits and how wide it is."""

    def __init__(self, design):
        self.d = design
        self.report = []
        self.shapes = {}     # code: Shape in final position
        self.advance = {}    # code: advance width
        self.names = {}      # code: glyph name

    def log(self, msg):
        self.report.append(msg)

    # -- helpers ---------------------------------------------------------------------------
    def base_shape(self, code):
        if code in LETTERS:
            return self.d.letter(code)
        if code == LAMED_UNDER_HOLAM:
            return self.d.lamed_for_holam()
        return self.d.dotted(code)

    def body_middle(self, code):
        """The x of the middle of the letter's body, where its under-marks belong."""
        base = code if code in LETTERS else DOTTED[code][1]
        if base in self.d.anchor_override:
            a, b = self.d.anchor_override[base]
            return (a + b) / 2
        letter = self.d.letter(base)
        if self.d.slant and letter.bounds()[1] < self.d.x_height * 0.3:
            # upright the slanted letter, so its middle is taken at the baseline (yod, which
            # floats above the baseline, keeps the middle of its own box)
            letter = letter.transformed((1, 0, -self.d.slant, 1, 0, 0))
        ext = band_extent(letter, -20, self.d.x_height)
        return (ext[0] + ext[1]) / 2

    def upper_left(self, shape):
        """The x of the letter's upper left corner, where a holam belongs."""
        return band_extent(shape, self.d.x_height * 0.7, self.d.x_height)[0]

    def mark_shape(self, m):
        """Mark m ("holam" or (vowel, form)) centred on x = 0 at its height."""
        if m == "holam":
            holam = self.d.marks["holam"]
            return holam.moved(0, self.d.holam_bottom - holam.bounds()[1])
        return self.d.marks[m[0]].moved(0, self.d.mark_top)

    def free_interval(self, letter, mark, want, margin):
        """The stretch of mark centres, nearest to want, where the mark keeps its distance
        from the letter's ink; centres stay inside the letter's box less margin of its width.
        letter is a Raster, mark a Shape centred on x = 0."""
        x0, x1 = letter.x0, letter.x1
        lo, hi = x0 + (x1 - x0) * margin, x1 - (x1 - x0) * margin
        pts = mark_points(mark)
        step = 2
        xs = [lo + i * step for i in range(int((hi - lo) / step) + 1)]
        clear = [letter.clearance(pts, x) for x in xs]
        ok = [c >= self.d.gap for c in clear]
        if not any(ok):
            best = max(range(len(xs)), key=lambda i: clear[i])
            self.log("FAILED: only %d units of room for a mark, wanted at %d" % (clear[best], want))
            return (xs[best], xs[best] + 2)
        runs, start, prev = [], None, None
        for x, good in zip(xs + [None], ok + [False]):
            if good and start is None:
                start = x
            if not good and start is not None:
                runs.append((start, prev))
                start = None
            prev = x

        def distance(run):
            return 0 if run[0] <= want <= run[1] else min(abs(want - run[0]), abs(want - run[1]))
        return min(runs, key=distance)

    # -- the marks ---------------------------------------------------------------------------
    def place_marks(self):
        """Choose where each letter stands in its advance and where each mark is centred.

        Every mark glyph is drawn at one offset from the origin, whatever letter follows, and
        each letter at one shift; both are chosen together so that each mark comes as near as
        it can to its place on each of its letters (under-marks under the middle of the body,
        the holam over the upper left corner), always keeping its distance from the ink, and
        no letter stands further right of its origin than it must."""
        d = self.d
        letters = MARKED + [LAMED_UNDER_HOLAM]
        raw = {c: self.base_shape(c) for c in letters}
        rasters = {c: raster_of(raw[c]) for c in letters}
        marks = [(v, f) for f in (1, 2, 3) for v in VOWELS] + ["holam"]
        uses = []        # (letter, mark, wanted centre, free interval, weight)
        mark_width = {m: (lambda b: b[2] - b[0])(self.mark_shape(m).bounds()) for m in marks}
        for c in letters:
            width = rasters[c].x1 - rasters[c].x0
            # a mark off its place shows the more, the narrower the letter or the mark
            if c != LAMED_UNDER_HOLAM:
                middle = self.body_middle(c)
                for v in VOWELS:
                    m = (v, form_of(c, v))
                    iv = self.free_interval(rasters[c], self.mark_shape(m), middle, 0.1)
                    uses.append((c, m, middle, iv, 1.0 / max(width, mark_width[m])))
            if c in HOLAM_TAKERS:
                corner = self.upper_left(raw[c])
                iv = self.free_interval(rasters[c], self.mark_shape("holam"), corner, 0.03)
                uses.append((c, "holam", corner, iv, d.holam_weight / width))

        ci = {c: i for i, c in enumerate(letters)}
        mi = {m: len(letters) + i for i, m in enumerate(marks)}
        x_min = {c: rasters[c].x0 for c in letters}
        half = {m: (lambda b: (b[2] - b[0]) / 2)(self.mark_shape(m).bounds()) for m in marks}
        crowding = d.crowding_weight / d.upem
        n = len(letters) + len(marks)

        # cost: the weighted squares of (mark centre - wanted centre) and of each letter's
        # room at its left beyond the least, i.e. |R x - r|^2
        rows, rhs = [], []
        for c, m, want, _, w in uses:
            row = np.zeros(n)
            row[mi[m]], row[ci[c]] = w, -w
            rows.append(row)
            rhs.append(w * want)
        for c in letters:
            row = np.zeros(n)
            row[ci[c]] = crowding
            rows.append(row)
            rhs.append(crowding * (d.side - x_min[c]))
        R, r = np.array(rows), np.array(rhs)

        # constraints A x >= b: each mark inside its free stretch on each letter, each letter
        # at least `side` right of its origin, each mark right of its origin
        rows, rhs = [], []
        for c, m, _, (lo, hi), _ in uses:
            row = np.zeros(n)
            row[mi[m]], row[ci[c]] = 1, -1
            rows += [row, -row]
            rhs += [lo + 1, -(hi - 1)]
        for c in letters:
            row = np.zeros(n)
            row[ci[c]] = 1
            rows.append(row)
            rhs.append(d.side - x_min[c])
        for m in marks:
            row = np.zeros(n)
            row[mi[m]] = 1
            rows.append(row)
            rhs.append(half[m])
        A, b = np.array(rows), np.array(rhs)

        start = np.zeros(n)
        for c in letters:
            start[ci[c]] = d.side - x_min[c]
        for c, m, want, _, _ in uses:
            start[mi[m]] = max(start[mi[m]], start[ci[c]] + want)
        res = minimize(lambda x: float((R @ x - r) @ (R @ x - r)), start,
                       jac=lambda x: 2 * R.T @ (R @ x - r),
                       constraints=[{"type": "ineq", "fun": lambda x: A @ x - b, "jac": lambda x: A}],
                       method="SLSQP", options={"maxiter": 1000, "ftol": 1e-12})
        x = np.round(res.x)
        bad = [(self.name_of(c), m) for c, m, _, (lo, hi), _ in uses
               if not lo <= x[mi[m]] - x[ci[c]] <= hi]
        bad += [(self.name_of(c), "side") for c in letters if x_min[c] + x[ci[c]] < d.side - 0.5]
        if bad:
            self.log("FAILED: marks out of place: %s (%s)" % (bad, res.message))

        self.shift = {c: x[ci[c]] for c in letters}
        self.offset = {m: x[mi[m]] for m in marks}
        for c in letters:
            self.shapes[c] = raw[c].moved(self.shift[c])
        for m in marks:
            code = HOLAM if m == "holam" else mark_code(*m)
            self.shapes[code] = self.mark_shape(m).moved(self.offset[m])
        # say how far each mark landed from where it belongs
        for f in (1, 2, 3):
            self.log("form %d centres: %s" % (f, ", ".join(
                "%s %d" % (v, self.offset[(v, f)]) for v in VOWELS)))
        self.log("holam centred at x=%d" % self.offset["holam"])
        for c in letters:
            width = rasters[c].x1 - x_min[c]
            devs = []
            for cc, m, want, _, _ in uses:
                dev = self.offset[m] - self.shift[c] - want
                if cc == c and abs(dev) >= 0.1 * width:
                    devs.append("%s %+d" % (m if m == "holam" else "%s/%d" % m, dev))
            self.log("%-14s left side %4d%s" % (self.name_of(c), x_min[c] + self.shift[c],
                                                "; off: " + ", ".join(devs) if devs else ""))

    def place_final_kaf_forms(self):
        d = self.d
        kaf = d.letter(0x6C)
        kaf = kaf.moved(d.side - kaf.bounds()[0])
        self.shapes[FINALKAF_FOR_KAMATZ] = kaf
        for code, vowel, scale in ((KAMATZ_IN_FINALKAF, "kamatz", 0.85), (FINALKAF_SHEVA, "sheva", 0.85)):
            mark = d.marks[vowel].scaled(scale)
            mx0, my0, mx1, my1 = mark.bounds()
            cx, cy = d.finalkaf_inside(kaf, mark)
            mark = mark.moved(cx - (mx0 + mx1) / 2, cy - (my0 + my1) / 2)
            self.log("%s inside the final kaf at (%d, %d), %d units from its ink"
                     % (vowel, cx, cy, clearance(mark, kaf)))
            self.shapes[code] = mark if code == KAMATZ_IN_FINALKAF else kaf + mark

    def place_unmarked(self):
        d = self.d
        for code in list(LETTERS) + list(DOTTED):
            if code in self.shapes:
                continue
            shape = self.base_shape(code)
            if code == 0x61:                 # undotted shin stands where shin does
                self.shapes[code] = shape.moved(self.shift[0x4A])
            else:
                self.shapes[code] = shape.moved(d.side - shape.bounds()[0])

    def set_advances(self):
        d = self.d
        marks = {HOLAM, KAMATZ_IN_FINALKAF} | {mark_code(v, f) for v in VOWELS for f in (1, 2, 3)}
        for code, shape in self.shapes.items():
            if code in marks:
                self.advance[code] = 0
                continue
            base = code
            if code in DOTTED:
                base = DOTTED[code][1]
            if code in (LAMED_UNDER_HOLAM,):
                base = 0x6B
            if code in (FINALKAF_FOR_KAMATZ, FINALKAF_SHEVA):
                base = 0x6C
            rsb = max(d.side, d.natural_rsb(base))
            right = shape.bounds()[2] + rsb
            # a mark wider than its letter must not stick out of the letter's advance either
            for m in self.marks_of(code):
                right = max(right, self.shapes[m].bounds()[2] + d.side / 2)
            self.advance[code] = int(math.ceil(right))
        self.advance[SPACE] = d.space
        self.shapes[SPACE] = Shape()

    def marks_of(self, code):
        """The codes of the marks drawn over or under the letter code."""
        out = []
        if code in MARKED:
            out += [mark_code(v, form_of(code, v)) for v in VOWELS]
        if code in HOLAM_TAKERS:
            out.append(HOLAM)
        if code == FINALKAF_FOR_KAMATZ:
            out.append(KAMATZ_IN_FINALKAF)
        return out

    def name_of(self, code):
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

    def run(self):
        self.place_marks()
        self.place_final_kaf_forms()
        self.place_unmarked()
        self.set_advances()
        self.names = {c: self.name_of(c) for c in self.shapes}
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
    order = [".notdef"] + [layout.names[c] for c in sorted(layout.shapes)]
    glyphs, metrics = {}, {}
    glyphs[".notdef"], notdef_adv = notdef_glyph(upem)
    metrics[".notdef"] = (notdef_adv, 0)
    for code in sorted(layout.shapes):
        name = layout.names[code]
        pen = TTGlyphPen(None)
        layout.shapes[code].draw(pen)
        glyph = pen.glyph()
        glyphs[name] = glyph
        metrics[name] = (layout.advance[code], 0)     # lsb set from the outline below

    fb = FontBuilder(upem, isTTF=True)
    fb.font.recalcTimestamp = False
    fb.setupGlyphOrder(order)
    fb.setupGlyf(glyphs)
    glyf = fb.font["glyf"]
    for name in order:
        g = glyf[name]
        g.recalcBounds(glyf)
        lsb = g.xMin if g.numberOfContours else 0
        metrics[name] = (metrics[name][0], lsb)
    fb.setupHorizontalMetrics(metrics)

    # the glyphs' ink decides the line's height, so a label sized to the font shows it all
    y_max = max(glyf[n].yMax for n in order if glyf[n].numberOfContours)
    y_min = min(glyf[n].yMin for n in order if glyf[n].numberOfContours)
    ascent = int(math.ceil(y_max + upem * 0.02))
    descent = int(math.ceil(-y_min + upem * 0.02))
    fb.setupHorizontalHeader(ascent=ascent, descent=-descent, lineGap=0)

    # the single symbol subtable: code c at U+F000 + c
    sub = cmap_format_4(4)
    sub.platformID, sub.platEncID, sub.language = 3, 0, 0
    sub.cmap = {0xF000 + code: layout.names[code] for code in sorted(layout.shapes)}
    fb.setupCharacterMap({})
    fb.font["cmap"].tables = [sub]

    family = design.family
    names = {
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
    }
    fb.setupNameTable(names, mac=True)
    # Symbol fonts name themselves in the symbol encoding too, as Windows expects
    name_table = fb.font["name"]
    for rec in list(name_table.names):
        if rec.platformID == 3 and rec.platEncID == 1:
            name_table.setName(rec.toUnicode(), rec.nameID, 3, 0, rec.langID)

    fb.setupOS2(
        version=4, usWeightClass=400, usWidthClass=5, fsType=0, achVendID="LMRK",
        fsSelection=0x40 | 0x80,                     # regular, use the typographic metrics
        sTypoAscender=ascent, sTypoDescender=-descent, sTypoLineGap=0,
        usWinAscent=ascent, usWinDescent=descent,
        sxHeight=design.x_height, sCapHeight=design.x_height,
        ulUnicodeRange1=0, ulUnicodeRange2=0, ulUnicodeRange3=0, ulUnicodeRange4=0,
        ulCodePageRange1=1 << 31, ulCodePageRange2=0,
        usDefaultChar=0, usBreakChar=0xF020, usMaxContext=0,
    )
    fb.font["OS/2"].usFirstCharIndex = min(sub.cmap)
    fb.font["OS/2"].usLastCharIndex = max(sub.cmap)
    fb.setupPost(keepGlyphNames=True)
    fb.setupMaxp()
    fb.setupHead(unitsPerEm=upem, fontRevision=float(VERSION), created=FONT_DATE,
                 modified=FONT_DATE)
    fb.font["head"].flags = 0x000B                 # baseline at 0, lsb at 0, integer scaling
    from fontTools.ttLib import newTable
    gasp = newTable("gasp")
    gasp.gaspRange = {0xFFFF: 0x000F}
    fb.font["gasp"] = gasp
    fb.save(str(out_path))


LICENSE_README = """\
Licences of the Hebrew display fonts
====================================

Both fonts are made by tools/fonts/build_fonts.py from fonts of the Culmus project, as Debian
packages them.  Both sources are free software under the GNU General Public License version 2
(the text is in GPL-2 here), without a font exception, and so are the fonts made from them.

Vilnad__.ttf (family "VilnaD", printed letters)
    Letters, dagesh, shin and sin dots and vowel marks: Frank Ruehl CLM Medium
    (/usr/share/fonts/truetype/culmus/FrankRuehlCLM-Medium.ttf, package culmus),
    Copyright (c) 2002-2011 Maxim Iorsh.  The marks and dots are enlarged and every glyph
    is re-placed on the codes and positions that the game uses.

Ksavyadd.ttf (family "KsavYadd", script letters)
    Letters: KtavYad CLM Medium Italic
    (/usr/share/fonts/type1/culmus-fancy/KtavYadCLM-MediumItalic.pfa, package culmus-fancy),
    Copyright (c) 2002-2004 Maxim Iorsh, converted from Type 1 to TrueType outlines.
    The vowel marks, dagesh, shuruk, holam and shin/sin dots do not exist in that font; they
    are drawn by the build script as round dots and round-ended strokes.

Source code of the fonts: the build script and the Debian packages named above.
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
    lic = out_dir / "fonts-licenses"
    lic.mkdir(exist_ok=True)
    shutil.copyfile(GPL2, lic / "GPL-2")
    (lic / "README").write_text(LICENSE_README)


if __name__ == "__main__":
    main()
