#!/usr/bin/env bash
# Draws the DPI level rows' pictures (the "current level" marker, unset and set, and the
# small mark inside a level's colour square) into resources/images. Run by hand when
# they change.
set -euo pipefail
cd "$(dirname "$0")/../resources/images/publicIco"
IM=/usr/bin/convert
DEF="rgb(150,150,150)"
SEL="rgb(255,60,60)"

# 12x11: a triangle pointing right, outlined when unset and filled when set.
$IM -size 12x11 xc:none -stroke "$DEF" -strokewidth 1.2 -fill none \
    -draw "polygon 2.5,1.5 10.5,5.5 2.5,9.5" -define png:color-type=6 radioDef.png
$IM -size 12x11 xc:none -stroke "$SEL" -strokewidth 1.2 -fill "$SEL" \
    -draw "polygon 2.5,1.5 10.5,5.5 2.5,9.5" -define png:color-type=6 radioSel.png
$IM -size 6x6 xc:none -stroke none -fill "rgb(255,255,255)" \
    -draw "circle 2.5,2.5 2.5,0.5" -define png:color-type=6 smallLogo.png
