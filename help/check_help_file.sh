#!/usr/bin/env bash
# Checks the compiled help file against its sources:
#   check_help_file.sh CHM HELP_DIR
# - the .chm exists and starts with the ITSF signature of compiled HTML Help;
# - every page named in the table of contents (Lumivane.hhc) and the index (Lumivane.hhk)
#   exists in HELP_DIR, every anchor they point at exists in its page, and every such page is
#   inside the .chm.
# Prints each fault found and exits 1 when there is any.
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: check_help_file.sh CHM HELP_DIR" >&2
  exit 2
fi
chm=$1
dir=$2
faults=0
fault() { echo "help file: $*"; faults=$((faults + 1)); }

if [ ! -s "$chm" ]; then
  fault "$chm is missing or empty"
elif [ "$(head -c 4 "$chm")" != "ITSF" ]; then
  fault "$chm does not start with the ITSF signature"
fi

# The names stored in the .chm, one a line, each with its leading slash.
chm_pages=""
if [ "$faults" -eq 0 ]; then
  if listing=$(chmls list "$chm" 2>/dev/null); then
    chm_pages=$'\n'$(awk 'NF >= 4 { print $4 }' <<<"$listing")$'\n'
  else
    fault "chmls cannot list $chm"
  fi
fi

for sitemap in Lumivane.hhc Lumivane.hhk; do
  if [ ! -f "$dir/$sitemap" ]; then
    fault "$sitemap is missing from $dir"
    continue
  fi
  locals=$(grep -oiE '<param[[:space:]]+name="Local"[[:space:]]+value="[^"]*"' "$dir/$sitemap" |
    sed -E 's/.*value="([^"]*)"/\1/' | sort -u)
  if [ -z "$locals" ]; then
    fault "$sitemap names no page"
    continue
  fi
  while IFS= read -r target; do
    page=${target%%#*}
    anchor=""
    [ "$page" != "$target" ] && anchor=${target#*#}
    if [ -z "$page" ] || [ ! -f "$dir/$page" ]; then
      fault "$sitemap names $target, but $page is not in $dir"
      continue
    fi
    if [ -n "$anchor" ] && ! grep -qiE "name=\"$anchor\"" "$dir/$page"; then
      fault "$sitemap names $target, but $page has no anchor $anchor"
    fi
    if [ -n "$chm_pages" ] && [[ "$chm_pages" != *$'\n'"/$page"$'\n'* ]]; then
      fault "$sitemap names $page, but it is not inside $chm"
    fi
  done <<<"$locals"
done

if [ "$faults" -gt 0 ]; then
  echo "help file: $faults fault(s)"
  exit 1
fi
echo "help file: $chm and its contents and index are consistent"
