// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QRect>
#include <QSize>

// Window layouts are designed in twips, 1/1440 inch: 15 twips make one logical pixel at
// 96 dots per inch. Qt scales logical pixels for high-density screens by itself.
constexpr int TwipsPerPixel = 15;

constexpr int tw(int twips)
{
    // Round to the nearest pixel, halves away from zero, for negative positions too.
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

// A rectangle of a window design (left, top, width, height in twips) in pixels.
constexpr QRect twRect(const QRect &twips)
{
    return QRect(tw(twips.x()), tw(twips.y()), tw(twips.width()), tw(twips.height()));
}

constexpr QSize twSize(const QSize &twips)
{
    return QSize(tw(twips.width()), tw(twips.height()));
}
