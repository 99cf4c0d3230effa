#!/bin/bash
# Builds the Debian package, checks what it holds and what it depends on, validates its
# desktop entry and metainfo, unpacks it into a throwaway root and starts the game from
# there in a real X server.
#   check_deb.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/pkg" >/dev/null)
deb=$(ls "$work"/pkg/lumarek_*.deb)
echo "package: $(basename "$deb")"

contents=$(dpkg-deb -c "$deb" | awk '{print $6 ($7 ? " " $7 " " $8 : "")}')
for want in ./usr/lib/lumarek/lumarek ./usr/lib/lumarek/lumarek-sound.so \
            ./usr/lib/lumarek/Vilnad__.ttf ./usr/lib/lumarek/Ksavyadd.ttf \
            "./usr/bin/lumarek -> ../lib/lumarek/lumarek" \
            ./usr/share/applications/com.example.brightwick.Lumarek.desktop \
            ./usr/share/metainfo/com.example.brightwick.Lumarek.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/com.example.brightwick.Lumarek.svg \
            ./usr/share/icons/hicolor/16x16/apps/com.example.brightwick.Lumarek.png \
            ./usr/share/icons/hicolor/256x256/apps/com.example.brightwick.Lumarek.png; do
    grep -qxF "$want" <<<"$contents" || fail "the package lacks $want"
done
sounds=$(grep -c '^./usr/lib/lumarek/Sounds/.' <<<"$contents" || true)
[ "$sounds" -eq 178 ] || fail "the package holds $sounds files in Sounds, not 178"
if grep -qE 'tst_|bench_|dump_tables|take_screenshots' <<<"$contents"; then
    fail "tests or tools went into the package"
fi

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for want in libqt6widgets6 libqt6multimedia6 qt6-qpa-plugins fonts-liberation; do
    grep -q "$want" <<<"$depends" || fail "the package does not depend on $want"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/com.example.brightwick.Lumarek.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/com.example.brightwick.Lumarek.metainfo.xml" >/dev/null
# The installed game starts from its link in bin, finds its sounds and fonts beside itself,
# and shows its menu.
XDG_DATA_HOME="$work/data" LUMAREK_SHOTS="$work" \
    "$source/tests/e2e/menu_appears.sh" "$root/usr/bin/lumarek"
[ -f "$work/data/fonts/Vilnad__.ttf" ] || fail "the installed game did not find its fonts"
echo "package ok"
