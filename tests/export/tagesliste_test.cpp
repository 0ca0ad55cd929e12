// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/Tagesliste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

#include "settings/Einstell.h"

namespace {

// One own date on one day, as a date list gives it.
std::vector<TerminSpanneTyp> EinTermin(const DatumTyp& Datum, const std::string& Text) {
    TerminSpanneTyp t;
    t.Beginn = t.Ende = Datum;
    t.Text = Text;
    t.Uid = TerminUid(Datum, Text);
    return {t};
}

std::vector<TerminSpanneTyp> Liste2027(const std::string& Inhalt, std::vector<TerminZeilenfehlerTyp>& Fehler) {
    return TermineAusText(Inhalt, {1, 1, 2027}, {31, 12, 2027}, Fehler);
}

EinstellTyp Einstellung(int32_t Jahr, int32_t Region = RegionBY) {
    EinstellTyp e{};
    EinstellVorgabe(e);
    e.Jahr = Jahr;
    e.Region = Region;
    return e;
}

std::vector<std::string> Zeilen(const std::string& Text, const std::string& Ende) {
    std::vector<std::string> z;
    std::size_t a = 0;
    for (std::size_t b; (b = Text.find(Ende, a)) != std::string::npos; a = b + Ende.size()) z.push_back(Text.substr(a, b - a));
    EXPECT_EQ(a, Text.size()) << "the last line is ended too";
    return z;
}

std::vector<std::string> Felder(const std::string& Zeile) {
    std::vector<std::string> f;
    std::stringstream s(Zeile);
    for (std::string Feld; std::getline(s, Feld, ';');) f.push_back(Feld);
    if (!Zeile.empty() && Zeile.back() == ';') f.push_back("");
    return f;
}

// The CSV line of a date «TT.MM.JJJJ».
std::vector<std::string> CsvTag(const std::string& Csv, const std::string& Datum) {
    for (const std::string& z : Zeilen(Csv, "\r\n")) {
        if (z.rfind(Datum + ";", 0) == 0) return Felder(z);
    }
    return {};
}

// Content lines of an iCalendar text, unfolded.
std::vector<std::string> Entfaltet(const std::string& Ics) {
    std::vector<std::string> z;
    for (const std::string& Zeile : Zeilen(Ics, "\r\n")) {
        if (!Zeile.empty() && Zeile[0] == ' ') {
            z.back() += Zeile.substr(1);
        } else {
            z.push_back(Zeile);
        }
    }
    return z;
}

struct Termin {
    std::map<std::string, std::string> Werte;  // property (with parameters) -> value
};

std::vector<Termin> Termine(const std::string& Ics) {
    std::vector<Termin> t;
    bool Drin = false;
    for (const std::string& z : Entfaltet(Ics)) {
        if (z == "BEGIN:VEVENT") {
            EXPECT_FALSE(Drin);
            Drin = true;
            t.emplace_back();
        } else if (z == "END:VEVENT") {
            EXPECT_TRUE(Drin);
            Drin = false;
        } else if (Drin) {
            const std::size_t d = z.find(':');
            t.back().Werte[z.substr(0, d)] = z.substr(d + 1);
        }
    }
    EXPECT_FALSE(Drin);
    return t;
}

}  // namespace

TEST(Tagesliste, OneCsvLinePerDayOfTheYear) {
    struct Case {
        int32_t Jahr;
        std::size_t Tage;
    };
    const Case cases[] = {{2023, 365}, {2024, 366}, {1900, 365}, {2000, 366}, {24, 366}, {1582, 355}};
    for (const Case& c : cases) {
        const std::vector<std::string> z = Zeilen(TageAlsCsv(TageDesJahres(Einstellung(c.Jahr))), "\r\n");
        ASSERT_FALSE(z.empty());
        // The byte-order mark first, for spreadsheet programs.
        EXPECT_EQ(z[0], "\xEF\xBB\xBF" "Datum;Wochentag;Sonnenaufgang;Sonnenuntergang;Sondertag;Feiertag;Mondphase;"
                        "Mondphase Uhrzeit;Eigene Termine;KW");
        EXPECT_EQ(z.size() - 1, c.Tage) << c.Jahr;
        for (std::size_t i = 1; i < z.size(); ++i) EXPECT_EQ(Felder(z[i]).size(), 10u) << z[i];
    }
    // Without the mark the text is the same but for its first three bytes.
    const std::string Mit = TageAlsCsv(TageDesJahres(Einstellung(2024)));
    EXPECT_EQ(TageAlsCsv(TageDesJahres(Einstellung(2024)), false), Mit.substr(3));
    EXPECT_EQ(TageAlsCsv(TageDesJahres(Einstellung(2024)), false).rfind("Datum;", 0), 0u);
    // Jahr 24 is read as 2024, as the sheet reads it; 1582 leaves out 5 to 14 October.
    const std::string Kurz = TageAlsCsv(TageDesJahres(Einstellung(24)));
    EXPECT_FALSE(CsvTag(Kurz, "29.02.2024").empty());
    const std::string Reform = TageAlsCsv(TageDesJahres(Einstellung(1582)));
    EXPECT_FALSE(CsvTag(Reform, "04.10.1582").empty());
    EXPECT_TRUE(CsvTag(Reform, "05.10.1582").empty());
    EXPECT_FALSE(CsvTag(Reform, "15.10.1582").empty());
}

TEST(Tagesliste, CsvShowsSunTimesSpecialDayHolidayAndMoonPhase) {
    struct Case {
        EinstellTyp e;
        const char* Datum;
        std::vector<std::string> Zeile;
    };
    EinstellTyp Amtlich = Einstellung(2024);
    Amtlich.Rechenmode = 1;
    EinstellTyp Polar = Einstellung(2024);
    Polar.Breite = 6900000;
    Polar.Laenge = 1926000;
    const Case cases[] = {
        {Einstellung(2024), "01.01.2024", {"01.01.2024", "Montag", "*", "*", "Neujahr", "Neujahr", "", "", "", "1"}},
        {Einstellung(2024), "21.06.2024", {"21.06.2024", "Freitag", "05:08", "21:25", "", "", "", "", "", "25"}},
        {Einstellung(2024), "21.12.2024", {"21.12.2024", "Samstag", "08:08", "16:18", "Winteranfang 10:13", "", "", "", "", "51"}},
        {Einstellung(2024), "25.01.2024", {"25.01.2024", "Donnerstag", "*", "*", "", "", "Vollmond", "18:53", "", "4"}},
        {Einstellung(2024), "11.01.2024", {"11.01.2024", "Donnerstag", "*", "*", "", "", "Neumond", "12:56", "", "2"}},
        {Einstellung(2024), "22.06.2024", {"22.06.2024", "Samstag", "*", "*", "", "", "Vollmond", "03:08", "", "25"}},
        // The quarters named as the flight diary's sheet names them.
        {Einstellung(2024), "18.01.2024", {"18.01.2024", "Donnerstag", "*", "*", "", "", "zunehmender Mond", "04:52", "", "3"}},
        {Einstellung(2024), "04.01.2024", {"04.01.2024", "Donnerstag", "*", "*", "", "", "abnehmender Mond", "04:30", "", "1"}},
        {Einstellung(2024), "15.08.2024", {"15.08.2024", "Donnerstag", "*", "*", "Mariä Himmelfahrt", "", "", "", "", "33"}},
        {Einstellung(2024, 4), "15.08.2024", {"15.08.2024", "Donnerstag", "*", "*", "Mariä Himmelfahrt",
                                              "Mariä Himmelfahrt", "", "", "", "33"}},
        {Amtlich, "01.01.2024", {"01.01.2024", "Montag", "08:21", "16:17", "Neujahr", "Neujahr", "", "", "", "1"}},
        {Amtlich, "21.06.2024", {"21.06.2024", "Freitag", "04:59", "21:36", "", "", "", "", "", "25"}},
        {Polar, "21.12.2024", {"21.12.2024", "Samstag", "", "", "Winteranfang 10:13", "", "", "", "", "51"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> Zeile = CsvTag(TageAlsCsv(TageDesJahres(c.e)), c.Datum);
        ASSERT_EQ(Zeile.size(), c.Zeile.size()) << c.Datum;
        for (std::size_t i = 0; i < Zeile.size(); ++i) {
            if (std::string(c.Zeile[i]) == "*") Zeile[i] = "*";  // a field this case does not look at
        }
        EXPECT_EQ(Zeile, c.Zeile) << c.Datum;
    }
}

TEST(Tagesliste, ExactModeShowsTheTrueMoonPhasesAndSeasons) {
    // The full moon of 27 June 1991, 02:58 UT, which the stepped search puts on
    // 26 June 23:08; the winter solstice of 2024 at 09:20 UT (published moments,
    // U.S. Naval Observatory).
    struct Case {
        int32_t AstroGenau;
        int32_t Jahr;
        const char* Datum;
        std::vector<std::string> Zeile;
    };
    const Case cases[] = {
        {0, 1991, "26.06.1991", {"26.06.1991", "Mittwoch", "*", "*", "", "", "Vollmond", "23:08", "*", "*"}},
        {1, 1991, "26.06.1991", {"26.06.1991", "Mittwoch", "*", "*", "", "", "", "", "*", "*"}},
        {1, 1991, "27.06.1991", {"27.06.1991", "Donnerstag", "*", "*", "*", "", "Vollmond", "04:58", "*", "*"}},
        {0, 2024, "21.12.2024", {"21.12.2024", "Samstag", "*", "*", "Winteranfang 10:13", "", "", "", "*", "*"}},
        {1, 2024, "21.12.2024", {"21.12.2024", "Samstag", "*", "*", "Winteranfang 10:20", "", "", "", "*", "*"}},
        {0, 2024, "21.12.2024", {"21.12.2024", "Samstag", "*", "*", "Winteranfang 10:13", "", "", "", "*", "*"}},
    };
    for (const Case& c : cases) {
        EinstellTyp e = Einstellung(c.Jahr);
        e.AstroGenau = c.AstroGenau;
        std::vector<std::string> Zeile = CsvTag(TageAlsCsv(TageDesJahres(e)), c.Datum);
        ASSERT_EQ(Zeile.size(), c.Zeile.size()) << c.Datum;
        for (std::size_t i = 0; i < Zeile.size(); ++i) {
            if (std::string(c.Zeile[i]) == "*") Zeile[i] = "*";
        }
        EXPECT_EQ(Zeile, c.Zeile) << c.Datum << " genau " << c.AstroGenau;
    }
}

// Every physical line of the file at most 75 octets, no continuation starting inside
// a character, every byte valid UTF-8; the unfolded SUMMARY lines.
std::vector<std::string> GefalteteTitel(const std::string& Ics) {
    for (std::size_t i = 0; i < Ics.size(); ++i) {
        if (Ics[i] == '\r') {
            EXPECT_TRUE(i + 1 < Ics.size() && Ics[i + 1] == '\n') << "a bare CR at " << i;
        }
        if (Ics[i] == '\n') {
            EXPECT_TRUE(i > 0 && Ics[i - 1] == '\r') << "a bare LF at " << i;
        }
    }
    for (const std::string& z : Zeilen(Ics, "\r\n")) {
        EXPECT_LE(z.size(), 75u) << z;
        if (!z.empty() && z[0] == ' ' && z.size() > 1) {
            EXPECT_NE(static_cast<unsigned char>(z[1]) & 0xC0, 0x80) << "a line starts inside a character";
        }
    }
    EXPECT_TRUE(QString::fromUtf8(Ics.data(), static_cast<qsizetype>(Ics.size())).toUtf8() ==
                QByteArray(Ics.data(), static_cast<qsizetype>(Ics.size())))
        << "not UTF-8";
    std::vector<std::string> Titel;
    for (const std::string& z : Entfaltet(Ics)) {
        if (z.rfind("SUMMARY:", 0) == 0) Titel.push_back(z.substr(8));
    }
    return Titel;
}

TEST(Tagesliste, IcsLinesOfOwnDatesAreFoldedAt75OctetsNeverInsideACharacter) {
    struct Case {
        std::string Text;
        std::string Titel;  // as the unfolded SUMMARY holds it
    };
    const std::string Umlaute = std::string(70, 'a') + "äöüßÄÖÜ" + std::string(100, 'b') + "ü";
    const Case cases[] = {
        {Umlaute, Umlaute},
        {std::string(200, 'x'), std::string(200, 'x')},
        // Continuation lines that reach the 75th octet with the line's end.
        {std::string(73, 'x'), std::string(73, 'x')},
        {std::string(147, 'x'), std::string(147, 'x')},
        {std::string(300, '\xE2') , ""},  // no UTF-8: each bad byte becomes "?"
        {std::string(100, '\x80'), ""},
        {"a\xC3", "a?"},
        {"€" + std::string(72, 'c') + "€€€", "€" + std::string(72, 'c') + "€€€"},
    };
    for (const Case& c : cases) {
        std::vector<TagesdatenTyp> Tage(1);
        Tage[0].Datum = DatumTyp{1, 5, 2024};
        const std::vector<std::string> Titel =
            GefalteteTitel(TageAlsIcs(Tage, EinTermin(Tage[0].Datum, c.Text), "x", "20261221T080000Z"));
        ASSERT_EQ(Titel.size(), 1u);
        std::string Erwartet = c.Titel;
        if (Erwartet.empty()) {
            for (std::size_t i = 0; i < c.Text.size(); ++i) Erwartet += "?";
        }
        EXPECT_EQ(Titel[0], Erwartet) << c.Text.size();
    }
}

// Physical lines of a folded text, each at most 75 octets, and the text they unfold to.
std::string Entfalten(const std::string& Gefaltet) {
    std::string Wieder;
    bool Erste = true;
    for (const std::string& z : Zeilen(Gefaltet, "\r\n")) {
        EXPECT_LE(z.size(), 75u);
        if (!Erste) {
            EXPECT_EQ(z.substr(0, 1), " ");
        }
        Wieder += Erste ? z : z.substr(1);
        Erste = false;
    }
    return Wieder;
}

// True when the text is well-formed UTF-8 (the lengths of lead bytes only).
bool IstUtf8(const std::string& Text) {
    for (std::size_t i = 0; i < Text.size();) {
        const auto b = static_cast<unsigned char>(Text[i]);
        const std::size_t n = b < 0x80 ? 1 : b >= 0xC0 && b < 0xE0 ? 2 : b >= 0xE0 && b < 0xF0 ? 3 : b >= 0xF0 && b < 0xF8 ? 4 : 0;
        if (n == 0 || i + n > Text.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(Text[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

TEST(Tagesliste, IcsFoldsAnyByteSequence) {
    struct Case {
        const char* Name;
        std::string Zeile;
    };
    const Case cases[] = {
        {"100 bytes 0x80", std::string(100, '\x80')},
        {"100000 bytes 0x80", std::string(100000, '\x80')},
        {"lead bytes without continuation", std::string(300, '\xE2')},
        {"bytes 0xF8..0xFF", std::string(200, '\xFF') + std::string(200, '\xF8')},
        {"a character cut short at the fold", std::string(74, 'a') + "\xF0\x9F\x98" + std::string(100, '\x80')},
        {"every byte value", [] {
             std::string s;
             for (int i = 0; i < 2048; ++i) s += static_cast<char>(i * 7 % 256);
             return s;
         }()},
    };
    // As an own date's text through the whole export: each byte that is no UTF-8
    // becomes U+FFFD, every line is folded at 75 octets and unfolds to the text.
    for (const auto& c : cases) {
        std::vector<TagesdatenTyp> Tage(1);
        Tage[0].Datum = DatumTyp{1, 5, 2024};
        const std::string Ics = TageAlsIcs(Tage, EinTermin(Tage[0].Datum, c.Zeile), "x", "20261221T080000Z");
        const std::string Gefaltet = Ics.substr(Ics.find("SUMMARY:"), Ics.find("\r\nCATEGORIES:") + 2 - Ics.find("SUMMARY:"));
        std::string Maskiert;
        for (const char z : GueltigesUtf8(c.Zeile)) Maskiert += z == '\\' || z == ';' || z == ',' ? std::string{'\\', z} : std::string{z};
        EXPECT_EQ(Entfalten(Gefaltet), "SUMMARY:" + Maskiert) << c.Name;
        EXPECT_TRUE(IstUtf8(Ics)) << c.Name;
    }
    // The whole calendar too, whatever its name holds.
    const std::string Name(100, '\x80');
    std::string Kalendername;
    for (const std::string& z : Entfaltet(TageAlsIcs({}, {}, Name, "20261221T080000Z"))) {
        if (z.rfind("X-WR-CALNAME:", 0) == 0) Kalendername = z;
        EXPECT_LE(z.size(), 200u);
    }
    EXPECT_FALSE(Kalendername.empty());
}

TEST(Tagesliste, IcsNeverFoldsInsideAValidCharacter) {
    // Characters of one to four octets at every position of the fold.
    const std::string Zeichen[] = {"a", "\xC3\xBC", "\xE2\x82\xAC", "\xF0\x9F\x8C\x95"};
    for (std::size_t Versatz = 0; Versatz < 8; ++Versatz)
        for (const std::string& z : Zeichen) {
            std::string Text = std::string(Versatz, 'x');
            while (Text.size() < 400) Text += z;
            std::vector<TagesdatenTyp> Tage(1);
            Tage[0].Datum = DatumTyp{1, 5, 2024};
            const std::string Ics = TageAlsIcs(Tage, EinTermin(Tage[0].Datum, Text), "x", "20261221T080000Z");
            const std::string Gefaltet =
                Ics.substr(Ics.find("SUMMARY:"), Ics.find("\r\nCATEGORIES:") + 2 - Ics.find("SUMMARY:"));
            EXPECT_EQ(Entfalten(Gefaltet), "SUMMARY:" + Text);
            for (const std::string& Teil : Zeilen(Gefaltet, "\r\n"))
                EXPECT_TRUE(IstUtf8(Teil)) << Versatz << " " << z.size();
        }
}

TEST(Tagesliste, IcsIsACalendarOfAllDayEvents) {
    const std::string Ics = TageAlsIcs(TageDesJahres(Einstellung(2024)), {}, "Jahrbogen 2024, Bayern", "20261221T080000Z");
    for (const std::string& z : Zeilen(Ics, "\r\n")) {
        EXPECT_LE(z.size(), 75u);
        EXPECT_EQ(z.find('\n'), std::string::npos);
        EXPECT_EQ(z.find('\r'), std::string::npos);
    }
    const std::vector<std::string> z = Entfaltet(Ics);
    ASSERT_GE(z.size(), 4u);
    EXPECT_EQ(z.front(), "BEGIN:VCALENDAR");
    EXPECT_EQ(z.back(), "END:VCALENDAR");
    EXPECT_NE(std::find(z.begin(), z.end(), "VERSION:2.0"), z.end());
    // libical leaves "," and ";" of an X- property as they are.
    EXPECT_NE(std::find(z.begin(), z.end(), "X-WR-CALNAME:Jahrbogen 2024, Bayern"), z.end());
    EXPECT_TRUE(std::any_of(z.begin(), z.end(), [](const std::string& l) { return l.rfind("PRODID:", 0) == 0; }));

    const std::vector<Termin> t = Termine(Ics);
    std::set<std::string> Uids;
    int32_t Mond = 0;
    for (const Termin& e : t) {
        for (const char* Pflicht : {"UID", "DTSTAMP", "DTSTART;VALUE=DATE", "DTEND;VALUE=DATE", "SUMMARY"}) {
            EXPECT_EQ(e.Werte.count(Pflicht), 1u) << Pflicht;
        }
        EXPECT_TRUE(Uids.insert(e.Werte.at("UID")).second) << "UID twice: " << e.Werte.at("UID");
        const std::string& Beginn = e.Werte.at("DTSTART;VALUE=DATE");
        EXPECT_EQ(Beginn.size(), 8u);
        EXPECT_EQ(Beginn.substr(0, 4), "2024");
        EXPECT_LT(Beginn, e.Werte.at("DTEND;VALUE=DATE"));
        if (e.Werte.at("CATEGORIES") == "Mondphase") ++Mond;
    }
    // About 12.4 lunations a year, four phases each.
    EXPECT_GE(Mond, 48);
    EXPECT_LE(Mond, 51);
    const auto Ende = std::find_if(t.begin(), t.end(), [](const Termin& e) {
        return e.Werte.at("DTSTART;VALUE=DATE") == "20241231" && e.Werte.at("CATEGORIES") != "Mondphase";
    });
    ASSERT_NE(Ende, t.end());
    EXPECT_EQ(Ende->Werte.at("DTEND;VALUE=DATE"), "20250101");
    EXPECT_EQ(Ende->Werte.at("SUMMARY"), "Silvester");
}

TEST(Tagesliste, IcsHoldsTheHolidaysOfTheRegion) {
    struct Case {
        int32_t Region;
        std::set<std::string> Feiertage;
    };
    const Case cases[] = {
        {RegionBY,
         {"20240101", "20240106", "20240329", "20240401", "20240501", "20240509", "20240520", "20240530",
          "20241003", "20241101", "20241225", "20241226"}},
        {RegionSN,
         {"20240101", "20240329", "20240401", "20240501", "20240509", "20240520", "20241003", "20241031",
          "20241120", "20241225", "20241226"}},
        {RegionBE,  // Weltfrauentag since 2019
         {"20240101", "20240308", "20240329", "20240401", "20240501", "20240509", "20240520", "20241003",
          "20241225", "20241226"}},
    };
    for (const Case& c : cases) {
        std::set<std::string> Gefunden;
        for (const Termin& e : Termine(TageAlsIcs(TageDesJahres(Einstellung(2024, c.Region)), {}, "x", "20261221T080000Z"))) {
            if (e.Werte.at("CATEGORIES") == "Feiertag") Gefunden.insert(e.Werte.at("DTSTART;VALUE=DATE"));
        }
        EXPECT_EQ(Gefunden, c.Feiertage) << RegionText(c.Region);
    }
}

TEST(Tagesliste, IcsTextsAreEscaped) {
    std::vector<TagesdatenTyp> Tage(1);
    Tage[0].Datum = DatumTyp{1, 5, 2024};
    Tage[0].Sondertage = {{34, "Tag; der, Arbeit\\", false}};
    const std::vector<Termin> t = Termine(TageAlsIcs(Tage, {}, "a;b", "20261221T080000Z"));
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Werte.at("SUMMARY"), "Tag\\; der\\, Arbeit\\\\");
    EXPECT_EQ(t[0].Werte.at("CATEGORIES"), "Sondertag");
}

TEST(Tagesliste, CsvNamesEverySpecialDayHolidaysFirstAndTheOwnDates) {
    std::vector<TerminZeilenfehlerTyp> Fehler;
    const std::vector<TerminSpanneTyp> Termine =
        TermineAusText("01.01. Neujahrsempfang\n14.03. Versammlung\n14.03. Grillen\n03.10.2027 Herbstfliegen\n",
                       {1, 1, 2008}, {31, 12, 2027}, Fehler);
    ASSERT_TRUE(Fehler.empty());
    struct Case {
        int32_t Region;
        int32_t Jahr;
        const char* Datum;
        std::string Sondertage, Feiertag, Eigene;
    };
    const Case cases[] = {
        {RegionBY, 2027, "28.03.2027", "Ostersonntag, Sommerzeit Anfang", "", ""},
        {RegionBY, 2027, "31.10.2027", "Reformationstag, Sommerzeit Ende", "", ""},
        {RegionSN, 2027, "31.10.2027", "Reformationstag, Sommerzeit Ende", "Reformationstag", ""},
        {RegionBY, 2027, "03.10.2027", "Tag d. Dt. Einheit, Erntedank", "Tag d. Dt. Einheit", "Herbstfliegen"},
        {RegionBY, 2027, "01.01.2027", "Neujahr", "Neujahr", "Neujahrsempfang"},
        {RegionBY, 2027, "14.03.2027", "Judika", "", "Versammlung, Grillen"},
        {RegionBY, 2026, "03.10.2026", "Tag d. Dt. Einheit", "Tag d. Dt. Einheit", ""},
        // Brandenburg keeps Pentecost Sunday as a holiday; in 2008 it fell on Mother's Day
        {RegionBB, 2008, "11.05.2008", "Pfingstsonntag, Muttertag", "Pfingstsonntag", ""},
        {RegionBY, 2008, "11.05.2008", "Muttertag, Pfingstsonntag", "", ""},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> z = CsvTag(TageAlsCsv(TageDesJahres(Einstellung(c.Jahr, c.Region), Termine)), c.Datum);
        ASSERT_EQ(z.size(), 10u) << c.Datum;
        EXPECT_EQ(z[4], c.Sondertage) << c.Datum;
        EXPECT_EQ(z[5], c.Feiertag) << c.Datum;
        EXPECT_EQ(z[8], c.Eigene) << c.Datum;
    }
    // Winteranfang behind the fourth Sunday of Advent, with its time.
    const std::vector<std::string> Advent = CsvTag(TageAlsCsv(TageDesJahres(Einstellung(2025))), "21.12.2025");
    ASSERT_EQ(Advent.size(), 10u);
    EXPECT_EQ(Advent[4].rfind("4. Advent, Winteranfang ", 0), 0u) << Advent[4];
}

TEST(Tagesliste, CsvKwIsTheIsoWeek) {
    struct Case { int32_t Jahr; const char* Datum; const char* Woche; };
    const Case cases[] = {{2025, "29.12.2025", "1"}, {2026, "28.12.2026", "53"}, {2027, "01.01.2027", "53"},
                          {2027, "04.01.2027", "1"}, {2027, "03.01.2027", "53"}, {1582, "04.10.1582", ""},
                          {1582, "15.10.1582", "41"}};
    for (const Case& c : cases) {
        const std::vector<std::string> z = CsvTag(TageAlsCsv(TageDesJahres(Einstellung(c.Jahr))), c.Datum);
        ASSERT_EQ(z.size(), 10u) << c.Datum;
        EXPECT_EQ(z[9], c.Woche) << c.Datum;
    }
}

TEST(Tagesliste, IcsHasAnEventPerSpecialDayAndOwnDateWithStableUids) {
    std::vector<TerminZeilenfehlerTyp> Fehler;
    const std::vector<TerminSpanneTyp> Eigene =
        Liste2027("01.01. Neujahrsempfang\n14.03. Grillen\n14.03. Grillen\n03.10.2027 Herbst; fliegen, gut\n", Fehler);
    const auto Export = [&](const char* Stempel) {
        return Termine(TageAlsIcs(TageDesJahres(Einstellung(2027), Eigene), Eigene, "Jahrbogen 2027 Bayern", Stempel));
    };
    const std::vector<Termin> t = Export("20261221T080000Z");
    std::map<std::string, std::vector<std::string>> Am;  // date -> "CATEGORIES:SUMMARY"
    std::set<std::string> Uids;
    for (const Termin& e : t) {
        EXPECT_TRUE(Uids.insert(e.Werte.at("UID")).second) << e.Werte.at("UID");
        Am[e.Werte.at("DTSTART;VALUE=DATE")].push_back(e.Werte.at("CATEGORIES") + ":" + e.Werte.at("SUMMARY"));
    }
    using V = std::vector<std::string>;
    EXPECT_EQ(Am["20270328"], (V{"Sondertag:Ostersonntag", "Sondertag:Sommerzeit Anfang"}));
    EXPECT_EQ(Am["20271031"], (V{"Sondertag:Reformationstag", "Sondertag:Sommerzeit Ende"}));
    EXPECT_EQ(Am["20271003"], (V{"Feiertag:Tag d. Dt. Einheit", "Sondertag:Erntedank",
                                 "Eigener Termin:Herbst\\; fliegen\\, gut"}));
    EXPECT_EQ(Am["20270101"], (V{"Feiertag:Neujahr", "Eigener Termin:Neujahrsempfang"}));
    EXPECT_EQ(Am["20270314"], (V{"Sondertag:Judika", "Eigener Termin:Grillen", "Eigener Termin:Grillen"}));
    // Every special day of every date is there.
    std::size_t Sondertage = 0;
    for (const TagesdatenTyp& Tag : TageDesJahres(Einstellung(2027))) Sondertage += Tag.Sondertage.size();
    std::size_t Ereignisse = 0;
    for (const Termin& e : t) Ereignisse += e.Werte.at("CATEGORIES") == "Feiertag" || e.Werte.at("CATEGORIES") == "Sondertag";
    EXPECT_EQ(Ereignisse, Sondertage);
    EXPECT_GE(Sondertage, 63u);

    // The same UIDs from the next export; the one event a date had before keeps its old UID.
    std::set<std::string> Wieder;
    for (const Termin& e : Export("20270101T120000Z")) Wieder.insert(e.Werte.at("UID"));
    EXPECT_EQ(Wieder, Uids);
    EXPECT_TRUE(Uids.count("20270328-sondertag@jahrbogen.ostrelin"));
    EXPECT_TRUE(Uids.count("20270101-sondertag@jahrbogen.ostrelin"));
}

// An own date of a calendar file keeps its source's UID; an occurrence adds its
// recurrence identity; a longer date is one event from its first day; no two
// events share a UID.
TEST(Tagesliste, IcsGivesOwnDatesOfACalendarTheirSourcesUid) {
    const auto Spanne = [](DatumTyp Von, DatumTyp Bis, std::string Text, std::string Uid, std::string Wiederholung = "") {
        TerminSpanneTyp t;
        t.Beginn = Von;
        t.Ende = Bis;
        t.Text = std::move(Text);
        t.Uid = std::move(Uid);
        t.Wiederholung = std::move(Wiederholung);
        return t;
    };
    const std::vector<TerminSpanneTyp> Eigene = {
        Spanne({1, 3, 2027}, {1, 3, 2027}, "Einmal", "einmal@kalender.example"),
        Spanne({5, 7, 2027}, {5, 7, 2027}, "Treffen", "serie@kalender.example", "20270705T080000Z"),
        Spanne({12, 7, 2027}, {12, 7, 2027}, "Treffen", "serie@kalender.example", "20270712T080000Z"),
        Spanne({30, 12, 2027}, {2, 1, 2028}, "Urlaub", "lang@kalender.example"),
        Spanne({20, 12, 2026}, {2, 1, 2027}, "Ferien", "ferien@kalender.example"),
        // one UID for two events (a broken export), and a date without one
        Spanne({1, 4, 2027}, {1, 4, 2027}, "Erster", "doppelt@kalender.example"),
        Spanne({1, 4, 2027}, {1, 4, 2027}, "Zweiter", "doppelt@kalender.example"),
        Spanne({2, 4, 2027}, {2, 4, 2027}, "Ohne", ""),
    };
    std::map<std::string, std::string> Uid;  // date and summary -> UID
    std::set<std::string> Alle;
    for (const Termin& e : Termine(TageAlsIcs(TageDesJahres(Einstellung(2027), Eigene), Eigene, "x", "20261221T080000Z"))) {
        EXPECT_TRUE(Alle.insert(e.Werte.at("UID")).second) << e.Werte.at("UID");
        if (e.Werte.at("CATEGORIES") == "Eigener Termin")
            Uid[e.Werte.at("DTSTART;VALUE=DATE") + " " + e.Werte.at("SUMMARY")] = e.Werte.at("UID");
    }
    using M = std::map<std::string, std::string>;
    EXPECT_EQ(Uid, (M{{"20270301 Einmal", "einmal@kalender.example"},
                      {"20270705 Treffen", "serie@kalender.example-20270705T080000Z"},
                      {"20270712 Treffen", "serie@kalender.example-20270712T080000Z"},
                      {"20271230 Urlaub", "lang@kalender.example"},
                      {"20261220 Ferien", "ferien@kalender.example"},
                      {"20270401 Erster", "doppelt@kalender.example"},
                      {"20270401 Zweiter", "doppelt@kalender.example-2"},
                      {"20270402 Ohne", TerminUid({2, 4, 2027}, "Ohne")}}));
}

TEST(Tagesliste, TheLastEventOf9999EndsValidly) {
    const std::vector<Termin> t = Termine(TageAlsIcs(TageDesJahres(Einstellung(9999)), {}, "x", "20261221T080000Z"));
    ASSERT_FALSE(t.empty());
    bool Silvester = false;
    for (const Termin& e : t) {
        const std::string& Beginn = e.Werte.at("DTSTART;VALUE=DATE");
        EXPECT_EQ(Beginn.substr(0, 4), "9999");
        if (Beginn == "99991231") {
            Silvester = true;
            EXPECT_EQ(e.Werte.count("DTEND;VALUE=DATE"), 0u);
            EXPECT_EQ(e.Werte.at("DURATION"), "P1D");
        } else {
            EXPECT_EQ(e.Werte.at("DTEND;VALUE=DATE").size(), 8u);
        }
    }
    EXPECT_TRUE(Silvester);
}

TEST(Tagesliste, ATimeRoundsWithinItsDayNeverToTwentyFourHundred) {
    // Slagnäs in Lapland, civil twilight: on 2 July 2027 the sun sets in the last
    // half minute before midnight, once shown as "24:00", which spreadsheets read
    // as a duration. Sets past midnight stand at their time after it.
    EinstellTyp e = Einstellung(2027);
    e.Ort = 5;
    e.Breite = 6560570;
    e.Laenge = 1816260;
    e.Rechenmode = 3;
    const std::string Csv = TageAlsCsv(TageDesJahres(e));
    const std::vector<std::string> Tag = CsvTag(Csv, "02.07.2027");
    ASSERT_GE(Tag.size(), 4u);
    EXPECT_EQ(Tag[2], "01:41");
    EXPECT_EQ(Tag[3], "00:00");
    EXPECT_EQ(CsvTag(Csv, "01.07.2027")[3], "00:03");
    EXPECT_EQ(CsvTag(Csv, "03.07.2027")[3], "23:56");
    for (const int32_t Modus : {0, 2, 3})
        for (const int32_t Jahr : {2024, 2027, 2100}) {
            e.Rechenmode = Modus;
            e.Jahr = Jahr;
            EXPECT_EQ(TageAlsCsv(TageDesJahres(e)).find("24:00"), std::string::npos) << Modus << " " << Jahr;
        }
}

// A period is one event over its days with its source's UID, also when it
// began the year before; the CSV names it on each of its days with its source.
TEST(Tagesliste, APeriodIsOneEventOverItsDaysAndTheCsvNamesItsSourceOnEachDay) {
    const auto Spanne = [](DatumTyp Von, DatumTyp Bis, const std::string& Text, const std::string& Uid, int32_t Quelle) {
        TerminSpanneTyp t;
        t.Beginn = Von;
        t.Ende = Bis;
        t.Text = Text;
        t.Uid = Uid;
        t.Quelle = Quelle;
        return t;
    };
    const std::vector<TerminSpanneTyp> Eigene = {
        Spanne({23, 12, 2026}, {6, 1, 2027}, "Weihnachtsferien", "wf-2026@schulferien", 0),
        Spanne({11, 10, 2027}, {23, 10, 2027}, "Herbstferien", "hf-2027@schulferien", 0),
        Spanne({11, 10, 2027}, {23, 10, 2027}, "Herbstferien", "", 1),
        Spanne({14, 10, 2027}, {14, 10, 2027}, "Elternabend", "ea@schule", 0),
    };
    EinstellTyp e = Einstellung(2027);
    e.QuellenZusatz = {DateiQuelle("/home/anna/Kalender/Schulferien NRW.ics", 0), DateiQuelle("C:\\Daten\\Ferien.ics", 1)};
    const std::vector<TagesdatenTyp> Tage = TageDesJahres(e, Eigene);
    const std::string Csv = TageAlsCsv(TageDesJahres(e, ZeitraeumeMitQuelle(Eigene, e)));
    std::map<std::string, std::vector<std::string>> Ereignisse;  // UID -> DTSTART, DTEND
    for (const Termin& t : Termine(TageAlsIcs(Tage, Eigene, "x", "20261221T080000Z")))
        if (t.Werte.at("CATEGORIES") == "Eigener Termin")
            Ereignisse[t.Werte.at("UID")] = {t.Werte.at("DTSTART;VALUE=DATE"), t.Werte.at("DTEND;VALUE=DATE"),
                                             t.Werte.at("SUMMARY")};
    using V = std::vector<std::string>;
    ASSERT_EQ(Ereignisse.size(), 4u);
    EXPECT_EQ(Ereignisse["wf-2026@schulferien"], (V{"20261223", "20270107", "Weihnachtsferien"}));
    EXPECT_EQ(Ereignisse["hf-2027@schulferien"], (V{"20271011", "20271024", "Herbstferien"}));
    EXPECT_EQ(Ereignisse["ea@schule"], (V{"20271014", "20271015", "Elternabend"}));
    EXPECT_EQ(Ereignisse.count(TerminUid({11, 10, 2027}, "Herbstferien")), 1u);
    // The CSV's own dates of a day: its one-day dates and its periods with their source.
    struct Case {
        const char* Datum;
        std::string Eigene;
    };
    const Case Cases[] = {
        {"01.01.2027", "Weihnachtsferien (Schulferien NRW.ics)"},
        {"06.01.2027", "Weihnachtsferien (Schulferien NRW.ics)"},
        {"07.01.2027", ""},
        {"11.10.2027", "Herbstferien (Schulferien NRW.ics), Herbstferien (Ferien.ics)"},
        {"14.10.2027", "Herbstferien (Schulferien NRW.ics), Herbstferien (Ferien.ics), Elternabend"},
        {"24.10.2027", ""},
    };
    for (const Case& c : Cases) EXPECT_EQ(CsvTag(Csv, c.Datum).at(8), c.Eigene) << c.Datum;
}
