#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Starts the real game in a real X server and checks that, after the splash, the main
# menu and the backdrop are on the screen. Saves a screenshot beside the test's output.
set -euo pipefail
program=${1:?usage: menu_appears.sh PATH-TO-LUMAREK}
shots=${LUMAREK_SHOTS:-$PWD/shots}
mkdir -p "$shots"
if [ "${LUMAREK_IN_XVFB:-}" != 1 ]; then
    LUMAREK_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
{
    "$program" & pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT
    # The splash first...
    for _ in $(seq 50); do
        xdotool search --name '^Brightwick$' >/dev/null 2>&1 && break
        sleep 0.1
    done
    xdotool search --name '^Brightwick$' >/dev/null || { echo "no splash"; exit 1; }
    # ...then, after 4.3 s, the menu and the backdrop, both titled Lumarek.
    for _ in $(seq 100); do
        n=$( (xdotool search --onlyvisible --name '^Lumarek$' 2>/dev/null || true) | wc -l)
        [ "$n" -ge 2 ] && break
        sleep 0.1
    done
    [ "$n" -ge 2 ] || { echo "menu did not appear"; exit 1; }
    if xdotool search --onlyvisible --name '^Brightwick$' >/dev/null 2>&1; then
        echo "splash still shown"; exit 1
    fi
    # The desktop matches the windows to the launcher by their class.
    launcher=$(dirname "$0")/../../packaging/com.example.brightwick.Lumarek.desktop
    wmclass=$(sed -n 's/^StartupWMClass=//p' "$launcher")
    for w in $(xdotool search --onlyvisible --name '^Lumarek$'); do
        xprop -id "$w" WM_CLASS | grep -q ", \"$wmclass\"\$" || { echo "window class is not $wmclass"; exit 1; }
    done
    sleep 0.5
    import -window root "$shots/menu.png" || true
    kill -0 $pid || { echo "the game ended by itself"; exit 1; }
    echo "menu appeared"
}
