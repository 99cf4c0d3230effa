#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Takes the README's screenshots from the real program, in a fresh X server with a window
# manager. Run from the top of the project after building: tools/screenshots/take_screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
out=${1:-docs/screenshots}
if [ "${LUMAREK_IN_XVFB:-}" != 1 ]; then
    LUMAREK_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x640x24" "$0" "$@"
fi
source tests/support/private_home.sh
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true; rm -rf "$private_home"' EXIT
sleep 1
# The voice studio records a take from a sound server's microphone that speaks a recording.
tests/sound/with_pulseaudio.sh \
    tests/e2e/with_virtual_microphone.sh "$build/take_screenshots" "$out"
