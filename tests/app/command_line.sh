#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The game's command line: --help and --version print and exit 0 without any display
# (the X11 platform is asked for and no X server is named, so opening a window would
# fail); an option the game does not know ends it with a message.
#   command_line.sh PATH-TO-LUMAREK VERSION
set -euo pipefail
program=${1:?usage: command_line.sh PATH-TO-LUMAREK VERSION}
version=${2:?}
fail() { echo "FAIL: $*"; exit 1; }
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@"; }

for option in --version -v; do
    out=$(no_display "$program" "$option") || fail "$option exited with $?"
    [ "$out" = "Lumarek $version" ] || fail "$option printed '$out'"
done

for option in --help -h; do
    out=$(no_display "$program" "$option") || fail "$option exited with $?"
    for want in "Usage: " "Hebrew letters" "-h, --help" "-v, --version"; do
        grep -qF -- "$want" <<<"$out" || fail "$option does not mention '$want': $out"
    done
done

# Qt's own options start the game: -reverse is not -r -e -v ..., so not --version.
set +e
out=$(QT_QPA_PLATFORM=offscreen timeout 3 "$program" -reverse 2>/dev/null)
code=$?
set -e
[ "$code" -eq 124 ] || fail "-reverse did not start the game (exit $code): $out"

set +e
err=$(QT_QPA_PLATFORM=offscreen "$program" --no-such-option 2>&1 >/dev/null)
code=$?
set -e
[ "$code" -ne 0 ] || fail "an unknown option started the game"
grep -qF "no-such-option" <<<"$err" || fail "no message for an unknown option: $err"
echo "command line ok"
