#!/bin/bash
# The program loads its spell checker only when a text area first checks
# spelling: the executable itself must not depend on gspell or on the
# enchant library under it, or every start-up would load both.
set -u
program=$1
needed=$(readelf --dynamic --wide "$program" | grep '(NEEDED)') || {
  echo "readelf found no dependencies in $program"
  exit 1
}
echo "$needed"
if grep -Eq 'libgspell|libenchant' <<<"$needed"; then
  echo "the program links the spell checker"
  exit 1
fi
grep -q 'libgtk-3' <<<"$needed" || {
  echo "expected libgtk-3 among the dependencies"
  exit 1
}
