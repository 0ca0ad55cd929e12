// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own dates as pure data.
#include "calendar/L_CALEND.h"
#include "owndates/EigeneTermine.h"
#include "support/KalenderAusgabe.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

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
    std::vector<TerminZeilenfehlerTyp> Fehler;
    const std::vector<TerminSpanneTyp> t = TermineAusText(Inhalt, {1, 1, 1900}, {31, 12, 2028}, Fehler);
    std::vector<int32_t> Zeilen;
    for (const TerminZeilenfehlerTyp& f : Fehler) Zeilen.push_back(f.Zeile);
    // Line 13 is Windows-1252: read as such.
    EXPECT_EQ(Zeilen, (std::vector<int32_t>{5, 8, 9, 11, 12}));
    // Of one year: the every-year lines and that year's, in the list's order.
    Fehler.clear();
    std::vector<std::string> Jahr2027;
    for (const TerminSpanneTyp& s : TermineAusText(Inhalt, {1, 1, 2027}, {31, 12, 2027}, Fehler)) {
        EXPECT_TRUE(s.Beginn == s.Ende && s.Ganztaegig) << s.Text;
        Jahr2027.push_back(Zeigen(s.Beginn) + " " + s.Text);
    }
    EXPECT_EQ(Jahr2027, (std::vector<std::string>{"3.10.2027 Omas Geburtstag", "14.5.2027 Vereinsfliegen Rozuvivi",
                                                  "1.4.2027 April, April", "6.6.2027 ungültig",
                                                  "24.12.2027 Heiligabend bei Tante"}));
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
        {{6, 6, 2027}, {"ungültig"}},
    };
    for (const Case& c : cases) EXPECT_EQ(TermineAmTag(t, c.Datum), c.Texte) << int(c.Datum.Tag) << "." << c.Datum.Jahr;

    Fehler.clear();
    EXPECT_TRUE(TermineAusText("", {1, 1, 2027}, {31, 12, 2027}, Fehler).empty());
    EXPECT_TRUE(Fehler.empty());
}

// A date of a list keeps its UID when the list is read again, also after other
// lines changed; equal texts differ by the day and by their count on one day.
TEST(EigeneTermine, DateListUidsStayWhenTheListIsReadAgain) {
    const auto Uids = [](const std::string& Liste, const DatumTyp& Von, const DatumTyp& Bis) {
        std::vector<TerminZeilenfehlerTyp> Fehler;
        std::map<std::string, std::string> u;  // date and text -> UID
        for (const TerminSpanneTyp& s : TermineAusText(Liste, Von, Bis, Fehler)) {
            EXPECT_TRUE(s.Wiederholung.empty());
            EXPECT_TRUE(u.emplace(s.Uid, Zeigen(s.Beginn) + " " + s.Text).second) << "two dates share " << s.Uid;
        }
        return u;
    };
    const std::string Liste = "14.03. Grillen\n14.03.2027 Grillen\n15.03. Grillen\n01.05. Maibaum\n";
    using M = std::map<std::string, std::string>;
    const M Erste = Uids(Liste, {1, 1, 2027}, {31, 12, 2028});
    EXPECT_EQ(Erste, (M{{"20270314-termin-392b8b30@jahrbogen.ostrelin", "14.3.2027 Grillen"},
                        {"20270314-termin-392b8b30-2@jahrbogen.ostrelin", "14.3.2027 Grillen"},
                        {"20270315-termin-392b8b30@jahrbogen.ostrelin", "15.3.2027 Grillen"},
                        {"20270501-termin-b4025f01@jahrbogen.ostrelin", "1.5.2027 Maibaum"},
                        {"20280314-termin-392b8b30@jahrbogen.ostrelin", "14.3.2028 Grillen"},
                        {"20280315-termin-392b8b30@jahrbogen.ostrelin", "15.3.2028 Grillen"},
                        {"20280501-termin-b4025f01@jahrbogen.ostrelin", "1.5.2028 Maibaum"}}));
    EXPECT_EQ(Uids(Liste, {1, 1, 2027}, {31, 12, 2028}), Erste);
    // Another line, CRLF and a comment change no date's UID.
    const M Wieder = Uids("# Termine\r\n01.01. Neujahr\r\n" + Liste, {1, 1, 2027}, {31, 12, 2028});
    for (const auto& [Uid, Was] : Erste) EXPECT_EQ(Wieder.count(Uid), 1u) << Uid;
    EXPECT_EQ(TerminUid({14, 3, 2027}, "Grillen", 2), "20270314-termin-392b8b30-2@jahrbogen.ostrelin");
    // Part of a year: the dates of the days asked for only.
    EXPECT_EQ(Uids(Liste, {15, 3, 2027}, {14, 3, 2028}).size(), 3u);
}

// The sort by day serves the sheet and the exports in place of asking the whole
// list for each day: it must give every day of a year the same texts.
TEST(EigeneTermine, SortedByDayAsAskedDayByDay) {
    const auto Tag = [](DatumTyp Von, DatumTyp Bis, std::string Text, std::string Uid, int32_t Quelle = 0,
                        std::string Wiederholung = "") {
        TerminSpanneTyp s;
        s.Beginn = Von;
        s.Ende = Bis;
        s.Text = std::move(Text);
        s.Uid = std::move(Uid);
        s.Quelle = Quelle;
        s.Wiederholung = std::move(Wiederholung);
        return s;
    };
    const std::vector<TerminSpanneTyp> t = {
        Tag({3, 10, 2027}, {3, 10, 2027}, "Omas Geburtstag", "a"), Tag({3, 10, 2027}, {3, 10, 2027}, "Flugtag", "b"),
        Tag({3, 10, 2028}, {3, 10, 2028}, "Omas Geburtstag", "c"), Tag({29, 2, 2028}, {29, 2, 2028}, "Schalttag", "d"),
        Tag({1, 1, 2026}, {1, 1, 2026}, "anderes Jahr", "e"),
        // across the year's end, and a whole year and more
        Tag({23, 12, 2026}, {6, 1, 2027}, "Ferien", "f"), Tag({1, 12, 2026}, {31, 1, 2028}, "Umbau", "g"),
        Tag({10, 10, 1582}, {10, 10, 1582}, "in der Lücke", "h"), Tag({4, 10, 1582}, {4, 10, 1582}, "vor der Lücke", "i"),
        Tag({31, 12, 9999}, {31, 12, 9999}, "das Ende", "j"),
        // two occurrences of a series on a day, and its moved one there too: named once
        Tag({5, 1, 2027}, {6, 1, 2027}, "Kurs", "k", 0, "20270105"), Tag({6, 1, 2027}, {7, 1, 2027}, "Kurs", "k", 0, "20270106"),
        Tag({7, 1, 2027}, {7, 1, 2027}, "Kurs", "k", 0, "20270110"),
        // but with another text, or from another source, it is another date
        Tag({7, 1, 2027}, {7, 1, 2027}, "Kurs fällt aus", "k", 0, "20270107"),
        Tag({7, 1, 2027}, {7, 1, 2027}, "Kurs", "k", 1, "20270107"),
        // a single event given twice stays twice, as the file has it
        Tag({8, 1, 2027}, {8, 1, 2027}, "Doppelt", "d"), Tag({8, 1, 2027}, {8, 1, 2027}, "Doppelt", "d"),
    };
    // A day of many: the same holds.
    std::vector<TerminSpanneTyp> Viele = t;
    for (int i = 0; i < 40; ++i) {
        Viele.push_back(Tag({9, 1, 2027}, {9, 1, 2027}, "Serie", "s", 0, std::to_string(i)));
        Viele.push_back(Tag({9, 1, 2027}, {9, 1, 2027}, "Einzeln", "e" + std::to_string(i)));
    }
    std::vector<std::string> Neun = TermineNachTagen(Viele, 2027).AmTag({9, 1, 2027});
    ASSERT_EQ(Neun.size(), 42u);  // the renovation, the series once, forty single ones
    EXPECT_EQ(Neun, TermineAmTag(Viele, {9, 1, 2027}));
    EXPECT_EQ(Neun[1], "Serie");
    for (const uint16_t Jahr : {2027, 2028, 2026, 1900, 2000, 1582, 9999}) {
        const TermineNachTagenTyp Tage = TermineNachTagen(t, Jahr);
        for (uint8_t Monat = 1; Monat <= 12; ++Monat) {
            for (uint8_t Tag = 1; Tag <= TageImMonat(DatumTyp{1, Monat, Jahr}); ++Tag) {
                const DatumTyp d{Tag, Monat, Jahr};
                EXPECT_EQ(Tage.AmTag(d), TermineAmTag(t, d)) << int(Tag) << "." << int(Monat) << "." << Jahr;
                std::vector<std::string> Aus;
                for (const int32_t i : Tage.SpannenAmTag(d)) Aus.push_back(t[static_cast<std::size_t>(i)].Text);
                EXPECT_EQ(Aus, Tage.AmTag(d));
            }
        }
    }
    using V = std::vector<std::string>;
    EXPECT_EQ(TermineNachTagen(t, 2027).AmTag({3, 10, 2027}), (V{"Omas Geburtstag", "Flugtag", "Umbau"}));
    EXPECT_EQ(TermineNachTagen(t, 2028).AmTag({29, 2, 2028}), (V{"Schalttag"}));
    EXPECT_EQ(TermineNachTagen(t, 2027).AmTag({1, 1, 2027}), (V{"Ferien", "Umbau"}));
    EXPECT_EQ(TermineNachTagen(t, 2026).AmTag({31, 12, 2026}), (V{"Ferien", "Umbau"}));
    EXPECT_EQ(TermineAmTag(t, {6, 1, 2027}), (V{"Ferien", "Umbau", "Kurs"}));
    EXPECT_EQ(TermineAmTag(t, {7, 1, 2027}), (V{"Umbau", "Kurs", "Kurs fällt aus", "Kurs"}));
    EXPECT_EQ(TermineAmTag(t, {8, 1, 2027}), (V{"Umbau", "Doppelt", "Doppelt"}));
    EXPECT_TRUE(TermineNachTagen(t, 2028).AmTag({1, 2, 2028}).empty());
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

namespace {

std::string Utf16(const std::u16string& Text, bool GrossesEnde) {
    std::string Bytes = GrossesEnde ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t c : Text) {
        const char Hoch = static_cast<char>(c >> 8), Tief = static_cast<char>(c & 0xFF);
        Bytes += GrossesEnde ? Hoch : Tief;
        Bytes += GrossesEnde ? Tief : Hoch;
    }
    return Bytes;
}

std::vector<std::string> Texte(const std::vector<TerminSpanneTyp>& Termine) {
    std::vector<std::string> t;
    for (const TerminSpanneTyp& e : Termine)
        t.push_back(std::to_string(e.Beginn.Tag) + "." + std::to_string(e.Beginn.Monat) + ". " + e.Text);
    return t;
}

std::vector<TerminSpanneTyp> Liste2027(const std::string& Inhalt, std::vector<TerminZeilenfehlerTyp>& Fehler) {
    return TermineAusText(Inhalt, {1, 1, 2027}, {31, 12, 2027}, Fehler);
}

}  // namespace

// A list as Windows and old Mac editors save it.
TEST(EigeneTermine, DateListsInTheEncodingsAndLineEndsEditorsWrite) {
    const std::string Liste = "01.05. Grüße\r\n02.05. Maß für 5 €\r\n";
    const std::u16string Liste16 = u"01.05. Grüße\r\n02.05. Maß für 5 €\r\n";
    struct Case {
        const char* Was;
        std::string Bytes;
    };
    const Case cases[] = {
        {"UTF-8 with a byte-order mark and CRLF", "\xEF\xBB\xBF" + Liste},
        {"UTF-8, LF only", "01.05. Grüße\n02.05. Maß für 5 €\n"},
        {"CR only (old Mac)", "01.05. Grüße\r02.05. Maß für 5 €\r"},
        {"Windows-1252", "01.05. Gr\xFC\xDF" "e\r\n02.05. Ma\xDF f\xFCr 5 \x80\r\n"},
        {"UTF-16, little end first", Utf16(Liste16, false)},
        {"UTF-16, big end first", Utf16(Liste16, true)},
        {"a Windows-1252 line among UTF-8 ones", "01.05. Grüße\n02.05. Ma\xDF f\xFCr 5 \x80\n"},
    };
    for (const Case& c : cases) {
        std::vector<TerminZeilenfehlerTyp> Fehler;
        EXPECT_EQ(Texte(Liste2027(c.Bytes, Fehler)), (std::vector<std::string>{"1.5. Grüße", "2.5. Maß für 5 €"}))
            << c.Was;
        EXPECT_TRUE(Fehler.empty()) << c.Was << ": " << (Fehler.empty() ? "" : Fehler[0].Grund);
    }
}

TEST(EigeneTermine, EveryBadLineHasItsReason) {
    struct Case {
        const char* Zeile;
        const char* Grund;
    };
    const Case cases[] = {
        {"31.04. April hat 30", "den 31.04. gibt es nicht"},
        {"29.02.2027 kein Schaltjahr", "den 29.02.2027 gibt es nicht"},
        {"05.05.27 Mai", "das Jahr in „05.05.27“ braucht vier Ziffern"},
        {"05.05.20271 Mai", "das Jahr nach 05.05. hat mehr als vier Ziffern"},
        {"01.01.0000 Null", "das Jahr 0000 gibt es nicht"},
        {"07.07.", "nach 07.07. fehlt der Text"},
        {"07.07.2027   ", "nach 07.07.2027 fehlt der Text"},
        {"01.05.Maibaum", "nach 01.05. fehlt ein Leerzeichen vor dem Text"},
        {"Maibaum am 1. Mai", "kein Termin der Form „TT.MM. Text“ oder „TT.MM.JJJJ Text“"},
        {"1-5 Maibaum", "kein Termin der Form „TT.MM. Text“ oder „TT.MM.JJJJ Text“"},
    };
    for (const Case& c : cases) {
        std::vector<TerminZeilenfehlerTyp> Fehler;
        EXPECT_TRUE(Liste2027(std::string("# Kopf\n") + c.Zeile + "\n", Fehler).empty()) << c.Zeile;
        ASSERT_EQ(Fehler.size(), 1u) << c.Zeile;
        EXPECT_EQ(Fehler[0].Zeile, 2) << c.Zeile;
        EXPECT_EQ(Fehler[0].Grund, c.Grund) << c.Zeile;
    }
}

// A text longer than any line can show is shortened as it is read, after a
// whole character.
TEST(EigeneTermine, LongTextsAreShortenedWhenRead) {
    std::vector<TerminZeilenfehlerTyp> Fehler;
    std::string Lang;
    for (std::size_t i = 0; i < 100000; ++i) Lang += "ä";
    const std::vector<TerminSpanneTyp> t = Liste2027("01.05. " + Lang + "\n02.05. kurz\n", Fehler);
    ASSERT_EQ(t.size(), 2u);
    std::string Erwartet;
    for (std::size_t i = 0; i < TerminTextHoechstens; ++i) Erwartet += "ä";
    EXPECT_EQ(t[0].Text, Erwartet + "…");
    EXPECT_EQ(t[1].Text, "kurz");
    EXPECT_EQ(TerminText("  genau  "), "genau");
    EXPECT_EQ(TerminText(std::string(TerminTextHoechstens, 'x')), std::string(TerminTextHoechstens, 'x'));
}
