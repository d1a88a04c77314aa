#!/usr/bin/env bash
# Regenerates the application's three pictures, each also drawn afresh at twice its
# size for high-density screens (the `@2x` files), and its desktop icon in resources/
# from plain shapes and the DejaVu fonts, using ImageMagick 6 (Debian's imagemagick
# package).
# Usage: scripts/make-pictures.sh   (set CONVERT to choose another convert binary)
set -euo pipefail

CONVERT=${CONVERT:-convert}
OUT="$(cd "$(dirname "$0")/.." && pwd)/resources"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

FILL='#2a9d8f'      # blue-green body
LIGHT='#6cc8bb'     # highlight at the top left of the body
EDGE='#1b5e56'      # darker outline
TITLE='#17465e'     # dark teal-blue type

# The shapes are laid out in the 1x picture's pixels and drawn at scale K (1 or 2),
# so that a 2x picture shows the same shapes with twice the detail. ImageMagick puts a
# pixel's centre on a whole coordinate and fills a shape half a pixel beyond its
# outline, at any scale; these place each shape so that at scale K it covers what it
# covers at 1x.
# at K X: where the centre of the 1x pixel X lies.
at() { awk -v k="$1" -v x="$2" 'BEGIN { print k * x + (k - 1) / 2 }'; }
# rect_at K X0 Y0 X1 Y1: the rectangle covering 1x pixels X0..X1 and Y0..Y1.
rect_at() {
    local k=$1
    echo "$(( k * $2 )),$(( k * $3 )) $(( k * $4 + k - 1 )),$(( k * $5 + k - 1 ))"
}
# circle_at K CX CY R: the circle of radius R around the 1x pixel CX,CY.
circle_at() {
    local k=$1 x y
    x=$(at "$k" "$2")
    y=$(at "$k" "$3")
    echo "circle $x,$y $x,$(( k * ($3 - $4) ))"
}

# draw_piece WIDTH HEIGHT SCALE FILE [BACKGROUND]
# A square body with knobs on the top and right and sockets on the left and bottom,
# on white unless another background is given ("none" for transparent); the picture
# is SCALE times WIDTH by HEIGHT pixels.
# Every length derives from the smaller side, so each size is drawn afresh rather
# than scaled from another.
draw_piece() {
    local w=$1 h=$2 k=$3 file=$4 background=${5:-white}
    local u=$(( w < h ? w : h ))
    local s=$(( u * 56 / 100 ))     # body side
    local r=$(( u * 12 / 100 ))     # knob and socket radius
    local d=$(( r * 6 / 10 ))       # centre offset from the edge; d < r leaves a neck
    local p=$(( d + r ))            # how far a knob stands out
    local left=$(( (w - s - p) / 2 ))
    local top=$(( (h - s - p) / 2 + p ))
    local right=$(( left + s )) bottom=$(( top + s ))
    local cx=$(( left + s / 2 )) cy=$(( top + s / 2 ))
    local corner=$(( k * (u / 40 + 1) ))
    local line=$(( k * (u / 40 + 1) ))    # outline width
    local smooth=$(( k * (u / 64 + 1) ))  # rounds the necks and lips
    w=$(( k * w )) h=$(( k * h ))

    # The shape as a white-on-black mask: body and knobs, minus the sockets.
    "$CONVERT" -size "${w}x${h}" xc:black -fill white \
        -draw "roundrectangle $(rect_at "$k" $left $top $right $bottom) $corner,$corner" \
        -draw "$(circle_at "$k" $cx $(( top - d )) $r)" \
        -draw "$(circle_at "$k" $(( right + d )) $cy $r)" \
        -fill black \
        -draw "$(circle_at "$k" $(( left + d )) $cy $r)" \
        -draw "$(circle_at "$k" $cx $(( bottom - d )) $r)" \
        -morphology Close "Disk:$smooth" -morphology Open "Disk:$smooth" \
        "$WORK/shape.png"
    # The inside, one outline width in from the edge.
    "$CONVERT" "$WORK/shape.png" -morphology Erode "Disk:$line" "$WORK/inner.png"
    # A soft diagonal shading for the body, lighter towards the top left.
    local g=$(( w + h ))
    "$CONVERT" -size "${g}x${g}" "gradient:$LIGHT-$FILL" -rotate -45 \
        -gravity center -crop "${w}x${h}+0+0" +repage "$WORK/shade.png"

    "$CONVERT" -size "${w}x${h}" "xc:$background" \
        \( -size "${w}x${h}" "xc:$EDGE" \) "$WORK/shape.png" -composite \
        "$WORK/shade.png" "$WORK/inner.png" -composite \
        +dither -colors 64 -strip "$file"
}

# draw_title SCALE FILE
# The title: the product name over a thin accent line; rows 55 and below (at 1x) stay
# white because the application writes its copyright line there.
draw_title() {
    local k=$1 file=$2
    "$CONVERT" -size "$(( k * 515 ))x$(( k * 75 ))" xc:white \
        -font DejaVu-Serif-Bold -pointsize $(( k * 44 )) -fill "$TITLE" \
        -gravity north -annotate "+0-$(( k * 2 ))" 'Quendrel' \
        -gravity northwest -fill "$FILL" -draw "rectangle $(rect_at "$k" 150 52 365 53)" \
        -depth 8 -strip "$file"
}

for k in 1 2; do
    suffix=$([[ $k == 1 ]] || echo "@${k}x")
    draw_piece 128 128 "$k" "$OUT/puzzle128$suffix.gif"
    draw_piece 256 257 "$k" "$OUT/puzzle256$suffix.gif"
    draw_title "$k" "$OUT/Quendreltitle$suffix.png"
done
# The desktop's launcher icon: the same piece, transparent around it.
draw_piece 256 256 1 "$OUT/quendrel.png" none
