// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's windows as it makes them at its start: the main window first
// (it loads the settings), then above it the settings dialog, the flight
// diary's dialog and its preview, and the empty form; each form's program-wide
// pointer set. They live as long as this, the main window destroyed last.
#include <memory>

class TEinstellForm;
class TFlugbuchSetupForm;
class TMainForm;
class TPreviewForm;
class TSeasonForm;

struct ProgrammFensterTyp {
    ProgrammFensterTyp();
    ~ProgrammFensterTyp();
    ProgrammFensterTyp(const ProgrammFensterTyp&) = delete;
    ProgrammFensterTyp& operator=(const ProgrammFensterTyp&) = delete;

    std::unique_ptr<TMainForm>          Haupt;
    std::unique_ptr<TEinstellForm>      Einstell;
    std::unique_ptr<TFlugbuchSetupForm> FlugbuchSetup;
    std::unique_ptr<TPreviewForm>       Vorschau;
    std::unique_ptr<TSeasonForm>        Season;
};
