#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs "$@" on the current X display once a window manager (openbox) frames
# windows there, and answers with the program's exit code.
#   mit_fenstermanager.sh <program> [arguments...]   (run under xvfb-run)
set -u
protokoll=$(mktemp)
openbox --sm-disable >"$protokoll" 2>&1 &
wm=$!
# Says why there is no window manager, with openbox's own words.
keiner() {
    echo "no window manager: $1" >&2
    cat "$protokoll" >&2
    kill $wm 2>/dev/null
    rm -f "$protokoll"
    exit 1
}
n=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    kill -0 $wm 2>/dev/null || keiner "openbox ended"
    n=$((n + 1))
    [ $n -ge 150 ] && keiner "none within 30 s"
    sleep 0.2
done
"$@"
status=$?
kill $wm 2>/dev/null
wait $wm 2>/dev/null
rm -f "$protokoll"
exit $status
