#!/usr/bin/env bash
# Screenshots of the program's screens in every theme and in every language of the
# program, taken from the program linked with the simulated devices
# (build-tests/bin/VelmarkKeyboardSim, built by scripts/test.sh) under Xvfb.
#
#   bash scripts/screenshots.sh OUT [screen ...]
#
# OUT receives one PNG per screen, theme and language: <screen>_<theme>_<language>.png.
# Without screen names every screen of the table below is taken. By default the screens are
# taken in the five themes in English, in German in the dark and light themes, and in each
# of the other thirteen languages in the dark theme (one program at a time: about 35
# minutes for every screen). Environment:
#   VELMARK_SIM_PROGRAM   the program to run (default: build-tests/bin/VelmarkKeyboardSim)
#   VELMARK_SHOT_THEMES   theme numbers to take in English (default "0 1 2 3 4")
#   VELMARK_SHOT_GERMAN   theme numbers to take in German (default "0 1"; empty for none)
#   VELMARK_SHOT_LANGUAGES the other languages as "<number>:<name>" pairs (default all
#                         thirteen: "1:zh-cn 2:zh-tw 4:ja 5:ko 6:ru 7:ar 8:es 9:pt 11:it
#                         12:pl 13:fr 14:uk 15:cs"; empty for none), each taken in
#                         VELMARK_SHOT_LANGUAGE_THEMES
#   VELMARK_SHOT_LANGUAGE_THEMES  theme numbers of those languages (default "0")
#   VELMARK_SHOT_CHECK    1: after each shot, check the screen: print every text below its
#                         contrast, every style sheet warning, every cut text ("fit"), key
#                         legend ("legend") and icon or slider groove ("icon") below 3:1,
#                         every fault of what a widget paints itself ("painted": its texts,
#                         legends and icons measured on the pixels, too small a type, a
#                         text shortened while there is room), every boxed frame left in
#                         the base style's grey ("frame"), a keyboard picture whose
#                         legends do not show their keys' light readably ("lit") or whose
#                         plate shows too little of coloured lights ("plate"), a selected
#                         tab, row, arrow or swatch that does not stand apart from an
#                         unselected one at 3:1 ("state"), a control that takes a click
#                         (push or tool button, clickable frame or label) whose fill or
#                         edge, a scroll handle against its groove, a dialog against the
#                         window behind it below 3:1 ("button", "handle", "dialog"), a
#                         toast that lets the page show through or lies on or against a
#                         text ("toast"); each check's
#                         count of what it
#                         measured ("measured") and a check offered items that measured
#                         none ("unmeasured"); fail on a style sheet warning, a cut text,
#                         a legend or an icon below 3:1, a "painted", "state", "button",
#                         "handle", "dialog", "toast" or "unmeasured" line, such a frame
#                         or picture and a step that found
#                         nothing to act on
#   VELMARK_SHOT_CONTRAST 1 (with VELMARK_SHOT_CHECK): fail on low contrast too
#   VELMARK_SIM_STEP_MS   deadline of each step's wait in the program (default 60000)
#
# Steps wait for the events they need, never a fixed time. The script exits 1, with a
# "FAIL:" line, when a screen is missing, the program ended badly, or (with the checks) a
# check found something.
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: screenshots.sh OUT [screen ...]}
shift
wanted=("$@")

# Screens: name | simulated devices plugged in at start | steps that bring the window
# there (see tests/simprogram/simprogram.cpp for the steps). A screen that leaves a
# dialog open goes last among the screens of its devices, or the next one starts with
# closedialogs; one that changes what the later ones show (lights switched off, zones linked)
# goes after those it would change (the on-again screens switch the light off and on
# again, and go before the off screens). Each screen's steps bring the window there from
# wherever the screens before it left it, so that a screen taken alone is the same (show:
# opens what an earlier screen would have left open, upgrade starts the firmware upgrade
# unless one runs; tests/simprogram/screens_alone.sh takes every screen alone). The
# lighting screens take two shots a second
# apart as well (liton, litoff: <screen>-1 and -2), Breathing a series over its cycle.
# Add the screens of a new page here: the contrast and
# style sheet test (tests/screens) visits every screen of this table in every theme.
SCREENS=(
    "home-empty||page:10"
    "home|VK108,VM16|page:10"
    "device-keyboard|VK108,VM16|device:0"
    "device-keyboard-keytip|VK108,VM16|device:0;hoverkey:4"
    "device-keyboard-light|VK108,VM16|device:0;click:pushButton_Led"
    "device-keyboard-light-wave|VK108,VM16|device:0;click:pushButton_Led;click:toolButton_Wave;liton:device-keyboard-light-wave:1000"
    "device-keyboard-light-neon|VK108,VM16|device:0;click:pushButton_Led;click:toolButton_Neon;liton:device-keyboard-light-neon:1000"
    "device-keyboard-light-breathing|VK108,VM16|device:0;click:pushButton_Led;click:toolButton_Breath;litseries:device-keyboard-light-breathing:41:200"
    "device-keyboard-light-snake|VK108,VM16|device:0;click:pushButton_Led;click:toolButton_Snack;liton:device-keyboard-light-snake:1000"
    "device-keyboard-light-radar|VK108,VM16|device:0;click:pushButton_Led;click:toolButton_Radar;liton:device-keyboard-light-radar:1000"
    "device-keyboard-light-musical|VK108,VM16|device:0;click:pushButton_Led;click:toolButton_MusicalRhythm;liton:device-keyboard-light-musical:1000"
    "device-keyboard-light-side|VK108,VM16|device:0;click:pushButton_Led;click:pushButton_SideLed;liton:device-keyboard-light-side:1000"
    "device-keyboard-light-static|VK108+00010203040508a50404|device:0;click:pushButton_Led;click:toolButton_Static;liton:device-keyboard-light-static:1000"
    "device-keyboard-light-ripple|VK108+00010203040508a50404|device:0;click:pushButton_Led;click:toolButton_Ripple;liton:device-keyboard-light-ripple:1000"
    "device-keyboard-keylocks|VK108,VM16|device:0;click:pushButton_Custom;click:pushButton_Performance"
    "device-keyboard-light-custom|VK84|device:0;click:pushButton_Led;click:toolButton_CustomLed;liton:device-keyboard-light-custom:1000"
    "device-keyboard-light-custom-rename|VK84|device:0;click:pushButton_Led;click:toolButton_CustomLed;lightrename:2"
    "device-keyboard-customlist|VK108,VM16|device:0;click:pushButton_Custom;click:pushButton_CustomList"
    "device-keyboard-softkeyboard|VK108,VM16|device:0;click:pushButton_Custom;click:pushButton_SoftKeyboard"
    "keys-remap|VK108,VM16|device:0;click:pushButton_Custom;key:41;click:toolButton_RemapKey"
    "keys-combination|VK108,VM16|device:0;click:pushButton_Custom;key:41;click:toolButton_CombinationKey"
    "keys-text|VK108,VM16|device:0;click:pushButton_Custom;key:41;click:toolButton_Text"
    "keys-shortcut|VK108,VM16|device:0;click:pushButton_Custom;key:41;click:toolButton_Shortcuts"
    "keys-mouse|VK108,VM16|device:0;click:pushButton_Custom;key:41;click:toolButton_Mouse"
    "keys-multimedia|VK108,VM16|device:0;click:pushButton_Custom;key:41;click:toolButton_Multimedia"
    "keys-app|VK108,VM16|device:0;click:pushButton_Custom;key:41;click:toolButton_OpenApp"
    "keys-profileswitch|VK108,VM16|device:0;click:pushButton_Custom;key:41;click:toolButton_SwitchProfile"
    "keys-customlist|VK108,VM16|device:0;click:pushButton_Custom;key:41;click:toolButton_Multimedia;click:pushButton_OK;key:4;click:toolButton_Shortcuts;click:pushButton_OK;key:30;click:toolButton_SwitchProfile;click:pushButton_OK;key:44;click:toolButton_Mouse;click:pushButton_OK;key:5;click:toolButton_Text;click:pushButton_CustomList"
    "keys-macro|VK108|macros;device:0;click:pushButton_Custom;key:41;click:toolButton_Macro"
    "keys-default|VK108|device:0;click:pushButton_Custom;key:41;click:toolButton_Default"
    "keys-disable|VK108|device:0;click:pushButton_Custom;key:41;click:toolButton_Disable"
    "device-mouse|VK108,VM16|nonotice;device:1"
    "device-strip|VK108,VK61,VM16|device:1"
    "device-unplugged|VK61|device:0;unplug:0"
    "device-damaged-profile|VK108|device:0;damage:0;unplug:0;replug:0;until:damaged-"
    "device-question|VK98|device:0;click:pushButton_Led;click:toolButton_Breath;click:pushButton_Home"
    "device-mouse-light|VK108,VM16|device:1;click:pushButton_Led;liton:device-mouse-light:1000"
    "device-mouse-dpi|VK108,VM16|device:1;click:pushButton_Custom;click:pushButton_MouseDpiConfig"
    "device-mouse-dpi-xy|VK108,VM16|device:1;click:pushButton_Custom;click:pushButton_MouseDpiConfig;click:checkBox_EnableXY;click:pushButton_AddColor2"
    "device-mouse-performance|VK108,VM16|device:1;click:pushButton_Custom;click:pushButton_MousePerformance"
    "onboard-editor|VK108|nonotice;device:0;click:pushButton_OnboardMode"
    "onboard-fn1layer|VK108|closedialogs;nonotice;device:0;show:pushButton_FN1:pushButton_OnboardMode;click:pushButton_FN1"
    "onboard-layoutmenu|VK108|closedialogs;nonotice;device:0;show:pushButton_FN1:pushButton_OnboardMode;click:pushButton_OnboardConfigMoreOperate"
    "onboard-configmenu|VK108|closedialogs;nonotice;device:0;show:pushButton_FN1:pushButton_OnboardMode;click:pushButton_OnboardMoreOperate"
    "onboard-explain|VK108|closedialogs;nonotice;device:0;show:pushButton_FN1:pushButton_OnboardMode;click:pushButton_Default;hover:toolButton_Explain;visible:ArrowWidget"
    "onboard-vk84|VK84|device:0;click:pushButton_Custom;click:pushButton_OnboardMode"
    "onboard-vk61|VK61|replug:0;device:0;click:pushButton_OnboardMode"
    "onboard-vk61-layoutmenu|VK61|closedialogs;device:0;show:pushButton_OnboardConfigMoreOperate:pushButton_OnboardMode;click:pushButton_OnboardConfigMoreOperate"
    "device-mouse-button|VK108,VM16|device:1;click:pushButton_Custom;click:pushButton_Mouse2"
    "device-mouse-light-linked|VK108,VM16|device:1;click:pushButton_Led;click:toolButton_ScrollType;click:pushButton_LinkScroll"
    "device-keyboard-light-onagain|VK108,VM16|device:0;click:pushButton_Led;click:toolButton_Wave;click:pushButton_LightOnOff;litoff:device-keyboard-light-onagain-off:1000;click:pushButton_LightOnOff;liton:device-keyboard-light-onagain:1000"
    "device-mouse-light-onagain|VK108,VM16|device:1;click:pushButton_Led;click:pushButton_LightOnOff;litoff:device-mouse-light-onagain-off:1000;click:pushButton_LightOnOff;liton:device-mouse-light-onagain:1000"
    "device-keyboard-light-off|VK108,VM16|device:0;click:pushButton_Led;click:toolButton_Wave;click:pushButton_LightOnOff;litoff:device-keyboard-light-off:1000"
    "device-mouse-light-off|VK108,VM16|device:1;click:pushButton_Led;click:pushButton_LightOnOff;litoff:device-mouse-light-off:1000"
    "device-profiles-few|VK108,VM16|nonotice;device:0;profiles"
    "macro|VK108,VM16|page:12"
    "macro-events|VK108|macros;page:12;row:3"
    "macro-menu|VK108|macros;page:12;click:pushButton_MacroOperate"
    "macro-many|VK98,VM16|manymacros:400;page:12;macroscroll:180;macrorow:3"
    "macro-many-add|VK98,VM16|manymacros:400;page:12;macroscroll:396;click:pushButton_Add;visible:CbNotice"
    "macro-many-rename|VK98,VM16|manymacros:400;nonotice;page:12;macroscroll:396;macrorename:2"
    "device-profiles-many|VK98,VM16|device:0;manyprofiles:300;profiles;profilescroll:150;profilerow:2"
    "settings|VK108,VM16|click:pushButton_Setting"
    "settings-about|VK108,VM16|closedialogs;click:pushButton_Setting;click:pushButton_About"
    "settings-firmwarecheck|VK108,VM16|closedialogs;click:pushButton_Setting;click:pushButton_UpgradeCheck"
    "device-readonly-profile|VK108|closedialogs;nonotice;device:0;badindex:0;unplug:0;replug:0;until:"
    "device-damaged-profile-fulldisk|VK84|device:0;damage:0;fulldisk:1;unplug:0;replug:0;until:damaged-;fulldisk:0"
    "device-damaged-profile-late|VK68|page:10;damage:0;unplug:0;replug:0;wait:6000;page:11;until:damaged-"
    "firmware-offered|VK108@V1.01|wait:2500"
    "firmware-progress|VK108@V1.01|bootloaderdelay:40;click:pushButton_Update;wait:4000"
    "firmware-done|VK108@V1.01|bootloaderdelay:0;upgrade;untilclosable;wait:300"
    "firmware-info|VK108@V1.01|bootloaderdelay:0;untilclosable;closedialogs;wait:300;click:pushButton_Setting;wait:1000;dblclick:frame_LogoSet;wait:800"
    "firmware-failed|VM16,VK108@V1.01|wait:2500;bootloaderdelay:60;click:pushButton_Update;wait:2500;unplug:1;untilclosable;wait:300"
    "macro-export-question|VK108|closedialogs;macros;page:12;exportfolder:Reload.xml;exportmacro:0;visible:QMessageBox"
    "macro-export-link|VK108|closedialogs;macros;page:12;exportfolder:link:Build.xml;exportmacro:1;visible:QMessageBox"
    "macro-save-failed|VK108|closedialogs;macros;page:12;readonlymacros;click:pushButton_Add;visible:CbNotice"
    "device-export-question|VK108|closedialogs;nonotice;device:0;nonotice;exportfolder:Profile1.xml;exportprofile:0;visible:QMessageBox"
    "macro-export-folder|VK68|closedialogs;macros;page:12;exportfolder:folder:Build.xml;exportmacro:1;visible:QMessageBox"
    "macro-export-fifo|VK68|closedialogs;macros;page:12;exportfolder:fifo:Build.xml;exportmacro:1;visible:QMessageBox"
    "macro-export-nofolder|VK68|closedialogs;macros;page:12;exportfolder:nofolder:;exportmacro:1;visible:CbNotice"
    "device-export-readonly|VK68|closedialogs;device:0;exportfolder:readonly:Profile1.xml;exportprofile:0;visible:CbNotice"
    "settings-damaged|VM16|damagedsettings;until:damaged-"
    "settings-fulldisk|VM16,VK61|settingsfile:fulldisk;until:QuorexConfig.ini"
    "onboard-restore-question|VK61|closedialogs;device:0;show:toolButton_RestoreFactorySettings:pushButton_OnboardMode;click:toolButton_RestoreFactorySettings;visible:QMessageBox"
    "device-reset-question|VK108,VM16|closedialogs;device:0;click:pushButton_Custom;click:pushButton_Performance;click:pushButton_Restore;visible:QMessageBox"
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
declare -A steps_of=() shots_of=()
for entry in "${SCREENS[@]}"; do
    IFS='|' read -r name devices steps <<< "$entry"
    selected "$name" || continue
    if [ -z "${steps_of[x$devices]+set}" ]; then
        sets+=("$devices")
        steps_of[x$devices]=""
    fi
    steps_of[x$devices]+="$steps;shot:$name;"
    shots_of[x$devices]+=" $name"
    [ "${VELMARK_SHOT_CHECK:-0}" = 1 ] && steps_of[x$devices]+="check:$name;"
done
if [ ${#sets[@]} -eq 0 ]; then
    echo "No such screen: ${wanted[*]}" >&2
    exit 1
fi

# Steps wait for the events they need, each with a generous deadline of its own
# (VELMARK_SIM_STEP_MS in the program). The program takes itself for hung when no step has
# ended for that deadline and a minute more (a check paints every widget of its screen):
# a busy machine slows every step, only a hang meets it.
step_ms=${VELMARK_SIM_STEP_MS:-60000}
hang_ms=$(( step_ms + 60000 ))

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
        local script="ready;${steps_of[x$devices]}quit" code suffix shot
        suffix="_${THEME_NAMES[$theme]}_$languageName"
        echo "== ${THEME_NAMES[$theme]} $languageName: ${devices:-no device}"
        # Several runs may start at once (the screen tests run side by side): each looks for a
        # free display from a number of its own, so that two never race for the same one.
        QT_QPA_PLATFORM=xcb \
        ASAN_OPTIONS="detect_leaks=0" \
        VELMARK_SIM_HOME="$home" \
        VELMARK_SIM_DEVICES="$devices" \
        VELMARK_SIM_SHOT_DIR="$out" \
        VELMARK_SIM_SHOT_SUFFIX="$suffix" \
        VELMARK_SIM_SCRIPT="$script" \
        VELMARK_SIM_STEP_MS=$step_ms \
        VELMARK_SIM_TIMEOUT_MS=$hang_ms \
            xvfb-run -a -n $((100 + RANDOM % 9000)) -s "-screen 0 1400x900x24" "$program" > "$home/program.err" 2>&1
        code=$?
        grep -E '^(shot|no |unknown|script|contrast|css|fit|legend|lit|plate|frame|icon|painted|state|button|handle|dialog|toast|measured|unmeasured|checked)' "$home/program.err"
        if [ $code != 0 ]; then
            echo "FAIL: the program ended with code $code (${THEME_NAMES[$theme]} $languageName, ${devices:-no device}); its last lines:"
            tail -n 15 "$home/program.err" | sed 's/^/    /'
            status=1
        fi
        # Every screen of the run saved, or the run fails by name.
        for shot in ${shots_of[x$devices]}; do
            if ! grep -qE "^shot $shot .* saved=1\$" "$home/program.err"; then
                echo "FAIL: missing screen $shot$suffix"
                status=1
            fi
        done
        if [ "${VELMARK_SHOT_CHECK:-0}" = 1 ] \
            && grep -qE "^(no |unknown|script|css|fit|legend|lit |plate |icon|painted|frame|state |button |handle |dialog |toast |unmeasured${VELMARK_SHOT_CONTRAST:+|contrast})" \
                "$home/program.err"; then
            echo "FAIL: the checks found what the lines above show (${THEME_NAMES[$theme]} $languageName, ${devices:-no device})"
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
for theme in ${VELMARK_SHOT_GERMAN-0 1}; do
    run "$theme" 10 de || failed=1
done
# The language numbers are those of the settings (Language/selectLanguageIndex).
OTHER_LANGUAGES="1:zh-cn 2:zh-tw 4:ja 5:ko 6:ru 7:ar 8:es 9:pt 11:it 12:pl 13:fr 14:uk 15:cs"
for language in ${VELMARK_SHOT_LANGUAGES-$OTHER_LANGUAGES}; do
    for theme in ${VELMARK_SHOT_LANGUAGE_THEMES-0}; do
        run "$theme" "${language%%:*}" "${language#*:}" || failed=1
    done
done
echo "Screenshots in $out"
exit $failed
