#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The language of the game: the system's locale chooses it (Hebrew with LANG=he_IL.UTF-8),
# and Display > Language on the menu overrides it, kept on this computer: the game starts
# again at once in the language chosen, and later starts in it whatever the locale says.
# Played with the keys alone. Run under with_window_manager.sh.
#   choose_language.sh PATH-TO-LUMAREK
set -euo pipefail
program=${1:?usage: choose_language.sh PATH-TO-LUMAREK}
fail() { echo "FAIL: $*"; exit 1; }
visible() { (xdotool search --onlyvisible --name "$1" 2>/dev/null || true) | wc -l; }
# The names of the windows shown (xdotool's own search matches no Hebrew or Cyrillic name).
names() { for w in $(xdotool search --onlyvisible --name . 2>/dev/null || true); do xdotool getwindowname "$w" 2>/dev/null || true; done; }
wait_for() {
    for _ in $(seq 150); do names | grep -qF "$1" && return 0; sleep 0.1; done
    fail "no window \"$1\" among: $(names | tr '\n' '|')"
}
config=$(mktemp -d)
game=""
trap 'kill $game 2>/dev/null || true; rm -rf "$config"' EXIT
settings=$config/lumarek/lumarek.conf
start() {
    XDG_CONFIG_HOME=$config LANG=$1 LC_ALL=$1 LANGUAGE= "$program" >/dev/null 2>&1 &
    game=$!
    # The splash, then the menu with the keyboard.
    for _ in $(seq 150); do [ "$(visible '^Lumarek$')" -ge 2 ] && break; sleep 0.1; done
    [ "$(visible '^Lumarek$')" -ge 2 ] || fail "no menu"
    sleep 1
}
stop() { kill $game; wait $game 2>/dev/null || true; }

# Hebrew by the locale: Alt and the key where the Hebrew layout types ל plays ("&לשחק").
start he_IL.UTF-8
xdotool key alt+k
wait_for 'שחקן יחיד'
echo "the locale chose Hebrew"
stop

# English by the locale; Display > Language > Русский: the same game starts again in Russian.
start C.UTF-8
xdotool key alt+d; sleep 0.5
xdotool key l; sleep 0.5
xdotool key Down Down Down Return
for _ in $(seq 50); do grep -qx 'language=ru' "$settings" 2>/dev/null && break; sleep 0.1; done
grep -qx 'language=ru' "$settings" || fail "the choice was not kept: $(cat "$settings" 2>/dev/null)"
sleep 2
for _ in $(seq 150); do [ "$(visible '^Lumarek$')" -ge 2 ] && break; sleep 0.1; done
kill -0 $game || fail "the game did not start again"
sleep 1
# "&Играть": И is on the key B.
xdotool key alt+b
wait_for 'Один игрок'
echo "chosen on the menu, the game started again in Russian"
stop

# Kept: a later start speaks Russian whatever the locale says.
start he_IL.UTF-8
xdotool key alt+b
wait_for 'Один игрок'
echo "the choice is kept for the next start"
