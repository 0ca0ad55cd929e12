#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program with a keychain of its own, as a desktop session has one:
# a private D-Bus session bus (dbus-run-session) with a GNOME keyring whose
# Secret Service the test's own password unlocks, in a home below a temporary
# folder. The keyring daemon is ended by its process id, the bus with the session.
#   mit_schluesselbund.sh <program> [arguments...]
set -eu
if [ -z "${JB_SCHLUESSELBUND_SITZUNG:-}" ]; then
  export JB_SCHLUESSELBUND_SITZUNG=1
  exec dbus-run-session -- "$0" "$@"
fi
ort=$(mktemp -d "${TMPDIR:-/tmp}/jahrbogen-schluesselbund.XXXXXX")
export HOME="$ort/home" XDG_DATA_HOME="$ort/home/.local/share" XDG_RUNTIME_DIR="$ort/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'test-schluesselbund' | gnome-keyring-daemon --foreground --unlock --components=secrets >"$ort/daemon.log" 2>&1 &
daemon=$!
# Ready once the daemon holds the Secret Service's name on the bus (asked of
# the bus itself: a call to the name would start another daemon by activation).
n=0
until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'; do
  n=$((n + 1))
  if [ $n -ge 100 ]; then
    echo "mit_schluesselbund.sh: no Secret Service on the bus" >&2
    cat "$ort/daemon.log" >&2
    kill "$daemon" 2>/dev/null || true
    exit 1
  fi
  sleep 0.1
done
status=0
"$@" || status=$?
kill "$daemon" 2>/dev/null || true
wait "$daemon" 2>/dev/null || true
rm -rf "$ort"
exit $status
