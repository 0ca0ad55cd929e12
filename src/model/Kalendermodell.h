// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar model: what the outputs show of a range of days, worked out in
// one walk over the range. The year sheet, the list of days (CSV, iCalendar)
// and the flight diary's page list read its answer; none of them walks the
// days or searches a moon phase itself.
//
// Asked: the range, the place and sun mode, the holiday mask, the method of
// the moments and the own dates read (spans). Answered: the record of every day
// (Tagesdaten, the one function that makes it), the spans that touch the range,
// and the moon phases and season starts of the range as moments. Each moon phase kind is searched once per
// lunation rather than on every day; every phase has the moment that the
// search from its own day's 00:00 finds, as a day asked alone is told.
#include <cstdint>
#include <vector>

#include "calendar/L_CALEND.h"
#include "model/Tagesdaten.h"
#include "owndates/EigeneTermine.h"

struct EinstellTyp;

// A moment of the range, in the clock in force at it (the sheet's clock).
enum class EreignisArt : int32_t { Mondphase = 0, Jahreszeit = 1 };
struct KalenderEreignisTyp {
    EreignisArt Art = EreignisArt::Mondphase;
    int32_t     Nummer = 0;  // Mondphase: 1 new moon .. 4 last quarter; Jahreszeit: 0 spring .. 3 winter
    DatumTyp    Datum{};
    ZeitTyp     Zeit{};
};

// The days Von..Bis (both included; none when Bis lies before Von), where and how.
struct KalenderAnfrageTyp {
    DatumTyp     Von{};
    DatumTyp     Bis{};
    SonnenOrtTyp Ort{};
    int32_t      Regionen = 0;  // the holiday mask (0: every special day is a holiday)
    bool         Genau = false;  // true moments of moon phases and season starts
};

struct KalendermodellTyp {
    std::vector<TagesdatenTyp>       Tage;        // Von..Bis in order, the ten days of October 1582 left out
    std::vector<int32_t>             Spannen;     // the own dates asked with that touch Von..Bis: their indices, ascending
    std::vector<KalenderEreignisTyp> Ereignisse;  // the moon phases and season starts on those days, by moment
    // The record of Datum; nullptr outside the range and in the gap of 1582.
    const TagesdatenTyp* Tag(const DatumTyp& Datum) const;
};

// The answer for Anfrage with the own dates read (each text on the days of the
// range its span touches, as TermineNachTagen puts it); the answer's Spannen
// index Termine. Starts the sun computation's trace afresh, so that it
// holds this range's sunsets.
KalendermodellTyp Kalendermodell(const KalenderAnfrageTyp& Anfrage, const std::vector<TerminSpanneTyp>& Termine = {});

// A sheet's request: every day of the year of Einstellung.Jahr (BlattJahr), its
// place and sun mode (SonnenOrt), Region and AstroGenau.
KalenderAnfrageTyp JahresAnfrage(const EinstellTyp& Einstellung);

// The records of the sheet's year: Kalendermodell(JahresAnfrage(Einstellung), Termine).Tage.
std::vector<TagesdatenTyp> TageDesJahres(const EinstellTyp& Einstellung,
                                         const std::vector<TerminSpanneTyp>& Termine = {});
