// SPDX-License-Identifier: GPL-3.0-or-later
// The main window itself: its making and its end, the settings and the zoom
// kept between runs, the redraw of the sheet, the zoom and the commands that
// show the other windows. Its days are in CalMain_tage.cpp, its own dates and
// calendar addresses in CalMain_termine.cpp, its print and files in
// CalMain_drucken.cpp, its help in CalMain_hilfe.cpp.
#include "shell/CalMain.h"

#include "astro/Sonnauf2.h"
#include "flightdiary/FlugbAuswahl.h"
#include "platform/Anwendung.h"
#include "platform/Bildfeld.h"
#include "platform/Druckdialog.h"
#include "platform/Drucker.h"
#include "platform/QtCanvas.h"
#include "platform/QtText.h"
#include "platform/checked.h"
#include "settings/Einstell.h"
#include "settings/l_regist.h"
#include "shell/EinstellForm.h"
#include "shell/KontoForm.h"
#include "shell/Tagesrahmen.h"
#include "shell/TerminLeser.h"
#include "owndates/TerminDateien.h"
#include "yearsheet/Blattform.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

TMainForm* MainForm = nullptr;

namespace {

// The image is never smaller than this, and larger when the sheet needs it.
constexpr int32_t BildBreiteMindestens = 2800;
constexpr int32_t BildHoeheMindestens = 1200;

// A command's standard keys with Zusatz, where the system's keys lack it.
QList<QKeySequence> TastenMit(QKeySequence::StandardKey Standard, const QKeySequence& Zusatz) {
    QList<QKeySequence> Tasten = QKeySequence::keyBindings(Standard);
    if (!Tasten.contains(Zusatz)) Tasten.append(Zusatz);
    return Tasten;
}

}  // namespace

int32_t Seitenfaktor(int32_t BildschirmBreite, int32_t BildschirmHoehe) {
    // A screen of 87 pixels or less has no room for a sheet; it must not divide by zero.
    const int32_t Nenner = std::max(checked_sub(BildschirmHoehe, 87), 1);
    return checked_mul(checked_sub(BildschirmBreite, 30), 1000) / Nenner;
}

TMainForm::TMainForm(QWidget* Eltern) : QMainWindow(Eltern) {
    MainForm = this;
    setWindowTitle("Jahrbogen 1.5  (Autor: Ostrelin)");
    // Every window of the program shows the sheet's full moon in its title bar.
    QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(QtBild(MondBild(MondBilder.Vollmond, 128)))));

    ScrollArea = new QScrollArea(this);
    ScrollArea->setWidgetResizable(false);
    setCentralWidget(ScrollArea);
    MainPanel = new QFrame;
    MainPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    MainPanel->setAutoFillBackground(true);
    ScrollArea->setWidget(MainPanel);
    // Ctrl+wheel zooms; the plain wheel scrolls as before.
    ScrollArea->viewport()->installEventFilter(this);

    PrintDialog = new QPrintDialog(&Drucker(), this);
    PrintDialog->setOption(QAbstractPrintDialog::PrintToFile, true);
    DruckdialogEinrichten(*PrintDialog);

    MainImage = new Bildfeld(MainPanel);
    // The status line names the day under the pointer.
    MainImage->setMouseTracking(true);
    MainImage->installEventFilter(this);
    HeuteRahmen = new Tagesrahmen(MainPanel, QColor(200, 0, 0), Qt::SolidLine);
    HeuteRahmen->setObjectName("HeuteRahmen");
    AuswahlRahmen = new Tagesrahmen(MainPanel, QColor(0, 0, 160), Qt::DotLine);
    AuswahlRahmen->setObjectName("AuswahlRahmen");
    // The sheet takes the focus: a screen reader hears its name and the day
    // described; the keys it does not use go on to the scroll area.
    MainImage->setFocusPolicy(Qt::StrongFocus);
    MainImage->setAccessibleName("Jahresblatt");
    ScrollArea->setAccessibleName("Jahresblatt");
    ScrollArea->setFocusProxy(MainImage);
    MainStatusBar = statusBar();
    TagesLabel = new QLabel(MainStatusBar);
    TagesLabel->setObjectName("TagesLabel");
    TagesLabel->setTextFormat(Qt::PlainText);
    MainStatusBar->addWidget(TagesLabel, 1);

    Leser = new TerminLeser([this](const TermineGelesenTyp& g) { Abgefangen([this, &g] { TermineGelesen(g); }); }, this);

    RefreshTimer = new QTimer(this);
    RefreshTimer->setInterval(100);

    const auto Befehl = [this](QAction* Eintrag, void (TMainForm::*Handler)()) {
        AbgefangenVerbinden(Eintrag, &QAction::triggered, this, Handler);
    };
    MainMenu1 = menuBar();
    // Mnemonics: one letter per menu bar and per menu, none twice.
    N1 = MainMenu1->addMenu("&Datei");
    FktFlugtagebuch = N1->addAction("&Flugtagebuch");
    MainMenuSichern = N1->addAction("Jahrbogen.bmp erzeugen");
    MainMenuSichern->setVisible(false);
    MainMenuDrucken = N1->addAction("&Drucken");
    MainMenuDrucken->setShortcuts(QKeySequence::Print);
    MainMenuPoster = N1->addAction("Als P&oster drucken…");
    MainMenuPoster->setVisible(false);
    MainMenuAlsPdf = N1->addAction("Als &PDF speichern…");
    MainMenuAlsPdf->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    MainMenuExit = N1->addAction("E&xit");
    // Ctrl+Q everywhere: Qt gives Windows no quit key of its own (Alt+F4 closes
    // the window there, as the system does it).
    MainMenuExit->setShortcuts(TastenMit(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    // In every window of the program: the preview and the dialogs as well.
    MainMenuExit->setShortcutContext(Qt::ApplicationShortcut);
    N2 = MainMenu1->addMenu("&Einstellungen");
    MainMenuEinstellungen = N2->addAction("&Einstellungen");
    MainMenuKonto = N2->addAction("&Kalenderkonto (CalDAV)…");
    Ansicht1 = MainMenu1->addMenu("&Ansicht");
    MainMenuZoomIn = Ansicht1->addAction("&Vergrößern");
    // Ctrl+= as well: on a US keyboard "+" is Shift+=.
    MainMenuZoomIn->setShortcuts(TastenMit(QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)));
    MainMenuZoomOut = Ansicht1->addAction("Ver&kleinern");
    MainMenuZoomOut->setShortcuts(QKeySequence::ZoomOut);
    MainMenuZoomNormal = Ansicht1->addAction("&Normal (100%)");
    MainMenuZoomNormal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    MainMenuFit = Ansicht1->addAction("&Einpassen");
    Ansicht1->addSeparator();
    MainMenuJahrZurueck = Ansicht1->addAction("Vo&riges Jahr");
    MainMenuJahrZurueck->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_PageUp), QKeySequence(Qt::ALT | Qt::Key_Left)});
    MainMenuJahrVor = Ansicht1->addAction("Nä&chstes Jahr");
    MainMenuJahrVor->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_PageDown), QKeySequence(Qt::ALT | Qt::Key_Right)});
    MainMenuJahrWaehlen = Ansicht1->addAction("&Jahr wählen…");
    Hilfe1 = MainMenu1->addMenu("&Hilfe");
    MainMenuHandbuch = Hilfe1->addAction("&Benutzerhandbuch");
    MainMenuHandbuch->setShortcuts(TastenMit(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)));
    MainMenuUeber = Hilfe1->addAction("&Über Jahrbogen");
    Befehl(FktFlugtagebuch, &TMainForm::FktFlugtagebuchClick);
    Befehl(MainMenuSichern, &TMainForm::MainMenuSichernClick);
    Befehl(MainMenuDrucken, &TMainForm::MainMenuDruckenClick);
    Befehl(MainMenuAlsPdf, &TMainForm::MainMenuAlsPdfClick);
    Befehl(MainMenuPoster, &TMainForm::MainMenuPosterClick);
    Befehl(MainMenuExit, &TMainForm::MainMenuExitClick);
    Befehl(MainMenuEinstellungen, &TMainForm::MainMenuEinstellungenClick);
    Befehl(MainMenuKonto, &TMainForm::MainMenuKontoClick);
    Befehl(MainMenuZoomIn, &TMainForm::MainMenuZoomInClick);
    Befehl(MainMenuZoomOut, &TMainForm::MainMenuZoomOutClick);
    Befehl(MainMenuZoomNormal, &TMainForm::MainMenuZoomNormalClick);
    Befehl(MainMenuFit, &TMainForm::MainMenuFitClick);
    Befehl(MainMenuJahrZurueck, &TMainForm::MainMenuJahrZurueckClick);
    Befehl(MainMenuJahrVor, &TMainForm::MainMenuJahrVorClick);
    Befehl(MainMenuJahrWaehlen, &TMainForm::MainMenuJahrWaehlenClick);
    const auto Taste = [this, &Befehl](const char* Name, QKeySequence Tasten, void (TMainForm::*Handler)()) {
        auto* a = new QAction(Name, this);
        a->setShortcut(Tasten);
        addAction(a);
        Befehl(a, Handler);
        return a;
    };
    TagZurueck = Taste("Voriger Tag", QKeySequence(Qt::CTRL | Qt::Key_Up), &TMainForm::TagZurueckClick);
    TagVor = Taste("Nächster Tag", QKeySequence(Qt::CTRL | Qt::Key_Down), &TMainForm::TagVorClick);
    MonatZurueck = Taste("Voriger Monat", QKeySequence(Qt::CTRL | Qt::Key_Left), &TMainForm::MonatZurueckClick);
    MonatVor = Taste("Nächster Monat", QKeySequence(Qt::CTRL | Qt::Key_Right), &TMainForm::MonatVorClick);
    Befehl(MainMenuHandbuch, &TMainForm::MainMenuHandbuchClick);
    Befehl(MainMenuUeber, &TMainForm::MainMenuUeberClick);
    HandbuchOrte = HandbuchOrteBeim(StdText(QCoreApplication::applicationDirPath()));
    AbgefangenVerbinden(RefreshTimer, &QTimer::timeout, this, &TMainForm::RefreshTimerTimer);

    resize(1000, 700);
    Abgefangen([this] { FormCreate(); });
    RefreshTimer->start();
    // Saved as the event loop ends, not only when the window goes: at the end of
    // the session Windows ends the process as soon as the program has answered.
    AbgefangenVerbinden(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &TMainForm::FormDestroy);
}

TMainForm::~TMainForm() {
    Abgefangen([this] { FormDestroy(); });
    if (MainForm == this) MainForm = nullptr;
}

void TMainForm::FormCreate() {
    ProgrammKennungSetzen();
    EinstellVorgabe(AktuelleEinstellung);
    EinstellLaden(AktuelleEinstellung);

    MainImage->move(0, 0);
    MainImage->BildGroesse(BildBreiteMindestens, BildHoeheMindestens);

    Zoom = StoreReadInt("Zoom", HKEY_CURRENT_USER);
    if (Zoom > 4900 || Zoom < 210) Zoom = 950;

    const QRect Bildschirm = QGuiApplication::primaryScreen()->geometry();
    BildschirmFaktor = ::Seitenfaktor(Bildschirm.width(), Bildschirm.height());
    Faktor = BildschirmFaktor;
    FaktorAnpassen();
    PanelHoeheSetzen(Zoom);

    // Scrolling needs the window's real geometry; it is done when the window is first shown.
    GelesenVert = StoreReadInt("VertScrollBar", HKEY_CURRENT_USER);
    GelesenHorz = StoreReadInt("HorzScrollBar", HKEY_CURRENT_USER);
    // What this instance read: at its end it writes only what it changed since.
    Geladen = AktuelleEinstellung;
    ZoomGeladen = Zoom;
    // Told as soon as the window is up, and only then, unless the user changes something.
    if (const std::string Grund = StoreReadError(); !Grund.empty()) {
        SpeicherUnlesbar = true;
        QTimer::singleShot(0, this, [this, Grund] {
            QMessageBox::warning(this, "Jahrbogen",
                                 QText("Die Einstellungen konnten nicht gelesen werden: " + Grund +
                                                        ". Es gelten die Vorgaben, und die Datei wird nicht "
                                                        "überschrieben."));
        });
    }

    SonnenProtokollStart();
}

void TMainForm::FormShow() {
    ScrollPositionWiederherstellen();
    setWindowState(windowState() | Qt::WindowMaximized);
    Neuzeichnen();
    MainImage->setFocus(Qt::OtherFocusReason);
}

void TMainForm::ScrollPositionWiederherstellen() {
    if (GelesenVert == StoreNotFound || GelesenHorz == StoreNotFound) return;
    // The bar shows when there is something to scroll; at this moment it is not drawn yet.
    const QScrollBar* Senkrecht = ScrollArea->verticalScrollBar();
    if (Senkrecht->maximum() <= Senkrecht->minimum()) return;
    ScrollArea->verticalScrollBar()->setValue(GelesenVert);
    ScrollArea->horizontalScrollBar()->setValue(GelesenHorz);
}

void TMainForm::FormDestroy() {
    if (Zerstoert) return;
    Zerstoert = true;
    RefreshTimer->stop();
    SonnenProtokollFreigeben();
    // The store that could not be read is not written over: with nothing
    // changed there is nothing lost and nothing to say.
    if (SpeicherUnlesbar && Zoom == ZoomGeladen && EinstellGleich(AktuelleEinstellung, Geladen)) return;
    // Only what this instance changed, so that another one's later changes stay.
    const auto Schreiben = [](const char* Name, int32_t Wert, int32_t Gelesen) {
        if (Wert == Gelesen) StoreWriteIntUnchanged(Name, HKEY_CURRENT_USER, Wert);
        else StoreWriteInt(Name, HKEY_CURRENT_USER, Wert);
    };
    StoreClearWriteFailed();
    StoreBeginBatch();
    Schreiben("VertScrollBar", ScrollArea->verticalScrollBar()->value(), GelesenVert);
    Schreiben("HorzScrollBar", ScrollArea->horizontalScrollBar()->value(), GelesenHorz);
    Schreiben("Zoom", Zoom, ZoomGeladen);
    EinstellSpeichern(AktuelleEinstellung, Geladen);
    StoreEndBatch();
    if (StoreWriteFailed())
        QMessageBox::warning(nullptr, "Jahrbogen",
                             QText("Die Einstellungen konnten nicht gespeichert werden. " + StoreWriteError() +
                                   " Änderungen dieser Sitzung gehen beim Beenden verloren."));
}

void TMainForm::showEvent(QShowEvent* Ereignis) {
    QMainWindow::showEvent(Ereignis);
    if (Gezeigt) return;
    Gezeigt = true;
    Abgefangen([this] { FormShow(); });
}

void TMainForm::closeEvent(QCloseEvent* Ereignis) {
    // The main window ends the program even while a modeless dialog is open.
    Ereignis->accept();
    QCoreApplication::quit();
}

void TMainForm::RefreshTimerTimer() {
    // Past midnight the frame moves on to the new day.
    if (EinstellHeute() != Heute) HeuteRahmenSetzen();
    if (!AktuelleEinstellung.NeuZeichnen) return;
    AktuelleEinstellung.NeuZeichnen = false;
    Neuzeichnen();
}

void TMainForm::JahresblattZeichnen(Canvas& Leinwand, int32_t Breite, int32_t Hoehe, const EinstellTyp& Einstellung,
                                    const BlattGitterTyp& Gitter) {
    ::JahresblattZeichnen(Leinwand, Breite, Hoehe, Einstellung, MondBilder, Termine, Gitter);
}

std::vector<BlattGitterTyp> TMainForm::FensterSeiten() const {
    if (!EigeneBlattForm(AktuelleEinstellung)) return {BlattGitterTyp{}};
    BlattSeitenTyp Form = BlattSeiten(BlattForm(AktuelleEinstellung));
    if (!Form.Fehler.empty()) return {BlattGitterTyp{}};
    // The screen shows the layout; its lines stay one pixel at every zoom.
    for (BlattGitterTyp& g : Form.Seiten) g.Strichfaktor = 1;
    return Form.Seiten;
}

void TMainForm::FaktorAnpassen() {
    int32_t Neu = BildschirmFaktor;
    if (EigeneBlattForm(AktuelleEinstellung)) {
        const std::vector<BlattGitterTyp> Seiten = FensterSeiten();
        const BlattGitterTyp& g = Seiten.front();
        Neu = static_cast<int32_t>(int64_t{g.SeitenBreite} * 1000 * static_cast<int64_t>(Seiten.size()) / g.SeitenHoehe);
    }
    if (Neu == Faktor) return;
    Faktor = Neu;
    PanelHoeheSetzen(MainPanel->height());
}

void TMainForm::Neuzeichnen() {
    // Files, year or zone changed: read off this thread, drawn when read.
    Leser->Anfordern(TerminDateienDerEinstellung(AktuelleEinstellung), BlattJahr(AktuelleEinstellung.Jahr),
                     AktuelleEinstellung.Zeitzone, BlattJahre(AktuelleEinstellung));
    AdressenAnfordern();
    FaktorAnpassen();
    const std::vector<BlattGitterTyp> Seiten = FensterSeiten();
    MainMenuPoster->setVisible(AktuelleEinstellung.Papier > static_cast<int32_t>(PapierTyp::A4) &&
                               AktuelleEinstellung.Papier <= static_cast<int32_t>(PapierTyp::A0));
    const int32_t Breite = MainPanel->width(), Hoehe = MainPanel->height();
    const int32_t BildBreite = std::max(Breite, BildBreiteMindestens);
    const int32_t BildHoehe = std::max(Hoehe, BildHoeheMindestens);
    MainImage->BildGroesse(BildBreite, BildHoehe);
    if (Seiten.size() == 1) {
        QtCanvas Leinwand(MainImage->Bild());
        // Nothing of an earlier, larger sheet may stay beside or below this one.
        Leinwand.SetBrushColor(FarbeWeiss);
        Leinwand.FillRect(Breite, 0, BildBreite, BildHoehe);
        Leinwand.FillRect(0, Hoehe, Breite, BildHoehe);
        JahresblattZeichnen(Leinwand, Breite, Hoehe, AktuelleEinstellung, Seiten.front());
    } else {
        // The pages side by side, each with its own grid.
        QPainter Maler(&MainImage->Bild());
        Maler.fillRect(QRect(0, 0, BildBreite, BildHoehe), Qt::white);
        const int32_t Seitenbreite = Breite / static_cast<int32_t>(Seiten.size());
        for (std::size_t i = 0; i < Seiten.size(); ++i) {
            Maler.save();
            Maler.translate(checked_mul(Seitenbreite, static_cast<int32_t>(i)), 0);
            {
                QtCanvas Leinwand(Maler);
                JahresblattZeichnen(Leinwand, Seitenbreite, Hoehe, AktuelleEinstellung, Seiten[i]);
            }
            Maler.restore();
        }
    }
    MainImage->update();
    HeuteRahmenSetzen();
    AuswahlRahmenSetzen();
    AuskunftErneuern();
}

void TMainForm::PanelHoeheSetzen(int32_t Hoehe) {
    MainPanel->resize(checked_mul(Hoehe, Faktor) / 1000, Hoehe);
}

void TMainForm::MainMenuZoomInClick() {
    const int32_t Hoehe = MainPanel->height();
    if (Hoehe >= 2500) return;
    Zoom = checked_mul(Hoehe, 6) / 5;
    PanelHoeheSetzen(Zoom);
    Neuzeichnen();
}

void TMainForm::MainMenuZoomOutClick() {
    const int32_t Hoehe = MainPanel->height();
    if (Hoehe <= 400) return;
    Zoom = checked_mul(Hoehe, 4) / 5;
    PanelHoeheSetzen(Zoom);
    Neuzeichnen();
}

void TMainForm::MainMenuZoomNormalClick() {
    Zoom = 952;
    PanelHoeheSetzen(Zoom);
    Neuzeichnen();
}

void TMainForm::MainMenuFitClick() {
    // The sheet takes the room the window gives it, without scroll bars.
    const QSize Platz = ScrollArea->maximumViewportSize();
    // A paper of its own keeps its proportions within the room.
    if (EigeneBlattForm(AktuelleEinstellung))
        MainPanel->resize(std::min(Platz.width(), checked_mul(Platz.height(), Faktor) / 1000),
                          std::min(Platz.height(), checked_mul(Platz.width(), 1000) / std::max(Faktor, 1)));
    else
        MainPanel->resize(Platz);
    Zoom = MainPanel->height();
    Neuzeichnen();
}

void TMainForm::MainMenuExitClick() { close(); }

bool TMainForm::eventFilter(QObject* Ziel, QEvent* Ereignis) {
    if (Ziel == ScrollArea->viewport() && Ereignis->type() == QEvent::Wheel) {
        const auto* Rad = static_cast<QWheelEvent*>(Ereignis);
        if (Rad->modifiers() & Qt::ControlModifier) {
            const int Drehung = Rad->angleDelta().y();
            const QPoint Stelle = Rad->position().toPoint();
            Abgefangen([this, Drehung, Stelle] { RadZoomen(Drehung, Stelle); });
            return true;
        }
    }
    if (Ziel == MainImage && Ereignis->type() == QEvent::MouseMove) {
        const QPoint Stelle = static_cast<QMouseEvent*>(Ereignis)->position().toPoint();
        Abgefangen([this, Stelle] { ZeigerBewegt(Stelle); });
    } else if (Ziel == MainImage && Ereignis->type() == QEvent::Leave) {
        Abgefangen([this] { ZeigerWeg(); });
    }
    return QMainWindow::eventFilter(Ziel, Ereignis);
}

void TMainForm::RadZoomen(int Drehung, const QPoint& Stelle) {
    // One notch (120) is one step of the menu; fine-grained wheels add up to one.
    RadRest += Drehung;
    while (RadRest >= 120 || RadRest <= -120) {
        const bool Hinein = RadRest > 0;
        RadRest += Hinein ? -120 : 120;
        // The day under the pointer stays under it: the same line of the same
        // month box, at the same share of the line (the lines' heights are whole
        // pixels, so a point of the sheet does not simply scale).
        const QPoint Punkt = MainPanel->mapFrom(ScrollArea->viewport(), Stelle);
        const QSize Vorher = MainPanel->size();
        if (Hinein)
            MainMenuZoomInClick();
        else
            MainMenuZoomOutClick();
        const QSize Nachher = MainPanel->size();
        if (Nachher == Vorher || Vorher.isEmpty()) continue;
        // Within its page when the pages stand side by side.
        const std::vector<BlattGitterTyp> Seiten = FensterSeiten();
        const int32_t n = static_cast<int32_t>(Seiten.size());
        const int32_t Alt = Vorher.width() / n, Neu = Nachher.width() / n;
        int32_t x = Punkt.x(), y = Punkt.y();
        const int32_t Seite = std::clamp(x / std::max(Alt, 1), 0, n - 1);
        x -= Seite * Alt;
        BlattstelleUmrechnen(Alt, Vorher.height(), Neu, Nachher.height(), x, y, Seiten[static_cast<size_t>(Seite)]);
        x += Seite * Neu;
        ScrollArea->horizontalScrollBar()->setValue(x - Stelle.x());
        ScrollArea->verticalScrollBar()->setValue(y - Stelle.y());
    }
}

// The settings dialog and the flight diary setup come with their own windows.
void TMainForm::MainMenuEinstellungenClick() {
    // Modeless: the sheet stays usable; a dialog already open comes to the front.
    // A window made without the program's start-up (as in tests) has none to show.
    if (!EinstellForm) return;
    EinstellForm->show();
    EinstellForm->raise();
    EinstellForm->activateWindow();
}

void TMainForm::MainMenuKontoClick() {
    // Modeless like the settings dialog; a changed account asks the keychain again.
    if (!KontoForm)
        KontoForm = new TKontoForm([this] { AdressenStand.clear(); }, this);
    if (!KontoForm->isVisible()) KontoForm->Laden(AktuelleEinstellung);
    KontoForm->show();
    KontoForm->raise();
    KontoForm->activateWindow();
}

void TMainForm::FktFlugtagebuchClick() {
    // Shown like the settings dialog; without the program's start-up there is none.
    if (!FlugbuchSetupForm) return;
    FlugbuchSetupForm->show();
    FlugbuchSetupForm->raise();
    FlugbuchSetupForm->activateWindow();
}
