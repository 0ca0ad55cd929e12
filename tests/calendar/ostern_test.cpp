#include "calendar/L_CALEND.h"
#include "platform/checked.h"

#include <gtest/gtest.h>

namespace {

DatumTyp Ostern(int32_t Jahr, int32_t Methode) {
    DatumTyp d = {0, 0, static_cast<uint16_t>(Jahr)};
    Ostersonntag(d, Methode);
    return d;
}

}  // namespace

TEST(Ostersonntag, GivesTheKnownDates) {
    struct Case { int32_t Jahr, Tag, Monat; };
    const Case Cases[] = {
        {2019, 21, 4}, {2024, 31, 3}, {2025, 20, 4}, {1954, 18, 4}, {2049, 18, 4},
        {1981, 19, 4}, {2038, 25, 4}, {2285, 22, 3}, {1583, 10, 4},
        {1500, 1, 4},   // the Gregorian rule also before 1583
        {1700, 11, 4}, {2016, 27, 3}, {2000, 23, 4}, {1818, 22, 3}, {2008, 23, 3},
    };
    for (const Case& c : Cases) {
        const DatumTyp d = Ostern(c.Jahr, 0);
        EXPECT_EQ(d.Tag, c.Tag) << c.Jahr;
        EXPECT_EQ(d.Monat, c.Monat) << c.Jahr;
        EXPECT_EQ(d.Jahr, c.Jahr);
    }
}

TEST(Ostersonntag, GaussAndOudinAgreeAndTheVoteFollowsThem) {
    for (int32_t Jahr = 1; Jahr <= 9999; ++Jahr) {
        const DatumTyp Gauss = Ostern(Jahr, 2);
        ASSERT_TRUE((Gauss == Ostern(Jahr, 3))) << Jahr;
        ASSERT_TRUE((Gauss == Ostern(Jahr, 0))) << Jahr;
        // A Sunday between 22 March and 25 April.
        const int32_t TagImMaerz = Gauss.Monat == 3 ? Gauss.Tag : Gauss.Tag + 31;
        ASSERT_GE(TagImMaerz, 22) << Jahr;
        ASSERT_LE(TagImMaerz, 56) << Jahr;
    }
}

TEST(Ostersonntag, FixedConstantsHoldOnlyFrom1900To2099) {
    for (int32_t Jahr = 1900; Jahr <= 2099; ++Jahr)
        ASSERT_TRUE((Ostern(Jahr, 1) == Ostern(Jahr, 2))) << Jahr;
    const DatumTyp d = Ostern(1700, 1);
    EXPECT_EQ(d.Tag, 6);
    EXPECT_EQ(d.Monat, 4);
    int32_t Abweichend = 0;
    for (int32_t Jahr = 1583; Jahr < 1900; ++Jahr)
        if (!(Ostern(Jahr, 1) == Ostern(Jahr, 2))) ++Abweichend;
    EXPECT_GT(Abweichend, 100);
    for (int32_t Jahr : {1899, 2100, 2200, 2500})
        EXPECT_FALSE((Ostern(Jahr, 1) == Ostern(Jahr, 2))) << Jahr;
}

TEST(Ostersonntag, AnUnknownMethodIsARangeError) {
    for (int32_t Methode : {-1, 4}) {
        DatumTyp d = {1, 1, 2024};
        EXPECT_THROW(Ostersonntag(d, Methode), ERangeError) << Methode;
    }
}
