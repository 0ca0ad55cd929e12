# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads an iCalendar file with the icalendar library, as a calendar program
would, and prints every event as one line: start date, category, summary, UID.
Exit code 1 when the file does not parse, an event is not an all-day event of
one day, or two events share a UID."""
import datetime
import sys

import icalendar

with open(sys.argv[1], "rb") as datei:
    kalender = icalendar.Calendar.from_ical(datei.read())
fehler = list(getattr(kalender, "errors", []))
uids = set()
for termin in kalender.walk("VEVENT"):
    fehler += getattr(termin, "errors", [])
    beginn = termin.decoded("DTSTART")
    if hasattr(beginn, "hour"):
        fehler.append("not an all-day event: %s" % termin.get("SUMMARY"))
    # beginn + DURATION would leave Python's dates after 31 December 9999.
    dauer = termin.decoded("DTEND") - beginn if "DTEND" in termin else termin.decoded("DURATION")
    if dauer != datetime.timedelta(days=1):
        fehler.append("not one day: %s" % termin.get("SUMMARY"))
    uid = str(termin.get("UID"))
    if uid in uids:
        fehler.append("UID twice: %s" % uid)
    uids.add(uid)
    kategorie = str(termin.get("CATEGORIES").to_ical(), "utf-8")
    print(beginn.strftime("%Y%m%d"), kategorie, termin.decoded("SUMMARY").decode("utf-8"), uid, sep="|")
for f in fehler:
    print("error:", f, file=sys.stderr)
sys.exit(1 if fehler else 0)
