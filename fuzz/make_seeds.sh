#!/usr/bin/env bash
# Seed corpora for the harnesses, made afresh: small JPEGs of every kind the decoder meets
# (progressive, restart markers, CMYK, grey, 4:4:4, 4:2:0, arithmetic coding) and cut-down real
# photographs (Debian's mate-backgrounds); a few texts for the text harness; for the metadata
# reader, the small photos of its tests (metadata by exiftool, hostile ones among them).
#   make_seeds.sh OUTDIR
set -euo pipefail
out=$1
photos=/usr/share/backgrounds/mate
jpeg="$out/jpeg"
rm -rf "$out"
mkdir -p "$jpeg" "$out/texts" "$out/bmp_layout"
bash "$(dirname "${BASH_SOURCE[0]}")/../tests/fixtures/make_photo_fixtures.sh" "$out/photos" small
rm -f "$out/photos/stamp"
cd "$jpeg"

convert -size 48x32 gradient:red-blue -quality 85 base.jpg
convert base.jpg -sampling-factor 2x2 -quality 80 s420.jpg
convert base.jpg -sampling-factor 1x1 -quality 90 s444.jpg
convert base.jpg -colorspace Gray -type Grayscale grey.jpg
convert base.jpg -colorspace CMYK cmyk.jpg
jpegtran -progressive -outfile p420.jpg s420.jpg
jpegtran -progressive -outfile p444.jpg s444.jpg
jpegtran -progressive -outfile pgrey.jpg grey.jpg
jpegtran -progressive -outfile pcmyk.jpg cmyk.jpg
jpegtran -progressive -restart 1 -outfile prestart.jpg s420.jpg
jpegtran -restart 2 -outfile restart.jpg s444.jpg
jpegtran -arithmetic -outfile arith.jpg s420.jpg
jpegtran -arithmetic -progressive -outfile parith.jpg s444.jpg
printf '0,1,2: 0-0, 0, 1;\n0: 1-63, 0, 1;\n1: 1-63, 0, 1;\n2: 1-63, 0, 1;\n0,1,2: 0-0, 1, 0;\n0: 1-63, 1, 0;\n1: 1-63, 1, 0;\n2: 1-63, 1, 0;\n' > refine.scans
jpegtran -scans refine.scans -outfile prefine.jpg s444.jpg
rm refine.scans
n=0
for photo in "$photos"/nature/Dune.jpg "$photos"/nature/FreshFlower.jpg "$photos"/abstract/Elephants.jpg; do
  [ -f "$photo" ] || continue
  n=$((n + 1))
  convert "$photo" -resize 64x40 -quality 75 "photo$n.jpg"
  jpegtran -progressive -outfile "photo${n}p.jpg" "photo$n.jpg"
done
# Tagged with an EXIF orientation: turned as they are decoded.
exiftool -q -n -Orientation=6 -o turned6.jpg s420.jpg
exiftool -q -n -Orientation=2 -o turned2.jpg grey.jpg

cd "$out/texts"
# The first byte picks the check: 0 entries, 1 composed entries, 2 numbers, 3-4 dates.
printf '\x00Dunes*A. Berg=c\\dunes1' > entry
printf '\x00*=c1' > entry_star
printf '\x01\x05Title\x03Cre\x04file\x01' > composed
printf '\x022147483647' > number_max
printf '\x02-2147483648' > number_min
printf '\x0212a' > number_bad
printf '\x03\x01\x02\x02\x00\x01\x00\x00\x00\x00\x07\xea\x0c\x0f\x00' > date
printf '\x04\x00\x03\x01\x03\x02\x01\x03\x04\x05\x01\x10\x20\x05\x0c\x01 18:00' > date_names

cd "$out/bmp_layout"
printf '\x21\x00\x00\x00\x11\x00\x00\x00\x00\x01\x02\x03' > colour
printf '\x03\x00\x00\x00\x02\x00\x00\x00\x01' > grey
printf '\xff\xff\xff\x7f\xff\xff\xff\x7f\x00' > huge
printf '\x00\x00\x00\x80\x05\x00\x00\x00\x00' > negative
