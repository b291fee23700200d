#!/usr/bin/env bash
# The crash message's own process, started with a screen script in its environment (as
# the crash handler of a scripted program starts it): it shows its box and leaves the
# script alone, which needs the program's window; it does not crash.
#   test_crashmessage.sh <VelmarkKeyboardSim>
set -u
program=$1
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export VELMARK_SIM_DEVICES=VK108
export VELMARK_SIM_SCRIPT="cards;quit"
"$program" --crash-message > program.out 2> program.err &
pid=$!
fail() {
    kill "$pid" 2> /dev/null
    echo "FAIL: $*"
    grep -v '^QDEBUG' program.err | tail -20
    exit 1
}
# The script's first turn comes 20 ms after the start; the deadline only catches a hang.
for _ in $(seq 600); do
    grep -q '^script ignored: no program window' program.err && break
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2> /dev/null || { wait "$pid"; fail "the crash message process ended (exit code $?)"; }
grep -q '^script ignored: no program window' program.err || fail "the script was not left alone"
grep -q '^home cards' program.err && fail "a step of the script ran"
# Its box waits for its user: it is closed as the system would close it.
kill -TERM "$pid"
wait "$pid"
grep -q 'AddressSanitizer\|runtime error' program.err && fail "sanitizer report"
echo "PASS"
