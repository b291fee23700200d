#!/usr/bin/env bash
# Every screen of scripts/screenshots.sh in one theme and language, checked: no style
# sheet warning, no text below its contrast, no cut text, no key legend or icon below 3:1,
# no boxed frame left in the base style's grey, no step that found nothing to act on, every
# screen saved and checked.
#   test_screens.sh <VelmarkKeyboardSim> <theme number> <en|de|fr|es>
set -u
program=$1
theme=$2
language=$3
here=$(cd "$(dirname "$0")/../.." && pwd)
command -v xvfb-run > /dev/null || { echo "FAIL: xvfb-run is missing (scripts/deps.sh installs it)"; exit 1; }
export VELMARK_SIM_PROGRAM="$program" VELMARK_SHOT_CHECK=1 VELMARK_SHOT_CONTRAST=1
case $language in
en) export VELMARK_SHOT_THEMES="$theme" VELMARK_SHOT_GERMAN="" VELMARK_SHOT_LANGUAGES="" ;;
de) export VELMARK_SHOT_THEMES="" VELMARK_SHOT_GERMAN="$theme" VELMARK_SHOT_LANGUAGES="" ;;
# The longest translations after German, by their length against the English texts.
fr) export VELMARK_SHOT_THEMES="" VELMARK_SHOT_GERMAN="" VELMARK_SHOT_LANGUAGE_THEMES="$theme" \
        VELMARK_SHOT_LANGUAGES="13:fr" ;;
es) export VELMARK_SHOT_THEMES="" VELMARK_SHOT_GERMAN="" VELMARK_SHOT_LANGUAGE_THEMES="$theme" \
        VELMARK_SHOT_LANGUAGES="8:es" ;;
*) echo "FAIL: no language $language"; exit 1 ;;
esac
bash "$here/scripts/screenshots.sh" "$PWD/shots" > screens.log 2>&1
code=$?
cat screens.log
checked=$(grep -c '^checked ' screens.log)
screens=$(grep -cE '^    "[a-z0-9-]+\|' "$here/scripts/screenshots.sh")
test "$checked" = "$screens" || { echo "FAIL: $checked of $screens screens checked"; exit 1; }
echo "texts below their contrast: $(grep -c '^contrast ' screens.log)"
echo "icons below 3:1: $(grep -c '^icon ' screens.log)"
test $code = 0 || { echo "FAIL: see the css, contrast, fit, legend, icon, frame or step lines above"; exit 1; }
echo "PASS"
