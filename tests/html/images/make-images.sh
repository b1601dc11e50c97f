#!/bin/sh
# Made these pictures once, with Debian's encoders (imagemagick, libjpeg-turbo-progs,
# webp, gifsicle, icoutils), and the reference decodes beside them: the image tests
# compare what the program decodes with these. Run from this folder; the outputs are
# committed, so the tests need none of the tools.
set -eu
IM=/usr/bin/convert   # ImageMagick itself, not a stand-in earlier on PATH
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Sources: an opaque picture and one whose alpha runs from clear to opaque.
$IM -size 48x32 gradient:'#ff8000-#0040ff' -fill '#20c040' -draw 'circle 24,16 24,6' \
    -fill white -draw 'rectangle 2,2 9,9' -depth 8 PNG24:photo.png
$IM -size 32x24 gradient:'#ffff00-#ff00ff' \( -size 24x32 gradient:white-black -rotate 90 \) \
    -alpha off -compose CopyOpacity -composite -depth 8 PNG32:alpha.png
$IM -size 32x32 gradient:'#00ffff-#ff0000' \( -size 32x32 radial-gradient:white-black \) \
    -alpha off -compose CopyOpacity -composite -depth 8 PNG32:"$tmp/icon32.png"
$IM "$tmp/icon32.png" -resize 16x16 -depth 8 PNG32:"$tmp/icon16.png"

# PNG in several pixel layouts.
$IM photo.png -depth 16 PNG48:photo16.png
$IM alpha.png -depth 16 PNG64:alpha16.png
$IM photo.png -colors 16 PNG8:palette.png
$IM alpha.png -colors 8 PNG8:palette-alpha.png
$IM photo.png -colorspace Gray -depth 8 -define png:color-type=0 grey.png
$IM photo.png -colorspace Gray -depth 16 -define png:color-type=0 grey16.png
for f in photo photo16 alpha alpha16 palette palette-alpha grey grey16; do
  $IM "$f.png" -depth 8 "pam:$f.png.pam"
done

# JPEG, baseline, progressive and grey, with libjpeg's own decode as reference.
$IM photo.png ppm:"$tmp/photo.ppm"
cjpeg -quality 85 "$tmp/photo.ppm" > photo.jpg
cjpeg -quality 85 -progressive "$tmp/photo.ppm" > progressive.jpg
cjpeg -quality 85 -grayscale "$tmp/photo.ppm" > grey.jpg
for f in photo progressive grey; do djpeg -pnm "$f.jpg" > "$f.jpg.pnm"; done

# BMP, 24 bits per pixel.
$IM photo.png BMP3:photo.bmp

# An icon file with a 16 x 16 and a 32 x 32 picture, both with alpha; the larger is
# the one shown.
icotool -c -o icon.ico "$tmp/icon16.png" "$tmp/icon32.png"
$IM "$tmp/icon32.png" -depth 8 pam:icon.ico.pam

# WebP: lossy, lossless, lossy with alpha; dwebp's decode as reference.
cwebp -quiet -q 80 photo.png -o lossy.webp
cwebp -quiet -lossless photo.png -o lossless.webp
cwebp -quiet -q 80 -alpha_q 100 alpha.png -o alpha.webp
for f in lossy lossless alpha; do dwebp -quiet "$f.webp" -pam -o "$f.webp.pam"; done

# Animated WebP: by img2webp from three whole frames (delays 80, 120, 40 ms), the
# frames themselves are the reference (lossless); and by gif2webp from the
# animated GIF below, whose coalesced frames are the reference. (ImageMagick's
# reading of animated WebP fills uncovered places with the background colour and
# blends frames the file says not to blend, so it is no reference here.)
$IM -size 40x30 gradient:'#2040ff-#20ff40' PNG32:"$tmp/w0.png"
$IM -size 40x30 xc:none -fill '#ff2020' -draw 'rectangle 4,6 19,17' PNG32:"$tmp/w1.png"
$IM -size 40x30 xc:'#ffe020' -alpha set -channel A -fx '(i+j)/70' +channel PNG32:"$tmp/w2.png"
img2webp -loop 0 -lossless -d 80 "$tmp/w0.png" -d 120 "$tmp/w1.png" -d 40 "$tmp/w2.png" -o anim-img2webp.webp
for i in 0 1 2; do $IM "$tmp/w$i.png" -depth 8 "pam:anim-img2webp.webp.$i.pam"; done

# Animated GIFs on a 40 x 30 screen: a half-transparent first frame over the whole
# screen, then two partial frames with transparent corners, each file with one
# disposal method (0 undefined, 1 none, 2 background, 3 previous). Frame delays are
# 0, 2 minutes (12000 hundredths) and 0.1 s. ImageMagick's coalescing is the reference.
$IM -size 40x30 gradient:'#2040ff-#20ff40' \( -size 40x30 xc:white -fill black -draw 'rectangle 0,0 19,29' \) \
    -alpha off -compose CopyOpacity -composite "$tmp/frame0.png"
$IM -size 16x12 xc:'#ff2020' -alpha set -fill none -draw 'color 0,0 point' -draw 'color 15,11 point' "$tmp/frame1.png"
$IM -size 12x16 xc:'#ffe020' -alpha set -fill none -draw 'color 0,15 point' -draw 'color 11,0 point' "$tmp/frame2.png"
for d in 0 1 2 3; do
  case $d in 0) name=Undefined ;; 1) name=None ;; 2) name=Background ;; 3) name=Previous ;; esac
  $IM -dispose $name -delay 0 -page 40x30+0+0 "$tmp/frame0.png" \
      -delay 12000 -page 40x30+4+6 "$tmp/frame1.png" \
      -delay 10 -page 40x30+14+10 "$tmp/frame2.png" "anim-dispose$d.gif"
  $IM "anim-dispose$d.gif" -coalesce -depth 8 "anim-dispose$d.gif.%d.pam"
done

# One picture as a GIF, stored row after row and interlaced.
$IM photo.png +dither -colors 64 photo.gif
$IM photo.gif -interlace GIF interlaced.gif

# GIFs for the block walk, by gifsicle: two pictures with disposal 1 and 2; one
# picture without a control extension; a 256-colour global table.
$IM -size 8x8 xc:red "$tmp/red.gif"
$IM -size 8x8 xc:blue "$tmp/blue.gif"
gifsicle --disposal=asis "$tmp/red.gif" --disposal=background "$tmp/blue.gif" > disposal-1-2.gif
gifsicle "$tmp/red.gif" > no-control.gif
$IM -size 16x16 xc: -channel R -fx 'i/15' -channel G -fx 'j/15' -channel B -fx '0.5' +channel \
    -depth 8 PNG24:"$tmp/g256.png"
$IM "$tmp/g256.png" +dither -colors 256 "$tmp/g256.gif"
gifsicle "$tmp/g256.gif" > table256.gif

gif2webp -quiet anim-dispose1.gif -o anim-gif2webp.webp

# A picture of 36 megapixels in one colour: larger than Qt's readers take by
# themselves, within the program's own limit.
$IM -size 6000x6000 xc:'#3060c0' -depth 8 PNG24:large.png
