#!/usr/bin/env bash
# Draws the lighting panel's icons (direction buttons, full-colour mode, add and delete
# swatch buttons; the slider handle comes with the mouse pages) into resources/images. Run by hand when they change.
set -euo pipefail
cd "$(dirname "$0")/../resources/images"
IM=/usr/bin/convert
DEF="rgb(170,170,170)"
SEL="rgb(255,60,60)"

arrow() { # name, draw primitives (18x18 canvas)
    local name=$1 prims=$2
    for state in Def Sel; do
        local colour=$DEF
        [ "$state" = Sel ] && colour=$SEL
        $IM -size 18x18 xc:none -stroke "$colour" -strokewidth 2 -fill none \
            -draw "$prims" -define png:color-type=6 "deviceLed/Light${name}${state}.png"
    done
}
arrow Right "line 2,9 15,9 line 15,9 10,4 line 15,9 10,14"
arrow Left "line 3,9 16,9 line 3,9 8,4 line 3,9 8,14"
arrow Up "line 9,3 9,16 line 9,3 4,8 line 9,3 14,8"
arrow Down "line 9,2 9,15 line 9,15 4,10 line 9,15 14,10"
arrow Gather "line 1,9 7,9 line 7,9 4,6 line 7,9 4,12 line 17,9 11,9 line 11,9 14,6 line 11,9 14,12"
arrow Dispersion "line 1,9 7,9 line 1,9 4,6 line 1,9 4,12 line 11,9 17,9 line 17,9 14,6 line 17,9 14,12"
arrow CW "arc 3,3 15,15 200,110 line 12,15 8,15 line 12,15 12,11"
arrow UnCW "arc 3,3 15,15 70,-20 line 6,15 10,15 line 6,15 6,11"

$IM -size 20x20 xc:none -stroke none \
    -fill "rgb(255,40,40)" -draw "path 'M 10,10 L 10,1 A 9,9 0 0,1 19,10 Z'" \
    -fill "rgb(40,200,60)" -draw "path 'M 10,10 L 19,10 A 9,9 0 0,1 10,19 Z'" \
    -fill "rgb(40,90,255)" -draw "path 'M 10,10 L 10,19 A 9,9 0 0,1 1,10 Z'" \
    -fill "rgb(255,210,0)" -draw "path 'M 10,10 L 1,10 A 9,9 0 0,1 10,1 Z'" \
    -define png:color-type=6 deviceLed/fullColor.png

for state in Def Sel; do
    colour=$DEF
    [ "$state" = Sel ] && colour=$SEL
    $IM -size 12x12 xc:none -stroke "$colour" -strokewidth 1 -fill none \
        -draw "roundrectangle 0.5,0.5 11.5,11.5 2,2" -strokewidth 2 \
        -draw "line 6,3 6,9 line 3,6 9,6" -define png:color-type=6 "deviceLed/addColor${state}.png"
    $IM -size 18x18 xc:none -stroke "$colour" -strokewidth 2 -fill none \
        -draw "line 4,4 14,14 line 14,4 4,14" -define png:color-type=6 "macro/delete${state}.png"
done
