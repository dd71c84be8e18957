#!/usr/bin/env bash
# Makes the application icon from the project's logo: one .ico holding the
# logo at 256, 128, 64, 48, 32 and 16 pixels square, 32-bit colour (8 bits
# per channel with alpha). A logo that is not square is centred on a
# transparent square.
#
# Usage: make-icon.sh [logo.png] <out.ico>     (logo defaults to web/public/logo.png)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if (($# == 1)); then
  logo="$here/../../web/public/logo.png"; out="$1"
elif (($# == 2)); then
  logo="$1"; out="$2"
else
  echo "usage: $0 [logo.png] <out.ico>" >&2; exit 2
fi
[[ -f "$logo" ]] || { echo "make-icon: logo not found: $logo" >&2; exit 1; }

sizes=(256 128 64 48 32 16)
args=()
for s in "${sizes[@]}"; do
  args+=( '(' -clone 0 -resize "${s}x${s}" -gravity center -extent "${s}x${s}" ')' )
done
tmp="$out.tmp.ico"
convert "$logo" -alpha set -background none "${args[@]}" -delete 0 -depth 8 "$tmp"

# Check what Windows will see before replacing the old icon.
listing="$(icotool -l "$tmp")"
for s in "${sizes[@]}"; do
  grep -q -- "--width=$s --height=$s --bit-depth=32" <<< "$listing" \
    || { echo "make-icon: no 32-bit ${s}px image in the icon:" >&2; echo "$listing" >&2; rm -f "$tmp"; exit 1; }
done
mv "$tmp" "$out"
