#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Checks that every C++ file of the project is formatted as .clang-format says: the files
# git knows of, or, in a copy that is no git checkout (an exported tree) or one that git
# will not read (a clone owned by another user), the files on disk outside build folders.
# Usage: tools/check_format.sh [CLANG_FORMAT]   (fix with: clang-format -i FILES)
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${1:-clang-format}
if listed=$(git ls-files -co --exclude-standard '*.cpp' '*.h' 2>/dev/null); then
    mapfile -t files < <(grep -v '^build' <<<"$listed" || true)
else
    mapfile -t files < <(find src tests tools bench -name '*.cpp' -o -name '*.h' | sort)
fi
[ ${#files[@]} -gt 0 ] || { echo "no C++ files found"; exit 1; }
"$clang_format" --dry-run -Werror "${files[@]}"
echo "${#files[@]} files formatted as .clang-format says"
