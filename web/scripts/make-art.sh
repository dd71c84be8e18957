#!/usr/bin/env bash
# Draws the site's artwork with ImageMagick and converts the web font, into
# the site tree given as $1. Token pictures are named by the checksummed
# addresses of the deployment's tokens.
#   make-art.sh <siteDir>
set -euo pipefail
site="$1"
here="$(cd "$(dirname "$0")" && pwd)"
IM=convert
[[ -x /usr/bin/convert ]] && IM=/usr/bin/convert
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
GROTESK=/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT

mkdir -p "$site/images/chains" "$site/fonts"

# Site icon: a 600×600 progressive JPEG; favicon.ico and logo.png share its bytes.
"$IM" -size 600x600 radial-gradient:'#1FC7D4-#0b1a1f' \
  -fill none -stroke '#ffffff' -strokewidth 18 \
  -draw 'polygon 300,90 482,195 482,405 300,510 118,405 118,195' \
  -font "$FONT" -pointsize 260 -fill '#ffffff' -stroke none -gravity center -annotate +0+10 'V' \
  -strip -interlace JPEG -quality 80 "jpeg:$tmp/logo.jpg"
cp "$tmp/logo.jpg" "$site/favicon.ico"
cp "$tmp/logo.jpg" "$site/logo.png"

# The exchange's logo as a 300×300 PNG.
"$IM" "$tmp/logo.jpg" -resize 300x300 -strip "png:$site/images/logo.png"

# The menu's animated logo: 420×420, the hexagon turning in twelve frames.
frames=()
for i in $(seq 0 11); do
  "$IM" -size 420x420 xc:'#0b1a1f' -fill none -stroke '#1FC7D4' -strokewidth 14 \
    -draw "translate 210,210 rotate $((i * 5)) polygon 0,-150 130,-75 130,75 0,150 -130,75 -130,-75" \
    -font "$FONT" -pointsize 170 -fill '#ffffff' -stroke none -gravity center -annotate +0+8 'V' \
    "$tmp/frame$i.png"
  frames+=("$tmp/frame$i.png")
done
"$IM" -delay 8 -loop 0 "${frames[@]}" -layers Optimize "gif:$site/images/logo.gif"

# A round badge with a short label: badge <file> <colour> <label>
badge() {
  "$IM" -size 128x128 xc:none -fill "$2" -draw 'circle 64,64 64,2' \
    -font "$FONT" -pointsize "$4" -fill '#ffffff' -gravity center -annotate +0+0 "$3" -strip "png:$1"
}

badge "$site/images/chains/1.png" '#627EEA' 'ETH' 34
badge "$site/images/chains/56.png" '#F0B90B' 'BSC' 34
badge "$site/images/chains/137.png" '#8247E5' 'POL' 34
badge "$site/images/chains/369.png" '#A314A8' 'PLS' 34
badge "$site/images/chains/42161.png" '#28A0F0' 'ARB' 34
badge "$site/images/chains/42161-1.png" '#213147' 'ARB' 34

# Token pictures: one per token the deployment names, under images/<chainId>/tokens/<checksum>.png
node "$here/token-pictures.js" | while IFS=$'\t' read -r chain addr symbol colour; do
  mkdir -p "$site/images/$chain/tokens"
  size=30; ((${#symbol} > 4)) && size=22
  badge "$site/images/$chain/tokens/$addr.png" "$colour" "$symbol" "$size"
done

# The web font: a freely licensed grotesque face (Liberation Sans, SIL OFL 1.1) as WOFF2.
cp "$GROTESK" "$tmp/Basel-Grotesk-Book.ttf"
woff2_compress "$tmp/Basel-Grotesk-Book.ttf" >/dev/null
cp "$tmp/Basel-Grotesk-Book.woff2" "$site/fonts/Basel-Grotesk-Book.woff2"
