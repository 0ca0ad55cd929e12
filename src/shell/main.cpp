// Start-up: the application object, the main window first (it loads the
// settings), then the other windows, then the event loop. Every window lives
// until the program ends; the main window saves the settings as the event loop
// ends and is destroyed last.
#include "flightdiary/FlugbAuswahl.h"
#include "flightdiary/Preview.h"
#include "platform/Anwendung.h"
#include "platform/Signalwaechter.h"
#include "shell/CalMain.h"
#include "shell/EinstellForm.h"
#include "shell/Season.h"

#include <memory>

int main(int argc, char** argv) {
    Anwendung App(argc, argv);
    Signalwaechter Waechter;

    auto Haupt = std::make_unique<TMainForm>();
    // Above the main window, but its own window: shown and hidden, never modal.
    auto Einstell = std::make_unique<TEinstellForm>(Haupt.get());
    EinstellForm = Einstell.get();
    auto FlugbuchSetup = std::make_unique<TFlugbuchSetupForm>(Haupt.get());
    FlugbuchSetupForm = FlugbuchSetup.get();
    auto Vorschau = std::make_unique<TPreviewForm>(Haupt.get());
    PreviewForm = Vorschau.get();
    Vorschau->DruckDialog = Haupt->PrintDialog;
    auto Season = std::make_unique<TSeasonForm>();

    QObject::connect(&Waechter, &Signalwaechter::Beenden, Haupt.get(), &TMainForm::MainMenuExitClick);
    Haupt->show();
    return App.exec();
}
