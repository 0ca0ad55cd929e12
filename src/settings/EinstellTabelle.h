// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One declaration per setting of the year sheet: its stored key and how the
// store keeps it, its default and its range, jahrbogen-export's option with its
// help, and the settings dialog's field. The store (EinstellVorgabe,
// EinstellLaden, EinstellSpeichern), the export's command line and --help, and
// the dialog's checks all go by it.
// The row (SpeicherZeileTyp) and the code that reads, writes and checks one are
// shared with the flight diary's job (FlugbuchSpeicher).
#include <cstdint>
#include <string>
#include <vector>

#include "settings/Einstell.h"
#include "settings/SpeicherZeile.h"

// Which commands of jahrbogen-export take a setting's option.
enum EinstellBefehl : uint8_t { FuerBlatt = 1, FuerTage = 2, FuerFlugbuch = 4 };

using EinstellZeileTyp = SpeicherZeileTyp<EinstellTyp>;

// The settings in the order they are read and written.
const std::vector<EinstellZeileTyp>& EinstellTabelle();
// The row of a key; raises std::out_of_range for a key that has none.
const EinstellZeileTyp& EinstellZeile(const std::string& Schluessel);

// The stored integer of a number, a switch (1 or 0), the list of sources
// (its number, 0 while the two earlier keys say it all) or the accounts after
// the first (their number).
int32_t EinstellZahl(const EinstellZeileTyp& Zeile, const EinstellTyp& Einstellung);
// A number's or a switch's field set from its stored integer (a switch: on for
// anything but 0).
void    EinstellZahlSetzen(const EinstellZeileTyp& Zeile, EinstellTyp& Einstellung, int32_t Wert);

// The message of the dialog for a typed number outside the row's range:
// "Jahr: bitte eine ganze Zahl von 0 bis 9999 eingeben."
std::string EinstellFeldMeldung(const EinstellZeileTyp& Zeile);
// The lines of --help for the option: the option (and its opposite) with its
// value's name, padded, and its help.
std::string EinstellHilfe(const EinstellZeileTyp& Zeile);
