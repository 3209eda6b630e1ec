#!/usr/bin/env bash
# Draws the shipped avatar pictures (a plain head-and-shoulders silhouette on a
# tinted ground: m2 men, k2 women, n2 unknown; z2 a couple for unions;
# no_photo any other record) and the backgrounds of the
# family-view pages. Run from this folder; needs ImageMagick's convert.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
avatar() { # file ground figure
  convert -size 116x150 "xc:$2" -fill "$3" \
    -draw "circle 58,52 58,22" \
    -draw "ellipse 58,150 48,46 180,360" \
    -strip "$here/$1"
}
avatar m2.png '#dbe6f2' '#7f99b8'
avatar k2.png '#f4e1e8' '#b88499'
avatar n2.png '#e6e6e6' '#9a9a9a'
# A union without a picture: the two silhouettes side by side.
convert -size 160x120 'xc:#f1ece0' -fill '#7f99b8' \
  -draw "circle 56,44 56,22" -draw "ellipse 56,122 27,34 180,360" \
  -fill '#b88499' -draw "circle 104,44 104,22" -draw "ellipse 104,122 27,34 180,360" \
  -strip "$here/z2.png"
# Any other record without a picture: a framed landscape sign.
convert -size 120x120 'xc:#eeeeee' -fill none -stroke '#a0a0a0' -strokewidth 3 \
  -draw "rectangle 20,30 100,90" -fill '#a0a0a0' -stroke none \
  -draw "polygon 24,86 50,56 66,72 78,62 96,86" -draw "circle 82,44 82,38" \
  -strip "$here/no_photo.png"
bg="$here/../backgrounds"
mkdir -p "$bg"
convert -size 800x600 gradient:'#fdfbf5'-'#e9dfc6' -strip "$bg/pergamin.jpg"
convert -size 800x600 gradient:'#f4f8fb'-'#cfdde8' -strip "$bg/niebo.jpg"
convert -size 800x600 gradient:'#f6f8f2'-'#d6e0c8' -strip "$bg/laka.jpg"

# The website's pictures (HTMLSzablony): the tree and monograph icons of the
# pages, the union and death signs and the arrow of the tree pages, the close
# button of the picture window and the default start picture.
www="$here/../HTMLSzablony"
mkdir -p "$www"
# A small tree: a trunk and a round crown.
convert -size 16x16 xc:none -fill '#7a5230' -draw "rectangle 7,9 8,15" \
  -fill '#4f8a3c' -draw "circle 8,6 8,1" -strip "$www/drzewo.gif"
# A page with lines of text.
convert -size 16x16 xc:none -fill '#fdfdf8' -stroke '#6d6d6d' -draw "rectangle 3,1 12,14" \
  -stroke '#9a9a9a' -draw "line 5,4 10,4" -draw "line 5,7 10,7" -draw "line 5,10 9,10" -strip "$www/monografia.gif"
# Two linked rings.
convert -size 16x12 xc:none -fill none -stroke '#8a6d1f' -strokewidth 2 \
  -draw "circle 5,6 5,2" -draw "circle 11,6 11,2" -strip "$www/znakzwiazku.png"
# A small cross.
convert -size 12x14 xc:none -fill '#333333' -draw "rectangle 5,1 6,13" -draw "rectangle 2,4 9,5" \
  -strip "$www/znakzgonu.gif"
# A round close button with an x.
convert -size 24x24 xc:none -fill '#5a5a5a' -draw "circle 12,12 12,1" -stroke white -strokewidth 3 \
  -draw "line 7,7 17,17" -draw "line 17,7 7,17" -strip "$www/close_button.png"
# The default start picture: a framed family tree sign on a light ground.
convert -size 480x320 'xc:#f6f2e6' -fill none -stroke '#b9a77a' -strokewidth 4 -draw "rectangle 12,12 467,307" \
  -fill '#7a5230' -stroke none -draw "rectangle 228,170 251,280" \
  -fill '#5f9a48' -draw "circle 240,130 240,50" -draw "circle 170,160 170,110" -draw "circle 310,160 310,110" \
  -strip "$www/zdjecie.gif"
# The arrow of the tree pages.
convert -size 16x16 xc:none -fill '#4d6f99' -draw "polygon 3,3 13,8 3,13" -strip "$here/arrow.png"
