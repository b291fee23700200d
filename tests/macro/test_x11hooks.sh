#!/usr/bin/env bash
# Runs the X11 hook test under an Xvfb of its own that offers RECORD and XTEST.
#   test_x11hooks.sh <test_x11hooks>
set -u
command -v xvfb-run > /dev/null || { echo "FAIL: xvfb-run is missing (scripts/deps.sh installs it)"; exit 1; }
# The X11 client libraries keep allocations past their unloading.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
exec timeout 90 xvfb-run -a -n $((100 + RANDOM % 9000)) -s "-screen 0 1400x900x24 +extension RECORD" "$1"
