#!/usr/bin/env bash
# The program with a simulated keyboard under Xvfb: the home page shows one card, and
# its screenshot is not blank.
#   test_simprogram.sh <VelmarkKeyboardSim>
set -u
program=$1
fail() { echo "FAIL: $*"; cat program.err 2>/dev/null | grep -v '^QDEBUG' | tail -20; exit 1; }
command -v xvfb-run > /dev/null || fail "xvfb-run is missing (scripts/deps.sh installs it)"

export QT_QPA_PLATFORM=xcb
# The X11 libraries of the xcb platform keep allocations past their unloading, which a
# leak report can't even name; leaks are the other tests' business.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export VELMARK_SIM_DEVICES=VK108
export VELMARK_SIM_SHOT_DIR="$PWD/shots"
export VELMARK_SIM_SCRIPT="wait:1500;cards;shot:home;quit"
xvfb-run -a -n $((100 + RANDOM % 9000)) -s "-screen 0 1400x900x24" "$program" > program.out 2> program.err
code=$?
test $code = 0 || fail "exit code $code"
grep -qx 'home cards 1' program.err || fail "home page without its one card"
line=$(grep '^shot home ' program.err) || fail "no shot"
echo "$line"
test -s shots/home.png || fail "no picture"
colours=$(echo "$line" | sed -n 's/.* colours=\([0-9]*\).*/\1/p')
test "${colours:-0}" -ge 20 || fail "blank picture ($colours colours)"

# A settings file that is a pipe: the start neither waits on it nor keeps quiet about it,
# and the script's quit ends the program.
export VELMARK_SIM_SCRIPT="settingsfile:fifo;until:QuorexConfig.ini;notices;quit"
timeout 300 xvfb-run -a -n $((100 + RANDOM % 9000)) -s "-screen 0 1400x900x24" "$program" > program.out 2> program.err
code=$?
test $code = 0 || fail "settings file a pipe: exit code $code"
grep -q '^notice The settings file .*/UserConfig/QuorexConfig.ini is not a file' program.err \
    || fail "settings file a pipe: no notice naming it"
echo "PASS"
