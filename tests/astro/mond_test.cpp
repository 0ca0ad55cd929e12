// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "astro/L_AstroMoon.h"
#include "calendar/L_CALEND.h"
#include "platform/checked.h"
#include "tabellen_helfer.h"

namespace {

std::string Moment(const DatumTyp& d, const ZeitTyp& z) {
    char Text[32];
    std::snprintf(Text, sizeof Text, "%02d.%02d.%04d %02d:%02d", d.Tag, d.Monat, d.Jahr, z.Stunde, z.Minute);
    return Text;
}

std::string Suchen(const DatumTyp& Datum, int32_t Zeitzone, int32_t Phase, ZeitTyp Start = Uhr(0)) {
    DatumTyp PhaseDatum{};
    ZeitTyp PhaseZeit{};
    MondphaseSuchen(Datum, Start, Zeitzone, Phase, PhaseDatum, PhaseZeit);
    return Moment(PhaseDatum, PhaseZeit);
}

}  // namespace

TEST(MondTabelle, PublishedValues) {
    struct Case {
        int Zeile;
        long double Werte[4];
    };
    const Case cases[] = {
        {0, {29.81927083333L, 29.57515046296L, 29.43065972222L, 29.66188657407L}},
        {1, {29.75703703703L, 29.42931712962L, 29.40785879629L, 29.74677083333L}},
        {222, {29.79163194444L, 29.72944444444L, 29.45894675925L, 29.52879629629L}},
        {223, {29.80878472222L, 29.57776620370L, 29.41850694444L, 29.63533564814L}},
        {445, {29.78240740740L, 29.73458333333L, 29.45328703703L, 29.50850694444L}},
    };
    for (const auto& c : cases)
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(MondTabelle[c.Zeile][k], c.Werte[k]) << c.Zeile << " " << k;
            EXPECT_EQ(LunationDauer(c.Zeile, 0, k + 1), c.Werte[k]);
        }
}

TEST(MondTabelle, WholeSecondsWithinTheRangeOfLunations) {
    for (int i = 0; i < 500; ++i)
        for (int k = 0; k < 4; ++k) {
            const long double v = MondTabelle[i][k];
            EXPECT_GT(v, 29.17L) << i;
            EXPECT_LT(v, 29.94L) << i;
            const long double s = v * 86400.0L;
            EXPECT_NEAR(static_cast<double>(s - std::round(s)), 0.0, 1e-5) << i << " " << k;
        }
}

TEST(MondTabelle, MatchesItsGenerator) { NeuErzeugenUndVergleichen(GEN_MONDTABELLE, "L_AstroMoon_tabelle.cpp"); }

TEST(Lunation, AveragedWithTheSarosPartner) {
    struct Case {
        int32_t Zeile, Partner;
    };
    const Case cases[] = {{0, 223}, {222, 445}, {223, 0}, {445, 222}, {100, 323}, {499, 276}};
    for (const auto& c : cases)
        for (int32_t Phase = 1; Phase <= 4; ++Phase) {
            const long double Mittel =
                (MondTabelle[c.Zeile][Phase - 1] + MondTabelle[c.Partner][Phase - 1]) / 2.0L;
            EXPECT_EQ(LunationDauer(c.Zeile, 1, Phase), Mittel) << c.Zeile;
            EXPECT_EQ(LunationDauer(c.Zeile, 3, Phase), Mittel) << c.Zeile;
        }
}

TEST(Lunation, OtherPhaseIsTheMeanLunation) {
    for (int32_t Phase : {0, 5, -1})
        for (int32_t gemittelt : {0, 1}) EXPECT_EQ(LunationDauer(17, gemittelt, Phase), 29.530589L);
}

TEST(Lunation, RowOutsideTheTableIsARangeError) {
    for (int32_t Zeile : {-1, 500, 1000, -2147483647 - 1})
        for (int32_t gemittelt : {0, 1}) EXPECT_THROW(LunationDauer(Zeile, gemittelt, 1), ERangeError) << Zeile;
}

TEST(Mondphase, PublishedMoments) {
    struct Case {
        DatumTyp Datum;
        int32_t Phase;
        const char* Erwartet;
    };
    const Case cases[] = {
        {{1, 1, 2024}, 3, "25.01.2024 18:53"},
        {{1, 1, 2024}, 1, "11.01.2024 12:56"},
        {{1, 1, 2024}, 2, "18.01.2024 04:52"},
        {{1, 1, 2024}, 4, "04.01.2024 04:30"},
        {{1, 6, 2024}, 3, "22.06.2024 03:08"},  // summer time: zone +2
        {{1, 1, 2000}, 1, "06.01.2000 19:16"},  // backward, averaged lengths
    };
    for (const auto& c : cases) EXPECT_EQ(Suchen(c.Datum, 1, c.Phase), c.Erwartet) << c.Phase;
}

TEST(Mondphase, ReferenceDayGivesTheReferenceMoment) {
    // The backward branch steps one lunation back and forward again: 07:11 UTC is
    // 08:11 local, the last second possibly one lower from the real arithmetic.
    const long double Referenz = JulianischesDatum(DatumTyp{15, 1, 2010}, Uhr(7, 11));
    DatumTyp d{};
    ZeitTyp z{};
    MondphaseSuchen(DatumTyp{15, 1, 2010}, Uhr(0), 1, 1, d, z);
    EXPECT_NEAR(static_cast<double>(JulianischesDatum(d, z) - (Referenz + 1.0L / 24.0L)), 0.0, 1.5 / 86400)
        << Moment(d, z);
    // Exactly at a reference moment the loop does not run: one averaged lunation later.
    MondphaseSuchen(DatumTyp{15, 1, 2010}, Uhr(7, 11), 0, 1, d, z);
    EXPECT_NEAR(static_cast<double>(JulianischesDatum(d, z) - (Referenz + LunationDauer(445, 1, 1))), 0.0,
                1.5 / 86400)
        << Moment(d, z);
}

TEST(Mondphase, ZoneOfTheStartIsKeptAcrossTheSummerTimeChange) {
    // From a winter date to the new moon of 8 April 2024: the result is in winter time.
    const std::string Winter = Suchen(DatumTyp{28, 3, 2024}, 1, 1);
    EXPECT_EQ(Winter.substr(0, 10), "08.04.2024");
    // The same search from the same universal moment in zone 0 is one hour behind;
    // from summer time (zone +1 becoming +2) one hour ahead.
    const std::string Utc = Suchen(DatumTyp{27, 3, 2024}, 0, 1, Uhr(23));
    const std::string Sommer = Suchen(DatumTyp{1, 4, 2024}, 1, 1);
    auto Stunde = [](const std::string& s) { return std::stoi(s.substr(11, 2)); };
    EXPECT_EQ(Winter.substr(13), Utc.substr(13));
    EXPECT_EQ(Stunde(Winter), Stunde(Utc) + 1);
    EXPECT_EQ(Winter.substr(13), Sommer.substr(13));
    EXPECT_EQ(Stunde(Sommer), Stunde(Winter) + 1);
}

TEST(Mondphase, OtherPhaseStepsByMeanLunationsFrom2000) {
    const long double Start = JulianischesDatum(DatumTyp{1, 1, 2000}, Uhr(0));
    struct Case {
        DatumTyp Datum;
        int32_t Phase;
        long double Erwartet;
    };
    const long double Jan2024 = JulianischesDatum(DatumTyp{1, 1, 2024}, Uhr(0));
    const long double Jan1990 = JulianischesDatum(DatumTyp{1, 1, 1990}, Uhr(0));
    const Case cases[] = {
        {{1, 1, 2000}, 0, Start + 29.530589L},
        {{1, 1, 2024}, 5, Start + std::ceil((Jan2024 - Start) / 29.530589L) * 29.530589L},
        {{1, 1, 1990}, 0, Start - std::floor((Start - Jan1990) / 29.530589L) * 29.530589L},
    };
    for (const auto& c : cases) {
        DatumTyp d{};
        ZeitTyp z{};
        MondphaseSuchen(c.Datum, Uhr(0), 0, c.Phase, d, z);
        EXPECT_NEAR(static_cast<double>(JulianischesDatum(d, z) - c.Erwartet), 0.0, 1.5 / 86400) << c.Datum.Jahr;
    }
}

// Every day of a sampled year, forward and then backward through the year (so
// that the kept moments are looked up, extended and begun anew), every phase
// kind, from midnight in two zones and from noon in one, and another kind.
class KeptWalk : public testing::TestWithParam<int32_t> {};

TEST_P(KeptWalk, GivesTheWalksOwnResultOnEveryDay) {
    const auto Jahr = static_cast<uint16_t>(GetParam());
    struct Anfrage {
        DatumTyp Datum;
        ZeitTyp Start;
        int32_t Zone;
        int32_t Phase;
        DatumTyp d;
        ZeitTyp z;
    };
    std::vector<Anfrage> Anfragen;
    for (uint8_t Monat = 1; Monat <= 12; ++Monat)
        for (uint8_t Tag = 1; Tag <= TageImMonat(DatumTyp{1, Monat, Jahr}); ++Tag)
            for (int32_t Phase = 0; Phase <= 4; ++Phase) {
                const DatumTyp Datum{Tag, Monat, Jahr};
                Anfragen.push_back({Datum, Uhr(0), 1, Phase, {}, {}});
                if (Phase == 0) continue;
                Anfragen.push_back({Datum, Uhr(0), -5, Phase, {}, {}});
                Anfragen.push_back({Datum, Uhr(12, 30), 1, Phase, {}, {}});
            }
    for (Anfrage& a : Anfragen) MondphaseWandern(a.Datum, a.Start, a.Zone, a.Phase, a.d, a.z);
    int32_t Abweichungen = 0;
    const auto Vergleichen = [&](const Anfrage& a) {
        DatumTyp d{};
        ZeitTyp z{};
        MondphaseSuchen(a.Datum, a.Start, a.Zone, a.Phase, d, z);
        if ((d != a.d || z != a.z) && ++Abweichungen <= 10)
            ADD_FAILURE() << Moment(a.Datum, a.Start) << " zone " << a.Zone << " phase " << a.Phase << ": kept "
                          << Moment(d, z) << ", walked " << Moment(a.d, a.z);
    };
    for (const Anfrage& a : Anfragen) Vergleichen(a);
    for (auto a = Anfragen.rbegin(); a != Anfragen.rend(); ++a) Vergleichen(*a);
    EXPECT_EQ(Abweichungen, 0);
}

INSTANTIATE_TEST_SUITE_P(Mondphase, KeptWalk,
                         testing::Values(1, 500, 1582, 1583, 1900, 1999, 2000, 2009, 2010, 2024, 2045, 2046, 2100,
                                         5000, 9999));
