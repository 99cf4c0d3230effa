#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The Debian package as a distribution would take it: what it holds and where, its control
# fields, lintian's verdict (no error or warning; an override only with its reason on the
# line above), the desktop entry and the metainfo. Then the package is installed with dpkg,
# the game played by a fresh user, and the package purged (installed_game.sh). That runs
# in a scratch root: an overlay over this system in a mount namespace of the test's own,
# so the machine itself never sees the package; where overlays cannot be mounted, on this
# system, purged again at the end.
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

# What goes where: the program in bin, the sound module in the game's library folder, the
# files in share/lumarek, the fonts where fontconfig finds them, the documents in
# share/doc/lumarek.
contents=$(dpkg-deb -c "$deb" | awk '{print $6 ($7 ? " " $7 " " $8 : "")}')
arch_lib=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for want in ./usr/bin/lumarek "./usr/lib/$arch_lib/lumarek/lumarek-sound.so" \
            ./usr/share/fonts/truetype/lumarek/Vilnad__.ttf ./usr/share/fonts/truetype/lumarek/Ksavyadd.ttf \
            "./usr/share/lumarek/Vilnad__.ttf -> ../fonts/truetype/lumarek/Vilnad__.ttf" \
            "./usr/share/lumarek/Ksavyadd.ttf -> ../fonts/truetype/lumarek/Ksavyadd.ttf" \
            ./usr/share/doc/lumarek/copyright ./usr/share/doc/lumarek/changelog.Debian.gz \
            ./usr/share/man/man6/lumarek.6.gz \
            ./usr/share/applications/com.example.brightwick.Lumarek.desktop \
            ./usr/share/metainfo/com.example.brightwick.Lumarek.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/com.example.brightwick.Lumarek.svg \
            ./usr/share/icons/hicolor/16x16/apps/com.example.brightwick.Lumarek.png \
            ./usr/share/icons/hicolor/256x256/apps/com.example.brightwick.Lumarek.png; do
    grep -qxF "$want" <<<"$contents" || fail "the package lacks $want"
done
sounds=$(grep -c '^./usr/share/lumarek/Sounds/.' <<<"$contents" || true)
[ "$sounds" -eq 178 ] || fail "the package holds $sounds files in Sounds, not 178"
if grep -qE 'tst_|bench_|dump_tables|take_screenshots' <<<"$contents"; then
    fail "tests or tools went into the package"
fi
# No program folder under lib any more, and no font file (links aside) outside the fonts.
misplaced=$(dpkg-deb -c "$deb" | awk '$1 !~ /^l/ {print $6}' \
            | grep -E '^\./usr/lib/lumarek/|\.ttf$' | grep -v '^\./usr/share/fonts/truetype/lumarek/' || true)
[ -z "$misplaced" ] || fail "files outside their places: $misplaced"

[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "the section is not education"
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
# The libraries, with their versions, come from dpkg-shlibdeps; the rest is named by hand.
for want in 'libqt6widgets6 (>= ' 'libpulse0 (>= ' 'libfontconfig1 (>= ' 'libc6 (>= ' \
            qt6-qpa-plugins libqt6sql6-sqlite fonts-liberation; do
    grep -qF "$want" <<<"$depends" || fail "the package does not depend on $want"
done
if dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -qE 'postinst|postrm'; then
    fail "the package has maintainer scripts (ldconfig is not needed)"
fi

# lintian, default profile: any error or warning fails. Overrides need their reason.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' \
    | tee "$work/lintian.txt" || true
if grep -qE '^[EW]: ' "$work/lintian.txt"; then fail "lintian has errors or warnings"; fi
root="$work/root"
dpkg-deb -x "$deb" "$root"
overrides="$root/usr/share/lintian/overrides/lumarek"
if [ -f "$overrides" ]; then
    awk 'NF && !/^#/ && prev !~ /^#/ { print "override without a reason: " $0; bad=1 } { prev=$0 } END { exit bad }' \
        "$overrides" || fail "a lintian override has no reason on the line above it"
fi

desktop-file-validate "$root/usr/share/applications/com.example.brightwick.Lumarek.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/com.example.brightwick.Lumarek.metainfo.xml" >/dev/null
# A manual page that man reads without a warning.
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
           "$root/usr/share/man/man6/lumarek.6.gz" 2>&1 >/dev/null || true)
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"

# The unpacked package runs as it is, from any folder: it answers --version without a
# display, finds its files from where the program is and shows its menu; its fonts are not
# the system's there, so it copies them into the user's fonts folder, as a game run from
# the build folder does.
[ "$(env -u DISPLAY QT_QPA_PLATFORM=xcb "$root/usr/bin/lumarek" --version)" = "Lumarek $(dpkg-deb -f "$deb" Version | cut -d- -f1)" ] \
    || fail "the unpacked game does not print its version"
XDG_DATA_HOME="$work/data" LUMAREK_SHOTS="$work" "$source/tests/e2e/menu_appears.sh" "$root/usr/bin/lumarek"
for font in Vilnad__.ttf Ksavyadd.ttf; do
    cmp -s "$work/data/fonts/$font" "$root/usr/share/fonts/truetype/lumarek/$font" \
        || fail "the unpacked game did not copy $font into the user's fonts folder"
done

# Installed, played and purged: in a scratch root when possible.
session="$source/tests/packaging/installed_game.sh"
shots="${LUMAREK_SHOTS:-$build/shots}"
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing the package needs root"
    exit 77
fi
scratch_root() {
    # Everything below runs in a mount namespace of its own: the overlay, the bind
    # mounts and the chroot vanish with it.
    unshare --mount --propagation private -- bash -euc '
        work=$1; shift
        mkdir -p "$work/upper" "$work/overlay-work" "$work/merged"
        mount -t overlay overlay -o "lowerdir=/,upperdir=$work/upper,workdir=$work/overlay-work" "$work/merged"
        mount --rbind /dev "$work/merged/dev"
        mount -t proc proc "$work/merged/proc"
        mount --rbind /sys "$work/merged/sys"
        mount -t tmpfs tmpfs "$work/merged/run"
        exec chroot "$work/merged" "$@"
    ' scratch-root "$work" "$@"
}
if unshare --mount true 2>/dev/null && scratch_root true 2>/dev/null; then
    echo "installing into a scratch root"
    scratch_root "$session" "$deb" "$work/shots"
    mkdir -p "$shots" && cp "$work/upper$work/shots/"*.png "$shots/" 2>/dev/null || true
    # What the package did to the scratch root, after the purge: nothing of it is left.
    # (Whiteouts, which mark files of this system that were deleted, are not left files.)
    # The test's own folder and the folders above it (the temporary folder may lie inside
    # the project's folder, which may be called lumarek too) are not the package's.
    found=$(cd "$work/upper" && find . -path ./tmp -prune -o -path "./${work#/}" -prune -o ! -type c \
            \( -iname '*lumarek*' -o -iname 'vilnad*' -o -iname 'ksavyadd*' \) -print)
    leftovers=""
    while read -r path; do
        [ -n "$path" ] || continue
        case "./${work#/}/" in "$path"/*) continue ;; esac
        leftovers+="$path "
    done <<<"$found"
    [ -z "$leftovers" ] || fail "left in the scratch root after purge: $leftovers"
else
    if dpkg-query -W -f='${Status}' lumarek 2>/dev/null | grep -q installed; then
        echo "SKIP: lumarek is installed on this system and no scratch root can be made"
        exit 77
    fi
    echo "installing on this system (no scratch root can be made here); purged at the end"
    "$session" "$deb" "$shots"
fi
echo "package ok"
