# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads an iCalendar file with the icalendar library, as a calendar program
would, and prints the start date of every holiday event, one per line.
Exit code 1 when the file does not parse or an event is not an all-day event."""
import sys

import icalendar

with open(sys.argv[1], "rb") as datei:
    kalender = icalendar.Calendar.from_ical(datei.read())
fehler = list(getattr(kalender, "errors", []))
for termin in kalender.walk("VEVENT"):
    fehler += getattr(termin, "errors", [])
    beginn = termin.decoded("DTSTART")
    if hasattr(beginn, "hour"):
        fehler.append("not an all-day event: %s" % termin.get("SUMMARY"))
    if str(termin.get("CATEGORIES").to_ical(), "utf-8") == "Feiertag":
        print(beginn.strftime("%Y%m%d"), termin.decoded("SUMMARY").decode("utf-8"))
for f in fehler:
    print("error:", f, file=sys.stderr)
sys.exit(1 if fehler else 0)
