// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/LetterCatalogue.h"

// Names and file names differ on purpose where a teacher would expect it: "hay" plays
// hey.wav, "caf" plays kaf.wav, the final forms are named with a space and their files
// without one.
const std::array<LetterEntry, 31> LetterCatalogue = {{
    {'t', "aleph", "Sounds\\Aleph.wav"},
    {'C', "bet", "Sounds\\bet.wav"},
    {'c', "vet", "Sounds\\vet.wav"},
    {'d', "gimel", "Sounds\\gimel.wav"},
    {'s', "dalet", "Sounds\\dalet.wav"},
    {'v', "hay", "Sounds\\hey.wav"},
    {'u', "vav", "Sounds\\vav.wav"},
    {'z', "zayin", "Sounds\\zayin.wav"},
    {'j', "chet", "Sounds\\chet.wav"},
    {'y', "tet", "Sounds\\tet.wav"},
    {'h', "yod", "Sounds\\yod.wav"},
    {'F', "caf", "Sounds\\kaf.wav"},
    {'f', "chaf", "Sounds\\chaf.wav"},
    {'l', "chaf sofie", "Sounds\\chafsofie.wav"},
    {'k', "lamed", "Sounds\\lamed.wav"},
    {'n', "mem", "Sounds\\mem.wav"},
    {'o', "mem sofie", "Sounds\\memsofie.wav"},
    {'b', "nun", "Sounds\\nun.wav"},
    {'i', "nun sofie", "Sounds\\nunsofie.wav"},
    {'x', "samech", "Sounds\\samech.wav"},
    {'g', "ayin", "Sounds\\ayin.wav"},
    {'P', "pey", "Sounds\\pey.wav"},
    {'p', "fey", "Sounds\\fey.wav"},
    {';', "fey sofie", "Sounds\\feysofie.wav"},
    {'m', "tzadee", "Sounds\\tzadee.wav"},
    {'.', "tzadee sofie", "Sounds\\tzadeesofie.wav"},
    {'e', "koof", "Sounds\\koof.wav"},
    {'r', "resh", "Sounds\\resh.wav"},
    {'J', "shin", "Sounds\\shin.wav"},
    {'G', "sin", "Sounds\\sin.wav"},
    {',', "tav", "Sounds\\tav.wav"},
}};
