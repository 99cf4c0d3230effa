#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs a command on a desktop, as players see it: windows get activated, maximised and
# focused by a real window manager. LUMAREK_WM chooses the desktop:
#   openbox, metacity  a fresh X server (Xvfb) with that window manager;
#   weston             the Wayland compositor weston (headless), the command's windows
#                      on X11 through XWayland;
#   wayland            the same weston, the command's windows on Qt's Wayland platform.
# The X server's screen is 1280 x 800 unless LUMAREK_SCREEN says otherwise (e.g. 640x480x24).
set -euo pipefail
wm=${LUMAREK_WM:-openbox}
export LUMAREK_WM=$wm

wait_for_wm() {
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "the window manager $wm did not start" >&2
    return 1
}

case $wm in
openbox | metacity)
    if [ "${LUMAREK_IN_XVFB:-}" != 1 ]; then
        LUMAREK_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 ${LUMAREK_SCREEN:-1280x800x24}" "$0" "$@"
    fi
    if [ "$wm" = metacity ]; then
        # Without a session bus metacity still runs, with its default settings.
        metacity --replace >/dev/null 2>&1 &
    else
        openbox >/dev/null 2>&1 &
    fi
    wmpid=$!
    trap 'kill $wmpid 2>/dev/null || true' EXIT
    wait_for_wm
    ;;
weston | wayland)
    runtime=$(mktemp -d) # mktemp makes it 0700, as Wayland wants
    log=$runtime/weston.log
    export XDG_RUNTIME_DIR=$runtime
    weston --backend=headless-backend.so --use-pixman --width=1280 --height=800 --xwayland \
        --socket=lumarek-wayland --idle-time=0 --log="$log" &
    wmpid=$!
    trap 'kill $wmpid 2>/dev/null || true; sleep 0.3; rm -rf "$runtime"' EXIT
    display=
    for _ in $(seq 100); do
        display=$(grep -o 'listening on display :[0-9]*' "$log" 2>/dev/null | grep -o ':[0-9]*' || true)
        [ -n "$display" ] && break
        sleep 0.1
    done
    [ -n "$display" ] || { echo "weston did not start XWayland" >&2; cat "$log" >&2; exit 1; }
    export DISPLAY=$display WAYLAND_DISPLAY=lumarek-wayland
    unset XDG_SESSION_TYPE
    if [ "$wm" = wayland ]; then
        export QT_QPA_PLATFORM=wayland
    else
        export QT_QPA_PLATFORM=xcb
        wait_for_wm
    fi
    ;;
*)
    echo "unknown desktop: $wm" >&2
    exit 2
    ;;
esac
"$@"
