#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
BUILD=${BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMARK_TESTS=OFF
cmake --build "$BUILD" -j "$(nproc)" --target VelmarkKeyboard
exec "$BUILD/bin/VelmarkKeyboard" "$@"
