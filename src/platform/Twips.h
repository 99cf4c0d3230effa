#pragma once

#include <QRect>

// Window layouts are designed in twips, 1/1440 inch: 15 twips make one logical pixel at
// 96 dots per inch. Qt scales logical pixels for high-density screens by itself.
constexpr int TwipsPerPixel = 15;

constexpr int tw(int twips)
{
    // Round to the nearest pixel, halves away from zero, for negative positions too.
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

constexpr QRect twRect(int left, int top, int width, int height)
{
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

constexpr int pxToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}
