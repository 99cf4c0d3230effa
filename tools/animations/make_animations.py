#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Draws the two animations of the game screens into the Sounds folder.

SmileyLine.gif     1920 x 41: a row of smileys bouncing in a wave that runs along the row;
                   the smiley at the top of the wave winks.
DancingSmiley.gif  57 x 57: a smiley dancing: it sways from side to side, throwing up
                   the arm on that side and lifting the other foot, and hops between.

Both loop for ever on the silver of the controls that show them (192, 192, 192), at
12.5 frames a second. Every frame is drawn four times larger and scaled down, for smooth
edges, then mapped to one shared palette; the output is the same on every run.

Usage: tools/animations/make_animations.py [OUTDIR]   (default: assets/Sounds)
Needs Debian's python3-pil.
"""

import math
import os
import sys

from PIL import Image, ImageDraw

SILVER = (192, 192, 192)
YELLOW = (255, 214, 10)
SHADE = (240, 170, 0)        # the lower rim of the face, for a little roundness
OUTLINE = (70, 45, 10)
CHEEK = (255, 150, 110)
MOUTH = (120, 30, 20)
SCALE = 4                    # drawing resolution over output resolution
FRAME_MS = 80                # 12.5 frames a second


def smiley(size, wink=0.0, smile=1.0):
    """A smiley on a transparent square of `size` pixels (already at drawing scale).

    wink: 0 both eyes open, 1 the right eye closed to a curve; smile: 1 a broad smile,
    more opens the mouth into a laugh.
    """
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    w = max(2, round(size * 0.055))          # outline width
    r = size / 2 - w / 2 - 1
    c = size / 2
    d.ellipse([c - r, c - r, c + r, c + r], fill=SHADE)
    # lighter face above the shaded rim
    d.ellipse([c - r, c - r, c + r * 0.94, c + r * 0.9], fill=YELLOW)
    d.ellipse([c - r, c - r, c + r, c + r], outline=OUTLINE, width=w)
    # cheeks
    for sx in (-1, 1):
        cx, cy, cr = c + sx * r * 0.55, c + r * 0.22, r * 0.16
        d.ellipse([cx - cr, cy - cr * 0.7, cx + cr, cy + cr * 0.7], fill=CHEEK)
    # eyes: tall ovals; a closing eye flattens into a happy curve
    ew, eh = r * 0.13, r * 0.24
    for sx in (-1, 1):
        ex, ey = c + sx * r * 0.36, c - r * 0.28
        closed = wink if sx == 1 else 0.0
        if closed < 0.5:
            h = eh * (1 - closed * 1.6)
            d.ellipse([ex - ew, ey - h, ex + ew, ey + h], fill=OUTLINE)
        else:
            d.arc([ex - ew * 2.0, ey - eh * 0.6, ex + ew * 2.0, ey + eh * 0.9],
                  200, 340, fill=OUTLINE, width=w)
    # mouth: a smile, or an open laugh
    mw, mh = r * 0.58, r * 0.42 * smile
    box = [c - mw, c + r * 0.05 - mh * 0.6, c + mw, c + r * 0.05 + mh]
    if smile > 1.05:
        d.chord(box, 10, 170, fill=MOUTH, outline=OUTLINE, width=w)
    else:
        d.arc(box, 20, 160, fill=OUTLINE, width=w)
    return img


def downscale(img):
    return img.resize((img.width // SCALE, img.height // SCALE), Image.LANCZOS)


def smiley_line(frames):
    """1920 x 41: 40 smileys in a bounce wave ten smileys long."""
    width, height = 1920, 41
    pitch = 48                    # one smiley every 48 pixels: 40 across
    diameter = 31
    amplitude = 4.5               # pixels up and down
    wavelength = 10               # smileys per wave: four waves along the row
    face = {}
    out = []
    for f in range(frames):
        big = Image.new("RGB", (width * SCALE, height * SCALE), SILVER)
        for i in range(width // pitch):
            phase = 2 * math.pi * (f / frames - i / wavelength)
            lift = math.sin(phase)                 # 1 at the top of the wave
            wink = max(0.0, (lift - 0.7) / 0.3)    # only near the top
            smile = 1.0 + 0.35 * max(0.0, lift)
            key = (round(wink, 2), round(smile, 2))
            if key not in face:
                face[key] = smiley(diameter * SCALE, *key)
            cx = (i * pitch + pitch / 2) * SCALE
            cy = (height / 2 - amplitude * lift) * SCALE
            s = diameter * SCALE
            big.paste(face[key], (round(cx - s / 2), round(cy - s / 2)), face[key])
        out.append(downscale(big))
    return out


def limb(d, x0, y0, angle, length, width, end):
    """A little arm or leg from (x0, y0) at `angle` degrees (0 = right, 90 = down)."""
    a = math.radians(angle)
    x1, y1 = x0 + length * math.cos(a), y0 + length * math.sin(a)
    d.line([x0, y0, x1, y1], fill=OUTLINE, width=width)
    d.ellipse([x1 - end, y1 - end, x1 + end, y1 + end], fill=OUTLINE)


def dancing_smiley(frames):
    """57 x 57: one smiley dancing: sway to one side with that arm up, hop, other side."""
    size = 57 * SCALE
    diameter = 32 * SCALE
    lw = round(2.2 * SCALE)
    out = []
    for f in range(frames):
        t = f / frames
        sway = math.sin(2 * math.pi * t)                     # -1 left .. 1 right
        hop = abs(math.cos(2 * math.pi * t)) * 3 * SCALE     # up between the two sides
        big = Image.new("RGB", (size, size), SILVER)
        d = ImageDraw.Draw(big)
        cx = size / 2 + sway * 3 * SCALE
        cy = 21 * SCALE - hop
        # legs: the foot on the side the body leans to carries it, the other one lifts
        hip = cy + diameter * 0.44
        for side in (-1, 1):
            lift = max(0.0, -side * sway) * 4 * SCALE
            limb(d, cx + side * 5 * SCALE, hip, 90 - side * 14, 13 * SCALE - lift, lw,
                 2.6 * SCALE)
        # arms: the one on the leaning side points up, the other swings down
        shoulder = cy + diameter * 0.08
        for side in (-1, 1):
            up = max(0.0, side * sway)                       # 0 .. 1
            angle = 20 - 95 * up                             # down-out .. up
            if side < 0:
                angle = 180 - angle
            limb(d, cx + side * diameter * 0.47, shoulder, angle, 8 * SCALE, lw, 2.3 * SCALE)
        laugh = max(0.0, abs(sway) - 0.3) / 0.7              # laughs at each side
        face = smiley(diameter, wink=max(0.0, (sway - 0.75) / 0.25), smile=1.0 + 0.4 * laugh)
        face = face.rotate(-15 * sway, resample=Image.BICUBIC)
        big.paste(face, (round(cx - diameter / 2), round(cy - diameter / 2)), face)
        out.append(downscale(big))
    return out


def save_gif(frames, path, colors):
    """Maps all frames to one palette of `colors` entries, silver among them, and writes
    a GIF that loops for ever."""
    sheet = Image.new("RGB", (frames[0].width, frames[0].height * len(frames)))
    for i, fr in enumerate(frames):
        sheet.paste(fr, (0, i * fr.height))
    found = sheet.quantize(colors=colors - 1, method=Image.Quantize.MEDIANCUT,
                           dither=Image.Dither.NONE).getpalette()[:(colors - 1) * 3]
    # Silver is entry 0 exactly, so the background matches the controls to the bit.
    palette = Image.new("P", (1, 1))
    palette.putpalette(list(SILVER) + found + [0] * (3 * (256 - colors)))
    indexed = [fr.quantize(palette=palette, dither=Image.Dither.NONE) for fr in frames]
    indexed[0].save(path, save_all=True, append_images=indexed[1:], duration=FRAME_MS,
                    loop=0, optimize=True, disposal=1)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "Sounds")
    os.makedirs(out, exist_ok=True)
    save_gif(smiley_line(18), os.path.join(out, "SmileyLine.gif"), 48)
    save_gif(dancing_smiley(16), os.path.join(out, "DancingSmiley.gif"), 96)


if __name__ == "__main__":
    main()
