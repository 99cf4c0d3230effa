#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Outline helpers shared by the font builder and the contact sheet.

A Shape is a list of recorded pen operations (moveTo, lineTo, qCurveTo, curveTo,
closePath) in font units.  The helpers move, scale and combine shapes, measure their
ink, and answer geometric questions (how far apart are two shapes, where does a
horizontal line cross the ink) on flattened copies of the outlines.  Ink follows the
non-zero winding rule, as TrueType rasterisers do.
"""
import math

import numpy as np
from fontTools.pens.basePen import BasePen
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import RecordingPen
from fontTools.pens.transformPen import TransformPen


class _FlattenPen(BasePen):
    """Turns an outline into closed polygons, one per contour."""

    def __init__(self, step):
        super().__init__(None)
        self.step = step
        self.polys = []
        self.cur = []

    def _moveTo(self, p):
        self.cur = [p]

    def _lineTo(self, p):
        self.cur.append(p)

    def _pieces(self, length):
        return max(2, int(math.ceil(length / self.step)))

    def _qCurveToOne(self, p1, p2):
        p0 = self.cur[-1]
        n = self._pieces(math.dist(p0, p1) + math.dist(p1, p2))
        for i in range(1, n + 1):
            t = i / n
            u = 1 - t
            self.cur.append((u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0],
                             u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]))

    def _curveToOne(self, p1, p2, p3):
        p0 = self.cur[-1]
        n = self._pieces(math.dist(p0, p1) + math.dist(p1, p2) + math.dist(p2, p3))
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


class Shape:
    """An outline made of recorded pen operations."""

    def __init__(self, ops=()):
        self.ops = list(ops)
        self._polys = {}

    @classmethod
    def from_glyph(cls, glyph):
        pen = RecordingPen()
        glyph.draw(pen)
        return cls(pen.value)

    def draw(self, pen):
        for op, args in self.ops:
            getattr(pen, op)(*args)

    def transformed(self, matrix):
        pen = RecordingPen()
        self.draw(TransformPen(pen, matrix))
        return Shape(pen.value)

    def moved(self, dx, dy=0.0):
        out = self.transformed((1, 0, 0, 1, dx, dy))
        shift = np.array([dx, dy], dtype=float)
        out._polys = {step: [p + shift for p in polys] for step, polys in self._polys.items()}
        return out

    def scaled(self, sx, sy=None, origin=(0.0, 0.0)):
        sy = sx if sy is None else sy
        ox, oy = origin
        return self.transformed((sx, 0, 0, sy, ox - sx * ox, oy - sy * oy))

    def __add__(self, other):
        return Shape(self.ops + other.ops)

    def empty(self):
        return not self.ops

    def bounds(self):
        pen = BoundsPen(None)
        self.draw(pen)
        return pen.bounds

    def contours(self):
        """The shape split into one Shape per contour."""
        out, cur = [], []
        for op, args in self.ops:
            cur.append((op, args))
            if op in ("closePath", "endPath"):
                out.append(Shape(cur))
                cur = []
        return out

    def polygons(self, step=4.0):
        if step not in self._polys:
            pen = _FlattenPen(step)
            self.draw(pen)
            self._polys[step] = pen.polys
        return self._polys[step]

    def centre(self):
        x0, y0, x1, y1 = self.bounds()
        return ((x0 + x1) / 2, (y0 + y1) / 2)


def _segments(polys):
    segs = [np.hstack([p, np.roll(p, -1, axis=0)]) for p in polys]
    return np.vstack(segs) if segs else np.zeros((0, 4))


def winding(points, polys):
    """Non-zero winding number of each point against the closed polygons."""
    segs = _segments(polys)
    px = points[:, 0:1]
    py = points[:, 1:2]
    x0, y0, x1, y1 = segs[:, 0], segs[:, 1], segs[:, 2], segs[:, 3]
    cross = (x1 - x0) * (py - y0) - (px - x0) * (y1 - y0)
    up = (y0 <= py) & (y1 > py) & (cross > 0)
    down = (y0 > py) & (y1 <= py) & (cross < 0)
    return up.sum(axis=1) - down.sum(axis=1)


def _point_segment_distance(points, segs):
    if len(segs) == 0 or len(points) == 0:
        return np.full(len(points), np.inf)
    px = points[:, 0:1]
    py = points[:, 1:2]
    x0, y0, x1, y1 = segs[:, 0], segs[:, 1], segs[:, 2], segs[:, 3]
    dx, dy = x1 - x0, y1 - y0
    len2 = np.maximum(dx * dx + dy * dy, 1e-12)
    t = np.clip(((px - x0) * dx + (py - y0) * dy) / len2, 0.0, 1.0)
    ex = px - (x0 + t * dx)
    ey = py - (y0 + t * dy)
    return np.sqrt(ex * ex + ey * ey).min(axis=1)


def clearance(a, b, step=3.0, enough=None):
    """Smallest distance between the ink of shapes a and b; 0 when they touch or overlap.

    With enough given, any distance from enough up may be answered by a smaller figure that
    is still at least enough (the distance between the two bounding boxes)."""
    pa, pb = a.polygons(step), b.polygons(step)
    if not pa or not pb:
        return math.inf
    if enough is not None:
        lo_a, hi_a = np.vstack(pa).min(axis=0), np.vstack(pa).max(axis=0)
        lo_b, hi_b = np.vstack(pb).min(axis=0), np.vstack(pb).max(axis=0)
        gap = np.maximum(0, np.maximum(lo_a - hi_b, lo_b - hi_a))
        box_distance = float(np.hypot(*gap))
        if box_distance >= enough:
            return box_distance
    pts_a, pts_b = np.vstack(pa), np.vstack(pb)
    if (winding(pts_a, pb) != 0).any() or (winding(pts_b, pa) != 0).any():
        return 0.0
    d = min(_point_segment_distance(pts_a, _segments(pb)).min(),
            _point_segment_distance(pts_b, _segments(pa)).min())
    return float(d)


def ink_spans(shape, y, step=3.0):
    """The x intervals where a horizontal line at height y crosses the ink."""
    crossings = []
    for poly in shape.polygons(step):
        nxt = np.roll(poly, -1, axis=0)
        for (x0, y0), (x1, y1) in zip(poly, nxt):
            if (y0 <= y < y1) or (y1 <= y < y0):
                x = x0 + (y - y0) * (x1 - x0) / (y1 - y0)
                crossings.append((x, 1 if y1 > y0 else -1))
    crossings.sort()
    spans, wind, start = [], 0, None
    for x, d in crossings:
        before = wind
        wind += d
        if before == 0 and wind != 0:
            start = x
        elif before != 0 and wind == 0:
            spans.append((start, x))
    return spans


def band_extent(shape, y0, y1, samples=24):
    """Leftmost and rightmost ink between heights y0 and y1 (None when the band is empty)."""
    lo, hi = math.inf, -math.inf
    for i in range(samples + 1):
        y = y0 + (y1 - y0) * i / samples
        for a, b in ink_spans(shape, y):
            lo, hi = min(lo, a), max(hi, b)
    return None if lo == math.inf else (lo, hi)


# Drawn shapes.  TrueType fills the area to the right of the direction of travel,
# so outer contours run clockwise (with y pointing up).

_K = math.tan(math.pi / 8)


def _arc(pen, cx, cy, r, a0, a1, pieces):
    """Append an arc from angle a0 to a1 (radians) as quadratic pieces."""
    da = (a1 - a0) / pieces
    for i in range(pieces):
        b0 = a0 + da * i
        b1 = b0 + da
        mid = (b0 + b1) / 2
        rc = r / math.cos(da / 2)
        pen.qCurveTo((cx + rc * math.cos(mid), cy + rc * math.sin(mid)),
                     (cx + r * math.cos(b1), cy + r * math.sin(b1)))


def dot(cx, cy, diameter):
    """A round dot."""
    r = diameter / 2
    pen = RecordingPen()
    pen.moveTo((cx, cy + r))
    _arc(pen, cx, cy, r, math.pi / 2, math.pi / 2 - 2 * math.pi, 8)
    pen.closePath()
    return Shape(pen.value)


def stroke(p0, p1, width):
    """A straight stroke with round ends from p0 to p1."""
    (x0, y0), (x1, y1) = p0, p1
    length = math.dist(p0, p1)
    r = width / 2
    pen = RecordingPen()
    # drawn along the x axis from (0, 0) to (length, 0), then turned into place
    pen.moveTo((0, r))
    pen.lineTo((length, r))
    _arc(pen, length, 0, r, math.pi / 2, -math.pi / 2, 4)
    pen.lineTo((0, -r))
    _arc(pen, 0, 0, r, -math.pi / 2, -3 * math.pi / 2, 4)
    pen.closePath()
    a = math.atan2(y1 - y0, x1 - x0)
    c, s = math.cos(a), math.sin(a)
    return Shape(pen.value).transformed((c, s, -s, c, x0, y0))


class Raster:
    """A shape's ink on a grid of `res` font units, with room around it, for quick
    distance questions while searching for places."""

    def __init__(self, shape, res=4.0, pad=240.0):
        from PIL import Image, ImageDraw
        from scipy.ndimage import distance_transform_edt
        self.res = res
        self.bounds = shape.bounds()
        x0, y0, x1, y1 = self.bounds
        self.ox = math.floor((x0 - pad) / res) * res
        self.oy = math.floor((y0 - pad) / res) * res
        w = int(math.ceil((x1 + pad - self.ox) / res)) + 1
        h = int(math.ceil((y1 + pad - self.oy) / res)) + 1
        wind = np.zeros((h, w), dtype=np.int32)
        for poly in shape.polygons(res / 2):
            x, y = poly[:, 0], poly[:, 1]
            area = 0.5 * float(np.dot(x, np.roll(y, -1)) - np.dot(y, np.roll(x, -1)))
            img = Image.new("1", (w, h), 0)
            ImageDraw.Draw(img).polygon([((px - self.ox) / res, (py - self.oy) / res)
                                         for px, py in poly], fill=1)
            # contours running one way count +1, the other way -1: ink is where the sum is not 0
            wind += (-1 if area < 0 else 1) * np.array(img, dtype=np.int32)
        self.ink = wind != 0
        self.pad = pad
        self.dist = distance_transform_edt(~self.ink) * res

    def ink_points(self):
        iy, ix = np.nonzero(self.ink)
        return np.stack([self.ox + ix * self.res, self.oy + iy * self.res], axis=1)

    def clearance(self, points, dx=0.0, dy=0.0):
        """Smallest distance from the points, moved by (dx, dy), to this ink (a little short
        rather than long)."""
        ix = np.round((points[:, 0] + dx - self.ox) / self.res).astype(int)
        iy = np.round((points[:, 1] + dy - self.oy) / self.res).astype(int)
        h, w = self.dist.shape
        inside = (ix >= 0) & (ix < w) & (iy >= 0) & (iy < h)
        d = np.full(len(points), self.pad)
        d[inside] = self.dist[iy[inside], ix[inside]]
        return max(0.0, float(d.min()) - self.res)


def roomiest_place(letter, mark, region, steps=30):
    """The centre (x, y) within region = (x0, y0, x1, y1) where the mark, a Shape centred on
    (0, 0), is farthest from the letter's ink; ties go to the first found."""
    field = Raster(letter, res=3.0)
    pts = Raster(mark, res=3.0, pad=6).ink_points()
    x0, y0, x1, y1 = region
    best = None
    for i in range(steps + 1):
        for j in range(steps + 1):
            cx = x0 + (x1 - x0) * i / steps
            cy = y0 + (y1 - y0) * j / steps
            c = field.clearance(pts, cx, cy)
            if best is None or c > best[0] + 1e-9:
                best = (c, cx, cy)
    return best[1], best[2]


def centred(shape):
    """The shape moved so the middle of its box is at (0, 0)."""
    cx, cy = shape.centre()
    return shape.moved(-cx, -cy)
