#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs every benchmark and prints one table of figures to compare from run to run:
# question building, the progress file, sound delays, start-up and memory against a bare
# Qt window, and a long session. Run from the top of the project after building: bench/run_all.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${BUILD_DIR:-build}" && pwd)
runs=${RUNS:-15}
if [ "${LUMAREK_IN_XVFB:-}" != 1 ]; then
    LUMAREK_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
source tests/support/private_home.sh
trap 'rm -rf "$private_home"' EXIT
median() { sort -n | awk '{a[NR]=$1} END {if (NR) print a[int((NR+1)/2)]; else print "n/a"}'; }
rss() { awk '/VmRSS/ {printf "%.1f", $2/1024}' "/proc/$1/status"; }

echo "== Question engine (Google Benchmark, median of 5)"
"$build/bench_quiz" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null \
    | awk '/_median/ {printf "  %-34s %s %s\n", $1, $2, $3}'

echo "== Progress file: one answer kept; a class of 35 x 6,000 answers (median of 5)"
"$build/bench_progress" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null \
    | awk '/_median/ {printf "  %-34s %s %s\n", $1, $2, $3}'

echo "== Sound: request to playing, with a sound server"
tests/sound/with_pulseaudio.sh "$build/bench_sound" | sed 's/^/  /'

echo "== Voice studio: record key to capturing, stop to a playable take"
QT_QPA_PLATFORM=offscreen tests/sound/with_pulseaudio.sh tests/e2e/with_virtual_microphone.sh \
    "$build/bench_voice" 2>/dev/null | sed 's/^/  /'

echo "== Start-up: process start to first window mapped ($runs runs each, alternating)"
floor=(); game=(); floorRss=(); gameRss=()
for _ in $(seq "$runs"); do
    f=$("$build/startup_probe" 1 0 "$build/minimal_window" 2>/dev/null | awk '/^run/ {print $5, $8}')
    g=$("$build/startup_probe" 1 0 "$build/lumarek" 2>/dev/null | awk '/^run/ {print $5, $8}')
    floor+=("${f% *}"); floorRss+=("${f#* }"); game+=("${g% *}"); gameRss+=("${g#* }")
done
fm=$(printf '%s\n' "${floor[@]}" | median); gm=$(printf '%s\n' "${game[@]}" | median)
printf "  %-34s %8s ms\n" "bare Qt window (floor), median" "$fm"
printf "  %-34s %8s ms\n" "Lumarek splash, median" "$gm"
awk -v f="$fm" -v g="$gm" 'BEGIN {printf "  %-34s %8.2f x (target 1.15)\n", "ratio", g / f}'

echo "== Memory (resident)"
"$build/minimal_window" & pid=$!; sleep 2
floorIdle=$(rss $pid); kill $pid; wait $pid 2>/dev/null || true
openbox >/dev/null 2>&1 & wm=$!; sleep 1
"$build/lumarek" 2>/dev/null & pid=$!; sleep 6
menuIdle=$(rss $pid)
xdotool key alt+s; sleep 0.3; xdotool key Return; sleep 2
for key in a b c d a b c d; do xdotool key $key; sleep 0.3; xdotool key Return; sleep 0.2; done
soundsGame=$(rss $pid)
kill $pid; wait $pid 2>/dev/null || true; kill $wm
printf "  %-34s %8s MiB\n" "bare Qt window (floor)" "$floorIdle"
printf "  %-34s %8s MiB (target floor + 25)\n" "menu, idle" "$menuIdle"
printf "  %-34s %8s MiB (target floor + 25)\n" "during a Sounds-mode game" "$soundsGame"

if [ "${LONG:-1}" = 1 ]; then
    echo "== Long session"
    QT_QPA_PLATFORM=offscreen tests/sound/with_pulseaudio.sh "$build/long_session" 2>/dev/null | sed 's/^/  /'
fi
