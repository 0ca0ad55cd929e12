// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in a real window on an X server with a window manager (run
// through mit_fenstermanager.sh under xvfb-run): the keyboard's shortcuts and
// mnemonics and Ctrl+wheel reach the commands, and on a screen of twice the
// pixel density (QT_SCALE_FACTOR=2) the sheet is drawn with the screen's pixels.
#include <gtest/gtest.h>

#include "../settings/SpeicherUmgebung.h"

#include "flightdiary/FlugbAuswahl.h"
#include "model/Tagesdaten.h"
#include "platform/Anwendung.h"
#include "platform/Bildfeld.h"
#include "platform/Drucker.h"
#include "settings/Einstell.h"
#include "shell/CalMain.h"
#include "shell/EinstellForm.h"
#include "shell/Tagesrahmen.h"

#include <QCheckBox>
#include <QAccessible>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolTip>

#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <cstdlib>
#include <cmath>
#include <memory>

namespace {

int argc_ = 1;
char Name_[] = "shell_bedienung";
char* argv_[] = {Name_, nullptr};

// The program's clock in these tests: today is the day of a full moon.
void Vollmondtag(DatumTyp& Datum) { Datum = {22, 1, 2027}; }

class Bedienung : public SpeicherUmgebung {
protected:
    static void SetUpTestSuite() {
        if (!QCoreApplication::instance()) new Anwendung(argc_, argv_);
    }

    void SetUp() override {
        SpeicherUmgebung::SetUp();
        EinstellUhrSetzen(Vollmondtag);
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        Fenster = std::make_unique<TMainForm>();
        Fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Fenster.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Fenster->isMaximized(); }, 3000));
        QTest::qWait(200);
    }

    void TearDown() override {
        Fenster.reset();
        EinstellUhrSetzen(HeuteDatum);
        SpeicherUmgebung::TearDown();
    }

    // Ctrl+wheel by Raster notches at Stelle of the viewport.
    void Rad(int Drehung, QPoint Stelle, Qt::KeyboardModifiers Tasten = Qt::ControlModifier) {
        QWidget* Feld = Fenster->ScrollArea->viewport();
        QWheelEvent e(QPointF(Stelle), QPointF(Feld->mapToGlobal(Stelle)), QPoint(), QPoint(0, Drehung), Qt::NoButton,
                      Tasten, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Feld, &e);
    }

    // The sheet of Jahr for Nürnberg's official times and Bayern, drawn.
    void Blatt(int32_t Jahr) {
        AktuelleEinstellung.Jahr = Jahr;
        AktuelleEinstellung.Rechenmode = 1;
        AktuelleEinstellung.Region = RegionBY;
        AktuelleEinstellung.NeuZeichnen = true;
        ASSERT_TRUE(QTest::qWaitFor([] { return !AktuelleEinstellung.NeuZeichnen; }, 2000));
    }

    // The middle of the day's line, in the sheet's image.
    QPoint Mitte(const DatumTyp& Datum) const {
        BlattZeileTyp z{};
        EXPECT_TRUE(BlattZeile(Fenster->MainPanel->width(), Fenster->MainPanel->height(), AktuelleEinstellung.Jahr,
                               Datum, z));
        return QPoint((z.Links + z.Rechts) / 2, (z.Oben + z.Unten) / 2);
    }

    // The pointer to the middle of the day's line, scrolled into the window first.
    void Zeigen(const DatumTyp& Datum) { Zeigen(Mitte(Datum)); }
    void Zeigen(const QPoint& p) {
        Fenster->ScrollArea->ensureVisible(p.x(), p.y());
        QCoreApplication::processEvents();
        QTest::mouseMove(Fenster->MainImage, p);
    }

    // What the status line says of Datum.
    static std::string Auskunft(const DatumTyp& Datum) {
        return TagesAuskunft(Tagesdaten(Datum, AktuelleEinstellung, {}), AktuelleEinstellung);
    }

    std::string Statuszeile() const { return Fenster->TagesLabel->text().toStdString(); }

    std::unique_ptr<TMainForm> Fenster;
};

// What of the sheet lies under Stelle of the viewport: the month box (x: its
// column, y: its row of boxes) and the line in it, each with the share of it,
// by the layout's grid (six boxes of width / 6, two of height / 2, 34 lines of
// (height / 2) / 34 in each).
QPointF Anteil(const TMainForm& f, QPoint Stelle) {
    const QPoint p = f.MainPanel->mapFrom(f.ScrollArea->viewport(), Stelle);
    const int b = f.MainPanel->width() / 6, h = f.MainPanel->height() / 2, zh = h / 34;
    const int Reihe = p.y() / h;
    return QPointF(double(p.x()) / b, Reihe * 34 + double(p.y() - Reihe * h) / zh);
}

}  // namespace

TEST_F(Bedienung, CtrlPOpensThePrintDialogOfTheYearSheet) {
    bool Gezeigt = false;
    QTimer Wache;
    QObject::connect(&Wache, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            Gezeigt = d == Fenster->PrintDialog && Drucker().pageLayout().orientation() == QPageLayout::Landscape;
            d->reject();
        }
    });
    Wache.start(50);
    QTest::keyClick(Fenster.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(Gezeigt);
}

TEST_F(Bedienung, ZoomKeysAndMnemonicsStepLikeTheMenu) {
    struct Case {
        const char* Was;
        Qt::Key Taste;
        Qt::KeyboardModifiers Umschalter;
        int32_t Hoehe;
    };
    const Case cases[] = {
        {"Ctrl++", Qt::Key_Plus, Qt::ControlModifier, 1140}, {"Ctrl++", Qt::Key_Plus, Qt::ControlModifier, 1368},
        {"Ctrl+-", Qt::Key_Minus, Qt::ControlModifier, 1094}, {"Ctrl+0", Qt::Key_0, Qt::ControlModifier, 952},
    };
    for (const Case& c : cases) {
        QTest::keyClick(Fenster.get(), c.Taste, c.Umschalter);
        EXPECT_EQ(Fenster->MainPanel->height(), c.Hoehe) << c.Was;
    }
    // Alt+A opens "Ansicht", k is "Verkleinern".
    QTest::keyClick(Fenster.get(), Qt::Key_A, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Fenster->Ansicht1->isVisible(); }, 2000));
    QTest::keyClick(Fenster->Ansicht1, Qt::Key_K);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Fenster->MainPanel->height() == 761; }, 2000))
        << Fenster->MainPanel->height();
    EXPECT_FALSE(Fenster->Ansicht1->isVisible());
}

TEST_F(Bedienung, CtrlWheelZoomsByMenuStepsAroundThePointer) {
    Fenster->MainMenuZoomIn->trigger();
    Fenster->MainMenuZoomIn->trigger();  // 1368: the window scrolls
    QCoreApplication::processEvents();
    // Far enough from the sheet's edges that it can be kept under the pointer.
    for (QScrollBar* Leiste : {Fenster->ScrollArea->horizontalScrollBar(), Fenster->ScrollArea->verticalScrollBar()})
        Leiste->setValue(Leiste->maximum() / 2);
    const QPoint Stelle(300, 200);
    const QPointF Vorher = Anteil(*Fenster, Stelle);

    Rad(120, Stelle);
    EXPECT_EQ(Fenster->MainPanel->height(), 1641);
    const QPointF Nachher = Anteil(*Fenster, Stelle);
    EXPECT_NEAR(Nachher.x(), Vorher.x(), 1.0 / (Fenster->MainPanel->width() / 6));
    EXPECT_NEAR(Nachher.y(), Vorher.y(), 1.0 / ((Fenster->MainPanel->height() / 2) / 34));
    EXPECT_GT(Fenster->ScrollArea->verticalScrollBar()->value(), 0);

    // A fine wheel adds up to one notch; turning back zooms out.
    Rad(60, Stelle);
    EXPECT_EQ(Fenster->MainPanel->height(), 1641);
    Rad(60, Stelle);
    EXPECT_EQ(Fenster->MainPanel->height(), 1969);
    Rad(-240, Stelle);
    EXPECT_EQ(Fenster->MainPanel->height(), 1260);
    EXPECT_NEAR(Anteil(*Fenster, Stelle).y(), Vorher.y(), 1.0 / ((Fenster->MainPanel->height() / 2) / 34));

    // Without Ctrl the wheel scrolls and leaves the zoom alone.
    const int Oben = Fenster->ScrollArea->verticalScrollBar()->value();
    Rad(-120, Stelle, Qt::NoModifier);
    EXPECT_EQ(Fenster->MainPanel->height(), 1260);
    EXPECT_GT(Fenster->ScrollArea->verticalScrollBar()->value(), Oben);
}

TEST_F(Bedienung, CtrlQEndsAndCtrlEqualsZoomsInAsOnAUsKeyboard) {
    QTest::keyClick(Fenster.get(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(Fenster->MainPanel->height(), 1140);
    QTest::keyClick(Fenster.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Fenster->isVisible(); }, 2000));
}

// The lines of the sheet are whole pixels high: the day under the pointer stays
// there only when the zoom keeps its line, not its share of the sheet.
TEST_F(Bedienung, CtrlWheelKeepsTheDayUnderThePointerInTheLowerHalf) {
    Fenster->MainMenuZoomIn->trigger();
    Fenster->MainMenuZoomIn->trigger();
    QCoreApplication::processEvents();
    QScrollBar* Senkrecht = Fenster->ScrollArea->verticalScrollBar();
    // Room below, so that the zoom back to this size can keep the point too.
    Senkrecht->setValue(Senkrecht->maximum() - 150);
    Fenster->ScrollArea->horizontalScrollBar()->setValue(0);
    // The line of 20 July in the window, the pointer in its middle.
    const auto Zeile = [&](int32_t Monat, int32_t Tag) {
        const int32_t h = Fenster->MainPanel->height(), b = Fenster->MainPanel->width();
        const int32_t zh = (h / 2) / 34;
        return QPoint((Monat - 7) * (b / 6) + b / 12, h / 2 + (Tag + 1) * zh + zh / 2);
    };
    const QPoint Stelle = Fenster->MainPanel->mapTo(Fenster->ScrollArea->viewport(), Zeile(7, 20));
    ASSERT_TRUE(Fenster->ScrollArea->viewport()->rect().contains(Stelle));
    for (const int Drehung : {120, 120, 120, -120, -120, -120}) {
        Rad(Drehung, Stelle);
        const QPoint Jetzt = Fenster->MainPanel->mapFrom(Fenster->ScrollArea->viewport(), Stelle);
        const int32_t zh = (Fenster->MainPanel->height() / 2) / 34;
        SCOPED_TRACE(Fenster->MainPanel->height());
        EXPECT_NEAR(Jetzt.y(), Zeile(7, 20).y(), 1) << "the line of 20 July, at its middle";
        EXPECT_LT(std::abs(Jetzt.y() - Zeile(7, 20).y()), zh / 2);
        // Zooming out, the sheet's left edge comes before the pointer: no scrolling keeps it.
        if (Drehung > 0) {
            EXPECT_NEAR(Jetzt.x(), Zeile(7, 20).x(), 1);
        }
    }
}

TEST_F(Bedienung, OnADenseScreenTheSheetHasTheScreensPixels) {
    const qreal Dichte = Fenster->devicePixelRatioF();
    const char* Faktor = std::getenv("QT_SCALE_FACTOR");
    if (!Faktor) GTEST_SKIP() << "runs with QT_SCALE_FACTOR=2";
    ASSERT_EQ(Dichte, 2.0);
    const QImage& Bild = Fenster->MainImage->Bild();
    EXPECT_EQ(Bild.devicePixelRatio(), 2.0);
    EXPECT_EQ(Bild.size(), QSize(5600, 2400)) << "2800 x 1200 in the window's coordinates";
    EXPECT_EQ(Fenster->MainPanel->height(), 950) << "the stored zoom keeps its meaning";

    // The screen itself: the sheet's text is not a doubled picture, whose every
    // 2 x 2 block of screen pixels is of one colour.
    const QPoint Ecke = Fenster->MainImage->mapToGlobal(QPoint(0, 0));
    QScreen* Schirm = Fenster->screen();
    const QImage Aufnahme =
        Schirm->grabWindow(0, Ecke.x(), Ecke.y(), 230, 120).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_GE(Aufnahme.width(), 400);
    int Bloecke = 0, Gemischt = 0;
    for (int y = 0; y + 1 < Aufnahme.height(); y += 2)
        for (int x = 0; x + 1 < Aufnahme.width(); x += 2) {
            const QRgb p = Aufnahme.pixel(x, y);
            ++Bloecke;
            if (Aufnahme.pixel(x + 1, y) != p || Aufnahme.pixel(x, y + 1) != p || Aufnahme.pixel(x + 1, y + 1) != p)
                ++Gemischt;
        }
    EXPECT_GT(Gemischt, Bloecke / 50) << Gemischt << " of " << Bloecke << " blocks mixed";
}

TEST_F(Bedienung, TheStatusLineNamesTheDayUnderThePointer) {
    Blatt(2027);
    Fenster->MainMenuZoomIn->trigger();
    Fenster->MainMenuZoomIn->trigger();
    const DatumTyp Juli{20, 7, 2027}, Vollmond{22, 1, 2027};
    Zeigen(Juli);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Statuszeile() == Auskunft(Juli); }, 2000)) << Statuszeile();
    EXPECT_EQ(Statuszeile().rfind("Dienstag, 20. Juli 2027 · Sonnenaufgang ", 0), 0u) << Statuszeile();

    // Another year under the pointer: the same place names that year's day.
    Blatt(2028);
    const DatumTyp Juli28{20, 7, 2028};
    EXPECT_TRUE(QTest::qWaitFor([&] { return Statuszeile() == Auskunft(Juli28); }, 2000)) << Statuszeile();

    // The heading of a month box is no day.
    BlattZeileTyp z{};
    ASSERT_TRUE(BlattZeile(Fenster->MainPanel->width(), Fenster->MainPanel->height(), 2028, Juli28, z));
    Zeigen(QPoint(z.Links + 20, Fenster->MainPanel->height() / 2 + 3));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Statuszeile().empty(); }, 2000)) << Statuszeile();

    Blatt(2027);
    Zeigen(Vollmond);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Statuszeile() == Auskunft(Vollmond); }, 2000)) << Statuszeile();
    EXPECT_NE(Statuszeile().find(" · Vollmond 13:17 · Winter · KW 3"), std::string::npos) << Statuszeile();
    // The pointer leaves the sheet for the menu bar: nothing is named.
    QTest::mouseMove(Fenster->MainMenu1, QPoint(Fenster->MainMenu1->width() - 5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Statuszeile().empty(); }, 2000)) << Statuszeile();
}

TEST_F(Bedienung, TheDialogsExplainTheirSunModesZoneScopesAndDoublingWhenThePointerRests) {
    TEinstellForm Einstellungen;
    TFlugbuchSetupForm Flugbuch(FlugbuchDaten());
    const std::pair<QWidget*, const char*> Erklaert[] = {
        {Einstellungen.BuergerlichRadioButton, "obere Rand der Sonne"},
        {Einstellungen.AstronomischRadioButton, "Mitte der Sonne im Horizont"},
        {Einstellungen.AmtlichRadioButton, "eingebauten Tabelle"},
        {Einstellungen.NautischRadioButton, "70′ unter dem Horizont"},
        {Einstellungen.ZeitZoneComboBox, "Sommerzeit"},
        {Flugbuch.KomplettRadioButton, "ganze Blatt"},
        {Flugbuch.AusfuellenRadioButton, "schon gedruckt"},
        {Flugbuch.VorlageRadioButton, "Nur das Formular"},
        {Flugbuch.WochenendeDoppelCheckBox, "zweites Blatt"},
    };
    for (const auto& [Feld, Text] : Erklaert)
        EXPECT_TRUE(Feld->toolTip().contains(QString::fromUtf8(Text))) << Feld->objectName().toStdString() << ": "
                                                                      << Feld->toolTip().toStdString();
    // The pointer resting on the doubling's box shows its tooltip.
    Flugbuch.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Flugbuch));
    QTest::mouseMove(Flugbuch.WochenendeDoppelCheckBox, QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QToolTip::isVisible(); }, 3000));
    EXPECT_EQ(QToolTip::text(), Flugbuch.WochenendeDoppelCheckBox->toolTip());
    QToolTip::hideText();
}

// On the screen the window shows its sheet's picture pixel for pixel, and today's
// frame over it: its ring of pixels in the frame's colour, nothing else changed.
TEST_F(Bedienung, TheScreenShowsTheSheetAndTodaysFrameAroundItsLine) {
    Blatt(2027);
    ASSERT_TRUE(Fenster->HeuteRahmen->isVisible());
    QCoreApplication::processEvents();
    QTest::qWait(200);
    QWidget* Feld = Fenster->ScrollArea->viewport();
    // Within the window, whose corner lies on a pixel of the screen at any scale.
    const QPoint Ecke = Fenster->MainImage->mapTo(Fenster.get(), QPoint(0, 0));
    const QSize Sicht = Feld->size().boundedTo(Fenster->MainPanel->size());
    const QImage Aufnahme = Fenster->screen()
                                ->grabWindow(Fenster->winId(), Ecke.x(), Ecke.y(), Sicht.width(), Sicht.height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
    const QImage& Bild = Fenster->MainImage->Bild();
    const qreal d = Bild.devicePixelRatio();
    ASSERT_EQ(Aufnahme.size(), Sicht * d);
    const QRect Aussen(Fenster->HeuteRahmen->geometry().topLeft() * d, Fenster->HeuteRahmen->size() * d);
    const int s = static_cast<int>(Fenster->HeuteRahmen->Staerke() * d);
    const QRect Innen = Aussen.adjusted(s, s, -s, -s);
    const QRgb Rot = Fenster->HeuteRahmen->Farbe().rgb() & 0xffffff;
    // The frame's outer half reaches beyond the sheet's left edge, which the panel cuts.
    ASSERT_TRUE(QRect(QPoint(0, 0), Aufnahme.size()).contains(Aussen.adjusted(s, 0, 0, 0)))
        << "today, 22 January, is in the window";
    int Ring = 0, Rote = 0, Anders = 0;
    for (int y = 0; y < Aufnahme.height(); ++y)
        for (int x = 0; x < Aufnahme.width(); ++x) {
            const QRgb p = Aufnahme.pixel(x, y) & 0xffffff;
            if (Aussen.contains(x, y) && !Innen.contains(x, y)) {
                ++Ring;
                Rote += p == Rot;
            } else if (p != (Bild.pixel(x, y) & 0xffffff)) {
                ++Anders;
            }
        }
    EXPECT_GT(Ring, 0);
    EXPECT_EQ(Rote, Ring);
    EXPECT_EQ(Anders, 0);
}

// Ctrl+PgUp/PgDown and Alt+Left/Right page through the years, "Jahr wählen…"
// goes to one; the year is the record's, saved at the end as the dialog's is.
TEST_F(Bedienung, KeysAndTheMenuShowAnotherYearAndTheLastOneIsSaved) {
    Blatt(2027);
    Fenster->MainMenuZoomIn->trigger();  // something to scroll
    QWidget* Ziel = QApplication::focusWidget();
    ASSERT_NE(Ziel, nullptr);
    struct Case {
        const char* Was;
        Qt::Key Taste;
        Qt::KeyboardModifiers Umschalter;
        int32_t Jahr;
    };
    const Case cases[] = {
        {"Ctrl+PgDown", Qt::Key_PageDown, Qt::ControlModifier, 2028},
        {"Ctrl+PgDown", Qt::Key_PageDown, Qt::ControlModifier, 2029},
        {"Alt+Left", Qt::Key_Left, Qt::AltModifier, 2028},
        {"Ctrl+PgUp", Qt::Key_PageUp, Qt::ControlModifier, 2027},
        {"Alt+Right", Qt::Key_Right, Qt::AltModifier, 2028},
    };
    for (const Case& c : cases) {
        QTest::keyClick(Ziel, c.Taste, c.Umschalter);
        EXPECT_EQ(AktuelleEinstellung.Jahr, c.Jahr) << c.Was;
    }
    EXPECT_FALSE(Fenster->HeuteRahmen->isVisible()) << "2028 has no today";
    // The keys of scrolling stay: PgDown alone scrolls and keeps the year.
    QScrollBar* Senkrecht = Fenster->ScrollArea->verticalScrollBar();
    Senkrecht->setValue(0);
    QTest::keyClick(Ziel, Qt::Key_PageDown);
    EXPECT_GT(Senkrecht->value(), 0);
    EXPECT_EQ(AktuelleEinstellung.Jahr, 2028);

    // The settings dialog open beside it takes the year with the rest.
    TEinstellForm Dialog;
    EinstellForm = &Dialog;
    Dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dialog));
    Fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Fenster.get()));
    QTest::keyClick(Ziel, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Dialog.JahrEdit->text(), "2029");
    Dialog.OkBitBtnClick();
    EXPECT_EQ(AktuelleEinstellung.Jahr, 2029);
    EinstellForm = nullptr;

    // Alt+A, J: "Jahr wählen…", a year typed in.
    bool Gezeigt = false;
    QTimer Wache;
    QObject::connect(&Wache, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!d || Gezeigt) return;
        Gezeigt = true;
        EXPECT_EQ(d->intValue(), 2029);
        auto* Feld = d->findChild<QSpinBox*>();
        ASSERT_NE(Feld, nullptr);
        Feld->selectAll();
        QTest::keyClicks(Feld, "1999");
        QTest::keyClick(Feld, Qt::Key_Return);
    });
    Wache.start(50);
    QTest::keyClick(Fenster.get(), Qt::Key_A, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Fenster->Ansicht1->isVisible(); }, 2000));
    QTest::keyClick(Fenster->Ansicht1, Qt::Key_J);
    EXPECT_TRUE(QTest::qWaitFor([&] { return AktuelleEinstellung.Jahr == 1999; }, 3000)) << AktuelleEinstellung.Jahr;
    EXPECT_TRUE(Gezeigt);
    Wache.stop();

    // The years end at 100 and 9999.
    Fenster->activateWindow();
    for (const auto& [Jahr, Taste] : {std::pair{9999, Qt::Key_PageDown}, std::pair{100, Qt::Key_PageUp}}) {
        AktuelleEinstellung.Jahr = Jahr;
        QTest::keyClick(Ziel, Taste, Qt::ControlModifier);
        EXPECT_EQ(AktuelleEinstellung.Jahr, Jahr);
    }

    AktuelleEinstellung.Jahr = 2031;
    Fenster.reset();
    EXPECT_EQ(QSettings(KonfigDatei(), QSettings::IniFormat).value("1.0/Jahr").toInt(), 2031);
}

// Ctrl and the arrows move the keyboard's day (the arrows alone scroll): framed,
// told in the status line and to a screen reader, scrolled into view.
TEST_F(Bedienung, CtrlAndTheArrowsWalkTheDaysForTheStatusLineAndAScreenReader) {
    Blatt(2027);
    QTest::mouseMove(Fenster->MainMenu1, QPoint(Fenster->MainMenu1->width() - 5, 5));
    ASSERT_EQ(QApplication::focusWidget(), Fenster->MainImage) << "the sheet has the focus";
    QAccessibleInterface* Blatt = QAccessible::queryAccessibleInterface(Fenster->MainImage);
    ASSERT_NE(Blatt, nullptr);
    const auto Tag = [&](const DatumTyp& d) {
        BlattZeileTyp z{};
        BlattZeile(Fenster->MainPanel->width(), Fenster->MainPanel->height(), AktuelleEinstellung.Jahr, d, z);
        const int a = Fenster->AuswahlRahmen->Staerke() / 2;
        const bool Gerahmt = Fenster->AuswahlRahmen->isVisible() &&
                             Fenster->AuswahlRahmen->geometry() ==
                                 QRect(QPoint(z.Links - a, z.Oben - a), QPoint(z.Rechts - 1 + a, z.Unten - 1 + a));
        const std::string Text = Auskunft(d);
        return Gerahmt && Statuszeile() == Text && Blatt->text(QAccessible::Description).toStdString() == Text;
    };
    QWidget* Ziel = QApplication::focusWidget();
    EXPECT_FALSE(Fenster->AuswahlRahmen->isVisible());
    struct Case {
        const char* Was;
        Qt::Key Taste;
        DatumTyp Datum;
    };
    const Case cases[] = {
        {"the first key: today", Qt::Key_Down, {22, 1, 2027}}, {"the day after", Qt::Key_Down, {23, 1, 2027}},
        {"a month later", Qt::Key_Right, {23, 2, 2027}},       {"the day before", Qt::Key_Up, {22, 2, 2027}},
        {"a month before", Qt::Key_Left, {22, 1, 2027}},
    };
    for (const Case& c : cases) {
        QTest::keyClick(Ziel, c.Taste, Qt::ControlModifier);
        EXPECT_TRUE(Tag(c.Datum)) << c.Was << ": " << Statuszeile();
    }
    // The month's last day where the next month is shorter; the year's ends hold.
    for (int i = 0; i < 9; ++i) QTest::keyClick(Ziel, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(Ziel, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_TRUE(Tag({28, 2, 2027})) << Statuszeile();
    for (int i = 0; i < 12; ++i) QTest::keyClick(Ziel, Qt::Key_Right, Qt::ControlModifier);
    for (int i = 0; i < 5; ++i) QTest::keyClick(Ziel, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_TRUE(Tag({31, 12, 2027})) << Statuszeile();
    EXPECT_TRUE(Fenster->ScrollArea->viewport()->rect().contains(
        Fenster->AuswahlRahmen->geometry().translated(Fenster->MainPanel->pos()).center()))
        << "31 December scrolled into the window";
    // Another year keeps the day; the arrows alone scroll and leave it.
    QTest::keyClick(Ziel, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_TRUE(Tag({31, 12, 2028})) << Statuszeile();
    EXPECT_EQ(Blatt->text(QAccessible::Name).toStdString(), "Jahresblatt 2028");
    Fenster->MainMenuZoomIn->trigger();
    QScrollBar* Senkrecht = Fenster->ScrollArea->verticalScrollBar();
    Senkrecht->setValue(0);
    QTest::keyClick(Ziel, Qt::Key_Down);
    EXPECT_GT(Senkrecht->value(), 0);
    EXPECT_TRUE(Tag({31, 12, 2028}));
}
