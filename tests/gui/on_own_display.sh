#!/bin/bash
# Runs a command on an X server of its own, started here and ended with it,
# so a long test can run beside the window tests without its window ever
# covering theirs or taking their focus. Xvfb picks a free display number
# itself (-displayfd), which is safe when several start at once.
set -u
number_file=$(mktemp)
trap 'rm -f "$number_file"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null; wait' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$number_file" ] && break
  kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$number_file" ] || { echo "Xvfb gave no display number in 10 s" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$number_file")"
"$@"
status=$?
exit "$status"
