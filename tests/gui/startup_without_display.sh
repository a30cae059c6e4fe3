#!/bin/bash
# The program started where it cannot open a display: the exception escapes
# an early start-up step, which skips the window and the event loop; the
# framework reports it in one line and the process ends with a failure status.
set -u
# The program, after the emulator that runs it when it is cross-built.
program=("$@")
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "${program[@]}" 2>"$errors"
status=$?
cat "$errors"
if [ "$status" -eq 0 ] || [ "$status" -eq 124 ]; then
  echo "expected a failure status, got $status"
  exit 1
fi
unhandled=$(grep -c '^Unhandled ' "$errors")
if [ "$unhandled" -ne 1 ]; then
  echo "expected one report of the unhandled exception, got $unhandled"
  exit 1
fi
echo "ended with status $status after one report"
