// SPDX-License-Identifier: GPL-3.0-or-later
// The day at a point of the sheet and what the status line says of it.
#include "Blatt.h"

#include "calendar/L_CALEND.h"
#include "model/Tagesdaten.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

DatumTyp D(int Tag, int Monat, int Jahr) {
    return DatumTyp{static_cast<uint8_t>(Tag), static_cast<uint8_t>(Monat), static_cast<uint16_t>(Jahr)};
}

std::string Text(const DatumTyp& d) {
    return std::to_string(d.Tag) + "." + std::to_string(d.Monat) + "." + std::to_string(d.Jahr);
}

}  // namespace

// The 1386 x 950 sheet: boxes 231 x 475, lines of 13, day 1 of a box at 26.
TEST(Blattstelle, APointNamesTheDayOfItsLineAndNothingBesideTheLines) {
    struct Case {
        int32_t Jahr, x, y;
        bool Tag;
        DatumTyp Datum;
    };
    const Case cases[] = {
        {2027, 0, 26, true, D(1, 1, 2027)},          // the box's left border belongs to the line
        {2027, 230, 38, true, D(1, 1, 2027)},        // its last pixel, the row line
        {2027, 10, 39, true, D(2, 1, 2027)},
        {2027, 100, 25, false, {}},                  // the empty line under the heading
        {2027, 100, 5, false, {}},                   // the heading
        {2027, 231, 26, true, D(1, 2, 2027)},
        {2027, 300, 26 + 28 * 13, false, {}},        // 29 February 2027
        {2024, 300, 26 + 28 * 13, true, D(29, 2, 2024)},
        {2027, 1385, 416, false, {}},                // 31 June
        {2027, 1385, 415, true, D(30, 6, 2027)},
        {2027, 1385, 475 + 416, true, D(31, 12, 2027)},
        {2027, 1000, 475 + 26 + 31 * 13, false, {}},  // the line after 31 December
        {2027, 1386, 100, false, {}},                // right of the boxes
        {2027, 100, 950, false, {}},                 // below them
        {2027, -1, 26, false, {}},
        {1582, 693 + 5, 475 + 26 + 3 * 13, true, D(4, 10, 1582)},
        {1582, 693 + 5, 475 + 26 + 5 * 13, false, {}},  // 6 October 1582 never was
        {1582, 693 + 5, 475 + 26 + 14 * 13, true, D(15, 10, 1582)},
        {27, 10, 26, true, D(1, 1, 2027)},           // a short year is its century's
    };
    for (const Case& c : cases) {
        DatumTyp Datum{};
        const bool Tag = BlattTag(1386, 950, c.Jahr, c.x, c.y, Datum);
        EXPECT_EQ(Tag, c.Tag) << c.Jahr << " at " << c.x << "," << c.y;
        if (Tag && c.Tag) {
            EXPECT_EQ(Text(Datum), Text(c.Datum)) << c.x << "," << c.y;
        }
    }
}

// Every pixel of a day's line, at sizes of the zoom and of odd aspects, names
// that day: the line of BlattZeile and the day of BlattTag agree.
TEST(Blattstelle, EveryDaysLineNamesThatDayAtEverySize) {
    const std::pair<int32_t, int32_t> Groessen[] = {{1386, 950}, {566, 388}, {4134, 2834}, {1000, 1000}, {2001, 701}};
    for (const auto& [Breite, Hoehe] : Groessen)
        for (const int32_t Jahr : {2024, 1582}) {
            for (DatumTyp d = D(1, 1, Jahr); d.Jahr == Jahr; d = Folgetag(d)) {
                BlattZeileTyp z{};
                ASSERT_TRUE(BlattZeile(Breite, Hoehe, Jahr, d, z));
                for (const auto& [x, y] : {std::pair{z.Links, z.Oben}, {z.Rechts - 1, z.Unten - 1},
                                           {(z.Links + z.Rechts) / 2, (z.Oben + z.Unten) / 2}}) {
                    DatumTyp Gefunden{};
                    ASSERT_TRUE(BlattTag(Breite, Hoehe, Jahr, x, y, Gefunden)) << Text(d) << " on " << Breite << "x" << Hoehe;
                    ASSERT_EQ(Text(Gefunden), Text(d)) << Breite << "x" << Hoehe;
                }
                DatumTyp Darueber{};
                // The pixel above the line is the day before's, or none.
                if (BlattTag(Breite, Hoehe, Jahr, z.Links, z.Oben - 1, Darueber)) {
                    EXPECT_NE(Text(Darueber), Text(d));
                }
            }
        }
}

TEST(TagesAuskunft, NamesTheDayItsSunTimesSpecialDaysOwnDatesMoonSeasonAndWeek) {
    EinstellTyp e;
    EinstellVorgabe(e);
    e.Rechenmode = 1;  // the official table for Nürnberg
    e.Region = RegionBY;
    EinstellTyp Polar = e;  // 80 degrees north, bürgerlich
    Polar.Rechenmode = 3;
    Polar.Breite = 8000000;
    Polar.Laenge = 1500000;
    EinstellTyp JedeRegion = e;
    JedeRegion.Region = 0;
    struct Case {
        const char* Was;
        const EinstellTyp& e;
        DatumTyp Datum;
        std::vector<std::string> Termine;
        std::string Text;
    };
    const Case cases[] = {
        {"a holiday of the region", e, D(1, 1, 2027), {},
         "Freitag, 1. Januar 2027 · Sonnenaufgang 8:21, Sonnenuntergang 16:17 · Neujahr (Feiertag in Bayern) · "
         "Winter · KW 53"},
        {"a holiday of Bayern (katholisch) only", e, D(15, 8, 2027), {},
         "Sonntag, 15. August 2027 · Sonnenaufgang 5:59, Sonnenuntergang 20:42 · Mariä Himmelfahrt · Sommer · KW 32"},
        {"region mask 0: every special day counts", JedeRegion, D(15, 8, 2027), {},
         "Sonntag, 15. August 2027 · Sonnenaufgang 5:59, Sonnenuntergang 20:42 · Mariä Himmelfahrt (Feiertag) · "
         "Sommer · KW 32"},
        {"own dates", e, D(14, 1, 2027), {"Geburtstag Anna", "Bauabend"},
         "Donnerstag, 14. Januar 2027 · Sonnenaufgang 8:16, Sonnenuntergang 16:33 · Eigene Termine: Geburtstag "
         "Anna, Bauabend · Winter · KW 2"},
        {"a full moon, 12:17 UTC", e, D(22, 1, 2027), {},
         "Freitag, 22. Januar 2027 · Sonnenaufgang 8:09, Sonnenuntergang 16:45 · Vollmond 13:17 · Winter · KW 3"},
        {"the season's start, and the season in which the day ends", e, D(21, 6, 2027), {},
         "Montag, 21. Juni 2027 · Sonnenaufgang 4:59, Sonnenuntergang 21:36 · Sommeranfang 16:21 · Sommer · KW 25"},
        {"a day of no special day", e, D(1, 6, 2027), {},
         "Dienstag, 1. Juni 2027 · Sonnenaufgang 5:06, Sonnenuntergang 21:21 · Frühling · KW 22"},
        {"the midnight sun", Polar, D(21, 6, 2027), {},
         "Montag, 21. Juni 2027 · kein Sonnenaufgang, kein Sonnenuntergang · Sommeranfang 16:21 · Sommer · KW 25"},
        {"the Julian calendar has no ISO week", e, D(1, 3, 1500), {},
         "Sonntag, 1. März 1500 · Sonnenaufgang 7:02, Sonnenuntergang 17:55 · Faschingssonntag · Winter · "
         "julianischer Kalender"},
    };
    for (const Case& c : cases) EXPECT_EQ(TagesAuskunft(Tagesdaten(c.Datum, c.e, c.Termine), c.e), c.Text) << c.Was;
}
