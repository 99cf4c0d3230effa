#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Makes afresh a home for each test under ROOT: the folders of HOME's usual layout, a
# private runtime folder (0700, as a login makes it) and a temporary folder.
#   make_test_homes.sh ROOT TEST...
set -euo pipefail
root=$1
shift
rm -rf "$root"
for test in "$@"; do
    home=$root/$test
    mkdir -p "$home/.config" "$home/.local/share" "$home/.local/state" "$home/.cache" "$home/tmp" "$home/runtime"
    chmod 0700 "$home/runtime"
done
