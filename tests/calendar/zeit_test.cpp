// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <type_traits>

#include "calendar/L_CALEND.h"
#include "support/KalenderAusgabe.h"
#include "platform/checked.h"

namespace {

struct Moment {
    DatumTyp Datum;
    ZeitTyp Zeit;
};

std::string Zeigen(const Moment& m) { return Zeigen(m.Datum) + " " + Zeigen(m.Zeit); }

bool operator==(const Moment& a, const Moment& b) { return a.Datum == b.Datum && a.Zeit == b.Zeit; }

Moment M(int Tag, int Monat, int Jahr, int Stunde, int Minute, int Sekunde = 0) {
    return {{static_cast<uint8_t>(Tag), static_cast<uint8_t>(Monat), static_cast<uint16_t>(Jahr)},
            Uhr(static_cast<uint8_t>(Stunde), static_cast<uint8_t>(Minute), static_cast<uint8_t>(Sekunde))};
}

// The clock as a person would turn it: one minute, hour or day at a time.
void TagVor(DatumTyp& d) {
    if (++d.Tag > TageImMonat(d)) {
        d.Tag = 1;
        if (++d.Monat > 12) {
            d.Monat = 1;
            ++d.Jahr;
        }
    }
}

void TagZurueck(DatumTyp& d) {
    if (--d.Tag == 0) {
        if (--d.Monat == 0) {
            d.Monat = 12;
            --d.Jahr;
        }
        d.Tag = static_cast<uint8_t>(TageImMonat(d));
    }
}

void StundeVor(Moment& m) {
    if (++m.Zeit.Stunde == 24) {
        m.Zeit.Stunde = 0;
        TagVor(m.Datum);
    }
}

void StundeZurueck(Moment& m) {
    if (m.Zeit.Stunde-- == 0) {
        m.Zeit.Stunde = 23;
        TagZurueck(m.Datum);
    }
}

void MinuteVor(Moment& m) {
    if (++m.Zeit.Minute == 60) {
        m.Zeit.Minute = 0;
        StundeVor(m);
    }
}

void MinuteZurueck(Moment& m) {
    if (m.Zeit.Minute-- == 0) {
        m.Zeit.Minute = 59;
        StundeZurueck(m);
    }
}

Moment SekundenMinutenweise(Moment m, int32_t n) {
    const bool Vorher = IstSommerzeit(m.Datum, m.Zeit);
    int64_t S = int64_t{m.Zeit.Sekunde} + n;
    while (S >= 60) {
        S -= 60;
        MinuteVor(m);
    }
    while (S < 0) {
        S += 60;
        MinuteZurueck(m);
    }
    m.Zeit.Sekunde = static_cast<uint8_t>(S);
    if (IstSommerzeit(m.Datum, m.Zeit) != Vorher) {
        if (Vorher) StundeZurueck(m);
        else StundeVor(m);
    }
    return m;
}

Moment Sekunden(Moment m, int32_t n) {
    AddSekunden(m.Datum, m.Zeit, n);
    return m;
}

// One tropical year, the step between two season starts.
constexpr int32_t Jahresschritt = 31556941;

}  // namespace

// Whether T can be written with three fields in braces, as an aggregate of
// hour, minute and second would be.
template <class T, class = void>
struct DreiFelder : std::false_type {};
template <class T>
struct DreiFelder<T, std::void_t<decltype(T{uint8_t{}, uint8_t{}, uint8_t{}})>> : std::true_type {};

// A time is made in reading order or empty: no initialiser in the record's own
// order, second first, which reads backwards and swaps silently.
TEST(Zeit, ATimeIsMadeInReadingOrderOnly) {
    static_assert(!DreiFelder<ZeitTyp>::value);
    static_assert(DreiFelder<DatumTyp>::value, "the check itself sees a record of three fields");
    constexpr ZeitTyp Abend = Uhr(23, 58, 7);
    static_assert(Abend.Stunde == 23 && Abend.Minute == 58 && Abend.Sekunde == 7);
    constexpr ZeitTyp Leer{};
    static_assert(Leer.Stunde == 0 && Leer.Minute == 0 && Leer.Sekunde == 0);
    EXPECT_EQ(Uhr(20), Uhr(20, 0, 0));
}

TEST(Zeit, SummerTimeByTheLastSundaysOfMarchAndOctober) {
    struct Case { Moment Wann; bool Sommer; };
    const Case cases[] = {
        {M(30, 3, 2024, 23, 0), false}, {M(31, 3, 2024, 1, 59, 59), false},
        {M(31, 3, 2024, 2, 0), true},   {M(1, 4, 2024, 0, 0), true},
        {M(26, 10, 2024, 12, 0), true}, {M(27, 10, 2024, 2, 59, 59), true},
        {M(27, 10, 2024, 3, 0), false}, {M(28, 10, 2024, 0, 0), false},
        {M(15, 1, 2024, 12, 0), false}, {M(29, 2, 2024, 12, 0), false},
        {M(1, 11, 2024, 0, 0), false},  {M(31, 12, 2024, 23, 0), false},
        {M(1, 4, 2024, 0, 0), true},    {M(30, 9, 2024, 23, 59), true},
        {M(1, 3, 2024, 12, 0), false},  {M(1, 10, 2024, 12, 0), true},
        // 2019: 31 March and 27 October; 1582 keeps the rule, its Julian March too.
        {M(30, 3, 2019, 12, 0), false}, {M(31, 3, 2019, 2, 0), true},
        {M(27, 10, 2019, 2, 0), true},  {M(27, 10, 2019, 3, 0), false},
        {M(25, 3, 1582, 1, 0), false},  {M(25, 3, 1582, 2, 0), true},
        {M(31, 10, 1582, 2, 0), true},  {M(31, 10, 1582, 3, 0), false},
        {M(1, 0, 2024, 12, 0), false},  {M(1, 13, 2024, 12, 0), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IstSommerzeit(c.Wann.Datum, c.Wann.Zeit), c.Sommer) << Zeigen(c.Wann);
}

TEST(Zeit, AddingHoursCarriesIntoTheDate) {
    struct Case { Moment Von; int32_t n; Moment Nach; };
    const Case cases[] = {
        {M(31, 12, 2024, 23, 30), 1, M(1, 1, 2025, 0, 30)},
        {M(1, 1, 2025, 0, 30), -1, M(31, 12, 2024, 23, 30)},
        {M(1, 3, 2024, 0, 0), -1, M(29, 2, 2024, 23, 0)},
        {M(1, 3, 2023, 0, 0), -1, M(28, 2, 2023, 23, 0)},
        {M(28, 2, 2023, 23, 0), 1, M(1, 3, 2023, 0, 0)},
        {M(29, 2, 1500, 23, 0), 1, M(1, 3, 1500, 0, 0)},
        {M(4, 10, 1582, 23, 0), 1, M(5, 10, 1582, 0, 0)},
        {M(7, 3, 2024, 13, 14, 15), 0, M(7, 3, 2024, 13, 14, 15)},
        {M(7, 3, 2024, 0, 0), 23, M(7, 3, 2024, 23, 0)},
        {M(7, 3, 2024, 23, 0), 24, M(8, 3, 2024, 23, 0)},
        {M(7, 3, 2024, 0, 0), -24, M(6, 3, 2024, 0, 0)},
        {M(7, 3, 2024, 12, 0), -12, M(7, 3, 2024, 0, 0)},
        // Beyond one day's carry the step is carried in full.
        {M(1, 1, 2024, 0, 0), 24 * 366, M(1, 1, 2025, 0, 0)},
        {M(1, 1, 2024, 0, 0), -24 * 365 - 1, M(31, 12, 2022, 23, 0)},
    };
    for (const auto& c : cases) {
        Moment m = c.Von;
        AddStunden(m.Datum, m.Zeit, c.n);
        EXPECT_EQ(m, c.Nach) << Zeigen(c.Von) << " + " << c.n << " h gives " << Zeigen(m);
    }
}

TEST(Zeit, AddingMinutesCarriesIntoTheHour) {
    struct Case { Moment Von; int32_t n; Moment Nach; };
    const Case cases[] = {
        {M(1, 1, 2025, 0, 0), -1, M(31, 12, 2024, 23, 59)},
        {M(1, 1, 2025, 10, 59), 1, M(1, 1, 2025, 11, 0)},
        {M(31, 12, 2024, 23, 59, 30), 1, M(1, 1, 2025, 0, 0, 30)},
        {M(1, 1, 2025, 10, 0), -30, M(1, 1, 2025, 9, 30)},
        {M(1, 1, 2025, 10, 0), 59, M(1, 1, 2025, 10, 59)},
        {M(1, 1, 2025, 10, 0), 0, M(1, 1, 2025, 10, 0)},
        {M(1, 1, 2025, 10, 0), -60, M(1, 1, 2025, 9, 0)},
        {M(1, 1, 2025, 10, 59), 60, M(1, 1, 2025, 11, 59)},
        {M(1, 1, 2025, 10, 0), 1440, M(2, 1, 2025, 10, 0)},
        {M(1, 1, 2025, 10, 0), -1441, M(31, 12, 2024, 9, 59)},
    };
    for (const auto& c : cases) {
        Moment m = c.Von;
        AddMinuten(m.Datum, m.Zeit, c.n);
        EXPECT_EQ(m, c.Nach) << Zeigen(c.Von) << " + " << c.n << " min gives " << Zeigen(m);
    }
}

TEST(Zeit, AddingSecondsFollowsTheClock) {
    struct Case { Moment Von; int32_t n; Moment Nach; };
    const Case cases[] = {
        {M(20, 3, 2019, 21, 58, 0), Jahresschritt, M(20, 3, 2020, 3, 47, 1)},
        {M(20, 3, 2019, 21, 58, 0), -Jahresschritt, M(20, 3, 2018, 16, 8, 59)},
        {M(1, 1, 2024, 23, 59, 59), 1, M(2, 1, 2024, 0, 0, 0)},
        {M(1, 1, 2024, 0, 0, 0), -1, M(31, 12, 2023, 23, 59, 59)},
        {M(31, 3, 2024, 1, 30, 0), 3600, M(31, 3, 2024, 3, 30, 0)},
        {M(27, 10, 2024, 2, 30, 0), 3600, M(27, 10, 2024, 2, 30, 0)},
        // 2:30 on the morning of the switch is judged by its hour: summer time already.
        {M(31, 3, 2024, 3, 30, 0), -3600, M(31, 3, 2024, 2, 30, 0)},
        {M(31, 3, 2024, 3, 30, 0), -7200, M(31, 3, 2024, 0, 30, 0)},
        {M(27, 10, 2024, 3, 30, 0), -3600, M(27, 10, 2024, 3, 30, 0)},
        {M(28, 2, 2024, 12, 0, 0), 86400, M(29, 2, 2024, 12, 0, 0)},
        {M(29, 2, 1500, 12, 0, 0), 86400, M(1, 3, 1500, 12, 0, 0)},
        {M(4, 10, 1582, 12, 0, 0), 86400, M(5, 10, 1582, 12, 0, 0)},
        {M(1, 1, 2024, 0, 0, 0), 0, M(1, 1, 2024, 0, 0, 0)},
        {M(1, 1, 1970, 0, 0, 0), 2147483647, M(19, 1, 2038, 3, 14, 7)},
        {M(1, 1, 1970, 0, 0, 0), -2147483647 - 1, M(13, 12, 1901, 20, 45, 52)},
        {M(31, 12, 65535, 23, 59, 58), 1, M(31, 12, 65535, 23, 59, 59)},
        {M(1, 1, 0, 0, 0, 1), -1, M(1, 1, 0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        const Moment m = Sekunden(c.Von, c.n);
        EXPECT_EQ(m, c.Nach) << Zeigen(c.Von) << " + " << c.n << " s gives " << Zeigen(m);
    }
}

// Random moments and steps against the clock turned minute by minute.
TEST(Zeit, AddingSecondsMatchesTheMinuteByMinuteClock) {
    std::mt19937 Zufall(20240331);
    const auto Zahl = [&](int32_t a, int32_t b) {
        return std::uniform_int_distribution<int32_t>(a, b)(Zufall);
    };
    const auto Irgendwann = [&](int32_t VonJahr, int32_t BisJahr) {
        Moment m = M(1, Zahl(1, 12), Zahl(VonJahr, BisJahr), Zahl(0, 23), Zahl(0, 59), Zahl(0, 59));
        m.Datum.Tag = static_cast<uint8_t>(Zahl(1, TageImMonat(m.Datum)));
        return m;
    };
    // Near a switch: the last Sunday of March or October, a few hours either side.
    const auto UmDieUmstellung = [&]() {
        Moment m = M(31, Zahl(0, 1) == 0 ? 3 : 10, Zahl(1900, 2100), 0, 0);
        while (Wochentag(m.Datum) != 7) --m.Datum.Tag;
        // Drawn in this order, second first, so that the probes stay the same.
        const auto Sekunde = static_cast<uint8_t>(Zahl(0, 59));
        const auto Minute = static_cast<uint8_t>(Zahl(0, 59));
        m.Zeit = Uhr(static_cast<uint8_t>(Zahl(0, 5)), Minute, Sekunde);
        return m;
    };

    struct Probe { Moment Von; int32_t n; };
    std::vector<Probe> Proben;
    for (int i = 0; i < 1500; ++i) Proben.push_back({Irgendwann(1, 9998), Zahl(-259200, 259200)});
    for (int i = 0; i < 1500; ++i) Proben.push_back({UmDieUmstellung(), Zahl(-14400, 14400)});
    for (int i = 0; i < 300; ++i) Proben.push_back({Irgendwann(1570, 1600), Zahl(-3000000, 3000000)});
    for (int i = 0; i < 30; ++i)
        Proben.push_back({Irgendwann(1, 9998), Zahl(0, 1) == 0 ? Jahresschritt : -Jahresschritt});

    int Fehler = 0;
    for (const auto& p : Proben) {
        const Moment Soll = SekundenMinutenweise(p.Von, p.n);
        const Moment Ist = Sekunden(p.Von, p.n);
        if (!(Ist == Soll) && ++Fehler <= 5)
            ADD_FAILURE() << Zeigen(p.Von) << " + " << p.n << " s gives " << Zeigen(Ist)
                          << ", the clock says " << Zeigen(Soll);
    }
    EXPECT_EQ(Fehler, 0) << "of " << Proben.size();
}

TEST(Zeit, MonthZeroIsARangeError) {
    Moment m = M(1, 0, 2024, 12, 0);
    EXPECT_THROW(AddStunden(m.Datum, m.Zeit, 1), ERangeError);
    EXPECT_THROW(AddStunden(m.Datum, m.Zeit, 0), ERangeError);
    EXPECT_THROW(AddMinuten(m.Datum, m.Zeit, 60), ERangeError);
    EXPECT_THROW(AddSekunden(m.Datum, m.Zeit, 86400), ERangeError);
    EXPECT_EQ(m, M(1, 0, 2024, 12, 0));
    // Within the hour or the day, the date is not looked at.
    AddMinuten(m.Datum, m.Zeit, 5);
    AddSekunden(m.Datum, m.Zeit, 60);
    EXPECT_EQ(m, M(1, 0, 2024, 12, 6));
}

TEST(Zeit, MomentsBeyondTheYearsAreRangeErrors) {
    struct Case { Moment Von; int32_t n; };
    const Case cases[] = {
        {M(31, 12, 65535, 23, 59, 59), 1},
        {M(31, 12, 65535, 23, 0, 0), 3600},
        {M(1, 1, 0, 0, 0, 0), -1},
        {M(1, 1, 0, 0, 0, 0), -2147483647 - 1},
    };
    for (const auto& c : cases) {
        Moment m = c.Von;
        EXPECT_THROW(AddSekunden(m.Datum, m.Zeit, c.n), ERangeError) << Zeigen(c.Von);
        EXPECT_EQ(m, c.Von);
    }
    Moment m = M(31, 12, 65535, 23, 0, 0);
    EXPECT_THROW(AddStunden(m.Datum, m.Zeit, 1), ERangeError);
    EXPECT_THROW(AddMinuten(m.Datum, m.Zeit, 60), ERangeError);
    EXPECT_EQ(m, M(31, 12, 65535, 23, 0, 0));
}

TEST(Zeit, MinutesBetweenIgnoreSeconds) {
    struct Case { Moment Erster, Zweiter; int32_t Minuten; };
    const Case cases[] = {
        {M(1, 1, 2024, 0, 0, 59), M(1, 1, 2024, 0, 1, 0), 1},
        {M(1, 1, 2024, 0, 1, 0), M(1, 1, 2024, 0, 0, 59), -1},
        {M(31, 12, 2023, 23, 0), M(1, 1, 2024, 1, 0), 120},
        {M(1, 1, 2024, 1, 0), M(31, 12, 2023, 23, 0), -120},
        {M(7, 3, 2024, 13, 14), M(7, 3, 2024, 13, 14), 0},
        {M(1, 1, 2024, 0, 0), M(1, 1, 2025, 0, 0), 366 * 1440},
        // 1491307 days is the farthest that still fits.
        {M(1, 1, 2000, 0, 0), M(22, 1, 6083, 23, 59), 2147483519},
        {M(22, 1, 6083, 23, 59), M(1, 1, 2000, 0, 0), -2147483519},
        {M(1, 1, 2000, 0, 0), M(23, 1, 6083, 0, 0), -2147483647},
        {M(23, 1, 6083, 0, 0), M(1, 1, 2000, 0, 0), -2147483647},
        {M(1, 1, 0, 0, 0), M(31, 12, 65535, 23, 59), -2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MinutenZwischen(c.Erster.Datum, c.Zweiter.Datum, c.Erster.Zeit, c.Zweiter.Zeit),
                  c.Minuten)
            << Zeigen(c.Erster) << " -> " << Zeigen(c.Zweiter);
}
