#!/bin/sh
# Made these icons once, with ImageMagick, for the WebView2 tab's worker-thread
# tests: a 16x16 favicon, the same as an ICO file, a 192x192 touch icon and a
# GIF that claims far too many pixels. Run from this folder; the outputs are
# committed, so the tests need no tool.
set -eu
IM=/usr/bin/convert   # ImageMagick itself, not a stand-in earlier on PATH
$IM -size 16x16 gradient:'#ff8000-#0040ff' -fill white -draw 'rectangle 4,4 11,11' -depth 8 PNG32:icon16.png
$IM icon16.png favicon.ico
$IM -size 192x192 radial-gradient:'#20c040-#003010' -fill '#ffff00' -draw 'circle 96,96 96,40' \
    -depth 8 PNG24:touch192.png
# A one-pixel GIF whose screen claims 65535 x 65535 pixels: the decoders' caps
# refuse it before anything is allocated.
$IM -size 1x1 xc:red GIF:huge.gif
printf '\377\377\377\377' | dd of=huge.gif bs=1 seek=6 conv=notrunc status=none
