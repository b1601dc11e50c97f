#!/bin/sh
# Made these GIFs once, with Debian's ImageMagick and gifsicle: the GIF decoder's
# test decodes each beside giflib. Run from this folder; the outputs are committed,
# so the test needs none of the tools.
set -eu
IM=/usr/bin/convert   # ImageMagick itself, not a stand-in earlier on PATH
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A photo-like source with smooth shading and grain, so that the codes fill the
# table and the encoders clear it.
$IM -size 120x90 gradient:'#ff8000-#0040ff' +noise Gaussian -fill '#20c040' -draw 'circle 60,45 60,20' \
    -depth 8 PNG24:"$tmp/photo.png"

# One still picture per colour depth: 2 to 256 colours, code sizes 2 to 8.
for n in 2 4 8 16 32 64 128 256; do
  $IM "$tmp/photo.png" -dither FloydSteinberg -colors $n "colors$n.gif"
done
# Interlaced, by both producers.
$IM "$tmp/photo.png" -colors 200 -interlace GIF im-interlaced.gif
gifsicle --interlace colors16.gif > gs-interlaced.gif

# Animations by ImageMagick: frames smaller than the screen, each with its own
# palette, transparency, and each disposal method in turn.
$IM -size 24x18 gradient:red-yellow "$tmp/a.png"
$IM -size 30x20 radial-gradient:'#00ff00-#0000ff' "$tmp/b.png"
$IM -size 16x16 xc:none -fill '#ff00ff' -draw 'circle 8,8 8,2' "$tmp/c.png"
$IM -dispose None -delay 7 -page 64x48+0+0 "$tmp/photo.png" -resize 64x48 \
    -dispose Background -delay 12 -page 64x48+5+4 "$tmp/a.png" \
    -dispose Previous -delay 20 -page 64x48+30+20 "$tmp/b.png" \
    -dispose None -delay 3 -page 64x48+40+2 "$tmp/c.png" \
    -loop 0 im-anim.gif
# Animations by gifsicle: local colour tables, disposal 0 to 3, transparency, a
# loop count, interlaced frames.
$IM -size 20x20 xc:'#102030' "$tmp/s1.gif"
$IM -size 20x20 plasma:red-blue -colors 32 "$tmp/s2.gif"
$IM -size 12x12 xc:none -fill '#30ff30' -draw 'rectangle 2,2 9,9' "$tmp/s3.gif"
$IM -size 20x20 gradient:white-black -colors 7 "$tmp/s4.gif"
gifsicle --loopcount=3 \
    --disposal=none --delay=5 "$tmp/s1.gif" \
    --disposal=asis --delay=10 --position=4,4 "$tmp/s2.gif" \
    --disposal=background --delay=15 --position=10,6 "$tmp/s3.gif" \
    --disposal=previous --delay=20 --position=2,12 --interlace "$tmp/s4.gif" \
    --disposal=none --position=0,0 "$tmp/s3.gif" > gs-anim.gif
# ImageMagick leaves a frame reaching past the screen's corner as it is.
$IM -size 64x48 xc:white -page 64x48+50+40 "$tmp/b.png" -dispose None -delay 5 im-past-screen.gif
# Optimised by gifsicle: frames cut to what changes, transparency for what stays.
gifsicle -O3 im-anim.gif > gs-optimised.gif
