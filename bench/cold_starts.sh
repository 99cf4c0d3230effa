#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Starts the game many times from cold in a real X server with a window manager and a
# sound server, as a desktop would, and counts the starts that end on their own before
# the menu shows. Core dumps are kept (ulimit -c unlimited) and, for each one, the
# backtrace of every thread is printed.
#   bench/cold_starts.sh [RUNS] [PROGRAM]     (defaults: 200, build/lumarek)
# NO_WM=1 leaves out the window manager, NO_SOUND_SERVER=1 the sound server;
# UNTIL=splash ends each start as soon as the splash shows instead of at the menu.
# Cores land where /proc/sys/kernel/core_pattern says; as root, point it at a folder
# first, e.g. echo "/tmp/lumarek-cores/core.%e.%p" > /proc/sys/kernel/core_pattern
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-200}
program=$(realpath "${2:-${BUILD_DIR:-build}/lumarek}")
if [ "${LUMAREK_IN_XVFB:-}" != 1 ]; then
    server=tests/sound/with_pulseaudio.sh
    [ "${NO_SOUND_SERVER:-}" = 1 ] && server=
    LUMAREK_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24" $server "$0" "$@"
fi
ulimit -c unlimited
wm=
if [ "${NO_WM:-}" != 1 ]; then
    openbox >/dev/null 2>&1 &
    wm=$!
fi
until=${UNTIL:-menu}
work=$(mktemp -d)
trap '[ -z "$wm" ] || kill $wm 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
pattern=$(cat /proc/sys/kernel/core_pattern)
coreDir=$(dirname "$pattern")
[ "${pattern#/}" != "$pattern" ] || coreDir=$work

menus=0; early=0; hung=0
declare -A endings=()
for i in $(seq "$runs"); do
    # A fresh fonts folder each time: every start copies the fonts, as a first start does.
    # Messages that glibc would write to the terminal go to standard error instead.
    LIBC_FATAL_STDERR_=1 XDG_DATA_HOME=$work/data-$i "$program" >"$work/out" 2>"$work/err" &
    pid=$!
    shown=0
    for _ in $(seq 100); do # up to 10 s for the splash and then the menu
        if ! kill -0 $pid 2>/dev/null; then break; fi
        if [ "$until" = splash ]; then
            n=$( (xdotool search --onlyvisible --pid $pid --name '^Brightwick$' 2>/dev/null || true) | wc -l)
            if [ "$n" -ge 1 ]; then shown=1; break; fi
        else
            n=$( (xdotool search --onlyvisible --pid $pid --name '^Lumarek$' 2>/dev/null || true) | wc -l)
            if [ "$n" -ge 2 ]; then shown=1; break; fi
        fi
        sleep 0.1
    done
    if kill -0 $pid 2>/dev/null; then
        kill -TERM $pid
        wait $pid 2>/dev/null || true
        if [ $shown = 1 ]; then menus=$((menus + 1)); else hung=$((hung + 1)); fi
    else
        status=0
        wait $pid || status=$?
        early=$((early + 1))
        endings[$status]=$((${endings[$status]:-0} + 1))
        echo "start $i ended by itself with status $status; stderr:"
        sed 's/^/    /' "$work/err"
        for core in "$coreDir"/core.*."$pid" "$coreDir"/core; do
            [ -f "$core" ] || continue
            echo "  core $core:"
            gdb -q -batch -ex "thread apply all bt 25" "$program" "$core" 2>/dev/null | sed 's/^/    /'
        done
    fi
    rm -rf "$work/data-$i"
done
echo "== $runs cold starts: $menus reached the $until, $early ended by themselves, $hung still starting after 10 s"
for status in "${!endings[@]}"; do
    echo "   exit status $status: ${endings[$status]} times"
done
