#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Configures and builds the game and its tests into ./build (or $BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} -DLUMAREK_WERROR=ON "$@"
cmake --build "$build"
