#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs a command with a private PulseAudio server whose only output is a null sink, so
# that sound really plays (into nothing) and can be recorded from the sink's monitor.
exec "$(dirname "$0")/with_sound_server.sh" pulseaudio "$@"
