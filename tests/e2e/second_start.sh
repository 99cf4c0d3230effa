#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The game started a second time while it runs (a second click on the launcher, 0.7 s
# after the first): no second game opens; the second start ends at once and the running
# game is brought to the front, its menu with the keyboard. Run under with_window_manager.sh.
#   second_start.sh PATH-TO-LUMAREK
set -euo pipefail
program=${1:?usage: second_start.sh PATH-TO-LUMAREK}
fail() { echo "FAIL: $*"; exit 1; }
visible() { (xdotool search --onlyvisible --name "$1" 2>/dev/null || true) | wc -l; }
# Games on this test's display only: other tests may run the program at the same time.
games_here() {
    local n=0 pid
    for pid in $(pgrep -x lumarek || true); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY" && n=$((n + 1))
    done
    echo $n
}

"$program" >/dev/null 2>&1 &
first=$!
trap 'kill $first 2>/dev/null || true' EXIT
sleep 0.7
start=$(date +%s%N)
out=$(mktemp)
trap 'kill $first 2>/dev/null || true; rm -f "$out"' EXIT
timeout 10 "$program" >"$out" 2>&1 || fail "the second start ended with status $? (124: it ran on, a second game)"
took=$(( ($(date +%s%N) - start) / 1000000 ))
echo "the second start ended after $took ms: $(cat "$out")"
kill -0 $first || fail "the first game ended"
for _ in $(seq 100); do [ "$(visible '^Lumarek$')" -ge 2 ] && break; sleep 0.1; done
[ "$(visible '^Lumarek$')" -eq 2 ] || fail "$(visible '^Lumarek$') windows called Lumarek, not the menu and the backdrop"
[ "$(games_here)" -eq 1 ] || fail "$(games_here) games run"

# The menu minimised (the smaller of the two windows; the backdrop fills the screen): a
# third start brings it back, with the keyboard.
menu=""
for w in $(xdotool search --onlyvisible --name '^Lumarek$'); do
    width=$(xdotool getwindowgeometry --shell "$w" | sed -n 's/^WIDTH=//p')
    [ "$width" -lt 1000 ] && menu=$w
done
[ -n "$menu" ] || fail "no menu window"
xdotool windowminimize --sync "$menu"
timeout 10 "$program" >/dev/null 2>&1 || fail "the third start ended with status $?"
sleep 1
active=$(xdotool getactivewindow getwindowname 2>/dev/null || true)
[ "$active" = Lumarek ] || fail "the active window is \"$active\", not the game's menu"
xdotool key alt+q
sleep 1
[ "$(visible '^Confirm Exit$')" -eq 1 ] || fail "the menu does not have the keyboard"
echo "one game, brought to the front"
