#!/usr/bin/env bash
# Shows that check_notices.sh catches what it is for:
#   check_notices_test.sh NOTICES INSTALLER MAP...
# it fails, naming the fault, when a component that a program links is taken out of the notices
# (its whole part, or its name alone), when a program links a library of no known component, when
# the installer holds a plug-in that the notices leave out, and when the repository's copy is not
# the one that the build's sources and packages give; the untouched files pass.
set -uo pipefail

if [ $# -lt 3 ]; then
  echo "usage: check_notices_test.sh NOTICES INSTALLER MAP..." >&2
  exit 2
fi
notices=$1 installer=$2
shift 2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
check="$here/check_notices.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A fresh copy of the notices (as written and as committed) and of the maps for each case.
fresh() {
  rm -rf "$work/build"
  mkdir -p "$work/build/maps"
  cp "$notices" "$work/notices.txt"
  cp "$notices" "$work/committed.txt"
  cp "$@" "$work/build/maps/"
}
run_check() { bash "$check" "$work/notices.txt" "$work/committed.txt" "$installer" "$work"/build/maps/*.map 2>&1; }

# case NAME EXPECTED-TEXT SETUP-COMMAND: after the setup, the check must fail and say the text.
expect_fault() {
  local name=$1 expected=$2 setup=$3 output
  fresh "${maps[@]}"
  (cd "$work" && eval "$setup")
  if output=$(run_check); then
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
maps=("$@")

# The part of a component, from its heading's rule to the next part's rule, taken out of both
# copies.
drop_part() { # heading, e.g. "2. libexif"
  local file
  for file in notices.txt committed.txt; do
    awk -v heading="$1" '
      { lines[NR] = $0 }
      END {
        for (i = 1; i <= NR; i++) {
          if (lines[i] == heading && lines[i - 1] ~ /^=+$/) { skip = 1; start = i - 1 }
          else if (skip && lines[i] ~ /^=+$/ && lines[i + 1] ~ /^[0-9A-Z]+\. / && lines[i + 1] != heading) { skip = 0 }
          if (!(skip || i == start && start)) print lines[i]
        }
      }' "$file" >"$file.new" && mv "$file.new" "$file"
  done
}
unname() { sed -i "/^Component: $1\$/d" notices.txt committed.txt; }

expect_fault "libexif's part taken out" "of libexif, which the notices do not name" 'drop_part "2. libexif"'
expect_fault "libjpeg-turbo's part taken out" "of libjpeg-turbo, which the notices do not name" \
  'drop_part "1. libjpeg-turbo"'
expect_fault "winpthreads unnamed" "of winpthreads, which the notices do not name" 'unname winpthreads'
expect_fault "libstdc++ unnamed" "of libstdc++, which the notices do not name" 'unname "libstdc++"'
expect_fault "a library of no known component" "/usr/lib/libelsewhere.a, which belongs to no component" \
  'sed -i "/^Archive member included/a /usr/lib/libelsewhere.a(one.o)\n                              x.o (y)" build/maps/Lumivane_wpr.map'
expect_fault "an installer's plug-in unnamed" "plug-in nsDialogs, which the notices do not name" \
  'sed -i "s/^Plug-ins: .*/Plug-ins: System/" notices.txt committed.txt'
expect_fault "the repository's copy of another version" "differs from what this build" \
  'sed -i "0,/^Version: /s/^Version: .*/Version: 0.0.1/" committed.txt'

# The untouched copies pass.
fresh "${maps[@]}"
if output=$(run_check); then
  echo "ok   untouched notices pass"
else
  echo "FAIL untouched notices: the check failed:"
  echo "$output"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
