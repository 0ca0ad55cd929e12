// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Programmfenster.h"

#include "flightdiary/FlugbAuswahl.h"
#include "flightdiary/Preview.h"
#include "shell/CalMain.h"
#include "shell/EinstellForm.h"
#include "shell/Season.h"

ProgrammFensterTyp::ProgrammFensterTyp() {
    Haupt = std::make_unique<TMainForm>();
    // Above the main window, but its own window: shown and hidden, never modal.
    Einstell = std::make_unique<TEinstellForm>(Haupt.get());
    EinstellForm = Einstell.get();
    FlugbuchSetup = std::make_unique<TFlugbuchSetupForm>(FlugbuchDaten(), Haupt.get());
    FlugbuchSetupForm = FlugbuchSetup.get();
    Vorschau = std::make_unique<TPreviewForm>(FlugbuchDaten(), Haupt.get());
    PreviewForm = Vorschau.get();
    Vorschau->DruckDialog = Haupt->PrintDialog;
    Season = std::make_unique<TSeasonForm>();
}

ProgrammFensterTyp::~ProgrammFensterTyp() = default;
