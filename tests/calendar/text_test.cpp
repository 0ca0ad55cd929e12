// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>

#include "calendar/L_CALEND.h"
#include "support/KalenderAusgabe.h"
#include "text/l_str.h"

namespace {

DatumTyp AusText(const std::string& Text) {
    DatumTyp d{9, 9, 9999};
    TextZuDatum(d, Text);
    return d;
}

ZeitTyp ZeitAusText(const std::string& Text) {
    ZeitTyp z = Uhr(9, 9, 9);
    TextZuZeit(z, Text);
    return z;
}

}  // namespace

TEST(Text, MonthAndWeekdayNames) {
    const char* Monate[] = {"", "Januar", "Februar", "März", "April", "Mai", "Juni", "Juli",
                            "August", "September", "Oktober", "November", "Dezember"};
    for (int m = 0; m <= 12; ++m) EXPECT_EQ(Monatsnamen[m], Monate[m]);
    const char* Tage[] = {"", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag",
                          "Samstag", "Sonntag"};
    for (int w = 0; w <= 7; ++w) EXPECT_EQ(Wochentagsnamen[w], Tage[w]);
    EXPECT_EQ(Wochentagsnamen[Wochentag({1, 1, 2024})], "Montag");
    EXPECT_EQ(Wochentagsnamen[Wochentag({15, 10, 1582})], "Freitag");
}

TEST(Text, DateTextHasTwoDigitsPerField) {
    struct Case { DatumTyp Datum; const char* Text; };
    const Case cases[] = {
        {{7, 3, 2024}, "07.03.24"}, {{31, 12, 1999}, "31.12.99"}, {{1, 1, 2000}, "01.01.00"},
        {{5, 5, 5}, "05.05.05"},    {{15, 10, 1582}, "15.10.82"}, {{255, 200, 65535}, "55.00.35"},
    };
    for (const auto& c : cases) EXPECT_EQ(DatumText(c.Datum), c.Text) << Zeigen(c.Datum);
}

TEST(Text, TimeTextIsEightCharactersWithoutSeconds) {
    struct Case { ZeitTyp Zeit; const char* Text; };
    const Case cases[] = {
        {Uhr(7, 5), "    7:05"},   {Uhr(17, 30), "   17:30"}, {Uhr(0), "    0:00"},
        {Uhr(9, 7), "    9:07"},   {Uhr(23, 59, 59), "   23:59"}, {Uhr(123, 100), "   23:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(ZeitText(c.Zeit), c.Text) << Zeigen(c.Zeit);
}

TEST(Text, YearTextHasAtLeastFourDigits) {
    struct Case { uint16_t Jahr; const char* Text; };
    const Case cases[] = {
        {2024, "2024"}, {800, "0800"}, {12345, "12345"}, {7, "0007"}, {0, "0000"}, {65535, "65535"},
    };
    for (const auto& c : cases) EXPECT_EQ(JahrText({1, 1, c.Jahr}), c.Text) << c.Jahr;
}

TEST(Text, ReadingDates) {
    struct Case { const char* Text; DatumTyp Datum; };
    const Case cases[] = {
        {"7.3.2024", {7, 3, 2024}},
        {"", {1, 1, 2000}},
        {"15", {15, 12, 2015}},  // the unconsumed «15» is read again
        {"24", {24, 12, 2024}},
        {"1. 2. 2024", {1, 2, 2024}},
        {"0.0.0", {1, 1, 2000}},
        {"300.5.24", {31, 5, 2024}},  // 300 keeps its low 8 bits, 44
        {"7-3-1999", {7, 3, 1999}},
        {"7/3/1999", {7, 3, 1999}},
        {"31.2.2024", {31, 2, 2024}},
        {"1.13.2024", {1, 12, 2024}},
        {"1.1.24", {1, 1, 2024}},
        {"1.1.79", {1, 1, 2079}},
        {"1.1.80", {1, 1, 1980}},
        {"1.1.99", {1, 1, 1999}},
        {"1.1.100", {1, 1, 100}},
        {"1.1.1582", {1, 1, 1582}},
        {"1.1.65536", {1, 1, 2000}},  // low 16 bits: 0
        {"-1.-1.-1", {31, 12, 65535}},
        {"+7.+3.+2024", {7, 3, 2024}},
        {"7..2024", {7, 1, 2024}},   // the empty month field reads as 0
        {"7.3.2024 abends", {7, 3, 2024}},
        {"7 3 2024", {7, 3, 2024}},
        {"Montag", {1, 1, 2000}},
        {"-", {1, 1, 2000}},
    };
    for (const auto& c : cases) {
        const DatumTyp d = AusText(c.Text);
        EXPECT_TRUE((d == c.Datum)) << "«" << c.Text << "» gives " << Zeigen(d);
    }
}

TEST(Text, ReadingTimes) {
    struct Case { const char* Text; ZeitTyp Zeit; };
    const Case cases[] = {
        {"13:00", Uhr(13)},    {"13:00:30", Uhr(13, 0, 30)}, {"7", Uhr(7)},
        {"12", Uhr(12)},       {"", Uhr(0)},           {"24:00", Uhr(0)},
        {"25:70:99", Uhr(23, 59, 59)}, {"-3:15", Uhr(0, 15)},   {"1730", Uhr(23, 30)},
        {"123", Uhr(23, 3)},      {"2400", Uhr(23)},      {" 9:05", Uhr(9, 5)},
        {"9.30", Uhr(9, 30)},     {"19:00", Uhr(19)},     {"15:00", Uhr(15)},
        {"23:59:59", Uhr(23, 59, 59)}, {"0:0:0", Uhr(0)},    {"10:-5:-7", Uhr(10)},
        {"13 Uhr", Uhr(13)},   {"Mittag", Uhr(0)},
        // A field written with a leading zero is taken off whole.
        {"13:05", Uhr(13, 5)},    {"8:09", Uhr(8, 9)},       {"05", Uhr(5)},
        {"13:-5", Uhr(13)},    {"13: 5", Uhr(13, 5)},     {"07:05:09", Uhr(7, 5, 9)},
    };
    for (const auto& c : cases) {
        const ZeitTyp z = ZeitAusText(c.Text);
        EXPECT_TRUE((z == c.Zeit)) << "«" << c.Text << "» gives " << Zeigen(z);
    }
}

// A number beyond 32 bits reads as the nearest 32-bit bound and is then
// brought into range like any other.
TEST(Text, OverflowingNumbersReadAsTheNearestBound) {
    struct DatumCase { std::string Text; DatumTyp Datum; };
    const DatumCase Daten[] = {
        {"99999999999.5.2024", {31, 5, 2024}},    // 2147483647: low 8 bits 255
        {"-99999999999.5.2024", {1, 5, 2024}},    // -2147483648: low 8 bits 0
        {"1.1.99999999999", {1, 1, 65535}},
        {"1.1.-99999999999", {1, 1, 2000}},
        {"2147483648.4294967296.1", {31, 12, 2001}},
    };
    for (const auto& c : Daten) {
        const DatumTyp d = AusText(c.Text);
        EXPECT_TRUE((d == c.Datum)) << "«" << c.Text << "» gives " << Zeigen(d);
    }
    struct ZeitCase { std::string Text; ZeitTyp Zeit; };
    const ZeitCase Zeiten[] = {
        {"99999999999:99999999999:99999999999", Uhr(23, 59, 59)},
        {"-99999999999:-99999999999:-99999999999", Uhr(0)},
        {"99999999999999999999", Uhr(23, 59, 59)},
    };
    for (const auto& c : Zeiten) {
        const ZeitTyp z = ZeitAusText(c.Text);
        EXPECT_TRUE((z == c.Zeit)) << "«" << c.Text << "» gives " << Zeigen(z);
    }
}

// The text after a separator keeps at most 255 characters.
TEST(Text, LongTextsAreCutAfterEachSeparator) {
    const std::string Lang(100000, '1');
    EXPECT_EQ(AusText(Lang), (DatumTyp{31, 12, 65535}));
    EXPECT_EQ(ZeitAusText(Lang), Uhr(23, 59, 59));
    EXPECT_EQ(AusText("1." + std::string(300, ' ') + "5.2024"), (DatumTyp{1, 1, 2000}));
    EXPECT_EQ(AusText("1." + std::string(240, ' ') + "5.2024"), (DatumTyp{1, 5, 2024}));
    EXPECT_EQ(AusText("1." + std::string(250, ' ') + "5.2024"), (DatumTyp{1, 5, 202}));
    EXPECT_EQ(ZeitAusText("1:" + std::string(300, ' ') + "5"), Uhr(1));
    EXPECT_EQ(ZeitAusText("1:" + std::string(100000, '7')), Uhr(1, 59, 59));
    EXPECT_EQ(AusText(std::string(100000, '.')), (DatumTyp{1, 1, 2000}));
    EXPECT_EQ(ZeitAusText(std::string(100000, ' ')), Uhr(0));
}

// Bytes outside ASCII (UTF-8 umlauts, other digits) are separators like any other character.
TEST(Text, NonAsciiCharactersSeparateFields) {
    struct DatumCase { const char* Text; DatumTyp Datum; };
    const DatumCase Daten[] = {
        {"7.März.2024", {7, 1, 2000}},
        {"７.３.２０２４", {1, 1, 2000}},  // full-width digits are no digits
        {"7ä3", {7, 1, 2003}},            // «ä» is two bytes: the second one ends an empty month
    };
    for (const auto& c : Daten) {
        const DatumTyp d = AusText(c.Text);
        EXPECT_TRUE((d == c.Datum)) << "«" << c.Text << "» gives " << Zeigen(d);
    }
    struct ZeitCase { const char* Text; ZeitTyp Zeit; };
    const ZeitCase Zeiten[] = {
        {"13∶00", Uhr(13)},  // a ratio sign of three bytes
        {"13ö05", Uhr(13, 0, 5)},
        {"ü", Uhr(0)},
    };
    for (const auto& c : Zeiten) {
        const ZeitTyp z = ZeitAusText(c.Text);
        EXPECT_TRUE((z == c.Zeit)) << "«" << c.Text << "» gives " << Zeigen(z);
    }
}

TEST(Text, RandomBytesGiveDatesAndTimesInRange) {
    std::mt19937 Zufall(1582);
    std::uniform_int_distribution<int> Byte(0, 255);
    std::uniform_int_distribution<int> Laenge(0, 600);
    const char Haeufig[] = "0123456789 .:-+";
    for (int i = 0; i < 3000; ++i) {
        std::string Text(static_cast<std::size_t>(Laenge(Zufall)), ' ');
        for (char& c : Text) {
            const int b = Byte(Zufall);
            c = b < 128 ? Haeufig[b % (sizeof Haeufig - 1)] : static_cast<char>(b);
        }
        const DatumTyp d = AusText(Text);
        EXPECT_TRUE(d.Tag >= 1 && d.Tag <= 31 && d.Monat >= 1 && d.Monat <= 12 && d.Jahr >= 100);
        const ZeitTyp z = ZeitAusText(Text);
        EXPECT_TRUE(z.Stunde <= 23 && z.Minute <= 59 && z.Sekunde <= 59);
    }
}

TEST(Text, DateTextReadsBackForTwoDigitYears) {
    int Fehler = 0;
    for (uint16_t Jahr = 1980; Jahr <= 2079; ++Jahr)
        for (uint8_t Monat = 1; Monat <= 12; ++Monat)
            for (uint8_t Tag = 1; Tag <= TageImMonat({1, Monat, Jahr}); ++Tag) {
                const DatumTyp d{Tag, Monat, Jahr};
                if (AusText(DatumText(d)) != d && ++Fehler <= 5) ADD_FAILURE() << Zeigen(d);
            }
    EXPECT_EQ(Fehler, 0);
}

TEST(Text, TimeTextReadsBackWithoutSeconds) {
    for (uint8_t Stunde = 0; Stunde < 24; ++Stunde)
        for (uint8_t Minute = 0; Minute < 60; ++Minute) {
            const ZeitTyp z = Uhr(Stunde, Minute);
            EXPECT_EQ(ZeitAusText(StrTrim(ZeitText(z))), z);
            EXPECT_EQ(ZeitAusText(ZeitText(z)), z);
        }
}
