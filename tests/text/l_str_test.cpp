// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/checked.h"
#include "text/l_round.h"
#include "text/l_str.h"

#include <gtest/gtest.h>

#include <optional>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

TEST(StrTrim, RemovesBlanksAndTabsOnly) {
    struct Case { std::string In, Left, Right, Both; };
    const Case Cases[] = {
        {"", "", "", ""},
        {" \t \t", "", "", ""},
        {"  ab c\t ", "ab c\t ", "  ab c", "ab c"},
        {"\nx\n", "\nx\n", "\nx\n", "\nx\n"},            // line breaks stay
        {"\xC2\xA0x", "\xC2\xA0x", "\xC2\xA0x", "\xC2\xA0x"},  // so does a non-breaking blank
    };
    for (const Case& c : Cases) {
        EXPECT_EQ(StrTrimLeft(c.In), c.Left) << c.In;
        EXPECT_EQ(StrTrimRight(c.In), c.Right) << c.In;
        EXPECT_EQ(StrTrim(c.In), c.Both) << c.In;
    }
}

TEST(StrTrim, CopyLimitDropsWhatLiesFarBehindTheCut) {
    const std::string Lang = " " + std::string(20000, 'a');
    EXPECT_EQ(StrTrimLeft(Lang), std::string(10000, 'a'));
    const std::string OhneBlank(20000, 'a');
    EXPECT_EQ(StrTrimLeft(OhneBlank), OhneBlank);  // nothing to cut, nothing copied
    EXPECT_EQ(StrAfter("x" + std::string(12000, 'b'), "x"), std::string(10000, 'b'));
    EXPECT_EQ(StrRemoveChar('x', "x" + std::string(12000, 'b')), std::string(10000, 'b'));
}

TEST(StrUpper, OnlyTheAsciiLettersChange) {
    EXPECT_EQ(StrUpper("Nürnberg"), "NüRNBERG");
    EXPECT_EQ(StrUpper("rozuvivi 2010"), "ROZUVIVI 2010");
    const std::string Lang(70000, 'a');
    const std::string Gross = StrUpper(Lang);
    EXPECT_EQ(Gross.substr(0, 65534), std::string(65534, 'A'));
    EXPECT_EQ(Gross.substr(65534), std::string(70000 - 65534, 'a'));
}

TEST(StrPad, PadsToWidthAndNeverCuts) {
    struct Case { std::string In; uint8_t Breite; std::string Left, Right, ZeroLeft, ZeroRight; };
    const Case Cases[] = {
        {"9:30", 5, " 9:30", "9:30 ", "09:30", "9:300"},
        {"13:00", 5, "13:00", "13:00", "13:00", "13:00"},
        {"123456", 5, "123456", "123456", "123456", "123456"},
        {"", 3, "   ", "   ", "000", "000"},
        {"7", 0, "7", "7", "7", "7"},
    };
    for (const Case& c : Cases) {
        EXPECT_EQ(StrPadLeft(c.In, c.Breite), c.Left);
        EXPECT_EQ(StrPadRight(c.In, c.Breite), c.Right);
        EXPECT_EQ(StrPadZeroLeft(c.In, c.Breite), c.ZeroLeft);
        EXPECT_EQ(StrPadZeroRight(c.In, c.Breite), c.ZeroRight);
    }
    EXPECT_EQ(StrPadLeft("x", 255).size(), 255u);
}

TEST(StrBeforeAfter, FirstOccurrenceOfTheSeparator) {
    struct Case { std::string Text, Trenner, Before, After; };
    const Case Cases[] = {
        {"49.45", ".", "49", "45"},
        {"4945", ".", "4945", ""},
        {"a::b::c", "::", "a", "b::c"},
        {"abc", "", "abc", ""},  // an empty separator is never found
        {"", ".", "", ""},
        {".x", ".", "", "x"},
    };
    for (const Case& c : Cases) {
        EXPECT_EQ(StrBefore(c.Text, c.Trenner), c.Before) << c.Text;
        EXPECT_EQ(StrAfter(c.Text, c.Trenner), c.After) << c.Text;
    }
}

TEST(StrSmallHelpers, NumPrefixStripZerosRemoveChar) {
    struct Case { std::string In, Prefix; };
    const Case Prefixe[] = {
        {"12.5 km", "12.5"}, {"abc", ""}, {" \t-7.25e3x", "-7.25e3"}, {"1e", "1"},
        {"3.", "3."}, {"+4", "+4"}, {"", ""}, {"12,5", "12"},
    };
    for (const Case& c : Prefixe) EXPECT_EQ(StrNumPrefix(c.In), c.Prefix) << c.In;

    EXPECT_EQ(StrStripTrailingZeros("12.500"), "12.5");
    EXPECT_EQ(StrStripTrailingZeros("100"), "1");
    EXPECT_EQ(StrStripTrailingZeros("000"), "");
    EXPECT_EQ(StrRemoveChar(' ', "1 107 000"), "1107000");
    EXPECT_EQ(StrRemoveChar('.', "..."), "");
    EXPECT_EQ(StrRemoveChar('z', "abc"), "abc");
}

TEST(StrIsNumber, AllOfTheTextBlanksAsideIsOneNumber) {
    struct Case { std::string Text; bool Zahl; };
    const Case cases[] = {
        {"49.5", true},   {"49,5", true},  {" 49.5 ", true}, {"\t-7.25e3", true}, {"4.95e1", true},
        {"+4", true},     {"3.", true},    {".5", true},     {"1e400", true},     {"", false},
        {"   ", false},   {"-", false},    {".", false},     {"e5", false},       {"1e", false},
        {"4x", false},    {"1.2.3", false}, {"1,2,3", false}, {"12 5", false},    {"--1", false},
        {"nan", false},   {"inf", false},
    };
    for (const Case& c : cases) EXPECT_EQ(StrIsNumber(c.Text), c.Zahl) << "\"" << c.Text << "\"";
}

TEST(RoundDecimals, HalvesAwayFromZeroOnTheBinaryValue) {
    struct Case { int32_t n; double x, Erwartet; };
    const Case Cases[] = {
        {2, 2.345, 2.35}, {2, 1.005, 1.0}, {0, -2.5, -3.0}, {0, 2.5, 3.0}, {-1, 1234.0, 1230.0},
        {0, -0.5, -1.0}, {1, 0.05, 0.1}, {-2, 1250.0, 1300.0}, {3, 0.0, 0.0}, {0, 0.49999999999999994, 0.0},
    };
    for (const Case& c : Cases) EXPECT_DOUBLE_EQ(RoundDecimals(c.n, c.x), c.Erwartet) << c.n << " " << c.x;
    // Extreme decimal counts end at once instead of looping over two billion steps.
    EXPECT_TRUE(std::isinf(RoundDecimals(2147483647, 5.0)));
    EXPECT_EQ(RoundDecimals(-2147483647 - 1, 5.0), 0.0);
    EXPECT_TRUE(std::isnan(RoundDecimals(2, std::nan(""))));
}

TEST(CnvRealToStr, BothWaysTheProgramCallsIt) {
    struct Case { double x; uint8_t Breite, MaxLaenge, MinDez, MaxDez; std::string Erwartet; };
    const Case Cases[] = {
        {11.07, 5, 20, 2, 10, "11.07"},
        {11.5, 5, 20, 2, 10, "11.50"},
        {11.0, 5, 20, 2, 10, "11.00"},
        {9.1234567, 5, 20, 2, 10, "9.1234567"},
        {0.0, 5, 20, 2, 10, " 0.00"},
        {52.5234055556, 5, 20, 2, 10, "52.5234055556"},
        {-0.0001, 5, 20, 2, 2, " 0.00"},  // no negative zero
        {20.0, 1, 12, 0, 10, "20"},
        {12.5, 1, 12, 0, 10, "12.5"},
        {-0.125, 1, 12, 0, 2, "-0.13"},
        {1e15, 1, 12, 0, 10, "############"},
        {100.0, 1, 12, 0, 0, "100"},
        {0.75, 1, 12, 0, 10, "0.75"},
    };
    for (const Case& c : Cases)
        EXPECT_EQ(CnvRealToStr(c.x, c.Breite, c.MaxLaenge, c.MinDez, c.MaxDez), c.Erwartet) << c.x;
}

TEST(CnvRealToStr, HugeAndNonFiniteValuesGiveATextWithoutCrashing) {
    EXPECT_EQ(CnvRealToStr(1e300, 1, 20, 0, 10), std::string(20, '#'));
    EXPECT_EQ(CnvRealToStr(std::numeric_limits<double>::max(), 1, 255, 0, 255), std::string(255, '#'));
    EXPECT_EQ(CnvRealToStr(std::numeric_limits<double>::infinity(), 1, 20, 0, 10), std::string(20, '#'));
    EXPECT_EQ(CnvRealToStr(std::nan(""), 5, 12, 2, 10), std::string(12, '#'));
    // The point beyond position 255 is outside what a text field of this program can hold.
    EXPECT_THROW(CnvRealToStr(1e300, 1, 255, 0, 0), ERangeError);
}

TEST(CnvStrToReal, CommaOrPointAndNothingElse) {
    struct Case { std::string Text; double Erwartet; };
    const Case Cases[] = {
        {"11,07", 11.07}, {"11.07", 11.07}, {" 12,5 km", 12.5}, {"N 49", 0.0}, {"1e3", 1000.0},
        {"-7,5", -7.5}, {"", 0.0}, {"+3", 3.0}, {".", 0.0}, {"-", 0.0}, {"\t49.45", 49.45}, {"1e-400", 0.0},
    };
    for (const Case& c : Cases) EXPECT_DOUBLE_EQ(CnvStrToReal(c.Text), c.Erwartet) << c.Text;
    EXPECT_EQ(CnvStrToReal("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(CnvStrToReal("-" + std::string(400, '9')), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(CnvStrToReal("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(CnvStrToReal(std::string(100000, '7')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(CnvStrToReal("\xC3\xBC" "12"), 0.0);
}

TEST(CnvStrToReal, HugeExponentsSaturateByTheirSign) {
    const double Inf = std::numeric_limits<double>::infinity();
    struct Case { std::string Text; double Erwartet; };
    const Case Cases[] = {
        {"1e9223372036854775807", Inf},
        {"-1e9223372036854775807", -Inf},
        {"1e-9223372036854775808", 0.0},
        {"1e99999999999999999999", Inf},
        {"0.1e99999999999999999999", Inf},
        {"1e-99999999999999999999", 0.0},
        {"1E+99999999999999999999", Inf},
        {"-0,000001e+" + std::string(1000, '9'), -Inf},
        {"123e-" + std::string(1000, '9'), 0.0},
        {std::string(400, '9') + "e-99999999999999999999", 0.0},
        {"0." + std::string(400, '0') + "1e" + std::string(30, '9'), Inf},
        {"0.000e99999999999999999999", 0.0},
        {"0e9223372036854775807", 0.0},
    };
    for (const Case& c : Cases) EXPECT_EQ(CnvStrToReal(c.Text), c.Erwartet) << c.Text;
}

TEST(CnvStrToInt, ReadsTheLeadingNumberDecimalOrHexadecimal) {
    struct Case { std::string Text; int32_t Erwartet; };
    const Case Cases[] = {
        {"2024", 2024}, {" 2024", 2024}, {"2024x", 2024}, {"Jahr 2024", 0}, {"", 0},
        {"-17", -17}, {"+5", 5}, {"$FF", 255}, {"0x1A", 26}, {"x10", 16}, {"-$10", -16},
        {"$FFFFFFFF", -1}, {"$", 0}, {"-", 0}, {"\t5", 0}, {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        // A digit that would leave 32 bits ends the reading like any other character.
        {"2147483648", 214748364}, {"99999999999", 999999999}, {"$123456789", 0x12345678},
        {"\xC3\xBC" "5", 0}, {"5\xC3\xBC", 5},
    };
    for (const Case& c : Cases) EXPECT_EQ(CnvStrToInt(c.Text), c.Erwartet) << c.Text;
    EXPECT_EQ(CnvStrToInt(std::string(100000, '1')), 1111111111);
    EXPECT_EQ(CnvIntToStr(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(CnvIntToStr(0), "0");
    EXPECT_EQ(CnvIntToStr(1341140), "1341140");
}

// The number fields of a date or time text: the value held at the 32-bit bounds,
// and where the field ends.
TEST(GanzzahlFeld, ReadsTheLeadingFieldSaturatedAndSaysWhereItEnds) {
    struct Case { std::string Text; int32_t Wert; std::size_t Trenner; };
    const Case Cases[] = {
        {"7", 7, 0},           {"7.3.2024", 7, 2},        {"  12:30", 12, 5},    {"-5", -5, 0},
        {"+5x", 5, 3},         {"", 0, 1},                {"abc", 0, 1},         {"-", 0, 2},
        {"x10", 0, 1},         {"$10", 0, 1},             {"\t5", 0, 1},         {"99999999999", 2147483647, 0},
        {"-99999999999.1", -2147483647 - 1, 13},          {"2147483648:00", 2147483647, 11},
        {std::string(100000, '9'), 2147483647, 0},
    };
    for (const Case& c : Cases) {
        const GanzzahlFeldTyp f = GanzzahlFeld(c.Text);
        EXPECT_EQ(f.Wert, c.Wert) << c.Text.substr(0, 20);
        EXPECT_EQ(f.Trenner, c.Trenner) << c.Text.substr(0, 20);
    }
}

// A whole text as one integer: the command line takes it bare, the settings
// dialog with blanks around, stored values with any ASCII white space around
// (as Qt reads a number from text).
TEST(GanzeZahl, TakesTheWholeTextOrNothing) {
    struct Case { std::string Text; const char* Leerraum; std::optional<int64_t> Wert; };
    const Case Cases[] = {
        {"2024", "", 2024},          {"-17", "", -17},          {"+5", "", 5},            {"05", "", 5},
        {"-0", "", 0},               {" 5", "", std::nullopt},  {"5 ", "", std::nullopt}, {"", "", std::nullopt},
        {"+", "", std::nullopt},     {"--5", "", std::nullopt}, {"0x10", "", std::nullopt}, {"$10", "", std::nullopt},
        {"1e3", "", std::nullopt},   {"5.0", "", std::nullopt}, {"1,000", "", std::nullopt},
        {"  2024 ", " ", 2024},      {"\t2024", " ", std::nullopt}, {"   ", " ", std::nullopt},
        {"\t5\n", LeerraumAscii, 5}, {"\v5\f\r", LeerraumAscii, 5},
        {"\xC2\xA0" "5", LeerraumAscii, std::nullopt},      // a non-breaking blank is no white space here
        {"5\xE3\x80\x80", LeerraumAscii, std::nullopt},
        {std::string("5\0", 2), LeerraumAscii, std::nullopt},
        {"9223372036854775807", "", 9223372036854775807},
        {"-9223372036854775808", "", -9223372036854775807 - 1},
        {"9223372036854775808", "", std::nullopt},          {"-9223372036854775809", "", std::nullopt},
        {std::string(100000, '9'), "", std::nullopt},
    };
    for (const Case& c : Cases) EXPECT_EQ(GanzeZahl(c.Text, c.Leerraum), c.Wert) << c.Text.substr(0, 20);
}

TEST(NumberText, NoLocaleChangesAResult) {
    const char* Deutsch[] = {"de_DE.UTF-8", "de_DE", "C.UTF-8"};
    for (const char* Name : Deutsch)
        if (std::setlocale(LC_ALL, Name)) break;
    try {
        std::locale::global(std::locale(""));
    } catch (const std::exception&) {
    }
    EXPECT_EQ(CnvRealToStr(11.5, 5, 20, 2, 10), "11.50");
    EXPECT_DOUBLE_EQ(CnvStrToReal("49.45"), 49.45);
    EXPECT_EQ(CnvIntToStr(1234567), "1234567");
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
}
