#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Linux side's helper of the Windows tests under wine, which can start a
# Linux program but neither wait for it nor end it: a test asks for one in a
# request folder of its own below <folder> (tests/support/Linuxprogramm.h), the
# program and its arguments in "befehl", one a line; the helper starts it,
# says "laeuft", keeps its output in "ausgabe", writes its exit code to "ende",
# and ends it by its process id when the test writes "beenden", or at its own
# end (SIGTERM). Paths of the Windows side (C:, Z:) are handed on as the Linux
# paths they are. Three programs only: the tests' server, radicale, and the
# script of a test's authority.
#   diener.sh <folder> <native build folder>    (WINEPREFIX set)
set -u
D=$1
TESTSERVER=$2/tests/support/jahrbogen-testserver
CA_SKRIPT=$(cd "$(dirname "$0")/../support" && pwd)/test_ca.sh
: "${WINEPREFIX:?}"
declare -A PID

linux_pfad() {
  local p=$1
  case "$p" in
    [Zz]:[\\/]*) p=${p:2} ;;
    [Cc]:[\\/]*) p=$WINEPREFIX/drive_c${p:2} ;;
    *) printf '%s' "$p"; return ;;
  esac
  printf '%s' "${p//\\//}"
}

# The exit code into "ende", whole or not at all.
beendet() { echo "$2" >"$1/ende.neu" 2>/dev/null && mv "$1/ende.neu" "$1/ende" 2>/dev/null; }

ende() {
  local r
  for r in "${!PID[@]}"; do kill "${PID[$r]}" 2>/dev/null; done
  wait
  exit 0
}
trap ende TERM INT

while :; do
  for b in "$D"/*/befehl; do
    [ -f "$b" ] || continue
    r=${b%/befehl}
    mv "$b" "$r/befehl.genommen" || continue
    mapfile -t zeilen <"$r/befehl.genommen"
    argumente=()
    for a in "${zeilen[@]:1}"; do argumente+=("$(linux_pfad "$a")"); done
    case "${zeilen[0]:-}" in
      jahrbogen-testserver) befehl=("$TESTSERVER") ;;
      radicale) befehl=(radicale) ;;
      test_ca.sh) befehl=(sh "$CA_SKRIPT") ;;
      *) echo "diener.sh: no such program: ${zeilen[0]:-}" >"$r/ausgabe"; : >"$r/laeuft"; beendet "$r" 127; continue ;;
    esac
    "${befehl[@]}" "${argumente[@]}" </dev/null >"$r/ausgabe" 2>&1 &
    PID[$r]=$!
    : >"$r/laeuft"
  done
  for r in "${!PID[@]}"; do
    p=${PID[$r]}
    if [ -e "$r/beenden" ]; then
      kill -TERM "$p" 2>/dev/null
      for _ in $(seq 50); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
      kill -KILL "$p" 2>/dev/null
    fi
    kill -0 "$p" 2>/dev/null && continue
    wait "$p"
    beendet "$r" $?
    unset "PID[$r]"
  done
  sleep 0.02
done
