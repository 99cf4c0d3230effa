#pragma once

class Steps;
class frmHebrewSounds;

// Copies each chart label into the same entry of the quiz tables: caption into the glyph
// table, Tag into the name table, ToolTipText into the sound table, entry by entry, each
// copy a step of its own under the given error handling.
void CopyChartIntoTables(const frmHebrewSounds &chart, const Steps &steps);

// The Sounds-mode fill of the Play button: loads the chart (whose own load already fills
// the tables) and copies all 262 labels into the tables.
void SyllableFill(const Steps &steps);
