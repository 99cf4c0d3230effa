#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Checks that every C++ file of the project is formatted as .clang-format says.
# Usage: tools/check_format.sh [CLANG_FORMAT]   (fix with: clang-format -i FILES)
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${1:-clang-format}
mapfile -t files < <(git ls-files -co --exclude-standard '*.cpp' '*.h' | grep -v '^build' || true)
[ ${#files[@]} -gt 0 ] || { echo "no C++ files found"; exit 1; }
"$clang_format" --dry-run -Werror "${files[@]}"
echo "${#files[@]} files formatted as .clang-format says"
