#!/usr/bin/env bash
# Draws the pictures of the rewards with ImageMagick: each gift's small strip icon (64x64) and
# big dialog picture (220x220) - coins, double coins, the fortune wheel, a new wheel, a new
# sticker - and the fallback pictures of the bonus items (96x96, one per part kind), then writes
# them under assets/pictures/rewards. Run from anywhere; re-running gives the same files.
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT="$ROOT/assets/pictures/rewards"
# Debian's ImageMagick by its full path (another "convert" may come first on PATH).
IM=/usr/bin/convert
mkdir -p "$OUT"
INK='#1E2A36'
GOLD='#FFC83D'
ORANGE='#F28C28'
GREEN='#2E9E5B'
BLUE='#247BA0'

# Every picture is drawn at 220x220 and scaled down for the smaller sizes.
coins() {
    "$IM" -size 220x220 xc:none -strip -stroke "$INK" -strokewidth 8 \
        -fill "$GOLD" -draw 'ellipse 80,150 56,26 0,360' -draw 'ellipse 80,124 56,26 0,360' \
        -draw 'ellipse 140,110 56,26 0,360' -draw 'ellipse 140,84 56,26 0,360' -draw 'ellipse 110,58 56,26 0,360' \
        -fill none -strokewidth 5 -draw 'ellipse 110,58 34,14 0,360' "$1"
}
double() {
    "$IM" -size 220x220 xc:none -strip -stroke "$INK" -strokewidth 8 \
        -fill "$GOLD" -draw 'circle 80,120 80,60' -draw 'circle 140,100 140,40' \
        -fill "$INK" -stroke none -font DejaVu-Sans-Bold -pointsize 72 -gravity center -annotate +8+4 'x2' "$1"
}
wheel() {
    "$IM" -size 220x220 xc:none -strip -stroke "$INK" -strokewidth 6 \
        -fill "$GOLD" -draw 'path "M 110,110 L 110,20 A 90,90 0 0,1 200,110 Z"' \
        -fill "$ORANGE" -draw 'path "M 110,110 L 200,110 A 90,90 0 0,1 110,200 Z"' \
        -fill "$GREEN" -draw 'path "M 110,110 L 110,200 A 90,90 0 0,1 20,110 Z"' \
        -fill "$BLUE" -draw 'path "M 110,110 L 20,110 A 90,90 0 0,1 110,20 Z"' \
        -fill none -strokewidth 10 -draw 'circle 110,110 110,20' \
        -fill "$INK" -draw 'circle 110,110 110,126' \
        -fill '#FFFFFF' -strokewidth 6 -draw 'polygon 92,4 128,4 110,38' "$1"
}
tire() {
    "$IM" -size 220x220 xc:none -strip -stroke '#DDE7EE' -strokewidth 8 \
        -fill "$INK" -draw 'circle 110,110 110,14' \
        -fill '#8A96A3' -draw 'circle 110,110 110,56' \
        -fill "$GOLD" -draw 'circle 110,110 110,86' \
        -stroke '#4A5D70' -strokewidth 10 -draw 'line 110,30 110,48' -draw 'line 110,172 110,190' \
        -draw 'line 30,110 48,110' -draw 'line 172,110 190,110' "$1"
}
sticker() {
    "$IM" -size 220x220 xc:none -strip -stroke "$INK" -strokewidth 8 \
        -fill '#FFFFFF' -draw 'roundrectangle 24,24 196,196 30,30' \
        -fill "$ORANGE" -draw 'polygon 110,44 128,92 178,92 138,122 152,172 110,142 68,172 82,122 42,92 92,92' \
        -fill '#DDE7EE' -draw 'polygon 196,150 196,196 150,196' "$1"
}
cargo() {
    "$IM" -size 220x220 xc:none -strip -stroke "$INK" -strokewidth 8 \
        -fill '#C8873E' -draw 'rectangle 34,54 186,186' \
        -fill none -draw 'line 34,54 186,186' -draw 'line 186,54 34,186' \
        -fill '#E0A85C' -draw 'rectangle 34,54 186,84' "$1"
}
cabin() {
    "$IM" -size 220x220 xc:none -strip -stroke "$INK" -strokewidth 8 \
        -fill "$ORANGE" -draw 'roundrectangle 40,40 180,190 18,18' \
        -fill '#CDEBF7' -draw 'roundrectangle 64,62 156,122 10,10' "$1"
}
frame() {
    "$IM" -size 220x220 xc:none -strip -stroke "$INK" -strokewidth 8 \
        -fill '#8A96A3' -draw 'roundrectangle 16,96 204,124 8,8' \
        -fill "$INK" -draw 'circle 52,150 52,176' -draw 'circle 168,150 168,176' "$1"
}

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
for name in coins double wheel tire sticker; do
    "$name" "PNG32:$TMP/$name.png"
    cp "$TMP/$name.png" "$OUT/${name}_big.png"
    "$IM" "$TMP/$name.png" -strip -resize 64x64 "PNG32:$OUT/$name.png"
done
# The bonus items' fallback pictures, by part kind.
for kind in wheel:tire sticker:sticker cargo:cargo cabin:cabin frame:frame body:cabin; do
    "${kind#*:}" "PNG32:$TMP/item.png"
    "$IM" "$TMP/item.png" -strip -resize 96x96 "PNG32:$OUT/item_${kind%%:*}.png"
done
echo "Pictures written to $OUT"
