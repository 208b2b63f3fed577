#!/usr/bin/env bash
# Shows that the help checks catch what they are for:
#   check_help_file_test.sh CHM HELP_DIR CMAKE CHMCMD CFG_DIR
# - check_help_file.sh fails, naming the fault, on a missing or foreign .chm, a contents entry
#   without its page, an index entry without its anchor, a page that the .chm lacks, a menu
#   command of the configuration program without an index entry or whose entry leads to a page
#   that does not name it, and a menu command it cannot read;
# - compile_help.cmake fails on a page with a broken link and leaves no .chm behind.
set -uo pipefail

if [ $# -ne 5 ]; then
  echo "usage: check_help_file_test.sh CHM HELP_DIR CMAKE CHMCMD CFG_DIR" >&2
  exit 2
fi
chm=$1
dir=$2
cmake=$3
chmcmd=$4
cfg_dir=$5
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
check="$here/check_help_file.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A fresh copy of the sources, the configuration program's code and the .chm for each case.
fresh() {
  rm -rf "$work/help" "$work/cfg" "$work/out"
  mkdir -p "$work/out"
  cp -r "$dir" "$work/help"
  cp -r "$cfg_dir" "$work/cfg"
  cp "$chm" "$work/out/Lumivane.chm"
}

# case NAME EXPECTED-TEXT SETUP-COMMAND: after the setup, the check must fail and say the text.
expect_fault() {
  local name=$1 expected=$2 setup=$3 output
  fresh
  (cd "$work" && eval "$setup")
  if output=$(bash "$check" "$work/out/Lumivane.chm" "$work/help" "$work/cfg" 2>&1); then
    echo "FAIL $name: the check passed"
    failures=$((failures + 1))
  elif ! grep -qF -- "$expected" <<<"$output"; then
    echo "FAIL $name: expected \"$expected\" in:"
    echo "$output"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

expect_fault "missing chm" "is missing or empty" 'rm out/Lumivane.chm'
expect_fault "empty chm" "is missing or empty" ': > out/Lumivane.chm'
expect_fault "not a chm" "ITSF signature" 'printf "MZ\220\0 not compiled help" > out/Lumivane.chm'
expect_fault "contents names a missing page" "no_such_page.htm is not in" \
  'sed -i "s/value=\"about.htm\"/value=\"no_such_page.htm\"/" help/Lumivane.hhc'
expect_fault "contents page deleted" "about.htm is not in" 'rm help/about.htm'
expect_fault "index names a missing anchor" "has no anchor no_such_anchor" \
  'sed -i "0,/value=\"about.htm#aboutbox\"/s//value=\"about.htm#no_such_anchor\"/" help/Lumivane.hhk'
expect_fault "page not compiled in" "extra.htm, but it is not inside" \
  'cp help/about.htm help/extra.htm && sed -i "0,/value=\"about.htm\"/s//value=\"extra.htm\"/" help/Lumivane.hhc'
expect_fault "contents names no page" "names no page" \
  'sed -i "/name=\"Local\"/d" help/Lumivane.hhc'

# The menu commands come from the code that builds the menus: a new command, in a submenu or a
# pop-up menu, needs its index entry; one that loses its entry, or whose entry leads elsewhere,
# fails; so does a menu built in a way the check cannot read.
expect_fault "new menu command without an entry" \
  'menu command "File > Frobnicate Image Set..." has no index entry "Frobnicate Image Set"' \
  'sed -i "s|^\( *\)FileExit = |\1file.AddItem(\"Frob\\&nicate Image Set...\", [] {});\n&|" cfg/main_layout.cpp'
expect_fault "new pop-up command without an entry" 'menu command "Copy Picture" has no index entry' \
  'sed -i "s|^\( *\)Setaswallpaper2 = |\1PopupMenu.AddItem(\"\\&Copy Picture\", [] {});\n&|" cfg/main_layout.cpp'
expect_fault "menu command loses its entry" 'menu command "File > Refresh Image Set" has no index entry' \
  'sed -i "s/value=\"Refresh Image Set\"/value=\"Reread\"/" help/Lumivane.hhk'
expect_fault "entry leads to a page without the command" \
  'menu command "File > Delete Image Set": its index entry leads to no page that names it' \
  'sed -i "s/value=\"own_photos.htm#delete\"/value=\"about.htm\"/" help/Lumivane.hhk'
expect_fault "menu caption the check cannot read" "cannot read the menu command at" \
  'sed -i "s|AddItem(\"E&xit\"|AddItem(ExitCaption()|" cfg/main_layout.cpp'
expect_fault "submenu the check cannot read" "cannot read the menu command at" \
  'sed -i "s|TMenu& options = Menu.AddSubmenu|auto\& options = Menu.AddSubmenu|" cfg/main_layout.cpp'
expect_fault "no menu found" "no menu command of the configuration program" 'rm cfg/main_layout.cpp'

# The untouched copy passes.
fresh
if bash "$check" "$work/out/Lumivane.chm" "$work/help" "$work/cfg" >/dev/null; then
  echo "ok   untouched sources pass"
else
  echo "FAIL untouched sources: the check failed"
  failures=$((failures + 1))
fi

# A broken link in a page fails the compile and leaves no help file.
fresh
sed -i 's|<a href="troubleshooting.htm">|<a href="no_such_topic.htm">|' "$work/help/about.htm"
if output=$("$cmake" -DCHMCMD="$chmcmd" -DPROJECT_FILE="$work/help/Lumivane.hhp" \
      -DWORK_DIR="$work/chm" -DOUTPUT="$work/out/Lumivane.chm" -P "$dir/compile_help.cmake" 2>&1); then
  echo "FAIL broken link: the compile passed"
  failures=$((failures + 1))
elif [ -e "$work/out/Lumivane.chm" ]; then
  echo "FAIL broken link: an old help file was left behind"
  failures=$((failures + 1))
elif ! grep -qF "no_such_topic.htm" <<<"$output"; then
  echo "FAIL broken link: the report does not name the link:"
  echo "$output"
  failures=$((failures + 1))
else
  echo "ok   broken link fails the compile"
fi

[ "$failures" -eq 0 ]
