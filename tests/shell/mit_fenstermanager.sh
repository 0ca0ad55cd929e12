#!/bin/sh
# Runs "$@" on the current X display once a window manager (openbox) frames
# windows there, and answers with the program's exit code.
#   mit_fenstermanager.sh <program> [arguments...]   (run under xvfb-run)
set -u
openbox >/dev/null 2>&1 &
wm=$!
n=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    n=$((n + 1))
    if [ $n -ge 150 ]; then echo "no window manager" >&2; kill $wm; exit 1; fi
    sleep 0.2
done
"$@"
status=$?
kill $wm 2>/dev/null
exit $status
