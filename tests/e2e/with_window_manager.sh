#!/bin/bash
# Runs a command inside a fresh X server (Xvfb) with a window manager (openbox), as on a
# desktop: windows get activated, maximised and focused the way players see them. The
# screen is 1280 x 800 unless LUMAREK_SCREEN says otherwise (e.g. 640x480x24); the window
# manager is openbox unless LUMAREK_WM names another (metacity).
set -euo pipefail
if [ "${LUMAREK_IN_XVFB:-}" != 1 ]; then
    LUMAREK_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 ${LUMAREK_SCREEN:-1280x800x24}" "$0" "$@"
fi
"${LUMAREK_WM:-openbox}" >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
"$@"
