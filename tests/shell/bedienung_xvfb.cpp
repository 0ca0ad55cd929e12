// The main window in a real window on an X server with a window manager (run
// through mit_fenstermanager.sh under xvfb-run): the keyboard's shortcuts and
// mnemonics and Ctrl+wheel reach the commands, and on a screen of twice the
// pixel density (QT_SCALE_FACTOR=2) the sheet is drawn with the screen's pixels.
#include <gtest/gtest.h>

#include "../settings/SpeicherUmgebung.h"

#include "platform/Anwendung.h"
#include "platform/Bildfeld.h"
#include "platform/Drucker.h"
#include "settings/Einstell.h"
#include "shell/CalMain.h"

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
#include <memory>

namespace {

int argc_ = 1;
char Name_[] = "shell_bedienung";
char* argv_[] = {Name_, nullptr};

class Bedienung : public SpeicherUmgebung {
protected:
    static void SetUpTestSuite() {
        if (!QCoreApplication::instance()) new Anwendung(argc_, argv_);
    }

    void SetUp() override {
        SpeicherUmgebung::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        Fenster = std::make_unique<TMainForm>();
        Fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Fenster.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Fenster->isMaximized(); }, 3000));
        QTest::qWait(200);
    }

    void TearDown() override {
        Fenster.reset();
        SpeicherUmgebung::TearDown();
    }

    // Ctrl+wheel by Raster notches at Stelle of the viewport.
    void Rad(int Drehung, QPoint Stelle, Qt::KeyboardModifiers Tasten = Qt::ControlModifier) {
        QWidget* Feld = Fenster->ScrollArea->viewport();
        QWheelEvent e(QPointF(Stelle), QPointF(Feld->mapToGlobal(Stelle)), QPoint(), QPoint(0, Drehung), Qt::NoButton,
                      Tasten, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Feld, &e);
    }

    std::unique_ptr<TMainForm> Fenster;
};

// The point of the panel under Stelle of the viewport, as a share of the panel.
QPointF Anteil(const TMainForm& f, QPoint Stelle) {
    const QPoint p = f.MainPanel->mapFrom(f.ScrollArea->viewport(), Stelle);
    return QPointF(double(p.x()) / f.MainPanel->width(), double(p.y()) / f.MainPanel->height());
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
    EXPECT_NEAR(Nachher.x(), Vorher.x(), 2.0 / Fenster->MainPanel->width());
    EXPECT_NEAR(Nachher.y(), Vorher.y(), 2.0 / Fenster->MainPanel->height());
    EXPECT_GT(Fenster->ScrollArea->verticalScrollBar()->value(), 0);

    // A fine wheel adds up to one notch; turning back zooms out.
    Rad(60, Stelle);
    EXPECT_EQ(Fenster->MainPanel->height(), 1641);
    Rad(60, Stelle);
    EXPECT_EQ(Fenster->MainPanel->height(), 1969);
    Rad(-240, Stelle);
    EXPECT_EQ(Fenster->MainPanel->height(), 1260);
    EXPECT_NEAR(Anteil(*Fenster, Stelle).y(), Vorher.y(), 3.0 / Fenster->MainPanel->height());

    // Without Ctrl the wheel scrolls and leaves the zoom alone.
    const int Oben = Fenster->ScrollArea->verticalScrollBar()->value();
    Rad(-120, Stelle, Qt::NoModifier);
    EXPECT_EQ(Fenster->MainPanel->height(), 1260);
    EXPECT_GT(Fenster->ScrollArea->verticalScrollBar()->value(), Oben);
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
