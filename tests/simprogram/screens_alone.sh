#!/usr/bin/env bash
# Every screen of scripts/screenshots.sh taken alone, each by a program of its own (one at a
# time, in one theme and English), as `scripts/screenshots.sh OUT NAME` takes it: each must
# be saved, with no step that found nothing to act on and a program that ends well. Long
# (a program start for every screen): run by hand, not by the test suite.
#   screens_alone.sh OUT [screen ...]     (default: every screen of the table)
# Prints "alone <screen> ok" or "alone <screen> FAIL" with the lines that tell why, and a
# closing count; exits 1 when a screen failed. VELMARK_SHOT_THEMES picks the theme (0),
# VELMARK_SHOT_CHECK=1 adds the checks.
set -u
here=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:?usage: screens_alone.sh OUT [screen ...]}
shift
mkdir -p "$out"
if [ $# -gt 0 ]; then
    screens=("$@")
else
    mapfile -t screens < <(sed -n 's/^    "\([a-z0-9-]*\)|.*/\1/p' "$here/scripts/screenshots.sh")
fi
passed=0
failed=0
for screen in "${screens[@]}"; do
    log="$out/$screen.log"
    VELMARK_SHOT_THEMES=${VELMARK_SHOT_THEMES:-0} VELMARK_SHOT_GERMAN="" VELMARK_SHOT_LANGUAGES="" \
        bash "$here/scripts/screenshots.sh" "$out" "$screen" > "$log" 2>&1
    code=$?
    if [ $code = 0 ] && ! grep -qE '^(no |unknown|script|FAIL)' "$log"; then
        echo "alone $screen ok"
        passed=$((passed + 1))
    else
        echo "alone $screen FAIL (exit $code)"
        grep -E '^(no |unknown|script|FAIL)' "$log" | sed 's/^/    /'
        failed=$((failed + 1))
    fi
done
echo "$passed passed, $failed failed"
test $failed = 0
