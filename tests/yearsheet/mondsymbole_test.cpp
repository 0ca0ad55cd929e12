// SPDX-License-Identifier: GPL-3.0-or-later
#include "yearsheet/Jahresblatt.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const MondSymbole& Symbole() {
    static const MondSymbole s;
    return s;
}

bool Transparent(const MondSymbol& s, int x, int y) { return s.Punkt(x, y) == MondSymbolTransparent; }

}  // namespace

TEST(MondSymbole, AreFourSquaresOfTheMoonInGreysAndOliveOnPureBlue) {
    for (int32_t k = 1; k <= 4; ++k) {
        const MondSymbol& s = Symbole().Phase(k);
        ASSERT_EQ(s.Breite, 209);
        ASSERT_EQ(s.Hoehe, 209);
        ASSERT_EQ(s.Pixel.size(), 209u * 209u);
        int Mond = 0;
        for (const Farbe f : s.Pixel) {
            if (f == MondSymbolTransparent) continue;
            ++Mond;
            EXPECT_LE(std::abs(f.Rot - f.Gruen), 12) << k;
            EXPECT_LE(f.Blau, f.Rot) << k;
        }
        EXPECT_GT(Mond, 1000) << k;
        for (int x : {0, 208})
            for (int y : {0, 208}) EXPECT_TRUE(Transparent(s, x, y)) << k;
    }
}

TEST(MondSymbole, ShowTheLitPartOfEachPhase) {
    struct Case {
        int32_t Phase;
        bool Links, Mitte, Rechts, Oben;  // (10, 104), (104, 104), (198, 104), (104, 6) lit or drawn
    };
    const Case cases[] = {
        {1, true, false, true, true},   // new moon: a thin sickle on the left, the outline of the disc
        {2, false, true, true, true},   // first quarter: the right half
        {3, true, true, true, true},    // full moon
        {4, true, true, false, true},   // last quarter: the left half
    };
    for (const Case& c : cases) {
        const MondSymbol& s = Symbole().Phase(c.Phase);
        EXPECT_EQ(!Transparent(s, 10, 104), c.Links) << c.Phase;
        EXPECT_EQ(!Transparent(s, 104, 104), c.Mitte) << c.Phase;
        EXPECT_EQ(!Transparent(s, 198, 104), c.Rechts) << c.Phase;
        EXPECT_EQ(!Transparent(s, 104, 6), c.Oben) << c.Phase;
    }
    // The last quarter's left half is lit, its right half dark (transparent).
    EXPECT_FALSE(Transparent(Symbole().LetztesViertel, 60, 104));
    EXPECT_TRUE(Transparent(Symbole().LetztesViertel, 150, 104));
    EXPECT_TRUE(Transparent(Symbole().ErstesViertel, 60, 104));
    // The new moon's outline is grey, its sickle lighter.
    EXPECT_EQ(Symbole().Neumond.Punkt(198, 104), (Farbe{128, 128, 128}));
    EXPECT_GT(Symbole().Neumond.Punkt(7, 104).Rot, 128);
    EXPECT_THROW(Symbole().Phase(0), ERangeError);
    EXPECT_THROW(Symbole().Phase(5), ERangeError);
}

TEST(MondBild, SamplesTheIconAtTheCentreOfEachTargetPixel) {
    struct Case {
        int32_t r;
    };
    for (const Case c : {Case{1}, Case{13}, Case{69}, Case{209}, Case{300}}) {
        const MondSymbol& s = Symbole().Vollmond;
        const Bild b = MondBild(s, c.r);
        ASSERT_EQ(b.Breite, c.r);
        ASSERT_EQ(b.Hoehe, c.r);
        ASSERT_EQ(b.Pixel.size(), static_cast<size_t>(c.r) * static_cast<size_t>(c.r));
        const int o = 209 / (2 * c.r);
        for (int y = 0; y < c.r; ++y)
            for (int x = 0; x < c.r; ++x) {
                const Farbe f = s.Punkt(209 * x / c.r + o, 209 * y / c.r + o);
                const uint32_t p = b.Pixel[static_cast<size_t>(y * c.r + x)];
                if (f == MondSymbolTransparent) {
                    ASSERT_EQ(p >> 24, 0u) << c.r << ": " << x << "," << y;
                } else {
                    ASSERT_EQ(p, 0xFF000000u | f.Rot << 16 | f.Gruen << 8 | f.Blau) << c.r << ": " << x << "," << y;
                }
            }
    }
    EXPECT_TRUE(MondBild(Symbole().Vollmond, 0).Pixel.empty());
    EXPECT_TRUE(MondBild(Symbole().Vollmond, -3).Pixel.empty());
}
