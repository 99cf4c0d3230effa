#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds everything and runs every test: unit and widget tests on Qt's offscreen
# platform, asset checks, and end-to-end tests of the real program under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
scripts/build.sh
cd "$build"
ctest --output-on-failure -j2 "$@"
