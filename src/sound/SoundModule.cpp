// SPDX-License-Identifier: GPL-2.0-or-later
// The sound module: the program loads it on first use, so that the sound server's library
// is not loaded while the splash is coming up.
#include "sound/PulseMicrophone.h"
#include "sound/PulseSoundOutput.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT SoundOutput *lumarek_create_sound_output()
{
    return new PulseSoundOutput;
}

extern "C" Q_DECL_EXPORT Microphone *lumarek_create_microphone()
{
    return new PulseMicrophone;
}
