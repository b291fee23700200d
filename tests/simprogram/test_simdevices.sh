#!/usr/bin/env bash
# The program with simulated devices under Xvfb, as devices come and go:
#   1. a keyboard unplugged and plugged again 20 times while light synchronisation streams
#      its frames: threads and open device handles end where they started;
#   2. a firmware update runs through the simulated bootloader to "Upgrade successful";
#   3. the bootloader unplugged in the middle of the update: the failure outcome, no crash;
#   4. a macro file and a profile nested 200000 deep: the program starts, the keyboard
#      loads, both files are kept aside and new ones made.
#   test_simdevices.sh <VelmarkKeyboardSim>
set -u
program=$1
fail() { echo "FAIL: $*"; grep -v '^QDEBUG' program.err 2>/dev/null | tail -30; exit 1; }
command -v xvfb-run > /dev/null || fail "xvfb-run is missing (scripts/deps.sh installs it)"

export QT_QPA_PLATFORM=xcb
# The X11 libraries of the xcb platform keep allocations past their unloading.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export VELMARK_SIM_DEVICES=VK108
export VELMARK_SIM_TIMEOUT_MS=540000

run() {
    VELMARK_SIM_SCRIPT="$1" xvfb-run -a -n $((100 + RANDOM % 9000)) -s "-screen 0 1400x900x24" "$program" \
        > program.out 2> program.err
    code=$?
    test $code = 0 || fail "exit code $code"
}

# 1. Replugs while streaming.
cycles=""
for i in $(seq 20); do cycles="$cycles;unplug:0;wait:300;replug:0;wait:1200"; done
run "ready;device:0;click:pushButton_Led;click:checkBox_LightSynchronize;wait:2000;stats${cycles};wait:3000;stats;quit"
grep '^no ' program.err && fail "a step found nothing to act on"
mapfile -t stats < <(grep '^stats ' program.err)
test ${#stats[@]} = 2 || fail "expected two stats lines, got ${#stats[@]}"
echo "before: ${stats[0]}"
echo "after:  ${stats[1]}"
test "${stats[0]}" = "${stats[1]}" || fail "threads or handles changed over the replugs"

# 2. A firmware update end to end, of a keyboard one version behind.
export VELMARK_SIM_FIRMWARE=V1.01
upgrade="wait:1500;click:pushButton_Setting;wait:1000;click:pushButton_UpgradeCheck;wait:1000;click:pushButton_Update"
run "$upgrade;until:Upgrade successful;notices;wait:3000;cards;quit"
grep -qx 'notice Upgrade successful' program.err || fail "no success notice"
grep -qx 'home cards 1' program.err || fail "the keyboard did not come back"

# 3. The bootloader leaves in the middle.
export VELMARK_SIM_BOOTLOADER_BLOCK_MS=5
run "$upgrade;wait:1800;unplug:0;until:Upgrade failed;notices;quit"
grep -qx 'notice Upgrade failed' program.err || fail "no failure notice"
unset VELMARK_SIM_BOOTLOADER_BLOCK_MS VELMARK_SIM_FIRMWARE

# 4. Files nested far too deep.
export VELMARK_SIM_HOME="$PWD/simhome"
# The data folder is named after the program file.
config="$VELMARK_SIM_HOME/data/$(basename "$program")/UserConfig"
profiles="$config/VK108/SIMKB100000000000000000000000000"
mkdir -p "$profiles"
deep() {
    printf '<?xml version="1.0" encoding="UTF-8" ?>\r\n<Parameters profileIndex="1">'
    yes '<a>' | head -n 200000 | tr -d '\n'
    yes '</a>' | head -n 200000 | tr -d '\n'
    printf '</Parameters>\r\n'
}
deep > "$config/quorexMacro.xml"
deep > "$profiles/quorexProFile.xml"
run "wait:1500;device:0;wait:3000;cards;quit"
grep -qx 'home cards 1' program.err || fail "the keyboard did not load"
for file in "$config/quorexMacro.xml" "$profiles/quorexProFile.xml"; do
    ls "$file".damaged-* > /dev/null 2>&1 || fail "$file was not kept aside"
    size=$(stat -c %s "$file")
    test "$size" -lt 500000 || fail "$file was not made anew ($size bytes)"
done
grep -q '<config index="1" name="Profile1"' "$profiles/quorexProFile.xml" || fail "no new profile"
echo "PASS"
