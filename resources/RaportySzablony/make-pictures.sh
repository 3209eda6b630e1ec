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
