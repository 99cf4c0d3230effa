#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Run as root inside the root the package goes into (a scratch root, or this system):
# installs the package with dpkg, plays the installed game as a fresh user in a real X
# server, checks that nothing was written in that user's home, then purges the package
# and checks that nothing of it is left.
#   installed_game.sh DEB SHOTS_DIR
set -euo pipefail
deb=$1
out=$2
fail() { echo "FAIL: $*"; exit 1; }
player=lmk-player-$$
# A folder the player can read, whatever folder the project is in (a home made by adduser
# is private, mode 0700): the player's session script and notes go there.
scratch=$(mktemp -d /tmp/lumarek-package.XXXXXX)
cleanup() {
    if id "$player" >/dev/null 2>&1; then userdel -r "$player" >/dev/null 2>&1 || true; fi
    if dpkg-query -W -f='${Status}' lumarek 2>/dev/null | grep -q installed; then
        dpkg --purge lumarek >/dev/null 2>&1 || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

export DEBIAN_FRONTEND=noninteractive
dpkg -i "$deb" >"$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log"; fail "dpkg -i failed"; }
dpkg-query -L lumarek | sort >"$scratch/files"
[ -x /usr/bin/lumarek ] || fail "no /usr/bin/lumarek"
for face in VilnaD KsavYadd; do
    fc-list -f '%{file}\n' "$face" | grep '^/usr/share/fonts/truetype/lumarek/' >/dev/null \
        || fail "fontconfig does not know the installed $face"
done

useradd --create-home --shell /bin/bash "$player"
home=$(getent passwd "$player" | cut -d: -f6)
session=$scratch/session   # the player's notes and screenshot
runtime=$scratch/runtime   # the session's private folder, as a login makes it
mkdir -p "$session" "$session/wm" "$runtime"
chmod 0755 "$scratch"
chmod 0700 "$runtime"
chown -R "$player" "$session" "$runtime"
as_player() {
    setpriv --reuid="$player" --regid="$player" --init-groups \
        env -i HOME="$home" USER="$player" LOGNAME="$player" PATH=/usr/bin:/bin LANG=C.UTF-8 \
        XDG_RUNTIME_DIR="$runtime" "$@"
}
version=$(as_player lumarek --version) || fail "lumarek --version failed as the player"
echo "installed: $version"
cp "$(dirname "$0")/player_session.sh" "$scratch/player_session.sh"
chmod 0755 "$scratch/player_session.sh"
as_player xvfb-run -a -s "-screen 0 1280x800x24" "$scratch/player_session.sh" "$session" "$session/wm"
mkdir -p "$out" && cp "$session"/*.png "$out"/ 2>/dev/null || true
if ! diff "$session/home-before" "$session/home-after"; then
    fail "the game wrote in the player's home"
fi
echo "nothing written in the player's home"

dpkg --purge lumarek >"$scratch/purge.log" 2>&1 || { cat "$scratch/purge.log"; fail "purge failed"; }
left=()
while read -r path; do
    if [ -e "$path" ] && [ ! -d "$path" ]; then left+=("$path"); fi
done <"$scratch/files"
for folder in /usr/share/lumarek /usr/share/fonts/truetype/lumarek /usr/share/doc/lumarek \
    /usr/lib/*/lumarek /var/lib/dpkg/info/lumarek.list; do
    if [ -e "$folder" ]; then left+=("$folder"); fi
done
[ ${#left[@]} -eq 0 ] || fail "left after purge: ${left[*]}"
if dpkg-query -W lumarek >/dev/null 2>&1; then fail "dpkg still knows the package after purge"; fi
if fc-list -f '%{file}\n' | grep '^/usr/share/fonts/truetype/lumarek/' >/dev/null; then
    fail "fontconfig still lists the package's fonts after purge"
fi
echo "nothing left after purge"
