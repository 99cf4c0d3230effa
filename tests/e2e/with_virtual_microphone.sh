#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs a command with a microphone that speaks a known recording, inside a sound server
# that tests/sound/with_pulseaudio.sh has started: a second null sink, "micsink", whose
# monitor feeds the default source "virtualmic", so that whatever is played into it (paplay
# --device=micsink FILE) is what the microphone hears, and silence otherwise. The game's
# own sound still goes to "nullsink", whose monitor records what the player hears.
# The known recording is espeak-ng saying "ah-lef" in a deep voice, 0.6 s of silence
# before it and 2 s after, 20 dB below its own level, as a teacher standing back from
# the microphone would sound. Its path is in LUMAREK_TEST_RECORDING.
# With LUMAREK_NO_MICROPHONE=1 the server has no source at all instead.
set -euo pipefail
if [ "${LUMAREK_NO_MICROPHONE:-}" = 1 ]; then
    # A null sink's monitor is a source too: without the sound server there is none.
    export PULSE_SERVER=unix:/nonexistent/pulse ALSA_CONFIG_PATH=/dev/null
    exec "$@"
fi
pactl load-module module-null-sink sink_name=micsink >/dev/null
# A monitor is not offered as a microphone: a source of its own is made over it.
pactl load-module module-remap-source master=micsink.monitor source_name=virtualmic \
    source_properties=device.description=Virtual-microphone >/dev/null
pactl set-default-sink nullsink
pactl set-default-source virtualmic
work=$(mktemp -d)
# A quiet room, streamed into the microphone's sink all along: a null sink that nothing
# plays into hands its monitor sound in 2 s blocks, where a real microphone gives it at once.
pacat --playback --device=micsink --latency-msec=10 --raw --format=s16le --rate=22050 --channels=1 /dev/zero &
room=$!
trap 'kill $room 2>/dev/null || true; rm -rf "$work"' EXIT
espeak-ng -v en+m3 -s 120 -p 30 -w "$work/word.wav" "ah-lef"
sox -R -D "$work/word.wav" -r 22050 -c 1 -b 16 "$work/recording.wav" gain -20 pad 0.6 2
export LUMAREK_TEST_RECORDING=$work/recording.wav LUMAREK_TEST_WORD=$work/word.wav
"$@"
