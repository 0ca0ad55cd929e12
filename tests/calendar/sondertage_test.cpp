#include "calendar/L_CALEND.h"
#include "platform/checked.h"

#include <gtest/gtest.h>

#include <set>

TEST(Sondertage, TableHas63NamedRowsOfKnownKinds) {
    std::set<std::string> Namen;
    for (int32_t i = 1; i <= SondertagAnzahl; ++i) {
        const SondertagTyp& z = Sondertage[i];
        EXPECT_FALSE(z.Name.empty()) << i;
        EXPECT_LE(z.Name.size(), 31u) << i;
        EXPECT_GE(z.Art, 0) << i;
        EXPECT_LE(z.Art, 9) << i;
        EXPECT_EQ(z.Regionen & ~0x3FFFFu, 0u) << i;
        Namen.insert(z.Name);
    }
    EXPECT_EQ(Namen.size(), 63u);
    EXPECT_EQ(Sondertage[1].Name, "Neujahr");
    EXPECT_EQ(Sondertage[38].Name, "Frühlingsanfang");
    EXPECT_EQ(Sondertage[63].Name, "Allerseelen");
}

TEST(SondertagRegionen, FollowTheHolidayLawByYear) {
    constexpr uint32_t BE = 1u << 3, BB = 1u << 4, HB = 1u << 5, HH = 1u << 6, MV = 1u << 8,
                       NI = 1u << 9, SH = 1u << 15, TH = 1u << 16, THk = 1u << 17;
    struct Case { int32_t Nummer, Jahr; uint32_t Regionen; };
    const Case Cases[] = {
        {11, 1583, 0x36110}, {11, 2016, 0x36110}, {11, 2017, 0x3FFFF},
        {11, 2018, 0x36110 | HB | HH | NI | SH}, {11, 9999, 0x36110 | HB | HH | NI | SH},
        {36, 2018, 0}, {36, 2019, BE}, {36, 2022, BE}, {36, 2023, BE | MV}, {36, 2100, BE | MV},
        {55, 2018, 0}, {55, 2019, TH | THk},
        {43, 0, BB}, {43, 1583, BB}, {43, 2025, BB}, {47, 1583, BB}, {47, 2025, BB},
        // rows the law changes left alone
        {1, 2025, 0x3FFFF}, {2, 2025, 0x4007}, {8, 2025, 0x21C87}, {9, 2025, 0x1004},
        {12, 2025, 0x1C07}, {13, 2025, 0x2000}, {44, 2025, 0}, {48, 2025, 0},
    };
    for (const Case& c : Cases)
        EXPECT_EQ(SondertagRegionen(c.Nummer, c.Jahr), c.Regionen) << c.Nummer << " " << c.Jahr;
    for (int32_t Nummer : {0, 64, -1})
        EXPECT_THROW(SondertagRegionen(Nummer, 2025), ERangeError) << Nummer;
}
