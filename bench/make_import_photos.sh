#!/usr/bin/env bash
# A folder of photographs for the import benchmark, cut from Debian's mate-backgrounds photos:
# 200 at the sizes and JPEG qualities (90 to 97) of phones and cameras (1920 x 1080 to
# 4032 x 3024, upright and turned), six of 6000 x 4000 and two panoramas of 9000 x 3000, each
# from a different part of its source. exiftool gives them what cameras and photo programs
# write, in three kinds: (a) a title, credits, the date, an orientation and a thumbnail in EXIF,
# and XMP beside it; (b) the date, orientation and thumbnail in EXIF and the title and credits in
# XMP alone; (c) only the date, orientation and thumbnail, as phones write them.
#   make_import_photos.sh OUTDIR
set -euo pipefail
out=$1
photos=/usr/share/backgrounds/mate
rm -rf "$out"
mkdir -p "$out"
out=$(realpath "$out")
sources=("$photos"/nature/*.jpg "$photos"/desktop/*.jpg "$photos"/abstract/Elephants.jpg)
sizes=(4032x3024 1920x1080 3024x4032 3264x2448 2592x1944 4000x3000 2048x1536)
gravities=(center northwest southeast northeast southwest)
kinds=(a b c)
i=0
make() {  # source size gravity quality name
  convert "$1" -resize "$2^" -gravity "$3" -extent "$2" -quality "$4" "$out/$5"
}
for gravity in "${gravities[@]}"; do
  for source in "${sources[@]}"; do
    for size in "${sizes[@]}"; do
      [ "$i" -lt 200 ] || break 3
      make "$source" "$size" "$gravity" $(( 90 + i % 8 )) \
        "$(printf 'photo_%03d_%s_%s.jpg' "$i" "${kinds[$(( i % 3 ))]}" "$(basename "$source" .jpg)")" &
      i=$((i + 1))
      (( i % 2 == 0 )) && wait
    done
  done
done
wait
for n in 1 2 3 4 5 6; do
  source=${sources[$(( n * 2 ))]}
  make "$source" 6000x4000 center 92 "$(printf 'large_%d_%s_%s.jpg' "$n" "${kinds[$(( n % 3 ))]}" "$(basename "$source" .jpg)")"
done
make "${sources[0]}" 9000x3000 center 90 "panorama_1_a_$(basename "${sources[0]}")"
make "${sources[5]}" 9000x3000 north 90 "panorama_2_c_$(basename "${sources[5]}")"

thumbnail="$out/thumbnail.bin"
convert "$photos/nature/Dune.jpg" -resize 160x120 -quality 75 "jpg:$thumbnail"
camera=('-DateTimeOriginal<FileModifyDate' "-ThumbnailImage<=$thumbnail")
exiftool -q -q -overwrite_original "${camera[@]}" -Orientation#=1 '-XPTitle<Photo $FileName' \
  '-ImageDescription<$FileName' -Artist='Ann Berg' -Copyright='(c) 2024 Ann Berg' \
  -XMP-dc:Title='A title in XMP' -XMP-dc:Creator='Ann Berg' -XMP-dc:Rights='CC BY 4.0' "$out"/*_a_*.jpg
exiftool -q -q -overwrite_original "${camera[@]}" -Orientation#=6 '-XMP-dc:Title<Photo $FileName' \
  -XMP-dc:Title-de='Ein Titel' -XMP-dc:Creator='Bo Lind' -XMP-dc:Creator='Ann Berg' \
  -XMP-dc:Rights='CC BY-SA 4.0' "$out"/*_b_*.jpg
exiftool -q -q -overwrite_original "${camera[@]}" -Orientation#=1 "$out"/*_c_*.jpg
rm "$thumbnail"
touch "$out/stamp"
