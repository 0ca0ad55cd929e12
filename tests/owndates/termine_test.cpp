// The user's own dates as pure data.
#include "calendar/L_CALEND.h"
#include "owndates/EigeneTermine.h"

#include <gtest/gtest.h>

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
    const std::vector<EigenerTerminTyp> t = TermineAusText(Inhalt, Fehler);
    std::vector<int32_t> Zeilen;
    for (const TerminZeilenfehlerTyp& f : Fehler) Zeilen.push_back(f.Zeile);
    // Line 13 is Windows-1252: read as such.
    EXPECT_EQ(Zeilen, (std::vector<int32_t>{5, 8, 9, 11, 12}));
    ASSERT_EQ(t.size(), 7u);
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

std::vector<std::string> Texte(const std::vector<EigenerTerminTyp>& Termine) {
    std::vector<std::string> t;
    for (const EigenerTerminTyp& e : Termine) t.push_back(std::to_string(e.Tag) + "." + std::to_string(e.Monat) + ". " + e.Text);
    return t;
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
        EXPECT_EQ(Texte(TermineAusText(c.Bytes, Fehler)), (std::vector<std::string>{"1.5. Grüße", "2.5. Maß für 5 €"}))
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
        EXPECT_TRUE(TermineAusText(std::string("# Kopf\n") + c.Zeile + "\n", Fehler).empty()) << c.Zeile;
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
    const std::vector<EigenerTerminTyp> t = TermineAusText("01.05. " + Lang + "\n02.05. kurz\n", Fehler);
    ASSERT_EQ(t.size(), 2u);
    std::string Erwartet;
    for (std::size_t i = 0; i < TerminTextHoechstens; ++i) Erwartet += "ä";
    EXPECT_EQ(t[0].Text, Erwartet + "…");
    EXPECT_EQ(t[1].Text, "kurz");
    EXPECT_EQ(TerminText("  genau  "), "genau");
    EXPECT_EQ(TerminText(std::string(TerminTextHoechstens, 'x')), std::string(TerminTextHoechstens, 'x'));
}
