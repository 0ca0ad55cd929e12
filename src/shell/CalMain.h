// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the year sheet on screen with zoom and scroll position kept
// between runs, the redraw when the settings change, the menu through which
// everything else is reached, printing and the bitmap export.
#include "settings/Einstell.h"
#include "settings/l_regist.h"
#include "yearsheet/Jahresblatt.h"
#include "yearsheet/JahresblattDruck.h"

#include <QMainWindow>
#include <QPointer>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class AbonnementAbgleich;
class Bildfeld;
class Canvas;
class QAction;
class QFrame;
class QImage;
class QLabel;
class QMenu;
class QMenuBar;
class QMessageBox;
class QPoint;
class QRect;
class QPrintDialog;
class QScrollArea;
class QStatusBar;
class QString;
class QTimer;
struct AbonnementAbgleichTyp;
struct EinstellTyp;
struct TermineGelesenTyp;
class TerminLeser;
class TKontoForm;
class Tagesrahmen;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* Eltern = nullptr);
    ~TMainForm() override;

    QFrame* MainPanel;              // its size is the sheet's size on screen (the zoom)
    QPrintDialog* PrintDialog;      // on Drucker(); the flight diary sets its page range
    Bildfeld* MainImage;            // the off-screen sheet, at the panel's corner
    QTimer* RefreshTimer;
    QMenuBar* MainMenu1;
    QMenu* N1;
    QAction* MainMenuSichern;
    QAction* MainMenuDrucken;
    QAction* MainMenuAlsPdf;
    QAction* MainMenuPoster;        // shown once the settings choose a paper larger than A4
    QAction* MainMenuExit;
    QAction* MainMenuEinstellungen;
    QAction* MainMenuKonto;
    QMenu* N2;
    QMenu* Ansicht1;
    QAction* MainMenuZoomIn;
    QAction* MainMenuZoomOut;
    QAction* MainMenuZoomNormal;
    QAction* MainMenuFit;
    QAction* MainMenuJahrZurueck;   // the year before (Ctrl+PgUp, Alt+Left)
    QAction* MainMenuJahrVor;       // the year after (Ctrl+PgDown, Alt+Right)
    QAction* MainMenuJahrWaehlen;   // a year typed in
    QMenu* Hilfe1;
    QAction* MainMenuHandbuch;
    QAction* MainMenuUeber;
    QAction* FktFlugtagebuch;
    MondSymbole MondBilder;         // the four moon icons, sources of the day lines
    QScrollArea* ScrollArea;        // scrolls the panel when it is larger than the window
    QStatusBar* MainStatusBar;
    QLabel* TagesLabel;             // in the status line: what the sheet shows of the day under the pointer
    Tagesrahmen* HeuteRahmen;       // around today's line on screen; never in the picture, a print or a file
    Tagesrahmen* AuswahlRahmen;     // around the keyboard's day, once the keyboard has moved it
    // The keyboard's way through the days (Ctrl+arrows; the arrows alone scroll):
    QAction* TagZurueck;            // Ctrl+Up, the day before
    QAction* TagVor;                // Ctrl+Down, the day after
    QAction* MonatZurueck;          // Ctrl+Left, the same day a month before
    QAction* MonatVor;              // Ctrl+Right, a month after
    // Where "Benutzerhandbuch" looks for the user's guide, the first found is opened:
    // beside the program (Windows, the build folder), then where the installation puts it.
    std::vector<std::string> HandbuchOrte;
    // How old the kept copies of the calendar addresses are, in the status bar;
    // made with the first address (a sheet without addresses has no status bar).
    QLabel* AbonnementStand = nullptr;
    TKontoForm* KontoForm = nullptr;  // made when first opened

    // The panel height last chosen by a zoom command, kept as "Zoom".
    int32_t ZoomHoehe() const { return Zoom; }
    // Width to height of the sheet on screen, times 1000: fixed from the screen
    // size, or the chosen paper's pages side by side.
    int32_t Seitenfaktor() const { return Faktor; }

    // The year sheet with this window's moon icons and the own dates read so far.
    void JahresblattZeichnen(Canvas& Leinwand, int32_t Breite, int32_t Hoehe, const EinstellTyp& Einstellung,
                             const BlattGitterTyp& Gitter = {});
    // The pages the window shows side by side: the sheet's shape of the settings
    // (one grid, the default, when none is chosen or the chosen one cannot be
    // drawn), its lines one pixel wide.
    std::vector<BlattGitterTyp> FensterSeiten() const;
    // The own dates of the sheet as last read (empty until the first reading ends).
    const std::vector<TerminSpanneTyp>& EigeneTermine() const { return Termine; }
    // Whether the own dates' files are being read.
    bool TermineLesen() const;
    // What keeps the calendar addresses fresh; null while there never was one.
    const AbonnementAbgleich* Abgleich() const { return Abgleicher; }
    // The day whose line lies at Stelle of the sheet on screen (MainPanel's coordinates).
    bool TagAnStelle(const QPoint& Stelle, DatumTyp& Datum) const;
    // What the sheet shows of Datum, in words (TagesAuskunft with the sheet's own dates).
    std::string TagesText(const DatumTyp& Datum) const;

public slots:
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void RefreshTimerTimer();
    void FktFlugtagebuchClick();
    void MainMenuSichernClick();
    void MainMenuDruckenClick();
    // The sheet as a PDF file the user names, through the export's checked writer.
    void MainMenuAlsPdfClick();
    // The sheet of the settings' paper as a poster on A4 or Letter pages, asked
    // which, through the print dialog (the pages' paper is the one picked there).
    void MainMenuPosterClick();
    void MainMenuExitClick();
    void MainMenuEinstellungenClick();
    // The CalDAV account and its calendars (TKontoForm).
    void MainMenuKontoClick();
    void MainMenuZoomInClick();
    void MainMenuZoomOutClick();
    void MainMenuZoomNormalClick();
    void MainMenuFitClick();
    // Another year on the sheet, kept as the settings dialog keeps it (the
    // record's Jahr, saved at the end); the years 100 to 9999.
    void MainMenuJahrZurueckClick();
    void MainMenuJahrVorClick();
    void MainMenuJahrWaehlenClick();
    void TagZurueckClick();
    void TagVorClick();
    void MonatZurueckClick();
    void MonatVorClick();
    // The user's guide in the browser; a message when it is not installed.
    void MainMenuHandbuchClick();
    // Version, author, licence, Qt, and where the settings live.
    void MainMenuUeberClick();

protected:
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override;
    void showEvent(QShowEvent* Ereignis) override;
    void closeEvent(QCloseEvent* Ereignis) override;

private:
    void Neuzeichnen();
    // The own dates read: they join the sheet.
    void TermineGelesen(const TermineGelesenTyp& Gelesen);
    // What could not be read of a file, in one message box per file that leaves
    // the window usable: told once for each message, replaced when the message
    // changes, closed when the file reads well again.
    void TerminMeldungenZeigen(const TermineGelesenTyp& Gelesen);
    // The calendar addresses among the sources, handed to the background loading.
    void AdressenAnfordern();
    void AdressenGeladen(const std::vector<AbonnementAbgleichTyp>& Ergebnisse);
    void AdressenStandZeigen();
    void PanelHoeheSetzen(int32_t Hoehe);
    void ScrollPositionWiederherstellen();
    // Ctrl+wheel at Stelle (in the scroll area's viewport): zoom steps of the menu.
    void RadZoomen(int Drehung, const QPoint& Stelle);
    // The status line for the pointer at Stelle of the sheet, or off it.
    void ZeigerBewegt(const QPoint& Stelle);
    void ZeigerWeg();
    // The status line's day shown again after a redraw (another year, zoom, settings).
    void AuskunftErneuern();
    void AuskunftZeigen(const DatumTyp* Datum);
    void JahrZeigen(int32_t Jahr);
    // The keyboard's day moved to Datum (a day of the sheet shown), framed,
    // scrolled into view and told in the status line and to a screen reader.
    void AuswahlSetzen(const DatumTyp& Datum);
    // The keyboard's day as it starts: today on its sheet, else 1 January;
    // after another year the same day of that year.
    DatumTyp AuswahlTag() const;
    void AuswahlRahmenSetzen();
    // Today's frame placed on the sheet as it is drawn now, for the program's clock.
    void HeuteRahmenSetzen();
    // A frame's width for the sheet's lines at this zoom.
    int32_t RahmenStaerke() const;
    // Where the day's line stands on the sheet on screen; false for a day not on it.
    bool ZeilenRechteck(const DatumTyp& Datum, QRect& Rechteck) const;

    int32_t Zoom = 950;
    int32_t Faktor = 1000;
    int32_t BildschirmFaktor = 1000;  // from the screen, for the sheet without a paper of its own
    // Faktor for the settings' shape; a change resizes the panel.
    void FaktorAnpassen();
    int32_t GelesenVert = StoreNotFound;
    int32_t GelesenHorz = StoreNotFound;
    TerminLeser* Leser = nullptr;
    std::vector<TerminSpanneTyp> Termine;
    struct TerminBoxTyp {
        std::string Meldung;       // told last for the file
        QPointer<QMessageBox> Box;  // null once the user has closed it
    };
    std::map<std::string, TerminBoxTyp> TerminBoxen;  // by file
    AbonnementAbgleich* Abgleicher = nullptr;
    std::vector<std::string> Adressen;                 // asked for now
    std::string AdressenStand;                         // the account and the year they were asked for
    std::string KontoMeldung;                          // why the account cannot be asked
    std::map<std::string, std::string> AdressenFehler;  // the last loading's message, by address
    int RadRest = 0;  // wheel turn not yet spent on a zoom step
    // The day the status line describes, so that a move within its line costs nothing.
    bool AuskunftAn = false;
    DatumTyp AuskunftTag{};
    // The keyboard's day: on the sheet shown, framed and described once moved.
    bool AuswahlAn = false;
    DatumTyp Auswahl{};
    DatumTyp Heute{};  // the day today's frame was placed for
    // The settings and zoom as read at the start: the end writes only what
    // changed since. When the store could not be read the user heard of it
    // then, and the end says nothing unless something changed.
    bool SpeicherUnlesbar = false;
    EinstellTyp Geladen{};
    int32_t ZoomGeladen = 0;
    bool Gezeigt = false;
    bool Zerstoert = false;
};

extern TMainForm* MainForm;

// The places of the user's guide for a program in ProgrammOrdner, in the order looked at.
std::vector<std::string> HandbuchOrteBeim(const std::string& ProgrammOrdner);

// ((screen width - 30) x 1000) / (screen height - 87), truncated.
int32_t Seitenfaktor(int32_t BildschirmBreite, int32_t BildschirmHoehe);
