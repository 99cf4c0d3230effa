// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class EntryDraw;
class Platform;
class SoundPlayer;
struct QuizTables;

// What the game screens work with, owned by the application: the machine's services, the
// quiz tables, the entry draw and the sound.
struct GameContext {
    Platform &platform;
    QuizTables &tables;
    EntryDraw &draw;
    SoundPlayer &sound;
};
