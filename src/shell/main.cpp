// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the application object, the main window first (it loads the
// settings), then the other windows, then the event loop. Every window lives
// until the program ends; the main window saves the settings as the event loop
// ends and is destroyed last.
#include "platform/Anwendung.h"
#include "platform/Schriften.h"
#include "platform/Signalwaechter.h"
#include "shell/CalMain.h"
#include "shell/Programmfenster.h"

int main(int argc, char** argv) {
    SchriftMaschineWaehlen();
    Anwendung App(argc, argv);
    Signalwaechter Waechter;
    const ProgrammFensterTyp Fenster;
    QObject::connect(&Waechter, &Signalwaechter::Beenden, Fenster.Haupt.get(), &TMainForm::MainMenuExitClick);
    Fenster.Haupt->show();
    return App.exec();
}
