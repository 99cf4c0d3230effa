#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Configures and builds the game into ./build (or $BUILD_DIR): the program, its sound
# module and its files, and nothing else. scripts/test.sh builds the tests and benchmarks
# too. Further arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} -DLUMAREK_WERROR=ON \
    -DLUMAREK_BUILD_TESTS=OFF -DLUMAREK_BUILD_BENCH=OFF "$@"
cmake --build "$build"
