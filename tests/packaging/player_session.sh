#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A player's desktop session with the installed game, run as that player inside an X
# server: the session's sound server starts first (and keeps its files in the home, as
# at a login), then the home is noted, the game is started from the menu's entry point,
# played with the keys, and the home noted again once the game has ended. Then a parent
# adds a child, the child plays, and their answers are in the progress file.
#   player_session.sh OUT_DIR WM_HOME
set -euo pipefail
out=$1
wm_home=$2
note_home() { (cd "$HOME" && find . -printf '%p %s %T@\n' | sort) >"$1"; }
fail() { echo "FAIL: $*"; exit 1; }
# Waits up to 5 s for a window of this title (a regular expression) to show.
wait_window() {
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}
# Starts the game and waits up to 15 s for its menu; the game's process is in $pid.
start_game() {
    lumarek &
    pid=$!
    for _ in $(seq 150); do
        [ -n "$(xdotool search --onlyvisible --name '^Lumarek$' 2>/dev/null | tail -1 || true)" ] && break
        sleep 0.1
    done
    sleep 1
}
# Four answers with the keys, each followed by Enter: it closes "Incorrect Answer", or
# asks the next question.
answer_four() {
    for key in a b c d; do
        xdotool key $key
        sleep 0.4
        xdotool key Return
        sleep 0.3
    done
}

# The window manager is not part of what is checked: its files go elsewhere.
HOME=$wm_home openbox >/dev/null 2>&1 &
wm=$!
pulseaudio --daemonize=yes --exit-idle-time=-1 -n \
    --load="module-null-sink sink_name=nullsink" --load=module-native-protocol-unix >/dev/null 2>&1
trap 'kill $wm 2>/dev/null || true; pulseaudio --kill 2>/dev/null || true' EXIT
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || fail "no sound server"

note_home "$out/home-before"
lumarek &
pid=$!
for _ in $(seq 150); do
    n=$( (xdotool search --onlyvisible --name '^Lumarek$' 2>/dev/null || true) | wc -l)
    [ "$n" -ge 2 ] && break
    sleep 0.1
done
[ "$n" -ge 2 ] || fail "the menu did not appear"
sleep 0.5
xdotool key Return # Play: one player, letters
wait_window '^Lumarek - Single Player$' || fail "no game screen"
sleep 0.5
answer_four
import -window root "$out/installed-game.png" || true
# The game found its sound module where the package put it and plays through the server.
# The mixer lists it by its name.
client=$(pactl list clients | awk -v pid="application.process.id = \"$pid\"" \
         '/^Client #/ { if (found) exit; block = "" } { block = block $0 "\n" } index($0, pid) { found = 1 }
          END { if (found) printf "%s", block }')
[ -n "$client" ] || fail "the game did not connect to the sound server"
grep -qF 'application.name = "Lumarek"' <<<"$client" || fail "the sound server does not know the game by its name: $client"
kill -0 $pid || fail "the game ended by itself"
# Ended by the session (SIGTERM) as after Quit.
kill $pid
status=0
wait $pid || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status on SIGTERM"

# Ended by the session with the voice studio open: its folder of takes goes with it.
start_game
xdotool key alt+v
wait_window '^Voices$' || fail "the voice studio did not open"
takes=$(find /tmp -maxdepth 1 -name 'Lumarek-*' -user "$(id -u)")
[ -n "$takes" ] || fail "the voice studio has no folder for its takes"
kill $pid
wait $pid || true
left=$(find /tmp -maxdepth 1 -name 'Lumarek-*' -user "$(id -u)")
[ -z "$left" ] || fail "the voice studio's folder was left behind: $left"
note_home "$out/home-after"

# A child added, chosen and playing: the installed game keeps the answers in its progress
# file, through the SQLite driver the package depends on.
start_game
xdotool key alt+c
wait_window '^Children$' || fail "the children's window did not open"
sleep 0.5
xdotool type --delay 80 Noa
xdotool key Return
sleep 0.5
xdotool key alt+2 # Noa: Guest is 1
sleep 1
xdotool key Return # Play
wait_window '^Lumarek - Single Player - Noa$' || fail "Noa's game screen did not open"
sleep 0.5
answer_four
import -window root "$out/installed-child.png" || true
kill $pid
wait $pid || true
progress="$HOME/.local/share/lumarek/progress.sqlite"
[ -f "$progress" ] || fail "no progress file at $progress"
counts=$(python3 -c '
import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
print(db.execute("SELECT name FROM children").fetchall()[0][0], db.execute("SELECT count(*) FROM answers").fetchone()[0],
      db.execute("PRAGMA integrity_check").fetchone()[0])
' "$progress") || fail "the progress file cannot be read"
read -r name answers integrity <<<"$counts"
[ "$name" = Noa ] || fail "the child kept is '$name', not Noa"
[ "$answers" -ge 4 ] || fail "only $answers answers kept of Noa's four or more"
[ "$integrity" = ok ] || fail "the progress file is not sound: $integrity"
