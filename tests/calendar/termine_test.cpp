// ISO weeks, every special day of a date, and the user's own dates as pure data.
#include "calendar/EigeneTermine.h"
#include "calendar/L_CALEND.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(KalenderWoche, FollowsIso8601) {
    struct Case { DatumTyp Datum; int32_t Woche; };
    const Case cases[] = {
        {{29, 12, 2025}, 1},  {{28, 12, 2026}, 53}, {{1, 1, 2027}, 53},  {{3, 1, 2027}, 53},
        {{4, 1, 2027}, 1},    {{31, 12, 2024}, 1},  {{30, 12, 2024}, 1}, {{29, 12, 2024}, 52},
        {{1, 1, 2021}, 53},   {{3, 1, 2021}, 53},   {{4, 1, 2021}, 1},   {{1, 1, 2024}, 1},
        {{31, 12, 2020}, 53}, {{26, 6, 2024}, 26},  {{1, 1, 2005}, 53},  {{2, 1, 2005}, 53},
        {{31, 12, 2008}, 1},  {{1, 1, 2010}, 53},   {{31, 12, 9999}, 52},
        // the Gregorian start: Friday 15 October 1582, Monday 18 October, 1 January 1583 (a Saturday)
        {{15, 10, 1582}, 41}, {{18, 10, 1582}, 42}, {{1, 1, 1583}, 52},  {{3, 1, 1583}, 1},
        // no ISO weeks in the Julian calendar
        {{4, 10, 1582}, 0},   {{1, 1, 1500}, 0},    {{1, 1, 1, }, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KalenderWoche(c.Datum), c.Woche) << int(c.Datum.Tag) << "." << int(c.Datum.Monat) << "." << c.Datum.Jahr;
    }
    // Every Monday starts a week one higher than the last, or week 1.
    for (int32_t Jahr : {1583, 1900, 2000, 2026, 2027, 2400, 9998}) {
        int32_t Vorher = KalenderWoche(DatumTyp{1, 1, static_cast<uint16_t>(Jahr)});
        for (uint8_t Monat = 1; Monat <= 12; ++Monat) {
            for (uint8_t Tag = 1; Tag <= TageImMonat(DatumTyp{1, Monat, static_cast<uint16_t>(Jahr)}); ++Tag) {
                const DatumTyp d{Tag, Monat, static_cast<uint16_t>(Jahr)};
                const int32_t w = KalenderWoche(d);
                if (Wochentag(d) == 1 && !(Tag == 1 && Monat == 1)) {
                    EXPECT_TRUE(w == Vorher + 1 || w == 1) << Jahr << " " << int(Monat) << " " << int(Tag);
                } else if (!(Tag == 1 && Monat == 1)) {
                    EXPECT_EQ(w, Vorher);
                }
                Vorher = w;
            }
        }
    }
}

TEST(SondertageAmTag, NamesEverySpecialDayOfTheDateInTableOrder) {
    struct Case { DatumTyp Datum; std::vector<std::string> Namen; };
    const Case cases[] = {
        {{28, 3, 2027}, {"Ostersonntag", "Sommerzeit Anfang"}},
        {{31, 10, 2027}, {"Reformationstag", "Sommerzeit Ende"}},
        {{3, 10, 2027}, {"Tag d. Dt. Einheit", "Erntedank"}},
        {{21, 12, 2025}, {"4. Advent", "Winteranfang"}},
        {{1, 1, 2027}, {"Neujahr"}},
        {{2, 3, 2027}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> Namen;
        for (const int32_t n : SondertageAmTag(c.Datum, 1, false)) Namen.push_back(Sondertage[n].Name);
        EXPECT_EQ(Namen, c.Namen) << int(c.Datum.Tag) << "." << int(c.Datum.Monat) << "." << c.Datum.Jahr;
        const std::vector<int32_t> Alle = SondertageAmTag(c.Datum, 1, false);
        EXPECT_EQ(Alle.empty() ? 0 : Alle.front(), SondertagSuchen(c.Datum, 0, 1, false)) << "the sheet's one name is the first";
    }
}

TEST(EigeneTermine, DateListEveryYearOneYearCommentsAndBadLines) {
    const std::string Inhalt =
        "\xEF\xBB\xBF# Geburtstage und Vereinstermine\n"
        "03.10. Omas Geburtstag\r\n"
        "\n"
        "  14.05.2027   Vereinsfliegen Rozuvivi  \n"
        "31.02. kein Tag\n"
        "1.4. April, April\n"
        "15.06.2026 anderes Jahr\n"
        "12.13. kein Monat\n"
        "07.07.\n"
        "29.02. Schalttag\n"
        "Text ohne Datum\n"
        "05.05.27 zweistelliges Jahr\n"
        "06.06. ung\xFC" "ltig\n"
        "\t# eingerückter Kommentar\n"
        "24.12.2027\tHeiligabend bei Tante";
    std::vector<int32_t> Fehler;
    const std::vector<EigenerTerminTyp> t = TermineAusText(Inhalt, Fehler);
    EXPECT_EQ(Fehler, (std::vector<int32_t>{5, 8, 9, 11, 12, 13}));
    ASSERT_EQ(t.size(), 6u);
    struct Case { DatumTyp Datum; std::vector<std::string> Texte; };
    const Case cases[] = {
        {{3, 10, 2027}, {"Omas Geburtstag"}},
        {{3, 10, 1900}, {"Omas Geburtstag"}},
        {{14, 5, 2027}, {"Vereinsfliegen Rozuvivi"}},
        {{14, 5, 2026}, {}},
        {{1, 4, 2027}, {"April, April"}},
        {{15, 6, 2026}, {"anderes Jahr"}},
        {{15, 6, 2027}, {}},
        {{29, 2, 2028}, {"Schalttag"}},
        {{24, 12, 2027}, {"Heiligabend bei Tante"}},
    };
    for (const Case& c : cases) EXPECT_EQ(TermineAmTag(t, c.Datum), c.Texte) << int(c.Datum.Tag) << "." << c.Datum.Jahr;

    Fehler.clear();
    EXPECT_TRUE(TermineAusText("", Fehler).empty());
    EXPECT_TRUE(Fehler.empty());
}

// The sort by day serves the sheet and the exports in place of asking the whole
// list for each day: it must give every day of a year the same texts.
TEST(EigeneTermine, SortedByDayAsAskedDayByDay) {
    const std::vector<EigenerTerminTyp> t = {
        {3, 10, 0, "Omas Geburtstag"},   {3, 10, 2027, "Flugtag"},      {3, 10, 0, "Stammtisch"},
        {29, 2, 0, "Schalttag"},         {29, 2, 2028, "Schaltfest"},   {1, 1, 2026, "anderes Jahr"},
        {31, 12, 0, "Silvester"},        {10, 10, 1582, "in der Lücke"}, {4, 10, 1582, "vor der Lücke"},
        {31, 12, 9999, "das Ende"},      {1, 1, 0, "Neujahrsspaziergang"},
    };
    for (const uint16_t Jahr : {2027, 2028, 2026, 1900, 2000, 1582, 9999}) {
        const TermineNachTagenTyp Tage = TermineNachTagen(t, Jahr);
        for (uint8_t Monat = 1; Monat <= 12; ++Monat) {
            for (uint8_t Tag = 1; Tag <= TageImMonat(DatumTyp{1, Monat, Jahr}); ++Tag) {
                const DatumTyp d{Tag, Monat, Jahr};
                EXPECT_EQ(Tage.AmTag(d), TermineAmTag(t, d)) << int(Tag) << "." << int(Monat) << "." << Jahr;
            }
        }
    }
    EXPECT_EQ(TermineNachTagen(t, 2027).AmTag({3, 10, 2027}),
              (std::vector<std::string>{"Omas Geburtstag", "Flugtag", "Stammtisch"}));
    EXPECT_EQ(TermineNachTagen(t, 2028).AmTag({29, 2, 2028}), (std::vector<std::string>{"Schalttag", "Schaltfest"}));
    EXPECT_TRUE(TermineNachTagen({}, 2027).AmTag({3, 10, 2027}).empty());
}

TEST(EigeneTermine, HolidayFirstOwnDatesBeforeOtherSpecialDays) {
    struct Case { std::string Name; bool Feiertag; std::vector<std::string> Termine; std::string Text; };
    const Case cases[] = {
        {"Neujahr", true, {"Omas Geburtstag"}, "Neujahr, Omas Geburtstag"},
        {"Valentinstag", false, {"Omas Geburtstag", "Stammtisch"}, "Omas Geburtstag, Stammtisch, Valentinstag"},
        {"", false, {"Stammtisch"}, "Stammtisch"},
        {"Neujahr", true, {}, "Neujahr"},
        {"Valentinstag", false, {}, "Valentinstag"},
    };
    for (const Case& c : cases) EXPECT_EQ(NameMitTerminen(c.Name, c.Feiertag, c.Termine), c.Text);
}

TEST(EigeneTermine, ValidUtf8ReplacesForeignBytes) {
    struct Case { std::string Ein, Aus; };
    const Case cases[] = {
        {"Grüße", "Grüße"},
        {"a\x80" "b", "a?" "b"},
        {"\xC3", "?"},
        {"\xC0\xAF", "??"},        // overlong
        {"\xED\xA0\x80", "???"},  // a surrogate
        {"a\tb\nc", "a b c"},
        {"\xF0\x9F\x8E\x82", "\xF0\x9F\x8E\x82"},
    };
    for (const Case& c : cases) EXPECT_EQ(GueltigesUtf8(c.Ein), c.Aus);
}
