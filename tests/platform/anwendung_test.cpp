// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Anwendung.h"
#include "platform/Bildfeld.h"
#include "platform/Signalwaechter.h"
#include "platform/checked.h"

#include "Meldungen.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QLibraryInfo>
#include <QTimer>

#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

Anwendung& App() {
    static int argc = 1;
    static char Name[] = "platform_tests";
    static char* argv[] = {Name, nullptr};
    static Anwendung a(argc, argv);
    return a;
}

// An event handler that fails the way the program's handlers can fail.
struct Werfer : QObject {
    std::function<void()> Fehler;
    int Behandelt = 0;
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        ++Behandelt;
        if (Fehler) Fehler();
        return true;
    }
};

struct FehlerFall {
    const char* Name;
    std::function<void()> Wurf;
    std::string Meldung;
};

const std::vector<FehlerFall>& FehlerFaelle() {
    static const std::vector<FehlerFall> f = {
        {"Bereich", [] { (void)checked_cast<uint8_t>(int32_t{300}); }, "Fehler bei Bereichsprüfung"},
        {"Ueberlauf", [] { (void)checked_mul(2147483647, 2); }, "Integer-Überlauf"},
        {"Laufzeit", [] { throw std::runtime_error("Die Datei fehlt."); }, "Die Datei fehlt."},
        {"Unbekannt", [] { throw 42; }, "Unbekannter Fehler."},
    };
    return f;
}

}  // namespace

TEST(Fehlerbehandlung, EventHandlerExceptionIsShownAndTheProgramGoesOn) {
    App();
    for (const auto& c : FehlerFaelle()) {
        SCOPED_TRACE(c.Name);
        Meldungen m;
        Werfer w;
        w.Fehler = c.Wurf;
        QEvent e(QEvent::User);
        EXPECT_FALSE(QCoreApplication::sendEvent(&w, &e));
        ASSERT_EQ(m.Texte, std::vector<std::string>{c.Meldung});
        w.Fehler = nullptr;
        EXPECT_TRUE(QCoreApplication::sendEvent(&w, &e));
        EXPECT_EQ(w.Behandelt, 2);
    }
}

TEST(Fehlerbehandlung, GuardedSlotShowsItsExceptionAndReturns) {
    App();
    for (const auto& c : FehlerFaelle()) {
        SCOPED_TRACE(c.Name);
        Meldungen m;
        bool Danach = false;
        Abgefangen(c.Wurf);
        Abgefangen([&] { Danach = true; });
        EXPECT_EQ(m.Texte, std::vector<std::string>{c.Meldung});
        EXPECT_TRUE(Danach);
    }
}

TEST(Fehlerbehandlung, FailureBehindAnOpenMessageIsNotShownAgain) {
    App();
    Meldungen m;
    // While the first message is open, its event loop runs a handler that fails again.
    QTimer::singleShot(0, [] { Abgefangen([] { throw std::runtime_error("zweiter"); }); });
    Abgefangen([] { throw std::runtime_error("erster"); });
    EXPECT_EQ(m.Texte, std::vector<std::string>{"erster"});
}

TEST(Signalwaechter, EachEndingSignalAsksToEnd) {
    App();
    for (int Signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(Signal);
        Signalwaechter w;
        int Beendet = 0;
        QEventLoop Schleife;
        QObject::connect(&w, &Signalwaechter::Beenden, [&] {
            ++Beendet;
            Schleife.quit();
        });
        QTimer::singleShot(5000, &Schleife, &QEventLoop::quit);
        // Two signals before the loop reads them still end the program once.
        ASSERT_EQ(raise(Signal), 0);
        ASSERT_EQ(raise(Signal), 0);
        Schleife.exec();
        QCoreApplication::processEvents();
        EXPECT_EQ(Beendet, 1);
    }
}

extern "C" void FremderHandler(int) {}

TEST(Signalwaechter, RestoresTheFormerHandlersAndIsAlone) {
    App();
    struct sigaction Fremd {}, Alt {};
    Fremd.sa_handler = FremderHandler;
    sigemptyset(&Fremd.sa_mask);
    ASSERT_EQ(sigaction(SIGHUP, &Fremd, &Alt), 0);
    {
        Signalwaechter w;
        EXPECT_THROW(Signalwaechter zweiter, std::logic_error);
        struct sigaction Jetzt {};
        sigaction(SIGHUP, nullptr, &Jetzt);
        EXPECT_NE(Jetzt.sa_handler, &FremderHandler);
    }
    struct sigaction Danach {};
    sigaction(SIGHUP, nullptr, &Danach);
    EXPECT_EQ(Danach.sa_handler, &FremderHandler);
    sigaction(SIGHUP, &Alt, nullptr);
}

TEST(Bildfeld, ShowsItsPictureAtOneToOneAndFollowsItsSize) {
    App();
    Bildfeld b;
    b.BildGroesse(300, 200);
    EXPECT_EQ(b.size(), QSize(300, 200));
    EXPECT_EQ(b.Bild().pixel(299, 199), qRgb(255, 255, 255));
    b.Bild().setPixel(10, 20, qRgb(0, 128, 0));
    b.Bild().setPixel(299, 199, qRgb(255, 0, 0));
    const QImage Gezeigt = b.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(Gezeigt.size(), QSize(300, 200));
    EXPECT_EQ(Gezeigt.pixel(10, 20), qRgb(0, 128, 0));
    EXPECT_EQ(Gezeigt.pixel(299, 199), qRgb(255, 0, 0));
    EXPECT_EQ(Gezeigt.pixel(11, 20), qRgb(255, 255, 255));

    b.BildGroesse(300, 200);  // same size: the picture stays
    EXPECT_EQ(b.Bild().pixel(10, 20), qRgb(0, 128, 0));
    b.BildGroesse(500, 100);  // another size: a new white picture
    EXPECT_EQ(b.size(), QSize(500, 100));
    EXPECT_EQ(b.Bild().pixel(10, 20), qRgb(255, 255, 255));
}

// The program speaks German, Qt's own dialogs and buttons too, when Qt's
// translations are installed.
TEST(Anwendung, QtsOwnTextsAreGerman) {
    App();
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
        GTEST_SKIP() << "Qt's German translations are not installed";
    struct Case {
        const char* Kontext;
        const char* Englisch;
        const char* Deutsch;
    };
    for (const Case& c : {Case{"QPrintDialog", "Print", "Drucken"}, Case{"QPlatformTheme", "Cancel", "Abbrechen"}}) {
        SCOPED_TRACE(c.Englisch);
        EXPECT_EQ(QCoreApplication::translate(c.Kontext, c.Englisch).toStdString(), c.Deutsch);
    }
}
