// SPDX-License-Identifier: GPL-3.0-or-later
// Where the windows open on a desktop with a window manager (run through
// mit_fenstermanager.sh under xvfb-run): already at the first showing the frame,
// title bar included, stands where every later showing puts it.
#include <gtest/gtest.h>

#include "../settings/SpeicherUmgebung.h"

#include "flightdiary/Druck.h"
#include "flightdiary/FlugbAuswahl.h"
#include "flightdiary/Preview.h"
#include "settings/Einstell.h"
#include "settings/l_regist.h"
#include "shell/EinstellForm.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>

namespace {

class Fensterlage : public SpeicherUmgebung {};

// The frame's top-left corner once the window manager has framed the window.
QPoint RahmenNachDemZeigen(QWidget& Fenster) {
    Fenster.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Fenster));
    // The window manager tells the frame's size a moment after the window shows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Fenster.frameGeometry() != Fenster.geometry(); }, 3000))
        << "no window frame";
    QTest::qWait(200);
    return Fenster.frameGeometry().topLeft();
}

}  // namespace

TEST_F(Fensterlage, FirstShowingPutsTheFrameWhereEveryLaterOneDoes) {
    int argc = 1;
    char Name[] = "shell_fensterlage";
    char* argv[] = {Name, nullptr};
    QApplication Anwendung(argc, argv);
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");

    ProgrammKennungSetzen();
    EinstellVorgabe(AktuelleEinstellung);

    const QRect Schirm = QGuiApplication::primaryScreen()->geometry();
    struct Case {
        std::unique_ptr<QWidget> Fenster;
        std::function<QPoint(const QWidget&)> Soll;  // from the window's final size
    };
    Case Cases[] = {
        {std::make_unique<TEinstellForm>(),
         [&](const QWidget& w) { return QPoint(Schirm.left() + (Schirm.width() - w.width()) / 2, Schirm.top() + 40); }},
        {std::make_unique<TPreviewForm>(FlugbuchDaten()), [](const QWidget&) { return QPoint(2, 2); }},
    };
    for (Case& c : Cases) {
        SCOPED_TRACE(c.Fenster->windowTitle().toStdString());
        for (const char* Mal : {"first showing", "second showing"}) {
            const QPoint Rahmen = RahmenNachDemZeigen(*c.Fenster);
            EXPECT_EQ(Rahmen, c.Soll(*c.Fenster)) << Mal;
            c.Fenster->hide();
            QTest::qWait(100);
        }
    }
}

// "Flugbuch drucken" comes up over the window it belongs to, wherever that stands.
TEST_F(Fensterlage, TheFlightDiaryDialogOpensOverItsWindow) {
    int argc = 1;
    char Name[] = "shell_fensterlage";
    char* argv[] = {Name, nullptr};
    QApplication Anwendung(argc, argv);
    ProgrammKennungSetzen();
    QWidget Haupt;
    Haupt.resize(700, 500);
    Haupt.move(420, 300);
    Haupt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Haupt));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Haupt.frameGeometry() != Haupt.geometry(); }, 3000));
    QTest::qWait(200);
    auto Dialog = std::make_unique<TFlugbuchSetupForm>(FlugbuchDaten(), &Haupt);
    for (const char* Mal : {"first showing", "second showing"}) {
        RahmenNachDemZeigen(*Dialog);
        const QPoint Mitte = Dialog->frameGeometry().center(), Soll = Haupt.frameGeometry().center();
        EXPECT_LE((Mitte - Soll).manhattanLength(), 40) << Mal << ": " << Mitte.x() << "," << Mitte.y() << " over "
                                                        << Soll.x() << "," << Soll.y();
        Dialog->hide();
        QTest::qWait(100);
    }
    Dialog.reset();
    StoreReset();
}
