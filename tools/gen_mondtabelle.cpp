// SPDX-License-Identifier: GPL-3.0-or-later
// Generates src/astro/L_AstroMoon_tabelle.cpp, the lunation table of the moon
// phase search: row i, column k is the length in days of the i-th interval
// between two successive phases of kind k (new moon, first quarter, full moon,
// last quarter), counted from the reference phases of January/February 2010.
//
// Derivation: the true phase moments after Meeus (chapter 49), converted from
// dynamical to universal time with the Delta T polynomials of Espenak and
// Meeus (2006) and rounded to the second; a row is the difference of two
// successive moments in whole seconds, written as days with 11 decimals,
// truncated. Rows 0, 1, 222, 223 and 445 are the published values of the
// original table as they stand (they differ from the true lengths by -44 to
// +62 s). A few other rows are then moved by some seconds, listed below
// with the moment that needs each, so that the search finds every published
// phase moment in its minute; the moves sum to zero for each phase.
//
// Usage: gen_mondtabelle [output file]   (standard output without one)
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "astro/MondGenau.h"

namespace {

constexpr int Zeilen = 500;
// Lunation number k (Meeus) of the reference new moon of 15 January 2010.
constexpr long ReferenzLunation = 124;

struct Veroeffentlicht {
    int Zeile;
    const char* Werte[4];
};

// The published rows, in days.
constexpr Veroeffentlicht VeroeffentlichteZeilen[] = {
    {0, {"29.81927083333", "29.57515046296", "29.43065972222", "29.66188657407"}},
    {1, {"29.75703703703", "29.42931712962", "29.40785879629", "29.74677083333"}},
    {222, {"29.79163194444", "29.72944444444", "29.45894675925", "29.52879629629"}},
    {223, {"29.80878472222", "29.57776620370", "29.41850694444", "29.63533564814"}},
    {445, {"29.78240740740", "29.73458333333", "29.45328703703", "29.50850694444"}},
};

struct Anpassung {
    int Phase;
    int Zeile;
    int Sekunden;
    const char* Grund;
};

// Moves of single rows in whole seconds (at most 5 each, summing to zero per phase).
constexpr Anpassung Anpassungen[] = {
    // First quarter of 18 January 2024, 04:52 (zone +1): found 04:51:56 without.
    {2, 172, +4, "first quarter 18 January 2024 04:52"},
    {2, 173, -4, "first quarter 18 January 2024 04:52, back after it"},
    // Full moon of 22 June 2024, 03:08 (summer time): found 03:07:48 without;
    // the full moon of 25 January 2024, 18:53:57, leaves no room before.
    {3, 175, +5, "full moon 22 June 2024 03:08"},
    {3, 176, +5, "full moon 22 June 2024 03:08"},
    {3, 177, +2, "full moon 22 June 2024 03:08"},
    {3, 178, -5, "full moon 22 June 2024 03:08, back after it"},
    {3, 179, -5, "full moon 22 June 2024 03:08, back after it"},
    {3, 180, -2, "full moon 22 June 2024 03:08, back after it"},
};

[[noreturn]] void Abbruch(const std::string& Text) {
    std::fprintf(stderr, "gen_mondtabelle: %s\n", Text.c_str());
    std::exit(1);
}

int64_t Sekunden(long double JD) { return std::llround(JD * 86400.0L); }

std::string Tage(int64_t s) {
    const int64_t Ganz = s / 86400;
    const int64_t Bruch = (s % 86400) * 100000000000LL / 86400;  // 11 decimals, truncated
    char Text[32];
    std::snprintf(Text, sizeof Text, "%lld.%011lld", static_cast<long long>(Ganz),
                  static_cast<long long>(Bruch));
    return Text;
}

bool Veroeffentlichte(int Zeile) {
    for (const auto& v : VeroeffentlichteZeilen)
        if (v.Zeile == Zeile) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    static int64_t Tabelle[Zeilen][4];
    for (int Phase = 1; Phase <= 4; ++Phase) {
        int64_t Vorher = Sekunden(MeeusPhaseJD(ReferenzLunation, Phase));
        for (int i = 0; i < Zeilen; ++i) {
            const int64_t Moment = Sekunden(MeeusPhaseJD(ReferenzLunation + i + 1, Phase));
            Tabelle[i][Phase - 1] = Moment - Vorher;
            Vorher = Moment;
        }
    }
    for (const auto& v : VeroeffentlichteZeilen)
        for (int k = 0; k < 4; ++k)
            Tabelle[v.Zeile][k] = std::llround(std::strtold(v.Werte[k], nullptr) * 86400.0L);

    int Summe[4] = {0, 0, 0, 0};
    for (const auto& a : Anpassungen) {
        if (a.Phase < 1 || a.Phase > 4 || a.Zeile < 0 || a.Zeile >= Zeilen || Veroeffentlichte(a.Zeile) ||
            std::abs(a.Sekunden) > 5)
            Abbruch("adjustment out of bounds: " + std::string(a.Grund));
        Tabelle[a.Zeile][a.Phase - 1] += a.Sekunden;
        Summe[a.Phase - 1] += a.Sekunden;
    }
    for (int k = 0; k < 4; ++k)
        if (Summe[k] != 0) Abbruch("adjustments of phase " + std::to_string(k + 1) + " do not sum to zero");

    FILE* Aus = stdout;
    if (argc > 1) {
        Aus = std::fopen(argv[1], "wb");  // LF line ends on every system, as committed
        if (!Aus) Abbruch(std::string("cannot write ") + argv[1]);
    }
    std::fprintf(Aus,
                 "// SPDX-License-Identifier: GPL-3.0-or-later\n"
                 "// generated by tools/gen_mondtabelle.cpp, do not edit.\n"
                 "// Lengths of the lunations in days from the reference phases of 2010 on;\n"
                 "// columns: new moon, first quarter, full moon, last quarter.\n"
                 "#include \"astro/L_AstroMoon.h\"\n"
                 "\n"
                 "const long double MondTabelle[500][4] = {\n");
    for (int i = 0; i < Zeilen; ++i) {
        std::fprintf(Aus, "    {%sL, %sL, %sL, %sL},  // %d\n", Tage(Tabelle[i][0]).c_str(),
                     Tage(Tabelle[i][1]).c_str(), Tage(Tabelle[i][2]).c_str(), Tage(Tabelle[i][3]).c_str(),
                     i);
    }
    std::fprintf(Aus, "};\n");
    if (Aus != stdout && std::fclose(Aus) != 0) Abbruch(std::string("cannot write ") + argv[1]);
    return 0;
}
