#!/usr/bin/env bash
# Checks the rendered pictures and icons in the folder given: each file's pixel size, its bits
# a pixel as stored (read from the file's own header), and that every icon holds 16, 32, 48 and
# 256 px images, all with alpha.
set -euo pipefail
dir=$1
fail=0

# Little-endian unsigned integer of $3 bytes at offset $2 of file $1.
le() { od -An -tu"$3" -j"$2" -N"$3" --endian=little "$1" | tr -d ' '; }

check() { # what expected actual
  if [ "$2" != "$3" ]; then
    echo "FAIL $1: expected '$2', got '$3'"
    fail=1
  fi
}

# name width height bits-a-pixel alpha(True/False)
while read -r name w h bpp alpha; do
  f="$dir/$name"
  if [ ! -f "$f" ]; then echo "FAIL $name: missing"; fail=1; continue; fi
  check "$name size" "$w $h $alpha" "$(identify -format '%w %h %A' "$f")"
  check "$name header" "BM 40 1 $bpp 0" \
    "$(head -c2 "$f") $(le "$f" 14 4) $(le "$f" 26 2) $(le "$f" 28 2) $(le "$f" 30 4)"
done <<'TABLE'
toolbar.bmp 264 44 32 True
small.bmp 48 16 32 True
about.bmp 400 300 24 False
TABLE

for name in cfg saver wpr; do
  f="$dir/$name.ico"
  if [ ! -f "$f" ]; then echo "FAIL $name.ico: missing"; fail=1; continue; fi
  check "$name.ico images" "16x16 True 32x32 True 48x48 True 256x256 True" \
    "$(identify -format '%wx%h %A ' "$f" | sed 's/ $//')"
  count=$(le "$f" 4 2)
  bits=""
  for ((i = 0; i < count; i++)); do bits+="$(le "$f" $((6 + 16 * i + 6)) 2) "; done
  check "$name.ico bits a pixel" "32 32 32 32" "${bits% }"
done

exit $fail
