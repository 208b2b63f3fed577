#!/usr/bin/env bash
# Checks the compiled help file against its sources and against the configuration program:
#   check_help_file.sh CHM HELP_DIR CFG_DIR
# - the .chm exists and starts with the ITSF signature of compiled HTML Help;
# - every page named in the table of contents (Lumivane.hhc) and the index (Lumivane.hhk)
#   exists in HELP_DIR, every anchor they point at exists in its page, and every such page is
#   inside the .chm;
# - every menu command of the configuration program, as the code in CFG_DIR builds its menus
#   (menu_commands.pl), has an index entry of its name ("Delete Image Set"; "About" for
#   "About..."), and that entry leads to a page that names the command.
# Prints each fault found and exits 1 when there is any.
set -uo pipefail

if [ $# -ne 3 ]; then
  echo "usage: check_help_file.sh CHM HELP_DIR CFG_DIR" >&2
  exit 2
fi
chm=$1
dir=$2
cfg=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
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

# The pages that the index entry of this keyword leads to (any case), one a line.
index_targets() {
  KEYWORD=$1 perl -0777 -ne '
    while (/<OBJECT\s+type="text\/sitemap">(.*?)<\/OBJECT>/gis) {
      my $entry = $1;
      next unless $entry =~ /<param\s+name="Name"\s+value="([^"]*)"/i && lc($1) eq lc($ENV{KEYWORD});
      print "$1\n" while $entry =~ /<param\s+name="Local"\s+value="([^"]*)"/gi;
    }' "$dir/Lumivane.hhk"
}
# A page's text as it reads: no tags, the entities of the help's pages decoded, one space a gap.
page_text() {
  perl -0777 -pe 's/<[^>]*>/ /g; s/&gt;/>/g; s/&lt;/</g; s/&quot;/"/g; s/&nbsp;/ /g; s/&amp;/&/g; s/\s+/ /g' "$1"
}

if [ ! -d "$cfg" ]; then
  fault "the configuration program's folder $cfg is missing"
elif [ -f "$dir/Lumivane.hhk" ]; then
  commands=$(perl "$here/menu_commands.pl" "$cfg")
  [ $? -eq 0 ] || fault "no menu command of the configuration program found in $cfg"
  while IFS= read -r command; do
    [ -z "$command" ] && continue
    if [[ "$command" == "unreadable "* ]]; then
      fault "cannot read the menu command at ${command#unreadable }"
      continue
    fi
    name=${command##* > }
    name=${name%...}
    targets=$(index_targets "$name")
    if [ -z "$targets" ]; then
      fault "the menu command \"$command\" has no index entry \"$name\""
      continue
    fi
    named=0
    while IFS= read -r target; do
      page=${target%%#*}
      [ -f "$dir/$page" ] || continue
      text=$(page_text "$dir/$page")
      grep -qiF -- "$name" <<<"$text" && named=1
    done <<<"$targets"
    [ "$named" -eq 1 ] || fault "the menu command \"$command\": its index entry leads to no page that names it"
  done <<<"$commands"
fi

if [ "$faults" -gt 0 ]; then
  echo "help file: $faults fault(s)"
  exit 1
fi
echo "help file: $chm, its contents and its index are consistent, and every menu command has its entry"
