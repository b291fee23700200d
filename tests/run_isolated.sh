#!/usr/bin/env bash
# Runs one test program with its own empty HOME and XDG folders and the offscreen
# platform, then removes them. The test's exit code is the script's.
set -u
scratch=$(mktemp -d /tmp/velmark-test.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/config" "$scratch/data" "$scratch/cache" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home"
export XDG_CONFIG_HOME="$scratch/config"
export XDG_DATA_HOME="$scratch/data"
export XDG_CACHE_HOME="$scratch/cache"
export XDG_RUNTIME_DIR="$scratch/runtime"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# The trace lines are off by default; tests see them (some assert on them).
export QT_LOGGING_RULES="${QT_LOGGING_RULES:-velmark.trace=true}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:exitcode=23}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1:exitcode=24}"
cd "$scratch"
"$@"
