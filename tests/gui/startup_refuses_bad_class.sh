#!/bin/bash
# A program whose class names a slot past its virtual table: the class
# initialiser's refusal reaches the start-up as an unhandled exception, which
# the framework reports in one line naming the class, the member and the
# slot, and the process ends with status 1.
set -u
# The program, after the emulator that runs it when it is cross-built.
program=("$@")
expected="Unhandled InvalidArgumentException: BadSlotWindow.BadSlotWindow: member btnExtra_Pressed names slot 38, past the virtual table's 38 slots"
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
timeout 20 "${program[@]}" 2>"$errors"
status=$?
cat "$errors"
if [ "$status" -ne 1 ]; then
  echo "expected status 1, got $status"
  exit 1
fi
if [ "$(cat "$errors")" != "$expected" ]; then
  echo "expected only the line: $expected"
  exit 1
fi
echo "ended with status 1 after the one report"
