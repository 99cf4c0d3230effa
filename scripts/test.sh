#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds everything, the tests and benchmarks too, and runs every test: unit and widget
# tests on Qt's offscreen platform, asset checks, end-to-end tests of the real program
# under Xvfb with real sound servers, and the package's. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
scripts/build.sh -DLUMAREK_BUILD_TESTS=ON -DLUMAREK_BUILD_BENCH=ON
cd "$build"
ctest --output-on-failure -j2 "$@"
