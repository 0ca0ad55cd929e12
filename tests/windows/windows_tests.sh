#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows tests under wine, in a prefix of their own, on the display of
# tests/shell/mit_fenstermanager.sh under xvfb-run (without a window manager
# wine's menus do not react):
#   1. the cross-built test programs through CTest (wine_lauf.sh as emulator),
#      those of calendar addresses and accounts against the tests' own server
#      and radicale, Linux programs on the loopback address (diener.sh),
#   2. the installer, silently; the installed export writes a year sheet, the
#      days as CSV (byte for byte the native build's) and as iCalendar, and a
#      file with a non-ASCII name, and fetches a calendar address from a native
#      HTTPS server through Schannel, only once SSL_CERT_FILE names its authority,
#   3. the installed program opens maximized with its title, and ends through the
#      end of the session, Datei > Exit, Ctrl+Q and Alt+F4 with its settings saved;
#      the user's guide lies beside it; another year by Ctrl+PgDown and Alt+Left,
#      today's frame on this year's sheet only; with a calendar address it ends
#      while the download hangs and starts again on the kept copy offline,
#   4. the uninstaller removes the program and keeps the settings.
# Usage: xvfb-run -a -s "-screen 0 1600x1000x24 -noreset" tests/shell/mit_fenstermanager.sh \
#          windows_tests.sh <cross build folder> <setup.exe> <native build folder>
# Ends only what it started; the screenshot stays in <cross build folder>/..
set -euo pipefail
BUILD=$1
SETUP=$2
NATIVE=$3
OUT=$(dirname "$BUILD")
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver64

T=$(mktemp -d /tmp/jahrbogen-wine.XXXXXX)
export WINEPREFIX=$T/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
PIDS=()
aufraeumen() {
  # The wineserver of this prefix, with every Windows process in it.
  [ -d "$WINEPREFIX" ] && "$WINESERVER" -k 2>/dev/null || true
  local i
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do kill "${PIDS[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$T"
}
trap aufraeumen EXIT

schritt() { printf 'jb: windows: %s\n' "$*"; }
fehler() { echo "jb: windows: FAILED: $*" >&2; exit 1; }
sekunden() { date +%s.%N; }
dauer() { awk -v a="$1" -v b="$(sekunden)" 'BEGIN { printf "%.1f s", b - a }'; }

start=$(sekunden)
# One server for the prefix's life, the many short test programs included.
mkdir -p "$WINEPREFIX"
"$WINESERVER" -p
"$WINE" wineboot --init >/dev/null 2>&1
# A plain prefix: it has neither Arial nor Courier New, and the program brings
# the Liberation faces that stand in for them.
schritt "prefix made in $(dauer "$start")"

# 1. The test programs. Their servers (the tests' own, radicale) are Linux
# programs on the loopback address, which a Linux helper starts and ends for
# them (diener.sh).
start=$(sekunden)
mkdir -p "$T/diener"
"$(dirname "$0")/diener.sh" "$T/diener" "$NATIVE" &
DIENER=$!
PIDS+=("$DIENER")
export JAHRBOGEN_DIENER="Z:$T/diener"
# A program that wine fails to start (seen once, on a loaded machine, without a
# line of output) gets a second start; a failing test fails both.
ctest --test-dir "$BUILD" --output-on-failure -j 8 --repeat until-pass:2 > "$T/ctest.log" 2>&1 || {
  cat "$T/ctest.log"; fehler "test programs under wine"; }
schritt "$(grep -E 'tests passed' "$T/ctest.log") under wine in $(dauer "$start")"
kill "$DIENER"
wait "$DIENER" 2>/dev/null || true
unset JAHRBOGEN_DIENER

# 2. The installer and the export.
start=$(sekunden)
"$WINE" "$SETUP" /S
INST="$WINEPREFIX/drive_c/Program Files/Jahrbogen"
LINK="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Jahrbogen.lnk"
[ -f "$INST/jahrbogen.exe" ] && [ -f "$INST/jahrbogen-export.exe" ] || fehler "the installer installed no programs"
[ -f "$LINK" ] || fehler "no Start-menu entry"
# The uninstall entry names the size: the installed files' KiB, within a tenth.
GROESSE=$("$WINE" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Jahrbogen' /v EstimatedSize \
          2>/dev/null | awk '/EstimatedSize/ { print $3 }' | tr -d '\r')
GROESSE=$((${GROESSE:-0}))
KIB=$(du -sk --apparent-size "$INST" | cut -f1)
[ -n "$GROESSE" ] && [ "$GROESSE" -gt $((KIB * 9 / 10)) ] && [ "$GROESSE" -lt $((KIB * 11 / 10)) ] \
  || fehler "the uninstall entry's EstimatedSize ($GROESSE) is not the installed size ($KIB KiB)"
grep -q '<h2>Das Fenster</h2>' "$INST/Benutzerhandbuch.html" || fehler "no user's guide beside the program"
# The faces the program draws with where the system lacks them, with their
# licences, in the installed folder and in the zip.
SCHRIFTEN="LiberationSans-Regular.ttf LiberationSans-Bold.ttf LiberationMono-Regular.ttf LiberationMono-Bold.ttf
           DejaVuSans.ttf DejaVuSans-Bold.ttf LIZENZ-Liberation.txt LIZENZ-DejaVu.txt"
python3 -m zipfile -l "$(ls "$(dirname "$SETUP")"/Jahrbogen-*-win64.zip)" > "$T/zip.txt"
for datei in $SCHRIFTEN; do
  [ -s "$INST/fonts/$datei" ] || fehler "no fonts\\$datei installed"
  grep -q "/fonts/$datei " "$T/zip.txt" || fehler "no fonts/$datei in the zip"
done
grep -q 'Bitstream Vera' "$INST/fonts/LIZENZ-DejaVu.txt" || fehler "the DejaVu licence names no Bitstream Vera licence"
schritt "installed silently in $(dauer "$start")"

EXPORT='C:\Program Files\Jahrbogen\jahrbogen-export.exe'
AUS=$WINEPREFIX/drive_c/ausgabe
mkdir -p "$AUS"
"$WINE" "$EXPORT" jahresblatt --jahr 2026 --region Bayern -o 'C:\ausgabe\jahresblatt.pdf'
[ "$(pdfinfo "$AUS/jahresblatt.pdf" | awk '/^Pages:/ { print $2 }')" = 1 ] || fehler "the year sheet is not one page"
pdfinfo "$AUS/jahresblatt.pdf" | awk '/^Page size:/ { exit !($3 > $5) }' || fehler "the year sheet is not landscape"
pdftotext "$AUS/jahresblatt.pdf" "$T/jahresblatt.txt"
for monat in Januar Februar März April Mai Juni Juli August September Oktober November Dezember; do
  grep -q "$monat 2026" "$T/jahresblatt.txt" || fehler "$monat is not on the year sheet"
done
pdftoppm -r 50 -png -singlefile "$AUS/jahresblatt.pdf" "$OUT/jahresblatt-wine"

"$WINE" "$EXPORT" tage --jahr 2026 --region Bayern -o 'C:\ausgabe\tage.csv'
HOME=$T/linux XDG_CONFIG_HOME=$T/linux/.config QT_QPA_PLATFORM=offscreen \
  "$NATIVE/src/export/jahrbogen-export" tage --jahr 2026 --region Bayern -o "$T/tage-linux.csv"
cmp "$AUS/tage.csv" "$T/tage-linux.csv" || fehler "the CSV differs from the native build's"
"$WINE" "$EXPORT" tage --jahr 2026 --region Bayern -o 'C:\ausgabe\tage.ics'
head -1 "$AUS/tage.ics" | grep -q '^BEGIN:VCALENDAR' && grep -q '^END:VCALENDAR' "$AUS/tage.ics" \
  && [ "$(grep -c '^BEGIN:VEVENT' "$AUS/tage.ics")" -gt 50 ] || fehler "the iCalendar file is not complete"
"$WINE" "$EXPORT" tage --jahr 2026 --region Bayern -o 'C:\ausgabe\Nürnberg.csv'
cmp "$AUS/Nürnberg.csv" "$AUS/tage.csv" || fehler "a non-ASCII file name did not arrive intact"
schritt "the export wrote the year sheet, CSV (as the native build's), iCalendar, a non-ASCII name"

# A calendar address, fetched by the installed export through Windows' own TLS
# (Schannel) from a native HTTPS server on the loopback address with a
# certificate authority of this run's own: refused while the authority is not
# trusted, fetched and kept once it is, then read from the kept copy with --offline.
start=$(sekunden)
sh "$(dirname "$0")/../support/test_ca.sh" "$T/ca"
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Wine//DE\r\nBEGIN:VEVENT\r\nUID:abend@verein\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20270312\r\nSUMMARY:Vereinsabend\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' >"$T/verein.ics"
python3 -c '
import http.server, ssl, sys
class Antwort(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        inhalt = open(sys.argv[3], "rb").read()
        if self.headers.get("If-None-Match") == "\"v1\"":
            self.send_response(304); self.send_header("ETag", "\"v1\""); self.end_headers(); return
        self.send_response(200); self.send_header("Content-Type", "text/calendar"); self.send_header("ETag", "\"v1\"")
        self.send_header("Content-Length", str(len(inhalt))); self.end_headers(); self.wfile.write(inhalt)
    def log_message(self, *a): pass
server = http.server.HTTPServer(("127.0.0.1", 0), Antwort)
tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER); tls.load_cert_chain(sys.argv[1], sys.argv[2])
server.socket = tls.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
' "$T/ca/server.pem" "$T/ca/server.key" "$T/verein.ics" >"$T/port" &
SERVER=$!
PIDS+=("$SERVER")
for _ in $(seq 100); do [ -s "$T/port" ] && break; sleep 0.1; done
[ -s "$T/port" ] || fehler "the native HTTPS server did not start"
ADRESSE="https://127.0.0.1:$(cat "$T/port")/verein.ics"
abonnement() { "$WINE" "$EXPORT" tage --jahr 2027 --termine "$ADRESSE" -o 'C:\ausgabe\verein.csv' "$@" 2>"$T/abruf.err" || true; tr -d '\r' <"$T/abruf.err"; }
rm -f "$AUS/verein.csv"
abonnement | grep -q "„$ADRESSE“ konnte nicht geladen werden: das Zertifikat des Servers stammt von keiner vertrauten" \
  || fehler "an untrusted server's certificate was not refused with the address and why: $(abonnement)"
grep -q '^12.03.2027.*Vereinsabend' "$AUS/verein.csv" && fehler "a date came from an untrusted server"
# Trusted as a user trusts an authority of their own, by SSL_CERT_FILE: Schannel
# cannot be handed it under wine, so the program checks the chain against it
# itself; another authority's file changes nothing.
sh "$(dirname "$0")/../support/test_ca.sh" "$T/fremd"
SSL_CERT_FILE="Z:$T/fremd/ca.pem" abonnement | grep -q "keiner vertrauten Zertifizierungsstelle" \
  || fehler "a certificate of an authority other than SSL_CERT_FILE's was not refused"
[ -e "$AUS/verein.csv" ] && grep -q '^12.03.2027.*Vereinsabend' "$AUS/verein.csv" && fehler "a date came through another authority"
SSL_CERT_FILE="Z:$T/ca/ca.pem" "$WINE" "$EXPORT" tage --jahr 2027 --termine "$ADRESSE" -o 'C:\ausgabe\verein.csv' 2>"$T/abruf.err" || true
tr -d '\r' <"$T/abruf.err" | grep -v '^GnuTLS' >"$T/abruf.txt" || true
[ ! -s "$T/abruf.txt" ] || fehler "fetching from a trusted server said: $(cat "$T/abruf.txt")"
grep -q '^12.03.2027.*Vereinsabend' "$AUS/verein.csv" || fehler "the calendar address's date is not in the CSV"
kill "$SERVER"
wait "$SERVER" 2>/dev/null || true
rm -f "$AUS/verein.csv"
abonnement --offline >"$T/abruf.txt"
grep -q '^12.03.2027.*Vereinsabend' "$AUS/verein.csv" || fehler "the kept copy was not read offline"
grep -q 'konnte nicht geladen werden' "$T/abruf.txt" && fehler "--offline fetched: $(cat "$T/abruf.txt")"
schritt "the export refused an untrusted server through Schannel and one of another authority, fetched from it once SSL_CERT_FILE named its authority, and read the kept copy offline, in $(dauer "$start")"

# The same paper as the native build's: the same text and the same fonts, the
# regular and the bold face each embedded as drawn (in this prefix the
# Liberation faces that the program brings stand in for Arial and Courier New).
linux_export() {
  HOME=$T/linux XDG_CONFIG_HOME=$T/linux/.config QT_QPA_PLATFORM=offscreen \
    "$NATIVE/src/export/jahrbogen-export" "$@" >/dev/null
}
# The faces a PDF embeds, without the subset tag; Qt on Windows names a face it
# loaded from a file by family, index and weight (LiberationMono-0-700).
schriften() {
  pdffonts "$1" | awk 'NR > 2 { sub(/^[A-Z]+\+/, "", $1); sub(/-0-400$/, "", $1); sub(/-0-700$/, "-Bold", $1)
                                print $1, $2, $3 }' | sort -u
}
"$WINE" "$EXPORT" flugtagebuch --von 26.6.2010 --bis 27.6.2010 --doppelte-wochenenden --datum \
  -o 'C:\ausgabe\flugtagebuch.pdf' >/dev/null
linux_export flugtagebuch --von 26.6.2010 --bis 27.6.2010 --doppelte-wochenenden --datum -o "$T/flugtagebuch-linux.pdf"
linux_export jahresblatt --jahr 2026 --region Bayern -o "$T/jahresblatt-linux.pdf"
for blatt in jahresblatt flugtagebuch; do
  pdftotext -layout "$AUS/$blatt.pdf" "$T/$blatt-windows.txt"
  pdftotext -layout "$T/$blatt-linux.pdf" "$T/$blatt-linux.txt"
  diff "$T/$blatt-linux.txt" "$T/$blatt-windows.txt" > "$T/$blatt.diff" || {
    head -n 20 "$T/$blatt.diff"; fehler "the text of the $blatt PDF differs from the native build's"; }
  schriften "$AUS/$blatt.pdf" > "$T/$blatt-windows.fonts"
  schriften "$T/$blatt-linux.pdf" > "$T/$blatt-linux.fonts"
  diff "$T/$blatt-linux.fonts" "$T/$blatt-windows.fonts" || fehler "the $blatt PDF embeds other fonts than the native build's"
  pdftoppm -r 100 -png -f 1 -l 1 -singlefile "$AUS/$blatt.pdf" "$OUT/$blatt-windows"
  pdftoppm -r 100 -png -f 1 -l 1 -singlefile "$T/$blatt-linux.pdf" "$OUT/$blatt-linux"
done
grep -q '^LiberationSans' "$T/jahresblatt-windows.fonts" || fehler "the year sheet is not in Liberation Sans"
for schnitt in LiberationMono LiberationMono-Bold; do
  grep -q "^$schnitt " "$T/flugtagebuch-windows.fonts" || fehler "the flight diary lacks $schnitt"
done
schritt "the year sheet and the flight diary: the native build's text and fonts ($(tr '\n' ' ' < "$T/flugtagebuch-windows.fonts"))"

# 3. The window.
PROGRAMM='C:\Program Files\Jahrbogen\jahrbogen.exe'
TITEL='Jahrbogen 1.5  (Autor: Ostrelin)'
SCHLUESSEL='HKCU\Software\Ostrelin\Jahrbogen\1.0'

# fenster_oeffnen [--behalten | <command...>]: starts the program on an empty
# store (with what the command puts into it), or on the store as it is;
# sets PROGRAMM_PID, FENSTER
fenster_oeffnen() {
  if [ "${1:-}" != --behalten ]; then
    "$WINE" reg delete 'HKCU\Software\Ostrelin' /f >/dev/null 2>&1 || true
    if [ $# -gt 0 ]; then "$@"; fi
  fi
  "$WINE" "$PROGRAMM" >/dev/null 2>&1 &
  PROGRAMM_PID=$!
  PIDS+=("$PROGRAMM_PID")
  FENSTER=
  for _ in $(seq 120); do
    FENSTER=$(xdotool search --onlyvisible --name '^Jahrbogen 1\.5  \(Autor: Ostrelin\)$' 2>/dev/null | head -1) || true
    [ -n "$FENSTER" ] && break
    sleep 0.5
  done
  [ -n "$FENSTER" ] || fehler "no window titled \"$TITEL\""
  sleep 2
}

# beendet_mit_einstellungen <how>: the program ends within 30 s, the store holds its values.
beendet_mit_einstellungen() {
  local _
  for _ in $(seq 60); do kill -0 "$PROGRAMM_PID" 2>/dev/null || break; sleep 0.5; done
  kill -0 "$PROGRAMM_PID" 2>/dev/null && fehler "the program did not end through $1"
  wait "$PROGRAMM_PID" 2>/dev/null || true
  "$WINE" reg query "$SCHLUESSEL" > "$T/reg.txt" 2>/dev/null || fehler "no settings key after $1"
  for wert in Jahr Zoom Region MarkSonntage; do
    grep -Eq "^ +$wert +REG_DWORD +0x" "$T/reg.txt" || { cat "$T/reg.txt"; fehler "$wert not saved after $1"; }
  done
  schritt "ended through $1 with its settings saved"
}

start=$(sekunden)
fenster_oeffnen
xprop -id "$FENSTER" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT \
  && xprop -id "$FENSTER" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ || fehler "the window is not maximized"
import -window root "$OUT/jahrbogen-wine.png"
schritt "the window opened maximized in $(dauer "$start"); screenshot $OUT/jahrbogen-wine.png"
"$WINE" wineboot --end-session >/dev/null 2>&1 || true
beendet_mit_einstellungen "the end of the session"

# The screen's text in the faces the program brings, smoothed as on Linux: the
# open menu, the sheet at zoom 2 and the settings dialog, each in a screenshot.
# A strip of the menu bar's text has many greys (its letters' smoothed edges)
# where text without smoothing has one grey for each of a few levels at most.
grauwerte() { convert "$1" -crop "$2" +repage -colorspace Gray -format '%k' info:; }
fenster_oeffnen
xdotool windowactivate --sync "$FENSTER" 2>/dev/null || true
import -window "$FENSTER" "$T/fenster.png"
grau=$(grauwerte "$T/fenster.png" 300x16+0+2)
[ "$grau" -ge 40 ] || fehler "the menu bar's text has $grau greys: not smoothed"
xdotool mousemove --window "$FENSTER" 25 12 click 1
sleep 1
import -window root "$OUT/menue-wine.png"
xdotool key Escape ctrl+equal
sleep 1
import -window root "$OUT/zoom2-wine.png"
xdotool key ctrl+0 alt+e
sleep 0.5
xdotool key Return
sleep 2
import -window root "$OUT/einstellungen-wine.png"
xdotool key Escape
sleep 0.5
xdotool key ctrl+q
beendet_mit_einstellungen "Ctrl+Q after the menu, zoom 2 and the settings dialog"
schritt "the menu bar's text in $grau greys; screenshots $OUT/menue-wine.png, zoom2-wine.png, einstellungen-wine.png"

# Own dates stored that no reading could follow to their end: a hundred rules by
# the second. The window opens and ends as without them.
endlos_speichern() {
  {
    printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//DE\r\n'
    for i in $(seq 100); do
      printf 'BEGIN:VEVENT\r\nUID:s%d\r\nDTSTART:20000101T000000\r\nRRULE:FREQ=SECONDLY\r\nSUMMARY:Sekunde\r\nEND:VEVENT\r\n' "$i"
    done
    printf 'END:VCALENDAR\r\n'
  } > "$AUS/endlos.ics"
  "$WINE" reg add "$SCHLUESSEL" /v TermineAnzeigen /t REG_DWORD /d 1 /f >/dev/null
  "$WINE" reg add "$SCHLUESSEL" /v TermineKalender /t REG_SZ /d 'C:\ausgabe\endlos.ics' /f >/dev/null
}
fenster_oeffnen endlos_speichern
"$WINE" wineboot --end-session >/dev/null 2>&1 || true
beendet_mit_einstellungen "the end of the session with endless rules stored"

fenster_oeffnen
# Datei is the menu bar's first item, Exit its last.
xdotool mousemove --window "$FENSTER" 25 12 click 1
sleep 1
xdotool key Up Return
beendet_mit_einstellungen "Datei > Exit"

# Ctrl+Q on Windows too (Qt gives it no quit key of its own), and Alt+F4 still.
for taste in ctrl+q alt+F4; do
  fenster_oeffnen
  # Through the keyboard of the display, so that the window manager sees Alt+F4 as a
  # desktop's does (and closes the window) and the program gets Ctrl+Q.
  xdotool windowactivate --sync "$FENSTER" 2>/dev/null || true
  xdotool key "$taste"
  beendet_mit_einstellungen "$taste"
done

# Another year by the display's keyboard: twice Ctrl+PgDown and once Alt+Left leave
# next year on the sheet, saved at the end. Today's frame is red on this year's
# sheet and gone from the next.
roete() {
  convert "$1" -fill black +opaque 'rgb(200,0,0)' -fill white -opaque 'rgb(200,0,0)' -format '%[fx:round(mean*w*h)]' info:
}
fenster_oeffnen
xdotool windowactivate --sync "$FENSTER" 2>/dev/null || true
import -window root "$T/heute.png"
xdotool key ctrl+Next ctrl+Next alt+Left
sleep 1
import -window root "$OUT/folgejahr-wine.png"
heute=$(roete "$T/heute.png")
folgejahr=$(roete "$OUT/folgejahr-wine.png")
[ "$heute" -gt 50 ] && [ "$folgejahr" -eq 0 ] || fehler "today's frame: $heute red pixels this year, $folgejahr on the next"
xdotool key ctrl+q
beendet_mit_einstellungen "Ctrl+PgDown, Alt+Left and Ctrl+Q"
jahr=$(awk '$1 == "Jahr" { print $3 }' "$T/reg.txt" | tr -d '\r')
[ "$((jahr))" -eq $(($(date +%Y) + 1)) ] || fehler "the year after two Ctrl+PgDown and one Alt+Left is $((jahr))"
schritt "Ctrl+PgDown and Alt+Left showed the next year ($((jahr))), today's frame only on this year's sheet"

# A calendar address among the own dates, from the tests' own server (a Linux
# program on the loopback address, its authority named by SSL_CERT_FILE as a
# user names it): while its answer comes a byte a second or never, the window
# opens its menu and ends through the end of the session and Ctrl+Q with its
# settings saved, no half copy left; it keeps a whole answer, and with the
# server gone it starts again on the kept copy, unchanged.
start=$(sekunden)
mkdir -p "$T/fensterserver"
"$NATIVE/tests/support/jahrbogen-testserver" "$T/fensterserver" "$T/ca/server.pem" "$T/ca/server.key" &
FENSTERSERVER=$!
PIDS+=("$FENSTERSERVER")
for _ in $(seq 100); do [ -s "$T/fensterserver/port" ] && break; sleep 0.1; done
[ -s "$T/fensterserver/port" ] || fehler "the tests' server did not start"
FEED="https://127.0.0.1:$(cat "$T/fensterserver/port")/feed.ics"
export SSL_CERT_FILE="Z:$T/ca/ca.pem"
adresse_speichern() {
  "$WINE" reg add "$SCHLUESSEL" /v TermineAnzeigen /t REG_DWORD /d 1 /f >/dev/null
  "$WINE" reg add "$SCHLUESSEL" /v TermineKalender /t REG_SZ /d "$FEED" /f >/dev/null
}
# The kept copies of this address (the export's of another stand beside them),
# wherever the prefix's local application data lies.
alle_kopien() { find "$WINEPREFIX/drive_c/users" -path '*/Abonnements/*' -type f 2>/dev/null | sort; }
ANDERE=$(alle_kopien)
kopien() { alle_kopien | comm -13 <(echo "$ANDERE") -; }
anfragen() { cat "$T/fensterserver/anfragen" 2>/dev/null || echo 0; }
for antwort in Langsam Stumm; do
  echo "$antwort" >"$T/fensterserver/antwort"
  vorher=$(anfragen)
  fenster_oeffnen adresse_speichern
  for _ in $(seq 100); do [ "$(anfragen)" -gt "$vorher" ] && break; sleep 0.1; done
  [ "$(anfragen)" -gt "$vorher" ] || fehler "the window did not ask for its calendar address ($antwort)"
  xdotool mousemove --window "$FENSTER" 25 12 click 1
  sleep 1
  xdotool key Escape
  if [ "$antwort" = Langsam ]; then
    "$WINE" wineboot --end-session >/dev/null 2>&1 || true
    beendet_mit_einstellungen "the end of the session while the answer comes a byte a second"
  else
    xdotool windowactivate --sync "$FENSTER" 2>/dev/null || true
    xdotool key ctrl+q
    beendet_mit_einstellungen "Ctrl+Q while the server never answers"
  fi
  [ -z "$(kopien)" ] || fehler "a download cut off left files: $(kopien)"
done
echo Gut >"$T/fensterserver/antwort"
fenster_oeffnen adresse_speichern
for _ in $(seq 100); do [ -n "$(kopien)" ] && break; sleep 0.2; done
[ "$(kopien | grep -c '\.ics$')" = 1 ] || fehler "the window kept no copy of its calendar address: $(kopien)"
xdotool windowactivate --sync "$FENSTER" 2>/dev/null || true
xdotool key ctrl+q
beendet_mit_einstellungen "Ctrl+Q with its calendar address kept"
KOPIE=$(kopien | grep '\.ics$')
cmp "$KOPIE" <(printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Server//DE\r\nBEGIN:VEVENT\r\nUID:abend-1@verein.example\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20270312\r\nDTEND;VALUE=DATE:20270313\r\nSUMMARY:Vereinsabend\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n') \
  || fehler "the kept copy is not the server's calendar"
cp "$KOPIE" "$T/kopie.ics"
kill "$FENSTERSERVER"
wait "$FENSTERSERVER" 2>/dev/null || true
# Offline: the kept copy at once, the address said to be out of reach.
fenster_oeffnen --behalten
sleep 1
import -window root "$OUT/offline-wine.png"
xdotool windowactivate --sync "$FENSTER" 2>/dev/null || true
xdotool key ctrl+q
beendet_mit_einstellungen "Ctrl+Q without the server"
cmp "$KOPIE" "$T/kopie.ics" || fehler "the kept copy changed without the server"
unset SSL_CERT_FILE
schritt "a calendar address: the window ended while its server answered a byte a second or never, kept a whole answer and started again without the server on it (screenshot $OUT/offline-wine.png), in $(dauer "$start")"

# 4. The uninstaller.
start=$(sekunden)
"$WINE" 'C:\Program Files\Jahrbogen\uninstall.exe' /S
# It runs on from a copy of itself: wait until the folder is gone.
for _ in $(seq 120); do [ -e "$INST" ] || break; sleep 0.5; done
[ -e "$INST" ] && { find "$INST"; fehler "the uninstaller left the program's folder"; }
[ -e "$LINK" ] && fehler "the uninstaller left the Start-menu entry"
"$WINE" reg query "$SCHLUESSEL" /v Jahr >/dev/null 2>&1 || fehler "the uninstaller removed the settings"
schritt "uninstalled in $(dauer "$start"), the settings kept"
schritt "all Windows tests passed"
