#!/usr/bin/env bash
# Screenshots of the program's screens in every theme, and in German, taken from the
# program linked with the simulated devices (build-tests/bin/VelmarkKeyboardSim, built
# by scripts/test.sh) under Xvfb.
#
#   bash scripts/screenshots.sh OUT [screen ...]
#
# OUT receives one PNG per screen, theme and language: <screen>_<theme>_<language>.png.
# Without screen names every screen of the table below is taken. Environment:
#   VELMARK_SIM_PROGRAM   the program to run (default: build-tests/bin/VelmarkKeyboardSim)
#   VELMARK_SHOT_THEMES   theme numbers to take in English (default "0 1 2 3 4")
#   VELMARK_SHOT_GERMAN   theme numbers to take in German (default "0"; empty for none)
#   VELMARK_SHOT_CHECK    1: after each shot, check the screen: print every text below its
#                         contrast and every style sheet warning; fail on a style sheet
#                         warning or a step that found nothing to act on
#   VELMARK_SHOT_CONTRAST 1 (with VELMARK_SHOT_CHECK): fail on low contrast too
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: screenshots.sh OUT [screen ...]}
shift
wanted=("$@")

# Screens: name | simulated devices plugged in at start | steps that bring the window
# there (see tests/simprogram/simprogram.cpp for the steps). A screen that leaves a
# dialog open goes last among the screens of its devices, or the next one starts with
# closedialogs; one that changes what the later ones show (lights switched off, zones linked)
# goes after those it would change. Add the screens of a new page here: the contrast and
# style sheet test (tests/screens) visits every screen of this table in every theme.
SCREENS=(
    "home-empty||page:10;wait:800"
    "home|VK108,VM16|page:10;wait:800"
    "device-keyboard|VK108,VM16|device:0;wait:2500"
    "device-keyboard-keytip|VK108,VM16|device:0;wait:2500;hoverkey:4;wait:600"
    "device-keyboard-light|VK108,VM16|device:0;wait:2500;click:pushButton_Led;wait:1000"
    "device-keyboard-light-wave|VK108,VM16|device:0;wait:2500;click:pushButton_Led;wait:1000;click:toolButton_Wave;wait:800"
    "device-keyboard-light-side|VK108,VM16|device:0;wait:2500;click:pushButton_Led;wait:1000;click:pushButton_SideLed;wait:800"
    "device-keyboard-keylocks|VK108,VM16|device:0;wait:2500;click:pushButton_Custom;click:pushButton_Performance;wait:800"
    "device-keyboard-light-custom|VK84|device:0;wait:2500;click:pushButton_Led;wait:1000;click:toolButton_CustomLed;wait:800"
    "device-keyboard-light-custom-rename|VK84|device:0;wait:2500;click:pushButton_Led;wait:1000;click:toolButton_CustomLed;wait:800;lightrename:2;wait:400"
    "device-keyboard-customlist|VK108,VM16|device:0;wait:2500;click:pushButton_Custom;click:pushButton_CustomList;wait:800"
    "device-keyboard-softkeyboard|VK108,VM16|device:0;wait:2500;click:pushButton_Custom;click:pushButton_SoftKeyboard;wait:800"
    "keys-remap|VK108,VM16|device:0;wait:2500;key:41;wait:500;click:toolButton_RemapKey;wait:800"
    "keys-combination|VK108,VM16|device:0;wait:2500;key:41;wait:500;click:toolButton_CombinationKey;wait:800"
    "keys-text|VK108,VM16|device:0;wait:2500;key:41;wait:500;click:toolButton_Text;wait:800"
    "keys-shortcut|VK108,VM16|device:0;wait:2500;key:41;wait:500;click:toolButton_Shortcuts;wait:800"
    "keys-mouse|VK108,VM16|device:0;wait:2500;key:41;wait:500;click:toolButton_Mouse;wait:800"
    "keys-multimedia|VK108,VM16|device:0;wait:2500;key:41;wait:500;click:toolButton_Multimedia;wait:800"
    "keys-app|VK108,VM16|device:0;wait:2500;key:41;wait:500;click:toolButton_OpenApp;wait:800"
    "keys-profileswitch|VK108,VM16|device:0;wait:2500;key:41;wait:500;click:toolButton_SwitchProfile;wait:800"
    "keys-customlist|VK108,VM16|device:0;wait:2500;key:41;click:toolButton_Multimedia;click:pushButton_OK;key:4;click:toolButton_Shortcuts;click:pushButton_OK;key:30;click:toolButton_SwitchProfile;click:pushButton_OK;key:44;click:toolButton_Mouse;click:pushButton_OK;key:5;click:toolButton_Text;wait:400;click:pushButton_CustomList;wait:1500"
    "keys-macro|VK108|macros;device:0;wait:2500;key:41;wait:500;click:toolButton_Macro;wait:800"
    "keys-default|VK108|device:0;wait:2500;key:41;wait:500;click:toolButton_Default;wait:800"
    "keys-disable|VK108|device:0;wait:2500;key:41;wait:500;click:toolButton_Disable;wait:800"
    "device-mouse|VK108,VM16|device:1;wait:2500"
    "device-strip|VK108,VK61,VM16|device:1;wait:3500"
    "device-unplugged|VK61|device:0;wait:2500;unplug:0;wait:1500"
    "device-damaged-profile|VK108|device:0;wait:2500;damage:0;unplug:0;wait:1500;replug:0;until:damaged-;wait:100"
    "device-question|VK98|device:0;wait:2500;click:pushButton_Led;wait:800;click:toolButton_Breath;wait:800;click:pushButton_Home;wait:800"
    "device-mouse-light|VK108,VM16|device:1;wait:2500;click:pushButton_Led;wait:1000"
    "device-mouse-dpi|VK108,VM16|device:1;wait:2500;click:pushButton_Custom;click:pushButton_MouseDpiConfig;wait:800"
    "device-mouse-dpi-xy|VK108,VM16|device:1;wait:2500;click:pushButton_Custom;click:pushButton_MouseDpiConfig;wait:800;click:checkBox_EnableXY;click:pushButton_AddColor2;wait:600"
    "device-mouse-performance|VK108,VM16|device:1;wait:2500;click:pushButton_Custom;click:pushButton_MousePerformance;wait:800"
    "onboard-editor|VK108|device:0;wait:2500;click:pushButton_OnboardMode;wait:1200"
    "onboard-fn1layer|VK108|click:pushButton_FN1;wait:600"
    "onboard-layoutmenu|VK108|click:pushButton_OnboardConfigMoreOperate;wait:600"
    "onboard-configmenu|VK108|click:pushButton_OnboardMoreOperate;wait:600"
    "onboard-explain|VK108|click:pushButton_Default;wait:300;hover:toolButton_Explain;wait:800"
    "onboard-vk84|VK84|device:0;wait:2500;click:pushButton_Custom;wait:800;click:pushButton_OnboardMode;wait:1200"
    "onboard-vk61|VK61|replug:0;wait:2500;device:0;wait:2500;click:pushButton_OnboardMode;wait:1200"
    "onboard-vk61-layoutmenu|VK61|click:pushButton_OnboardConfigMoreOperate;wait:600"
    "device-mouse-button|VK108,VM16|device:1;wait:2500;click:pushButton_Mouse2;wait:800"
    "device-mouse-light-linked|VK108,VM16|device:1;wait:2500;click:pushButton_Led;wait:1000;click:toolButton_ScrollType;wait:500;click:pushButton_LinkScroll;wait:800"
    "device-keyboard-light-off|VK108,VM16|device:0;wait:2500;click:pushButton_Led;wait:1000;click:pushButton_LightOnOff;wait:800"
    "device-mouse-light-off|VK108,VM16|device:1;wait:2500;click:pushButton_Led;wait:1000;click:pushButton_LightOnOff;wait:800"
    "macro|VK108,VM16|page:12;wait:800"
    "macro-events|VK108|macros;page:12;wait:800;row:3;wait:300"
    "macro-menu|VK108|macros;page:12;wait:800;click:pushButton_MacroOperate;wait:600"
    "settings|VK108,VM16|click:pushButton_Setting;wait:1000"
    "settings-about|VK108,VM16|closedialogs;wait:300;click:pushButton_Setting;wait:1000;click:pushButton_About;wait:500"
    "settings-firmwarecheck|VK108,VM16|closedialogs;wait:300;click:pushButton_Setting;wait:1000;click:pushButton_UpgradeCheck;wait:400"
    "firmware-offered|VK108@V1.01|wait:2500"
    "firmware-progress|VK108@V1.01|bootloaderdelay:40;click:pushButton_Update;wait:4000"
    "firmware-done|VK108@V1.01|bootloaderdelay:0;untilclosable;wait:300"
    "firmware-info|VK108@V1.01|closedialogs;wait:300;click:pushButton_Setting;wait:1000;dblclick:frame_LogoSet;wait:800"
    "firmware-failed|VM16,VK108@V1.01|wait:2500;bootloaderdelay:60;click:pushButton_Update;wait:2500;unplug:1;untilclosable;wait:300"
)
THEME_NAMES=(dark light blue pink other)

program=${VELMARK_SIM_PROGRAM:-$here/build-tests/bin/VelmarkKeyboardSim}
if [ ! -x "$program" ]; then
    echo "No $program: run scripts/test.sh first (it builds the tests and this program)." >&2
    exit 1
fi
command -v xvfb-run > /dev/null || { echo "xvfb-run missing: run scripts/deps.sh" >&2; exit 1; }
mkdir -p "$out"
out=$(cd "$out" && pwd)

selected() {
    [ ${#wanted[@]} -eq 0 ] && return 0
    local w
    for w in "${wanted[@]}"; do [ "$w" = "$1" ] && return 0; done
    return 1
}

# Device sets in table order, each with the steps of its selected screens.
sets=()
declare -A steps_of=()
for entry in "${SCREENS[@]}"; do
    IFS='|' read -r name devices steps <<< "$entry"
    selected "$name" || continue
    if [ -z "${steps_of[x$devices]+set}" ]; then
        sets+=("$devices")
        steps_of[x$devices]=""
    fi
    steps_of[x$devices]+="$steps;shot:$name;"
    [ "${VELMARK_SHOT_CHECK:-0}" = 1 ] && steps_of[x$devices]+="check:$name;"
done
if [ ${#sets[@]} -eq 0 ]; then
    echo "No such screen: ${wanted[*]}" >&2
    exit 1
fi

# The checks paint every widget of every screen: a run with them takes much longer.
timeout=90000
[ "${VELMARK_SHOT_CHECK:-0}" = 1 ] && timeout=900000

# run <theme number> <language number> <language name>
run() {
    local theme=$1 language=$2 languageName=$3 devices home status=0
    for devices in "${sets[@]}"; do
        home=$(mktemp -d /tmp/velmark-shots.XXXXXX)
        # The data folder is named after the program file.
        config="$home/data/$(basename "$program")/UserConfig"
        mkdir -p "$config"
        printf '[Language]\nselectLanguageIndex=%s\n[Theme]\nselectThemeIndex=%s\n' \
            "$language" "$theme" > "$config/QuorexConfig.ini"
        echo "== ${THEME_NAMES[$theme]} $languageName: ${devices:-no device}"
        QT_QPA_PLATFORM=xcb \
        ASAN_OPTIONS="detect_leaks=0" \
        VELMARK_SIM_HOME="$home" \
        VELMARK_SIM_DEVICES="$devices" \
        VELMARK_SIM_SHOT_DIR="$out" \
        VELMARK_SIM_SHOT_SUFFIX="_${THEME_NAMES[$theme]}_$languageName" \
        VELMARK_SIM_SCRIPT="wait:1500;${steps_of[x$devices]}quit" \
        VELMARK_SIM_TIMEOUT_MS=$timeout \
            xvfb-run -a -s "-screen 0 1400x900x24" "$program" > "$home/program.err" 2>&1
        [ $? = 0 ] || status=1
        grep -E '^(shot|no |unknown|script|contrast|css|checked)' "$home/program.err"
        if [ "${VELMARK_SHOT_CHECK:-0}" = 1 ] \
            && grep -qE "^(no |unknown|script|css${VELMARK_SHOT_CONTRAST:+|contrast})" \
                "$home/program.err"; then
            status=1
        fi
        rm -rf "$home"
    done
    return $status
}

failed=0
for theme in ${VELMARK_SHOT_THEMES-0 1 2 3 4}; do
    run "$theme" 3 en || failed=1
done
for theme in ${VELMARK_SHOT_GERMAN-0}; do
    run "$theme" 10 de || failed=1
done
echo "Screenshots in $out"
exit $failed
