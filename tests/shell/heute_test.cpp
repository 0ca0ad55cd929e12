// SPDX-License-Identifier: GPL-3.0-or-later
// Today's frame on the window's sheet, by the program's clock: around today's
// line on the sheet of today's year only, following the zoom and the date,
// and never in the sheet's picture or its bitmap file.
#include "Fenster.h"

#include "shell/Tagesrahmen.h"

#include <QAction>
#include <QDir>

namespace {

DatumTyp Gestellt{20, 7, 2027};
void GestellteUhr(DatumTyp& Datum) { Datum = Gestellt; }

class Heute : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        Gestellt = {20, 7, 2027};
        EinstellUhrSetzen(GestellteUhr);
        Vorher({{"Jahr", 2027}});
    }
    void TearDown() override {
        EinstellUhrSetzen(HeuteDatum);
        FensterTest::TearDown();
    }

    // The frame lies half on the edge of the day's line, half outside it.
    static ::testing::AssertionResult Umrahmt(const TMainForm& f, const DatumTyp& Tag) {
        BlattZeileTyp z{};
        if (!BlattZeile(f.MainPanel->width(), f.MainPanel->height(), AktuelleEinstellung.Jahr, Tag, z))
            return ::testing::AssertionFailure() << "the day is not on the sheet";
        if (!f.HeuteRahmen->isVisible()) return ::testing::AssertionFailure() << "no frame";
        const int s = f.HeuteRahmen->Staerke(), a = s / 2;
        const QRect Soll(QPoint(z.Links - a, z.Oben - a), QPoint(z.Rechts - 1 + a, z.Unten - 1 + a));
        if (f.HeuteRahmen->geometry() != Soll)
            return ::testing::AssertionFailure() << "frame at " << f.HeuteRahmen->geometry().x() << ","
                                                 << f.HeuteRahmen->geometry().y() << " "
                                                 << f.HeuteRahmen->geometry().width() << "x"
                                                 << f.HeuteRahmen->geometry().height();
        return ::testing::AssertionSuccess();
    }
};

}  // namespace

TEST_F(Heute, TodaysLineIsFramedOnTheSheetOfTodaysYearOnly) {
    auto f = StartenUndZeigen();
    EXPECT_TRUE(Umrahmt(*f, Gestellt));
    EXPECT_EQ(f->HeuteRahmen->Staerke(), 2) << "rows of 13 pixels";
    EXPECT_EQ(f->HeuteRahmen->parentWidget(), f->MainPanel);
    EXPECT_TRUE(ZeigtDasGanzeBlatt(*f)) << "the sheet's picture is the sheet alone";

    // The zoom moves it with the line.
    for (int i = 0; i < 4; ++i) f->MainMenuZoomIn->trigger();
    EXPECT_TRUE(Umrahmt(*f, Gestellt));
    EXPECT_EQ(f->HeuteRahmen->Staerke(), 3) << "rows of 28 pixels";
    f->MainMenuFit->trigger();
    EXPECT_TRUE(Umrahmt(*f, Gestellt));

    // Another year has no today.
    AktuelleEinstellung.Jahr = 2028;
    AktuelleEinstellung.NeuZeichnen = true;
    ASSERT_TRUE(Warten([] { return !AktuelleEinstellung.NeuZeichnen; }));
    EXPECT_FALSE(f->HeuteRahmen->isVisible());
    // A short year is the sheet of its century's year.
    AktuelleEinstellung.Jahr = 27;
    AktuelleEinstellung.NeuZeichnen = true;
    ASSERT_TRUE(Warten([] { return !AktuelleEinstellung.NeuZeichnen; }));
    EXPECT_TRUE(Umrahmt(*f, Gestellt));
}

TEST_F(Heute, AtMidnightTheFrameMovesToTheNewDay) {
    Gestellt = {31, 12, 2027};
    auto f = StartenUndZeigen();
    EXPECT_TRUE(Umrahmt(*f, Gestellt));
    // The timer sees the clock's next day; New Year is on the next sheet.
    Gestellt = {1, 1, 2028};
    EXPECT_TRUE(Warten([&] { return !f->HeuteRahmen->isVisible(); }, 1000));
    Gestellt = {1, 1, 2027};
    EXPECT_TRUE(Warten([&] { return f->HeuteRahmen->isVisible(); }, 1000));
    EXPECT_TRUE(Umrahmt(*f, Gestellt));
}

TEST_F(Heute, AClockOfTwoDigitsAndTheDaysTheCalendarLeftOutAreHandled) {
    // A clock that gives the year as 27 is in 2027, as the default year reads it.
    Gestellt = {20, 7, 27};
    auto f = StartenUndZeigen();
    EXPECT_TRUE(Umrahmt(*f, DatumTyp{20, 7, 2027}));
    // 10 October 1582 never was: no frame on that sheet, whatever a clock says.
    f.reset();
    Vorher({{"Jahr", 1582}});
    Gestellt = {10, 10, 1582};
    f = StartenUndZeigen();
    EXPECT_FALSE(f->HeuteRahmen->isVisible());
}

TEST_F(Heute, TheBitmapFileIsTheSheetWithoutTheFrame) {
    const QString Frueher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Temp.path()));
    auto f = StartenUndZeigen();
    ASSERT_TRUE(f->HeuteRahmen->isVisible());
    f->MainMenuSichern->trigger();
    const QImage Gelesen = QImage(Temp.path() + "/Jahrbogen.bmp", "BMP").convertToFormat(QImage::Format_RGB32);
    QDir::setCurrent(Frueher);
    const int32_t B = f->MainPanel->width(), H = f->MainPanel->height();
    EXPECT_EQ(Gelesen.copy(0, 0, B + 1, H + 1), Blatt(*f, B, H));
    const QRgb Rot = f->HeuteRahmen->Farbe().rgb();
    const QRect Rahmen = f->HeuteRahmen->geometry();
    int Rote = 0;
    for (int y = Rahmen.top(); y <= Rahmen.bottom(); ++y)
        for (int x = Rahmen.left(); x <= Rahmen.right(); ++x)
            if (Gelesen.pixel(x, y) == Rot) ++Rote;
    EXPECT_EQ(Rote, 0);
}
