#!/usr/bin/env bash
# Holds the third-party notices to what the build ships:
#   check_notices.sh NOTICES COMMITTED INSTALLER MAP...
# - COMMITTED (the repository's THIRD-PARTY-NOTICES.txt) is NOTICES, the file that make_notices
#   wrote from this build's sources and packages: same components, versions and texts;
# - every library and object file that the linker took into a shipped program (its map, MAP:
#   the archives that gave members, the object files it loaded) belongs to a component that NOTICES
#   names ("Component: NAME"), or is the suite's own, from the build tree;
# - every plug-in in INSTALLER and in the account step Lumivane_user.exe inside it
#   ($PLUGINSDIR\NAME.dll) is among the NSIS plug-ins that NOTICES names ("Plug-ins: A, B").
# Each fault is named; the check fails on any.
set -uo pipefail

if [ $# -lt 4 ]; then
  echo "usage: check_notices.sh NOTICES COMMITTED INSTALLER MAP..." >&2
  exit 2
fi
notices=$1 committed=$2 installer=$3
shift 3
faults=0
fault() { echo "check_notices: $*" >&2; faults=$((faults + 1)); }

if ! diff -q "$notices" "$committed" >/dev/null 2>&1; then
  fault "$committed differs from what this build's sources and packages give ($notices):" \
    "$(diff "$committed" "$notices" 2>&1 | head -n 20)" \
    $'\n'"Run notices/make_notices THIRD-PARTY-NOTICES.txt at the top of the repository and commit it."
fi

# The component of a file that the linker took, from its path; empty for none known.
component_of() {
  case "$1" in
    # The dependencies that scripts/setup builds: a clone's .cache/deps, or the user's shared
    # ~/.cache/lumivane/deps that it links to.
    */.cache/deps/*/lib/libjpeg.a | */lumivane/deps/*/lib/libjpeg.a) echo "libjpeg-turbo" ;;
    */.cache/deps/*/lib/libexif.a | */lumivane/deps/*/lib/libexif.a) echo "libexif" ;;
    */.cache/deps/*/lib/libexpat.a | */lumivane/deps/*/lib/libexpat.a) echo "expat" ;;
    /usr/*-w64-mingw32/lib/libwinpthread.a | /usr/*-w64-mingw32/lib/libpthread.a) echo "winpthreads" ;;
    # The C runtime, its start-up code and the import libraries of Windows' own DLLs.
    /usr/*-w64-mingw32/lib/*.a | /usr/*-w64-mingw32/lib/*.o) echo "mingw-w64 runtime" ;;
    /usr/lib/gcc/*-w64-mingw32/*/libstdc++.a | /usr/lib/gcc/*-w64-mingw32/*/libsupc++.a) echo "libstdc++" ;;
    /usr/lib/gcc/*-w64-mingw32/*/libgcc.a | /usr/lib/gcc/*-w64-mingw32/*/libgcc_eh.a | \
      /usr/lib/gcc/*-w64-mingw32/*/crt*.o) echo "libgcc" ;;
  esac
}

# What a map shows the linker took: the archives that gave members, and the object files loaded
# whole, one path a line, made absolute and normal. Relative paths lie in the build tree.
taken_by() { # map
  awk '
    /^Archive member included to satisfy reference by file/ { members = 1; next }
    /^(Discarded input sections|Memory Configuration|Allocating common symbols)/ { members = 0 }
    members && /^[^ \t]/ { line = $0; sub(/\(.*$/, "", line); print line }
    /^LOAD / && $2 !~ /\.a$/ && $0 != "LOAD dll stuff" { print $2 }
  ' "$1" | sort -u | while IFS= read -r path; do
    case "$path" in
      /*) realpath -m "$path" ;;
      *) echo "OWN:$path" ;;
    esac
  done | sort -u
}

named() { grep -qxF "Component: $1" "$notices"; }

for map in "$@"; do
  program=$(basename "$map" .map)
  build=$(cd "$(dirname "$map")/.." && pwd)  # the maps lie in the build tree's maps/
  [ -s "$map" ] || { fault "$map: no linker map of $program"; continue; }
  taken=$(taken_by "$map")
  grep -q 'libmsvcrt\|libucrt' <<<"$taken" || fault "$map: shows no C runtime; is it a map of the linker?"
  while IFS= read -r path; do
    [ -n "$path" ] || continue
    case "$path" in OWN:* | "$build"/*) continue ;; esac
    component=$(component_of "$path")
    if [ -z "$component" ]; then
      fault "$program links $path, which belongs to no component known here: name it in the notices" \
        "(notices/make_notices) and its component in component_of (notices/check_notices.sh)"
    elif ! named "$component"; then
      fault "$program links $path of $component, which the notices do not name"
    fi
  done <<<"$taken"
done

# The NSIS plug-ins that the notices name, and those that the installer and the account step
# inside it hold.
plugins_named=$(sed -n 's/^Plug-ins: //p' "$notices" | tr ',' '\n' | sed 's/^ *//; s/ *$//' | grep -v '^$')
plugins_of() { # NSIS-made program, its name
  local listing plugin
  if ! listing=$(7zz l -slt "$1" 2>&1); then
    fault "7-Zip cannot read $2"
    return
  fi
  grep -q '^Type = Nsis' <<<"$listing" || fault "$2 is not a program made by NSIS"
  while IFS= read -r plugin; do
    [ -n "$plugin" ] || continue
    grep -qxF "$plugin" <<<"$plugins_named" || fault "$2 holds the NSIS plug-in $plugin, which the notices do not name"
  done < <(sed -n 's/^Path = \$PLUGINSDIR[\\/]\(.*\)\.dll$/\1/p' <<<"$listing")
}
plugins_of "$installer" "$(basename "$installer")"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
if 7zz e -y -o"$unpacked" "$installer" Lumivane_user.exe >/dev/null 2>&1 && [ -f "$unpacked/Lumivane_user.exe" ]; then
  plugins_of "$unpacked/Lumivane_user.exe" "its Lumivane_user.exe"
else
  fault "$(basename "$installer") holds no Lumivane_user.exe"
fi

if [ "$faults" -gt 0 ]; then
  exit 1
fi
echo "check_notices: the notices are this build's, and name every component of $(for m in "$@"; do basename "$m" .map; done | paste -sd, -) and every plug-in of $(basename "$installer")"
