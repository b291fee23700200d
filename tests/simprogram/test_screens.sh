#!/usr/bin/env bash
# Every screen of scripts/screenshots.sh in one theme, English or German, checked: no style
# sheet warning, no text below its contrast, no step that found nothing to act on, every
# screen checked.
#   test_screens.sh <VelmarkKeyboardSim> <theme number> <en|de>
set -u
program=$1
theme=$2
language=$3
here=$(cd "$(dirname "$0")/../.." && pwd)
command -v xvfb-run > /dev/null || { echo "FAIL: xvfb-run is missing (scripts/deps.sh installs it)"; exit 1; }
export VELMARK_SIM_PROGRAM="$program" VELMARK_SHOT_CHECK=1 VELMARK_SHOT_CONTRAST=1
if [ "$language" = de ]; then
    export VELMARK_SHOT_THEMES="" VELMARK_SHOT_GERMAN="$theme"
else
    export VELMARK_SHOT_THEMES="$theme" VELMARK_SHOT_GERMAN=""
fi
bash "$here/scripts/screenshots.sh" "$PWD/shots" > screens.log 2>&1
code=$?
cat screens.log
checked=$(grep -c '^checked ' screens.log)
screens=$(grep -cE '^    "[a-z0-9-]+\|' "$here/scripts/screenshots.sh")
test "$checked" = "$screens" || { echo "FAIL: $checked of $screens screens checked"; exit 1; }
echo "texts below their contrast: $(grep -c '^contrast ' screens.log)"
test $code = 0 || { echo "FAIL: see the css, contrast or step lines above"; exit 1; }
echo "PASS"
