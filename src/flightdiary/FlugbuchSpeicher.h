// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flight diary job's "Flugbuch_" values in the settings store. No widgets
// here: the setup dialog and the export read the same values.
#include "flightdiary/Druck.h"
#include "settings/SpeicherZeile.h"

#include <string>
#include <vector>

// The job's stored values in the order they are read and written: each with
// its key, default and range, jahrbogen-export's option with its help, and the
// setup dialog's field, as the year sheet's settings table declares its own.
const std::vector<SpeicherZeileTyp<FlugbuchDataTyp>>& FlugbuchTabelle();

// The job from and to the store. Reading stops at once when the store holds no
// "Flugbuch_DatumDrucken"; a day, month, year or margin missing beside it keeps
// the job's value, and so does an unusable one (a day or month outside 0..255,
// a year outside 0..65535). Saving is one batch of the store; a margin whose
// thousandths leave 32 bits raises ERangeError before anything is written.
void FlugbuchLaden(FlugbuchDataTyp& Job);
// The row of a "Flugbuch_" key (its range is the dialog's too); raises
// std::out_of_range for a key that has none.
const SpeicherZeileTyp<FlugbuchDataTyp>& FlugbuchZeile(const std::string& Name);
// A number's range for the job as the user types it: "0 bis 0,91 cm" (a
// margin on a double-sided print).
std::string FlugbuchBereich(const SpeicherZeileTyp<FlugbuchDataTyp>& Zeile, const FlugbuchDataTyp& Job);
// The setup dialog's message for a typed number outside that range: "Linker
// Rand: bitte 0 bis 1,1 cm eingeben, damit das ganze Blatt 4 mm vom Papierrand bleibt."
std::string FlugbuchFeldMeldung(const SpeicherZeileTyp<FlugbuchDataTyp>& Zeile, const FlugbuchDataTyp& Job);
// The lines of --help for the row's option (and the option of the row it names beside it).
std::string FlugbuchHilfe(const SpeicherZeileTyp<FlugbuchDataTyp>& Zeile);
// The defaults of the stored fields, from the same table (the to-date's year is the from-date's).
void FlugbuchSchluesselVorgabe(FlugbuchDataTyp& Job);
void FlugbuchSpeichern(const FlugbuchDataTyp& Job);
// The same for an instance that has read the store into Gelesen (or last saved
// that): only the values that differ from Gelesen's are written, every other one
// only where the store holds none at that moment, so that another instance's
// later change of a value this one did not touch stays.
void FlugbuchSpeichern(const FlugbuchDataTyp& Job, const FlugbuchDataTyp& Gelesen);
