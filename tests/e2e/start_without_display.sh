#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Starting the real program where there is no display, or where the X server refuses
# connections for a moment: one line on standard error and exit code 1, never an abort.
set -uo pipefail
program=${1:?usage: start_without_display.sh PATH-TO-LUMAREK}
expected="Lumarek needs a graphical desktop, and no display was found."
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data

if [ "${LUMAREK_IN_XVFB:-}" != 1 ]; then
    check() { # $1: what; the rest: env arguments
        local what=$1; shift
        env "$@" "$program" >"$work/out" 2>"$work/err"
        local status=$?
        [ $status = 1 ] || fail "$what: exit status $status, stderr: $(cat "$work/err")"
        [ "$(cat "$work/err")" = "$expected" ] || fail "$what: stderr was: $(cat "$work/err")"
        [ ! -s "$work/out" ] || fail "$what: wrote to standard output"
        echo "ok: $what"
    }
    check "no DISPLAY, no WAYLAND_DISPLAY" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
    check "empty DISPLAY" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=
    check "asked for X11 by name" -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
    check "an X server that is not there" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4711
    # A Wayland socket name left behind by a compositor that has gone.
    check "a Wayland compositor that is not there" -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" \
        WAYLAND_DISPLAY=wayland-gone
    check "asked for Wayland, no compositor" -u DISPLAY XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY=wayland-gone \
        QT_QPA_PLATFORM=wayland
    : >"$work/wayland-stale" # a file where a socket was
    check "a stale Wayland socket file" -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" \
        WAYLAND_DISPLAY=wayland-stale
    rm -rf "$work" # exec leaves no shell to clean up after it
    LUMAREK_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

# An X server with no window manager resets itself whenever its last client leaves, and
# refuses connections meanwhile; a client that comes and goes all the time makes that
# happen while the game starts. Each start must reach the splash.
( while true; do xdpyinfo >/dev/null 2>&1; done ) &
churn=$!
trap 'kill $churn 2>/dev/null; rm -rf "$work"' EXIT
for i in $(seq 20); do
    QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>"$work/err" &
    pid=$!
    sleep 0.5
    kill -0 $pid 2>/dev/null || { wait $pid; fail "start $i ended with status $?: $(head -3 "$work/err")"; }
    kill $pid
    wait $pid 2>/dev/null
done
echo "ok: 20 starts on an X server that keeps resetting"
