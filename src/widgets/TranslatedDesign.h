// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QSize>

class QWidget;

// A window designed control by control, at fixed places, shown in another language: read
// right to left, its design is mirrored (what stood at the left stands at the right); in
// words of another length, a text that does not fit its control is wrapped onto the lines
// the control has room for, or drawn smaller until it fits. In English, read left to
// right, nothing changes.
namespace TranslatedDesign {

// Whether texts are fitted to their controls: on while a translation is in use.
void setFittingTexts(bool fitting);
bool isFittingTexts();

// Mirrors the controls under root (a design designWidth wide) when root reads right to
// left, and fits their texts when fitting is on. Done once, as the design is first shown.
void adapt(QWidget *root, int designWidth);

// Whether a control stands where a mirrored design put it: it then grows to the left.
bool isMirrored(const QWidget *control);

// Fits one control's text into its size as it stands, when fitting is on: a label that
// sets a new text later calls this again.
void fitText(QWidget *control);

// Draws a bar's titles (a menu bar's) smaller, when fitting is on, until they all fit in
// the width the design gives it.
void fitBar(QWidget *bar, int width);

} // namespace TranslatedDesign
