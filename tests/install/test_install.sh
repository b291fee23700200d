#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what lands where; then starts
# the installed program in German and ends it with SIGTERM.
#   test_install.sh <build dir> <cmake>
set -u
build=$1
cmake=$2
fail() { echo "FAIL: $*"; exit 1; }

prefix="$PWD/prefix with space/usr"
"$cmake" --install "$build" --prefix "$prefix" > install.log 2>&1 || { cat install.log; fail "install"; }

# Nothing outside the prefix.
while IFS= read -r file; do
    case "$file" in
        "$prefix"/*) ;;
        *) fail "installed outside the prefix: $file" ;;
    esac
done < "$build/install_manifest.txt"

test -x "$prefix/bin/VelmarkKeyboard" || fail "program"
share="$prefix/share/VelmarkKeyboard"
for language in Zh_SM Zh_TR English Japanese Korean Russian Arabic Spanish Portugal German \
                Italian Polish French Ukrainian Czech; do
    test -s "$share/translation/$language.qm" || fail "translation $language"
done
ls "$share"/images/hidImages/Keyboard_*.png > /dev/null 2>&1 || fail "pictures"
test -s "$prefix/lib/udev/rules.d/70-velmark-keyboard.rules" || fail "udev rules"
test -s "$prefix/share/icons/hicolor/128x128/apps/VelmarkKeyboard.png" || fail "icon"
entry="$prefix/share/applications/VelmarkKeyboard.desktop"
test -s "$entry" || fail "launcher entry"
grep -qx 'Exec="'"$prefix"'/bin/VelmarkKeyboard"' "$entry" || fail "Exec line: $(grep Exec "$entry")"
grep -qx 'Icon=VelmarkKeyboard' "$entry" || fail "Icon line"
if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$entry" || fail "desktop-file-validate"
else
    echo "desktop-file-validate not installed: entry not validated"
fi

# The installed program finds its translations under share/. Started as from a terminal
# (no logging rules), it prints no trace line.
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export VELMARK_TRACE_WINDOW=1 LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 LANGUAGE=
autostart="${XDG_CONFIG_HOME:-$HOME/.config}/autostart/VelmarkKeyboard.desktop"
rm -f "$autostart"
# start_program <output name> [VAR=value ...]: starts the installed program and waits
# until its window is up, then ends it with SIGTERM.
start_program() {
    local name=$1 pid code
    shift
    env -u QT_LOGGING_RULES "$@" "$prefix/bin/VelmarkKeyboard" > "$name.out" 2> "$name.err" &
    pid=$!
    for _ in $(seq 1 600); do
        grep -q '^window login' "$name.err" && break
        sleep 0.1
    done
    grep -q '^window login' "$name.err" || { cat "$name.err"; kill -9 $pid; fail "program did not start"; }
    kill -TERM $pid
    wait $pid
    code=$?
    test $code = 0 || { tail -20 "$name.err"; fail "exit code $code after SIGTERM"; }
}
start_program program
grep -qx "translation 10 loaded=1 folder=$share/translation" program.err \
    || { grep '^translation' program.err; fail "translation not found"; }
# (A trace line is text framed by dashes; the sanitizer's own rulers are dashes alone.)
if grep -qE -- '-{5}.*[[:alnum:]]' program.out program.err; then
    grep -E -- '-{5}.*[[:alnum:]]' program.out program.err | head -5
    fail "trace lines on the terminal without QT_LOGGING_RULES"
fi
# Installed, the first start sets the program up to start with the session.
grep -qx 'Exec="'"$prefix"'/bin/VelmarkKeyboard" "--AutoUp"' "$autostart" \
    || fail "no autostart entry for the installed program: $(cat "$autostart" 2>&1)"
# A developer asks for the trace lines.
start_program traced QT_LOGGING_RULES=velmark.trace=true
grep -q -- 'Get supportHid Over' traced.err || { tail -20 traced.err; fail "no trace line asked for"; }

# The installed program shows the keyboard's photo: the same program linked with a
# simulated keyboard, started from the installed bin folder, finds its pictures under share/.
sim="$build/bin/VelmarkKeyboardSim"
if [ -x "$sim" ]; then
    cp "$sim" "$prefix/bin/VelmarkKeyboardSim"
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    VELMARK_SIM_DEVICES=VK108 VELMARK_SIM_SCRIPT="wait:1500;device:0;wait:2500;photo;quit" \
        "$prefix/bin/VelmarkKeyboardSim" > sim.out 2> sim.err
    code=$?
    rm -f "$prefix/bin/VelmarkKeyboardSim"
    test $code = 0 || { tail -20 sim.err; fail "program with a simulated keyboard: exit code $code"; }
    photo=$(grep '^photo ' sim.err) || { grep -E '^(no |photo)' sim.err; fail "no photo page"; }
    echo "$photo"
    case "$photo" in
        "photo $share/images/hidImages/Keyboard_VK108.png exists=1 "*) ;;
        *) fail "photo not read from $share: $photo" ;;
    esac
    colours=$(echo "$photo" | sed -n 's/.* colours=\([0-9]*\).*/\1/p')
    test "${colours:-0}" -ge 20 || fail "the photo page is blank ($colours colours)"
else
    echo "no $sim: the installed photo was not checked"
fi
echo "PASS"
