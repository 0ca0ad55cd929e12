// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fenster.h"

#include "platform/Drucker.h"
#include "shell/Season.h"
#include "astro/Sonnauf2.h"

#include <QAction>
#include <QClipboard>
#include <QTemporaryDir>
#include <QTimer>
#include <QDesktopServices>
#include <QFileInfo>
#include <QTest>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int32_t NichtGefunden = 2147483647;

// Takes the addresses the program hands to the browser or the file manager.
class Browser : public QObject {
    Q_OBJECT
public:
    Browser() {
        QDesktopServices::setUrlHandler("file", this, "Oeffnen");
    }
    ~Browser() override { QDesktopServices::unsetUrlHandler("file"); }
    std::vector<QUrl> Geoeffnet;
public slots:
    void Oeffnen(const QUrl& Adresse) { Geoeffnet.push_back(Adresse); }
};

// The captions as the menu shows them, the mnemonic's mark left out.
std::vector<std::string> Eintraege(const QList<QAction*>& Liste) {
    std::vector<std::string> Texte;
    for (const QAction* a : Liste) Texte.push_back(QString(a->text()).remove('&').toStdString());
    return Texte;
}

// The mnemonic letters of the captions, lower case; ' ' for an entry without one.
std::string Kuerzel(const QList<QAction*>& Liste) {
    std::string Buchstaben;
    for (const QAction* a : Liste) {
        const qsizetype i = a->text().indexOf('&');
        Buchstaben += i >= 0 ? QString(a->text().at(i + 1).toLower()).toStdString() : " ";
    }
    return Buchstaben;
}

int32_t Breite(int32_t Hoehe, const TMainForm& f) { return Hoehe * f.Seitenfaktor() / 1000; }

}  // namespace

using Hauptfenster = FensterTest;

TEST_F(Hauptfenster, CaptionMenuTimerAndComponentsAreThoseOfTheProgram) {
    auto f = Starten();
    TSeasonForm Season;
    EXPECT_EQ(MainForm, f.get());
    EXPECT_EQ(f->windowTitle().toStdString(), "Jahrbogen 1.5  (Autor: Ostrelin)");
    EXPECT_EQ(f->menuBar(), f->MainMenu1);
    EXPECT_EQ(Eintraege(f->MainMenu1->actions()),
              (std::vector<std::string>{"Datei", "Einstellungen", "Ansicht", "Hilfe"}));
    EXPECT_EQ(Eintraege(f->N1->actions()),
              (std::vector<std::string>{"Flugtagebuch", "Jahrbogen.bmp erzeugen", "Drucken", "Als Poster drucken…",
                                        "Als PDF speichern…", "Exit"}));
    EXPECT_EQ(Eintraege(f->N2->actions()), (std::vector<std::string>{"Einstellungen", "Kalenderkonto (CalDAV)…"}));
    EXPECT_EQ(Eintraege(f->Ansicht1->actions()),
              (std::vector<std::string>{"Vergrößern", "Verkleinern", "Normal (100%)", "Einpassen", "", "Voriges Jahr",
                                        "Nächstes Jahr", "Jahr wählen…"}));
    EXPECT_EQ(Eintraege(f->Hilfe1->actions()), (std::vector<std::string>{"Benutzerhandbuch", "Über Jahrbogen"}));
    EXPECT_EQ(f->N1->actions()[1], f->MainMenuSichern);

    // Mnemonics: none twice in the menu bar or in one menu; the hidden command has none.
    EXPECT_EQ(Kuerzel(f->MainMenu1->actions()), "deah");
    EXPECT_EQ(Kuerzel(f->N1->actions()), "f dopx");
    // The poster's command only once a paper larger than A4 is chosen.
    EXPECT_FALSE(f->MainMenuPoster->isVisible());
    EXPECT_EQ(Kuerzel(f->N2->actions()), "ek");
    EXPECT_EQ(Kuerzel(f->Ansicht1->actions()), "vkne rcj");
    EXPECT_EQ(Kuerzel(f->Hilfe1->actions()), "bü");
    // The platform's standard shortcuts (Ctrl+Q where it has none for Exit); the hidden
    // command and the dialogs have none.
    struct Taste { QAction* Befehl; QKeySequence Soll; };
    const Taste Tasten[] = {
        {f->MainMenuDrucken, QKeySequence(QKeySequence::Print)},  {f->MainMenuExit, QKeySequence("Ctrl+Q")},
        {f->MainMenuZoomIn, QKeySequence(QKeySequence::ZoomIn)},  {f->MainMenuZoomOut, QKeySequence(QKeySequence::ZoomOut)},
        {f->MainMenuZoomNormal, QKeySequence(Qt::CTRL | Qt::Key_0)}, {f->MainMenuSichern, QKeySequence()},
        {f->FktFlugtagebuch, QKeySequence()}, {f->MainMenuEinstellungen, QKeySequence()}, {f->MainMenuFit, QKeySequence()},
        {f->MainMenuHandbuch, QKeySequence(Qt::Key_F1)}, {f->MainMenuUeber, QKeySequence()},
        {f->MainMenuAlsPdf, QKeySequence("Ctrl+Shift+S")},   {f->MainMenuJahrZurueck, QKeySequence("Ctrl+PgUp")},
        {f->MainMenuJahrVor, QKeySequence("Ctrl+PgDown")},   {f->MainMenuJahrWaehlen, QKeySequence()},
    };
    for (const Taste& t : Tasten) EXPECT_EQ(t.Befehl->shortcut(), t.Soll) << t.Befehl->text().toStdString();
    EXPECT_EQ(f->MainMenuDrucken->shortcut(), QKeySequence("Ctrl+P"));
    EXPECT_EQ(f->MainMenuZoomIn->shortcut(), QKeySequence("Ctrl++"));
    // Beside the platform's keys: Ctrl+Q on every system, Ctrl+= for a US keyboard.
    EXPECT_TRUE(f->MainMenuExit->shortcuts().contains(QKeySequence("Ctrl+Q")));
    EXPECT_TRUE(f->MainMenuZoomIn->shortcuts().contains(QKeySequence("Ctrl+=")));
    EXPECT_TRUE(f->MainMenuJahrZurueck->shortcuts().contains(QKeySequence("Alt+Left")));
    EXPECT_TRUE(f->MainMenuJahrVor->shortcuts().contains(QKeySequence("Alt+Right")));
    // No key does two things.
    std::map<QString, QString> Belegt;
    for (const QAction* a : f->findChildren<QAction*>())
        for (const QKeySequence& k : a->shortcuts())
            EXPECT_TRUE(Belegt.emplace(k.toString(), a->text()).second)
                << k.toString().toStdString() << ": " << a->text().toStdString() << " and "
                << Belegt[k.toString()].toStdString();
    EXPECT_FALSE(f->MainMenuSichern->isVisible()) << "the bitmap export is not offered";
    EXPECT_TRUE(f->MainMenuDrucken->isVisible());

    EXPECT_EQ(f->RefreshTimer->interval(), 100);
    EXPECT_TRUE(f->RefreshTimer->isActive());
    EXPECT_EQ(f->ScrollArea->widget(), f->MainPanel);
    EXPECT_EQ(f->MainImage->parentWidget(), f->MainPanel);
    EXPECT_EQ(f->MainImage->pos(), QPoint(0, 0));
    EXPECT_EQ(f->MainImage->Bild().size(), QSize(2800, 1200));
    EXPECT_EQ(f->PrintDialog->printer(), &Drucker());
    EXPECT_TRUE(f->PrintDialog->testOption(QAbstractPrintDialog::PrintToFile));

    // The window icon is the full moon, its background transparent.
    const QImage Icon = QGuiApplication::windowIcon().pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(Icon.size(), QSize(64, 64));
    EXPECT_EQ(qAlpha(Icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(Icon.pixel(32, 32)), 255);
    EXPECT_NE(Icon.pixel(32, 32) & 0xFFFFFF, 0x0000FFu) << "no pure blue";

    EXPECT_EQ(SeasonForm, &Season);
    EXPECT_EQ(Season.windowTitle().toStdString(), "SeasonForm");
    EXPECT_EQ(Season.size(), QSize(514, 204));
    EXPECT_FALSE(Season.isVisible());
}

TEST_F(Hauptfenster, AspectFactorComesFromTheScreenSize) {
    struct Case { int32_t Breite, Hoehe, Faktor; };
    const Case cases[] = {{1024, 768, 1459}, {1920, 1080, 1903}, {800, 600, 1500}, {30, 600, 0}, {1024, 88, 994000}};
    for (const auto& c : cases) EXPECT_EQ(Seitenfaktor(c.Breite, c.Hoehe), c.Faktor) << c.Breite << "x" << c.Hoehe;
    EXPECT_EQ(Seitenfaktor(1024, 87), 994000) << "a screen without room must not divide by zero";

    const QRect Bildschirm = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(Starten()->Seitenfaktor(), Seitenfaktor(Bildschirm.width(), Bildschirm.height()));
}

TEST_F(Hauptfenster, StartsWithTheStoredZoomOrWith950) {
    struct Case { int32_t Gespeichert, Hoehe; };
    const Case cases[] = {{NichtGefunden, 950}, {5000, 950}, {100, 950}, {4901, 950}, {209, 950},
                          {210, 210},           {4900, 4900}, {1234, 1234}, {-5, 950}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Gespeichert);
        if (c.Gespeichert != NichtGefunden) Vorher({{"Zoom", c.Gespeichert}});
        auto f = Starten();
        EXPECT_EQ(f->ZoomHoehe(), c.Hoehe);
        EXPECT_EQ(f->MainPanel->height(), c.Hoehe);
        EXPECT_EQ(f->MainPanel->width(), Breite(c.Hoehe, *f));
    }
}

TEST_F(Hauptfenster, ZoomCommandsStepByTheirRules) {
    struct Case {
        const char* Name;
        int32_t Start;
        QAction* TMainForm::*Befehl;
        std::vector<int32_t> Hoehen;  // after each command
    };
    const Case cases[] = {
        {"in from 950", 950, &TMainForm::MainMenuZoomIn, {1140, 1368, 1641, 1969, 2362, 2834, 2834, 2834}},
        {"out from 950", 950, &TMainForm::MainMenuZoomOut, {760, 608, 486, 388, 388}},
        {"in at 2499", 2499, &TMainForm::MainMenuZoomIn, {2998, 2998}},
        {"in at 2500", 2500, &TMainForm::MainMenuZoomIn, {2500}},
        {"out at 401", 401, &TMainForm::MainMenuZoomOut, {320, 320}},
        {"out at 400", 400, &TMainForm::MainMenuZoomOut, {400}},
        {"normal", 1368, &TMainForm::MainMenuZoomNormal, {952, 952}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Vorher({{"Zoom", c.Start}});
        auto f = Starten();
        for (const int32_t Hoehe : c.Hoehen) {
            (f.get()->*c.Befehl)->trigger();
            EXPECT_EQ(f->MainPanel->height(), Hoehe);
            EXPECT_EQ(f->MainPanel->width(), Breite(Hoehe, *f));
            EXPECT_EQ(f->ZoomHoehe(), Hoehe);
        }
    }
}

TEST_F(Hauptfenster, ZoomScrollPositionsAndSettingsAreWrittenOnlyAtTheEnd) {
    auto f = StartenUndZeigen();
    f->MainMenuZoomIn->trigger();
    f->MainMenuZoomIn->trigger();
    f->MainMenuZoomIn->trigger();  // 1641: more than the window shows
    QCoreApplication::processEvents();
    f->ScrollArea->verticalScrollBar()->setValue(120);
    f->ScrollArea->horizontalScrollBar()->setValue(70);
    AktuelleEinstellung.Jahr = 2031;
    AktuelleEinstellung.MarkSamstage = true;
    EXPECT_EQ(Gespeichert("Zoom"), NichtGefunden);
    EXPECT_EQ(Gespeichert("Jahr"), NichtGefunden);

    f.reset();
    EXPECT_EQ(Gespeichert("Zoom"), 1641);
    EXPECT_EQ(Gespeichert("VertScrollBar"), 120);
    EXPECT_EQ(Gespeichert("HorzScrollBar"), 70);
    EXPECT_EQ(Gespeichert("Jahr"), 2031);
    EXPECT_EQ(Gespeichert("MarkSamstage"), 1);

    // The next run starts where this one ended.
    f = StartenUndZeigen();
    EXPECT_EQ(f->MainPanel->height(), 1641);
    EXPECT_EQ(AktuelleEinstellung.Jahr, 2031);
    EXPECT_EQ(f->ScrollArea->verticalScrollBar()->value(), 120);
    EXPECT_EQ(f->ScrollArea->horizontalScrollBar()->value(), 70);
}

TEST_F(Hauptfenster, FirstStartWithAnEmptyStoreWritesTheDefaults) {
    auto f = StartenUndZeigen();
    EXPECT_TRUE(f->isMaximized());
    EXPECT_EQ(f->MainPanel->height(), 950);
    EXPECT_TRUE(ZeigtDasGanzeBlatt(*f));
    EinstellTyp Vorgabe;
    EinstellVorgabe(Vorgabe);
    EXPECT_EQ(AktuelleEinstellung.Jahr, Vorgabe.Jahr);
    f.reset();
    EXPECT_EQ(Gespeichert("Zoom"), 950);
    EXPECT_EQ(Gespeichert("VertScrollBar"), 0);
    EXPECT_EQ(Gespeichert("HorzScrollBar"), 0);
    EXPECT_EQ(Gespeichert("Jahr"), Vorgabe.Jahr);
    EXPECT_EQ(Gespeichert("Region"), 2);
}

TEST_F(Hauptfenster, ScrollPositionIsRestoredOnlyWhenBothAreStoredAndTheWindowScrolls) {
    struct Case { int32_t Zoom, Vert, Horz, ErwartetVert, ErwartetHorz; };
    const Case cases[] = {
        {2000, 300, 200, 300, 200},
        {2000, NichtGefunden, 200, 0, 0},
        {2000, 300, NichtGefunden, 0, 0},
        {300, 50, 40, 0, 0},  // nothing to scroll
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Zoom);
        QFile::remove(KonfigDatei());
        Vorher({{"Zoom", c.Zoom}});
        if (c.Vert != NichtGefunden) Vorher({{"VertScrollBar", c.Vert}});
        if (c.Horz != NichtGefunden) Vorher({{"HorzScrollBar", c.Horz}});
        auto f = StartenUndZeigen();
        EXPECT_EQ(f->ScrollArea->verticalScrollBar()->value(), c.ErwartetVert);
        EXPECT_EQ(f->ScrollArea->horizontalScrollBar()->value(), c.ErwartetHorz);
    }
}

TEST_F(Hauptfenster, FitTakesTheWindowAndTheNextStartFollowsTheAspectFactorAgain) {
    auto f = StartenUndZeigen();
    f->MainMenuFit->trigger();
    QCoreApplication::processEvents();
    const QSize Platz = f->ScrollArea->maximumViewportSize();
    EXPECT_EQ(f->MainPanel->size(), Platz);
    EXPECT_FALSE(f->ScrollArea->verticalScrollBar()->isVisible());
    EXPECT_FALSE(f->ScrollArea->horizontalScrollBar()->isVisible());
    EXPECT_EQ(f->ZoomHoehe(), Platz.height());
    EXPECT_TRUE(ZeigtDasGanzeBlatt(*f));
    f.reset();

    EXPECT_EQ(Gespeichert("Zoom"), Platz.height());
    f = Starten();
    EXPECT_EQ(f->MainPanel->height(), Platz.height());
    EXPECT_EQ(f->MainPanel->width(), Breite(Platz.height(), *f));
}

TEST_F(Hauptfenster, ChangedSettingsReachTheScreenAtTheNextTimerTickAndOnlyThen) {
    auto f = StartenUndZeigen();
    const QImage Vorher = f->MainImage->Bild().copy();
    AktuelleEinstellung.Jahr = 1582;
    Warten([] { return false; }, 300);
    EXPECT_EQ(f->MainImage->Bild(), Vorher) << "without the flag nothing is redrawn";
    EXPECT_FALSE(ZeigtDasGanzeBlatt(*f)) << "the sheet of 1582 differs";

    AktuelleEinstellung.NeuZeichnen = true;
    ASSERT_TRUE(Warten([] { return !AktuelleEinstellung.NeuZeichnen; }));
    EXPECT_TRUE(ZeigtDasGanzeBlatt(*f));
}

TEST_F(Hauptfenster, ResizingNeitherRedrawsNorRescales) {
    auto f = StartenUndZeigen();
    const QSize Panel = f->MainPanel->size();
    const QImage Vorher = f->MainImage->Bild().copy();
    AktuelleEinstellung.Jahr = 1999;
    f->showNormal();
    f->resize(500, 400);
    QCoreApplication::processEvents();
    f->resize(900, 650);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->MainPanel->size(), Panel);
    EXPECT_EQ(f->MainImage->Bild(), Vorher);
}

TEST_F(Hauptfenster, EveryZoomShowsTheWholeSheetOnWhite) {
    auto f = StartenUndZeigen();
    struct Case { QAction* TMainForm::*Befehl; int32_t Hoehe; };
    const Case cases[] = {
        {&TMainForm::MainMenuZoomIn, 1140}, {&TMainForm::MainMenuZoomIn, 1368}, {&TMainForm::MainMenuZoomIn, 1641},
        {&TMainForm::MainMenuZoomOut, 1312}, {&TMainForm::MainMenuZoomOut, 1049}, {&TMainForm::MainMenuZoomOut, 839},
        {&TMainForm::MainMenuZoomNormal, 952}, {&TMainForm::MainMenuFit, -1},
    };
    for (const auto& c : cases) {
        (f.get()->*c.Befehl)->trigger();
        SCOPED_TRACE(f->MainPanel->height());
        if (c.Hoehe > 0) {
            EXPECT_EQ(f->MainPanel->height(), c.Hoehe);
        }
        const QImage& Bild = f->MainImage->Bild();
        EXPECT_EQ(Bild.width(), std::max(2800, f->MainPanel->width()));
        EXPECT_EQ(Bild.height(), std::max(1200, f->MainPanel->height()));
        EXPECT_TRUE(ZeigtDasGanzeBlatt(*f));
    }
}

TEST_F(Hauptfenster, ExitEndsTheProgramEvenWithAnotherWindowOpen) {
    auto f = StartenUndZeigen();
    QWidget Dialog;
    Dialog.show();
    QTimer::singleShot(0, f->MainMenuExit, &QAction::trigger);
    QTimer Notbremse;
    Notbremse.setSingleShot(true);
    QObject::connect(&Notbremse, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    Notbremse.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(f->isVisible());
    f.reset();
    EXPECT_EQ(Gespeichert("Zoom"), 950);
}

// Windows ends the process as soon as the program has answered the end of the
// session, while the event loop is still ending: by then everything is saved.
TEST_F(Hauptfenster, TheSettingsAreSavedAsTheEventLoopEndsBeforeAnyWindowIsDestroyed) {
    auto f = StartenUndZeigen();
    f->MainMenuZoomIn->trigger();
    AktuelleEinstellung.Jahr = 2031;
    QTimer::singleShot(0, f->MainMenuExit, &QAction::trigger);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_NE(f->ZoomHoehe(), 950);
    EXPECT_EQ(Gespeichert("Zoom"), f->ZoomHoehe());
    EXPECT_EQ(Gespeichert("Jahr"), 2031);
}

TEST_F(Hauptfenster, AFailedSaveAtTheEndIsReported) {
    {
        Meldungen m;
        Starten().reset();
        EXPECT_TRUE(m.Texte.empty());
    }
    // A file where the configuration directory should be: nothing can be written.
    DateiSchreiben(Pfad("keinverzeichnis"), "x");
    KonfigurationNach(Temp.path() + "/keinverzeichnis");
    Meldungen m;
    Starten().reset();
    ASSERT_EQ(m.Texte.size(), 1u);
    // Why, and where.
    const std::string Ordner = (Temp.path() + "/keinverzeichnis/Ostrelin").toStdString();
    EXPECT_EQ(m.Texte[0], "Die Einstellungen konnten nicht gespeichert werden. Die Datei \"" + Ordner +
                              "/Jahrbogen.conf\" konnte nicht geschrieben werden: der Ordner \"" + Ordner +
                              "\" lässt sich nicht anlegen (" + std::strerror(ENOTDIR) +
                              "). Änderungen dieser Sitzung gehen beim Beenden verloren.");
}

TEST_F(Hauptfenster, TheSunsetTraceHoldsTheLastSheetOnlyOverAnyNumberOfRedraws) {
    const auto Laenge = [] {
        int32_t n = 0;
        for (const SonnenProtokoll* p = SonnenProtokollKopf(); p; p = p->Naechster.get()) ++n;
        return n;
    };
    auto f = StartenUndZeigen();
    const auto Zeichnen = [](int32_t Jahr) {
        AktuelleEinstellung.SonnenAufUnterGang = true;
        AktuelleEinstellung.Jahr = Jahr;
        AktuelleEinstellung.NeuZeichnen = true;
        return Warten([] { return !AktuelleEinstellung.NeuZeichnen; });
    };
    ASSERT_TRUE(Zeichnen(2024));
    const int32_t NachEinem = Laenge();
    EXPECT_EQ(NachEinem, 366);
    // Every zoom step draws the sheet anew.
    for (int i = 0; i < 15; ++i) {
        f->MainMenuZoomInClick();
        f->MainMenuZoomOutClick();
    }
    EXPECT_EQ(Laenge(), NachEinem);
    // The newest node is the last sunset of the sheet drawn last.
    ASSERT_TRUE(Zeichnen(2025));
    ASSERT_NE(SonnenProtokollKopf(), nullptr);
    EXPECT_EQ(SonnenProtokollKopf()->Datum.Jahr, 2025);
    EXPECT_EQ(Laenge(), NachEinem - 1);  // a common year
}

TEST_F(Hauptfenster, F1OpensTheInstalledGuideInTheBrowserOrSaysWhereItWasLookedFor) {
    EXPECT_EQ(HandbuchOrteBeim("/opt/jb/bin"),
              (std::vector<std::string>{"/opt/jb/bin/Benutzerhandbuch.html",
                                        "/opt/jb/share/doc/jahrbogen/Benutzerhandbuch.html"}));
    auto f = StartenUndZeigen();
    QApplication::setActiveWindow(f.get());
    const std::string Installiert = Pfad("share/doc/jahrbogen/Benutzerhandbuch.html");
    f->HandbuchOrte = {Pfad("bin/Benutzerhandbuch.html"), Installiert};
    Browser b;
    {
        Meldungen m;
        QTest::keyClick(f.get(), Qt::Key_F1);
        EXPECT_TRUE(b.Geoeffnet.empty());
        EXPECT_EQ(m.Texte, std::vector<std::string>{"Das Benutzerhandbuch ist nicht installiert (gesucht: " +
                                                    Installiert + ")."});
    }
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Pfad("share/doc/jahrbogen"))));
    DateiSchreiben(Installiert, "<html></html>");
    QApplication::setActiveWindow(f.get());
    QTest::keyClick(f.get(), Qt::Key_F1);
    EXPECT_EQ(b.Geoeffnet, std::vector<QUrl>{QUrl::fromLocalFile(QString::fromStdString(Installiert))});
}

TEST_F(Hauptfenster, TheAboutBoxNamesVersionAuthorLicenceQtAndTheSettingsFileWhoseFolderItOpens) {
    auto f = StartenUndZeigen();
    Browser b;
    QString Text, Ort;
    bool BleibtOffen = false, MitEscZu = false;
    QTimer::singleShot(50, [&] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(Box, nullptr);
        EXPECT_EQ(Box->windowTitle(), "Über Jahrbogen");
        Text = Box->text();
        Ort = Box->informativeText();
        auto* Knopf = Box->findChild<QPushButton*>("EinstellungsOrt");
        ASSERT_NE(Knopf, nullptr);
        EXPECT_EQ(Knopf->text(), "&Ordner öffnen");
        Knopf->click();
        BleibtOffen = Box->isVisible();
        // Esc closes it.
        QTest::keyClick(Box, Qt::Key_Escape);
        MitEscZu = !Box->isVisible();
        if (!MitEscZu) Box->accept();
    });
    f->MainMenuUeber->trigger();
    EXPECT_TRUE(MitEscZu);
    for (const char* Teil : {"Jahrbogen 1.5", "Autor: Ostrelin", "Lizenz: GNU General Public License, Version 3",
                             "GPL-3.0-or-later", "https://www.gnu.org/licenses/gpl-3.0.html", qVersion()})
        EXPECT_TRUE(Text.contains(QString::fromUtf8(Teil))) << Teil << " in " << Text.toStdString();
    // The path wraps only behind a separator: an invisible break after each, none elsewhere.
    const QChar Umbruch(0x200B);
    EXPECT_EQ(QString(Ort).remove(Umbruch), "Die Einstellungen stehen in der Datei " + KonfigDatei());
    EXPECT_EQ(Ort.count(Umbruch), KonfigDatei().count('/'));
    for (qsizetype i = Ort.indexOf(Umbruch); i >= 0; i = Ort.indexOf(Umbruch, i + 1)) EXPECT_EQ(Ort[i - 1], '/');
    EXPECT_TRUE(BleibtOffen);
    EXPECT_EQ(b.Geoeffnet, std::vector<QUrl>{QUrl::fromLocalFile(QFileInfo(KonfigDatei()).absolutePath())});
}

// Without a file manager to take the folder, "Ordner öffnen" says so and shows
// the folder's path to copy.
TEST_F(Hauptfenster, WithoutAFileManagerOpenFolderSaysSoAndShowsThePathToCopy) {
    QTemporaryDir Leer;
    const QByteArray Pfad = qgetenv("PATH"), Browser = qgetenv("BROWSER");
    qputenv("PATH", Leer.path().toUtf8());
    qunsetenv("BROWSER");
    auto f = StartenUndZeigen();
    const QString Ordner = QFileInfo(KonfigDatei()).absolutePath();
    QString Meldung, Gezeigt;
    bool Geklickt = false;
    QTimer Waechter;
    QObject::connect(&Waechter, &QTimer::timeout, [&] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!Box) return;
        if (Box->objectName() == "UeberJahrbogen") {
            if (Geklickt) return;
            Geklickt = true;
            auto* Knopf = Box->findChild<QPushButton*>("EinstellungsOrt");
            QTimer::singleShot(0, Knopf, [Knopf] { Knopf->click(); });
            QTimer::singleShot(0, Box, [Box] { Box->accept(); });
        } else if (Box->objectName() == "OrdnerNichtGeoeffnet") {
            Meldung = Box->text();
            Gezeigt = Box->informativeText();
            if (auto* Kopieren = Box->findChild<QPushButton*>("PfadKopieren")) Kopieren->click();
            Box->accept();
        }
    });
    Waechter.start(20);
    f->MainMenuUeber->trigger();
    qputenv("PATH", Pfad);
    if (!Browser.isNull()) qputenv("BROWSER", Browser);
    EXPECT_TRUE(Meldung.contains("Kein Dateimanager")) << Meldung.toStdString();
    EXPECT_EQ(Gezeigt, QDir::toNativeSeparators(Ordner));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QDir::toNativeSeparators(Ordner));
}

#include "hauptfenster_test.moc"

TEST_F(Hauptfenster, AChosenPaperShowsItsPagesSideBySideInItsProportions) {
    // Upright A3, half a year a page: two pages of 297 x 420 side by side.
    Vorher({{"Papier", 1}, {"Hochformat", 1}, {"Aufteilung", 2}, {"Zoom", 950}});
    auto f = StartenUndZeigen();
    EXPECT_EQ(f->Seitenfaktor(), 2 * 2970 * 1000 / 4200);
    EXPECT_EQ(f->MainPanel->width(), 950 * f->Seitenfaktor() / 1000);
    const std::vector<BlattGitterTyp> Seiten = f->FensterSeiten();
    ASSERT_EQ(Seiten.size(), 2u);
    EXPECT_EQ(Seiten[1].ErsterMonat, 7);
    EXPECT_EQ(Seiten[0].Strichfaktor, 1);
    EXPECT_TRUE(f->MainMenuPoster->isVisible());
    // Each page framed: the first page's right border and the second's left one meet in the
    // middle
    const QImage& Bild = f->MainImage->Bild();
    const int Seite = f->MainPanel->width() / 2;
    // (the grid's last border lies on its last whole box, up to two pixels before the page's end).
    for (int y : {5, 300, 900}) {
        bool Rand = false;
        for (int x = Seite - 3; x < Seite; ++x) Rand |= (Bild.pixel(x, y) & 0xffffff) == 0;
        EXPECT_TRUE(Rand) << y;
        EXPECT_EQ(Bild.pixel(Seite, y) & 0xffffff, 0u) << y;
    }
    // Back to the sheet without a paper of its own: the screen's proportions again.
    AktuelleEinstellung.Papier = 0;
    AktuelleEinstellung.Hochformat = false;
    AktuelleEinstellung.Aufteilung = 0;
    AktuelleEinstellung.NeuZeichnen = true;
    f->RefreshTimerTimer();
    const QRect Bildschirm = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(f->Seitenfaktor(), Seitenfaktor(Bildschirm.width(), Bildschirm.height()));
    EXPECT_EQ(f->FensterSeiten().size(), 1u);
    EXPECT_FALSE(f->MainMenuPoster->isVisible());
}
