#!/usr/bin/env bash
# Fails when one of the suite's programs imports an ANSI ("A") function of Windows: a function
# whose name ends in "A" and which has a "W" twin in the same system library. Text reaches the
# screen, the registry and the file system as UTF-16, through the W functions, in every program;
# an A function would pass it through the system's ANSI code page and garble every script that the
# code page cannot hold.
#   check_ansi_imports.sh OBJDUMP NM COMPILER ALLOWED_LIST PROGRAM...
# OBJDUMP reads each program's import table; the W twins are looked up with NM in the toolchain's
# import libraries (lib<dll>.a, where COMPILER finds them). ALLOWED_LIST names the A functions that may stay, one per
# line with the reason beside it ("Name  # why"); nothing else may.
set -euo pipefail

objdump=$1 nm=$2 compiler=$3 allowed_list=$4
shift 4

allowed=$(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$allowed_list" | grep -v '^$' || true)

declare -A twins_of  # dll -> the names its import library exports, one per line
twins() { # dll
  local dll=$1
  if [ -z "${twins_of[$dll]+set}" ]; then
    local lib
    lib=$("$compiler" -print-file-name="lib${dll%.dll}.a")
    if [ -f "$lib" ]; then
      twins_of[$dll]=$("$nm" -g --defined-only "$lib" 2>/dev/null |
        awk '$2 == "T" || $2 == "I" { n = $3; sub(/^__imp_/, "", n); sub(/^_/, "", n); sub(/@[0-9]+$/, "", n); print n }' |
        sort -u)
    else
      twins_of[$dll]=""
    fi
  fi
  printf '%s\n' "${twins_of[$dll]}"
}

status=0
for program in "$@"; do
  found=()
  dll=""
  while IFS= read -r line; do
    if [[ $line =~ DLL\ Name:\ (.*)$ ]]; then
      dll=$(printf '%s' "${BASH_REMATCH[1]}" | tr 'A-Z' 'a-z')
      continue
    fi
    # The import table's rows: address, hint and name ("  e8be0  190  CreateDirectoryA").
    [[ -n $dll && $line =~ ^[[:space:]]*([0-9a-fA-F]+[[:space:]]+)+([A-Za-z_][A-Za-z0-9_]*A)$ ]] || continue
    name=${BASH_REMATCH[2]}
    if twins "$dll" | grep -qxF "${name%A}W"; then
      grep -qxF "$name" <<<"$allowed" || found+=("$dll!$name")
    fi
  done < <("$objdump" -p "$program")
  if [ ${#found[@]} -gt 0 ]; then
    echo "${program##*/} imports ANSI functions: ${found[*]}" >&2
    status=1
  else
    echo "${program##*/}: no ANSI functions imported"
  fi
done
exit "$status"
