#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program in a real window on a virtual X display, in a home of its
# own: waits until the window is maximized and the sheet shows, takes a
# screenshot, ends the program with SIGTERM as a desktop does at logout and
# notes how it ended.
#   ende_zu_ende.sh <program> <output directory>   (run under mit_fenstermanager.sh)
# Leaves in the output directory: bildschirm.png, zustand (the window's
# _NET_WM_STATE), status (the program's exit code), ausgabe.txt (its output).
set -u
programm=$1
aus=$2
titel='Jahrbogen 1.5  (Autor: Ostrelin)'
mkdir -p "$aus/home/.config"
unset QT_QPA_PLATFORM

# Polls "$@" every 0.2 s for at most 30 s.
warten() {
    n=0
    until "$@"; do
        n=$((n + 1))
        [ $n -ge 150 ] && return 1
        sleep 0.2
    done
}

HOME=$aus/home XDG_CONFIG_HOME=$aus/home/.config XDG_CACHE_HOME=$aus/home/.cache "$programm" >"$aus/ausgabe.txt" 2>&1 &
pid=$!

maximiert() {
    xprop -name "$titel" _NET_WM_STATE >"$aus/zustand" 2>/dev/null &&
        grep -q _NET_WM_STATE_MAXIMIZED_VERT "$aus/zustand" && grep -q _NET_WM_STATE_MAXIMIZED_HORZ "$aus/zustand"
}
# The screen is black until the window shows; the sheet is mostly white.
hell() {
    import -window root "$aus/bildschirm.png" 2>/dev/null &&
        [ "$(convert "$aus/bildschirm.png" -colorspace Gray -format '%[fx:mean>0.6]' info:)" = 1 ]
}
if ! warten maximiert || ! warten hell; then
    echo "the window did not show maximized" >&2
    kill -KILL $pid 2>/dev/null
    echo kein-fenster >"$aus/status"
    exit 1
fi
sleep 1
import -window root "$aus/bildschirm.png"

kill -TERM $pid
wait $pid
echo $? >"$aus/status"
exit 0
