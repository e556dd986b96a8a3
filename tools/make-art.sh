#!/usr/bin/env bash
# Draws the flat pictures of the navigation screens with ImageMagick: the three worlds' pictures
# (480x270, shown on the world map and in the world-opening offer) and the window icon
# (256x256, also scaled to the smaller sizes of the desktop's icon theme under desktop/icons),
# then writes them under assets/ and desktop/. Run from anywhere; re-running gives the same files.
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
WORLDS="$ROOT/assets/pictures/worlds"
ICON_DIR="$ROOT/assets/desktop"
# Debian's ImageMagick by its full path (another "convert" may come first on PATH).
IM=/usr/bin/convert
mkdir -p "$WORLDS" "$ICON_DIR"
INK='#1E2A36'

# Sunny hills: sky, two hills, the ground, a sun and a small truck.
"$IM" -size 480x270 xc:'#8FD3F4' -strip \
    -fill '#FFC83D' -draw 'circle 400,60 400,95' \
    -fill '#FFFFFF' -draw 'roundrectangle 60,40 190,76 18,18' -draw 'circle 150,44 150,72' \
    -fill '#A8DDA0' -draw 'circle 90,300 90,140' -draw 'circle 360,320 360,150' \
    -fill '#6CC070' -draw 'rectangle 0,215 480,270' \
    -fill '#4E9F57' -draw 'rectangle 0,212 480,219' \
    -stroke "$INK" -strokewidth 4 \
    -fill '#F28C28' -draw 'roundrectangle 150,168 290,192 6,6' -draw 'roundrectangle 250,138 290,170 6,6' \
    -fill '#247BA0' -draw 'roundrectangle 162,138 236,168 5,5' \
    -fill "$INK" -draw 'circle 176,200 176,214' -draw 'circle 268,200 268,214' \
    "PNG32:$WORLDS/simple.png"

# Underwater: blue depths, light rays, bubbles, weed and sand.
"$IM" -size 480x270 gradient:'#4FB3E8-#1F5F99' -strip \
    -fill 'rgba(255,255,255,0.18)' -draw 'polygon 120,0 170,0 90,270 30,270' -draw 'polygon 300,0 340,0 300,270 250,270' \
    -fill '#E8D39A' -draw 'rectangle 0,228 480,270' \
    -stroke "$INK" -strokewidth 4 -fill '#3FAF6A' \
    -draw 'roundrectangle 60,150 78,232 9,9' -draw 'roundrectangle 90,175 106,232 8,8' -draw 'roundrectangle 400,160 418,232 9,9' \
    -fill 'rgba(255,255,255,0.6)' -draw 'circle 230,120 230,134' -draw 'circle 260,80 260,90' -draw 'circle 246,40 246,47' \
    -fill '#FF9F43' -draw 'ellipse 330,120 36,20 0,360' -draw 'polygon 362,120 384,104 384,136' \
    -fill "$INK" -stroke none -draw 'circle 314,116 314,120' \
    "PNG32:$WORLDS/underwater.png"

# Space: night sky, stars, a ringed planet and the moon's surface.
"$IM" -size 480x270 gradient:'#2B2D5C-#121330' -strip \
    -fill '#FFFFFF' -draw 'circle 40,40 40,43' -draw 'circle 120,90 120,92' -draw 'circle 210,30 210,33' \
    -draw 'circle 430,40 430,43' -draw 'circle 300,110 300,112' -draw 'circle 70,150 70,152' -draw 'circle 450,150 450,152' \
    -stroke "$INK" -strokewidth 4 \
    -fill '#FFC83D' -draw 'circle 340,90 340,135' \
    -fill none -stroke '#F28C28' -strokewidth 6 -draw 'ellipse 340,95 80,18 0,360' \
    -stroke "$INK" -strokewidth 4 -fill '#8A96A3' -draw 'circle 240,470 240,240' \
    -fill '#6E7A87' -draw 'circle 170,262 170,276' -draw 'circle 300,252 300,262' \
    "PNG32:$WORLDS/space.png"

# The window icon: the truck with its cargo on a rounded tile of sky.
"$IM" -size 256x256 xc:none -strip \
    -fill '#8FD3F4' -stroke "$INK" -strokewidth 8 -draw 'roundrectangle 8,8 248,248 44,44' \
    -fill '#6CC070' -stroke none -draw 'rectangle 12,186 244,230' \
    -stroke "$INK" -strokewidth 8 \
    -fill '#F28C28' -draw 'roundrectangle 36,136 214,170 8,8' -draw 'roundrectangle 164,92 214,140 8,8' \
    -fill '#247BA0' -draw 'roundrectangle 52,90 148,136 8,8' \
    -fill "$INK" -draw 'circle 74,180 74,202' -draw 'circle 182,180 182,202' \
    "PNG32:$ICON_DIR/linehaul.png"
for size in 32 48 64 128; do
    mkdir -p "$ROOT/desktop/icons/${size}x${size}"
    "$IM" "$ICON_DIR/linehaul.png" -strip -resize "${size}x${size}" "PNG32:$ROOT/desktop/icons/${size}x${size}/linehaul.png"
done
echo "Pictures written to $WORLDS, $ICON_DIR and $ROOT/desktop/icons"
