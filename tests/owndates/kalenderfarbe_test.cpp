// SPDX-License-Identifier: GPL-3.0-or-later
#include "owndates/Kalenderfarbe.h"

#include <gtest/gtest.h>

#include <string>

TEST(KalenderFarbe, TheCalendarsOwnColourAsProgramsWriteIt) {
    struct Case {
        const char* Was;
        std::string Inhalt;
        const char* Farbe;
    };
    const std::string Ereignis = "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:20270101\r\nCOLOR:red\r\nEND:VEVENT\r\n";
    const Case cases[] = {
        {"RFC 7986, a CSS name", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nCOLOR:turquoise\r\n" + Ereignis + "END:VCALENDAR\r\n",
         "turquoise"},
        {"Apple's, with its opacity",
         "BEGIN:VCALENDAR\r\nX-APPLE-CALENDAR-COLOR:#1BADF8FF\r\n" + Ereignis + "END:VCALENDAR\r\n", "#1BADF8"},
        {"both: COLOR first", "BEGIN:VCALENDAR\nX-APPLE-CALENDAR-COLOR:#1BADF8\nCOLOR:#FF2968\n" + Ereignis + "END:VCALENDAR\n",
         "#FF2968"},
        {"a parameter, a folded line, a byte order mark",
         "\xef\xbb\xbf" "BEGIN:VCALENDAR\r\ncolor;X-A=1:dark\r\n turquoise\r\n" + Ereignis + "END:VCALENDAR\r\n",
         "darkturquoise"},
        {"only an event's colour", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + Ereignis + "END:VCALENDAR\r\n", ""},
        {"after the first component", "BEGIN:VCALENDAR\r\n" + Ereignis + "COLOR:blue\r\nEND:VCALENDAR\r\n", ""},
        {"no calendar", "COLOR:blue\r\n", ""},
        {"empty", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(KalenderFarbe(c.Inhalt), c.Farbe) << c.Was;
}
