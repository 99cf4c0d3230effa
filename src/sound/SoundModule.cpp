// SPDX-License-Identifier: GPL-2.0-or-later
// The sound module: the program loads it on first use, so that Qt Multimedia and the
// sound server's libraries are not loaded while the splash is coming up.
#include "sound/PulseSoundOutput.h"
#include "sound/QtMicrophone.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT SoundOutput *lumarek_create_sound_output()
{
    return new PulseSoundOutput;
}

extern "C" Q_DECL_EXPORT Microphone *lumarek_create_microphone()
{
    return new QtMicrophone;
}
