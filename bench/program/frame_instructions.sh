#!/usr/bin/env bash
# Instructions the program spends per lighting frame with Wave on the lighting view, shown
# and streaming to the keyboard (the BM_Load/VK108_wave_shown_streaming case), counted by
# callgrind: unlike CPU time, the count does not depend on the load of the machine, so it
# compares two builds on a busy machine.
#
#   bash bench/program/frame_instructions.sh [PROGRAM] [WINDOW_S]
#
# PROGRAM defaults to build/bin/VelmarkKeyboardSim (a Release build with symbols of our
# own code); WINDOW_S (default 20) is how long instructions are counted after the settle.
# Prints the instructions counted, the frames painted (the window's backing store syncs)
# and instructions per frame, in total and for painting the keyboard picture's light canvas.
# Under valgrind Qt blends images with its plain C code, not the vector code the processor
# runs: the count overstates what blending costs compared with the rest.
set -u
here=$(cd "$(dirname "$0")/../.." && pwd)
program=${1:-$here/build/bin/VelmarkKeyboardSim}
window=${2:-20}
for tool in valgrind callgrind_control callgrind_annotate xvfb-run; do
    command -v $tool > /dev/null || { echo "$tool missing" >&2; exit 1; }
done
work=$(mktemp -d /tmp/velmark-frames.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"

VELMARK_SIM_HOME="$work/home" VELMARK_SIM_DEVICES=VK108 \
VELMARK_SIM_SCRIPT="device:0;wait:2500;click:pushButton_Led;wait:1000;click:toolButton_Wave;wait:800;click:checkBox_LightSynchronize;wait:500;cards;wait:86400000" \
VELMARK_SIM_TIMEOUT_MS=86400000 QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1920x1080x24" valgrind --tool=callgrind --instr-atstart=no \
    --callgrind-out-file="$work/out.%p" "$program" > "$work/log" 2>&1 &
runner=$!
for _ in $(seq 600); do
    grep -q "home cards" "$work/log" && break
    sleep 1
done
pid=$(pgrep -f "^[^ ]*valgrind[^ ]* --tool=callgrind --instr-atstart=no --callgrind-out-file=$work/out" | head -1)
if ! grep -q "home cards" "$work/log" || [ -z "$pid" ]; then
    echo "the program did not reach the lighting view" >&2
    kill "$pid" 2> /dev/null
    wait
    exit 1
fi
sleep 5 # settle
callgrind_control -i on "$pid" > /dev/null 2>&1
sleep "$window"
callgrind_control -d "$pid" > /dev/null 2>&1
kill "$pid"
wait "$runner" 2> /dev/null

profile=$(ls "$work"/out.*.1 2> /dev/null | head -1)
[ -n "$profile" ] || { echo "no profile was written" >&2; exit 1; }
callgrind_annotate --tree=caller --inclusive=yes "$profile" > "$work/tree" 2> /dev/null
# Inclusive instructions of a function, and the calls made to it (the callers' lines of
# its block in the caller tree).
inclusive() {
    grep -E "^ *[0-9,]+ \([ 0-9.]+%\)  \*  [^ ]*:$1" "$work/tree" | head -1 \
        | awk '{ gsub(",", "", $1); print $1 }'
}
calls() {
    awk -v name="$1" 'BEGIN { RS = "" }
        index($0, "*  ???:" name) {
            n = split($0, line, "\n")
            for (i = 1; i <= n && line[i] !~ /\*  /; ++i)
                if (match(line[i], /\([0-9,]+x\)/)) {
                    v = substr(line[i], RSTART + 1, RLENGTH - 3); gsub(",", "", v); s += v
                }
        }
        END { print s + 0 }' "$work/tree"
}
total=$(grep "PROGRAM TOTALS" "$work/tree" | awk '{ gsub(",", "", $1); print $1 }')
frames=$(calls "QWidgetPrivate::syncBackingStore()")
canvas=$(inclusive "KeyLightCanvas::paintEvent")
echo "instructions: $total over ${window} s"
echo "frames painted: $frames"
if [ "$frames" -gt 0 ]; then
    echo "instructions per frame: $((total / frames))"
    echo "light canvas painting per frame: $((${canvas:-0} / frames))"
fi
