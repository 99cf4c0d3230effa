#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The package as a distribution builds it, from debian/ with dpkg-buildpackage, twice, from
# copies of the sources in two folders of different names: the two packages (and their
# debugging symbols) are the same to the byte, lintian finds no error or warning, and they
# hold the same files, with the same dependencies, as the package cpack makes.
#   debian_build.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

copy_sources() {
    mkdir -p "$2"
    tar -C "$1" --exclude=./.git --exclude='./build*' --exclude=./Testing -cf - . | tar -C "$2" -xf -
}
# One snapshot of the sources, so both builds start from the same bytes.
copy_sources "$source" "$work/snapshot"
for tree in first/lumarek a-second-folder/deeper/lumarek; do
    copy_sources "$work/snapshot" "$work/$tree"
    (cd "$work/$tree" && dpkg-buildpackage -us -uc -b >"$work/$(dirname "$tree" | tr / -).log" 2>&1) || {
        tail -n 40 "$work/$(dirname "$tree" | tr / -).log"
        fail "dpkg-buildpackage failed in $tree"
    }
done
first=$(ls "$work"/first/lumarek_*.deb)
second=$(ls "$work"/a-second-folder/deeper/lumarek_*.deb)
echo "package: $(basename "$first")"
for deb in "$first" "$(ls "$work"/first/lumarek-dbgsym_*.deb)"; do
    other="$work/a-second-folder/deeper/$(basename "$deb")"
    [ -f "$other" ] || fail "the second build made no $(basename "$deb")"
    cmp -s "$deb" "$other" || {
        dpkg-deb -c "$deb" >"$work/a.txt"; dpkg-deb -c "$other" >"$work/b.txt"
        diff "$work/a.txt" "$work/b.txt" | head -20
        fail "$(basename "$deb") differs between two builds in two folders"
    }
done
echo "two builds in two folders are the same"

lintian --fail-on error,warning --tag-display-limit 0 "$first" 2>&1 | grep -v 'running with root privileges' \
    | tee "$work/lintian.txt" || true
if grep -qE '^[EW]: ' "$work/lintian.txt"; then fail "lintian has errors or warnings"; fi

# The same package as cpack's: the same files, and the same packages depended on.
(cd "$build" && cpack -G DEB -B "$work/cpack" >/dev/null)
cpack_deb=$(ls "$work"/cpack/lumarek_*.deb)
[ "$(basename "$cpack_deb")" = "$(basename "$first")" ] || fail "cpack names it $(basename "$cpack_deb")"
files() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ {print $6}' | sort; }
diff <(files "$first") <(files "$cpack_deb") || fail "the two ways of making the package hold different files"
names() { dpkg-deb -f "$1" "$2" | tr ',' '\n' | sed 's/(.*)//; s/ //g' | sort; }
for field in Depends Recommends Section; do
    diff <(names "$first" $field) <(names "$cpack_deb" $field) || fail "the two packages' $field differ"
done
echo "dpkg-buildpackage and cpack make the same package"
