#!/usr/bin/env bash
# Counts the returns of a keyboard that is unplugged and plugged straight back, again and
# again: four programs with a simulated keyboard run at once under Xvfb, each plugging it
# back REPLUGS times (default 25), 0, 50, 200 and 1000 ms after the previous return was
# shown. A return counts when the device page lists the keyboard again with its link
# within VELMARK_SIM_STEP_MS (default here 15000 ms).
#   scripts/replugs.sh [<VelmarkKeyboardSim>]     (default build-tests/bin/VelmarkKeyboardSim)
set -u
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build-tests/bin/VelmarkKeyboardSim}")
replugs=${REPLUGS:-25}
command -v xvfb-run > /dev/null || { echo "xvfb-run is missing (scripts/deps.sh)"; exit 1; }

scratch=$(mktemp -d /tmp/velmark-replugs.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=xcb
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export VELMARK_SIM_DEVICES=VK108
export VELMARK_SIM_STEP_MS=${VELMARK_SIM_STEP_MS:-15000}
export VELMARK_SIM_TIMEOUT_MS=1800000

gaps=(0 50 200 1000)
for gap in "${gaps[@]}"; do
    steps="ready"
    for _ in $(seq "$replugs"); do steps="$steps;replug:0;wait:$gap"; done
    mkdir -p "$scratch/$gap"
    (
        cd "$scratch/$gap"
        HOME="$PWD" VELMARK_SIM_SCRIPT="$steps;stats;cards;quit" \
            xvfb-run -a -n $((100 + RANDOM % 9000)) -s "-screen 0 1400x900x24" "$program" > out 2> err
        echo $? > code
    ) &
done
wait

total=0
for gap in "${gaps[@]}"; do
    err="$scratch/$gap/err"
    lost=$(grep -c '^no return of device' "$err")
    back=$((replugs - lost))
    total=$((total + back))
    echo "$gap ms apart: $back of $replugs returns listed again" \
         "(exit $(cat "$scratch/$gap/code"), $(grep -m1 '^stats ' "$err"), $(grep -m1 '^home cards' "$err"))"
    grep '^no ' "$err" | grep -v '^no return of device' | sort | uniq -c | sed 's/^/    /'
done
echo "total: $total of $((replugs * ${#gaps[@]})) returns listed again"
