#pragma once
// The main window: the year sheet on screen with zoom and scroll position kept
// between runs, the redraw when the settings change, the menu through which
// everything else is reached, printing and the bitmap export.
#include "settings/l_regist.h"
#include "shell/Jahresblatt.h"
#include "shell/JahresblattDruck.h"

#include <QMainWindow>

#include <cstdint>

class Bildfeld;
class Canvas;
class QAction;
class QFrame;
class QImage;
class QMenu;
class QMenuBar;
class QPoint;
class QPrintDialog;
class QScrollArea;
class QString;
class QTimer;
struct EinstellTyp;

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
    QAction* MainMenuExit;
    QAction* MainMenuEinstellungen;
    QMenu* N2;
    QMenu* Ansicht1;
    QAction* MainMenuZoomIn;
    QAction* MainMenuZoomOut;
    QAction* MainMenuZoomNormal;
    QAction* MainMenuFit;
    QAction* FktFlugtagebuch;
    MondSymbole MondBilder;         // the four moon icons, sources of the day lines
    QScrollArea* ScrollArea;        // scrolls the panel when it is larger than the window

    // The panel height last chosen by a zoom command, kept as "Zoom".
    int32_t ZoomHoehe() const { return Zoom; }
    // Width to height of the sheet on screen, times 1000, fixed from the screen size.
    int32_t Seitenfaktor() const { return Faktor; }

    // The year sheet with this window's moon icons.
    void JahresblattZeichnen(Canvas& Leinwand, int32_t Breite, int32_t Hoehe, const EinstellTyp& Einstellung);

public slots:
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void RefreshTimerTimer();
    void FktFlugtagebuchClick();
    void MainMenuSichernClick();
    void MainMenuDruckenClick();
    void MainMenuExitClick();
    void MainMenuEinstellungenClick();
    void MainMenuZoomInClick();
    void MainMenuZoomOutClick();
    void MainMenuZoomNormalClick();
    void MainMenuFitClick();

protected:
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override;
    void showEvent(QShowEvent* Ereignis) override;
    void closeEvent(QCloseEvent* Ereignis) override;

private:
    void Neuzeichnen();
    // What could not be read of the own dates' files, told once in a message
    // box that leaves the window usable.
    void TerminMeldungenZeigen();
    void PanelHoeheSetzen(int32_t Hoehe);
    void ScrollPositionWiederherstellen();
    // Ctrl+wheel at Stelle (in the scroll area's viewport): zoom steps of the menu.
    void RadZoomen(int Drehung, const QPoint& Stelle);

    int32_t Zoom = 950;
    int32_t Faktor = 1000;
    int32_t GelesenVert = StoreNotFound;
    int32_t GelesenHorz = StoreNotFound;
    int32_t Takte = 0;  // of the refresh timer
    int RadRest = 0;  // wheel turn not yet spent on a zoom step
    bool Gezeigt = false;
    bool Zerstoert = false;
};

extern TMainForm* MainForm;

// ((screen width - 30) x 1000) / (screen height - 87), truncated.
int32_t Seitenfaktor(int32_t BildschirmBreite, int32_t BildschirmHoehe);
