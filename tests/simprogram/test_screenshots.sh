#!/usr/bin/env bash
# scripts/screenshots.sh itself: a run that takes its screen exits 0; a run whose program
# ends without one of its screens, or ends badly, exits 1 and names what is missing; with
# the checks, a screen with an icon below 3:1, or with a line of the button, handle, dialog
# or toast measures, fails the run; the program takes a slow script for a hung one only at a
# step that goes its limit without ending.
#   test_screenshots.sh <VelmarkKeyboardSim>
set -u
program=$1
here=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "FAIL: $*"; cat run.log 2>/dev/null | tail -30; exit 1; }
command -v xvfb-run > /dev/null || fail "xvfb-run is missing (scripts/deps.sh installs it)"
export VELMARK_SHOT_THEMES=0 VELMARK_SHOT_GERMAN="" VELMARK_SHOT_LANGUAGES=""

# shots <program> <screen>...: runs the script into a fresh folder; its exit code in $code.
shots() {
    local sim=$1
    shift
    rm -rf out
    VELMARK_SIM_PROGRAM="$sim" bash "$here/scripts/screenshots.sh" "$PWD/out" "$@" > run.log 2>&1
    code=$?
}

# Stand-ins for the program: one that drops the shot of a screen from its steps and ends
# well, one that fades the settings button's picture into the title before the shot, one
# that ends as a timed-out script does.
cat > dropping.sh <<DROP
#!/usr/bin/env bash
export VELMARK_SIM_SCRIPT="\${VELMARK_SIM_SCRIPT//shot:home;/}"
exec "$program" "\$@"
DROP
cat > fading.sh <<FADE
#!/usr/bin/env bash
export VELMARK_SIM_SCRIPT="\${VELMARK_SIM_SCRIPT//shot:home;/fade:pushButton_Setting;shot:home;}"
exec "$program" "\$@"
FADE
cat > failing.sh <<FAILING
#!/usr/bin/env bash
echo "script timed out" >&2
exit 3
FAILING
chmod +x dropping.sh fading.sh failing.sh

shots "$program" home home-empty
test $code = 0 || fail "a whole run exits $code"
test -s out/home_dark_en.png || fail "no home_dark_en.png"
test -s out/home-empty_dark_en.png || fail "no home-empty_dark_en.png"
grep -q '^FAIL' run.log && fail "a whole run printed a failure"

shots "$PWD/dropping.sh" home
test $code = 1 || fail "a run missing its screen exits $code"
grep -qx 'FAIL: missing screen home_dark_en' run.log || fail "the missing screen is not named"

# The checks pass the home screen as it is, and fail it by its faded icon.
VELMARK_SHOT_CHECK=1 shots "$program" home
test $code = 0 || fail "a checked run of the home screen exits $code"
VELMARK_SHOT_CHECK=1 shots "$PWD/fading.sh" home
test $code = 1 || fail "a checked run with an icon below 3:1 exits $code"
grep -qE '^icon home [0-9.]+:1 .*pushButton_Setting$' run.log || fail "the faded icon is not told"
grep -q '^FAIL: the checks found' run.log || fail "the failing check is not told"

# A line of each measure of boxes, handles, dialogs and toasts fails a checked run and is
# shown.
for measure in button handle dialog toast; do
    cat > telling.sh <<TELL
#!/usr/bin/env bash
"$program" "\$@"
code=\$?
echo "$measure home 1.05:1 (needs 3.0:1) made up" >&2
exit \$code
TELL
    chmod +x telling.sh
    VELMARK_SHOT_CHECK=1 shots "$PWD/telling.sh" home
    test $code = 1 || fail "a checked run with a $measure line exits $code"
    grep -qx "$measure home 1.05:1 (needs 3.0:1) made up" run.log || fail "the $measure line is not shown"
done

shots "$PWD/failing.sh" home-empty
test $code = 1 || fail "a run whose program failed exits $code"
grep -q '^FAIL: the program ended with code 3' run.log || fail "the program's end is not told"
grep -qx 'FAIL: missing screen home-empty_dark_en' run.log || fail "the missing screen is not named"

shots "$program" no-such-screen
test $code = 1 || fail "an unknown screen exits $code"

# A slow script is no hung one: the program ends itself only at a step that has gone the
# limit without ending (here the fourth wait), however long the steps before took together.
mkdir -p slowhome
QT_QPA_PLATFORM=xcb ASAN_OPTIONS="detect_leaks=0" VELMARK_SIM_HOME="$PWD/slowhome" \
VELMARK_SIM_TIMEOUT_MS=45000 VELMARK_SIM_SCRIPT="ready;wait:20000;wait:20000;wait:20000;wait:90000;quit" \
    xvfb-run -a -n $((100 + RANDOM % 9000)) -s "-screen 0 1400x900x24" "$program" > run.log 2>&1
code=$?
test $code = 3 || fail "a hung script exits $code"
grep -qx 'script timed out at step 5 of 6: wait:90000' run.log || fail "not the hung step timed out"
echo "PASS"
