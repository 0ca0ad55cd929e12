// SPDX-License-Identifier: GPL-3.0-or-later
#include "flightdiary/FlugbuchSpeicher.h"

#include "platform/checked.h"
#include "settings/Einstell.h"
#include "settings/SpeicherZeile.h"
#include "settings/l_regist.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Zeile = SpeicherZeileTyp<FlugbuchDataTyp>;

Zeile Schalter(const char* Name, bool FlugbuchDataTyp::*Feld, bool Vorgabe) {
    Zeile z{Name, Zeile::Schalter};
    z.SchalterFeld = Feld;
    z.Vorgabe = Vorgabe ? 1 : 0;
    z.NurEinsAn = true;
    return z;
}

Zeile Text(const char* Name, std::string FlugbuchDataTyp::*Feld, const char* Vorgabe) {
    Zeile z{Name, Zeile::Text};
    z.TextFeld = Feld;
    z.TextVorgabe = Vorgabe;
    return z;
}

// A number in the job: a missing one, or one outside its range, keeps the
// job's value.
Zeile Zahl(const char* Name, int32_t (*Holen)(const FlugbuchDataTyp&), void (*Setzen)(FlugbuchDataTyp&, int32_t),
           int32_t Vorgabe, int32_t Kleinster, int32_t Groesster) {
    Zeile z{Name, Zeile::Zahl};
    z.ZahlHolen = Holen;
    z.ZahlSetzen = Setzen;
    z.Vorgabe = Vorgabe;
    z.Kleinster = Kleinster;
    z.Groesster = Groesster;
    return z;
}

// A margin in thousandths of a centimetre, any that is stored.
template <double FlugbuchDataTyp::*Feld>
Zeile Rand(const char* Name, int32_t Vorgabe) {
    return Zahl(
        Name, [](const FlugbuchDataTyp& Job) { return checked_cast<int32_t>(Job.*Feld * 1000 + 0.5); },
        [](FlugbuchDataTyp& Job, int32_t Wert) { Job.*Feld = Wert / 1000.0; }, Vorgabe, INT32_MIN, INT32_MAX);
}

// A day or month of a date, a byte: a larger one, which the dialog never
// writes, keeps the job's value.
template <DatumTyp FlugbuchDataTyp::*Datum, uint8_t DatumTyp::*Feld>
Zeile Byte(const char* Name, int32_t Vorgabe) {
    return Zahl(
        Name, [](const FlugbuchDataTyp& Job) { return int32_t{Job.*Datum.*Feld}; },
        [](FlugbuchDataTyp& Job, int32_t Wert) { Job.*Datum.*Feld = static_cast<uint8_t>(Wert); }, Vorgabe, 0, 255);
}

// In the order they are written. The to-date has no year of its own: it is the from-date's.
// With nothing stored a new user gets the whole sheets of this year's flying
// season, April to October.
const std::vector<Zeile>& Schluessel() {
    using F = FlugbuchDataTyp;
    static const std::vector<Zeile> Tabelle = [] {
        Zeile Jahr = Zahl(
            "Flugbuch_Datum_Jahr", [](const F& Job) { return int32_t{Job.DatumVon.Jahr}; },
            [](F& Job, int32_t Wert) { Job.DatumVon.Jahr = static_cast<uint16_t>(Wert); }, 0, 0, 65535);
        Jahr.VorgabeRechnen = VorgabeJahr;
        return std::vector<Zeile>{
            Schalter("Flugbuch_DoppelWochenende", &F::DoppelWochenende, false),
            Schalter("Flugbuch_Doppelseitig", &F::Doppelseitig, false),
            Schalter("Flugbuch_DatumDrucken", &F::DatumDrucken, true),
            Schalter("Flugbuch_DatenDrucken", &F::DatenDrucken, false),
            Schalter("Flugbuch_TabelleDrucken", &F::TabelleDrucken, false),
            Text("Flugbuch_Gelaende", &F::Gelaende, "rozuvivi"),
            Byte<&F::DatumVon, &DatumTyp::Tag>("Flugbuch_DatumVon_Tag", 1),
            Byte<&F::DatumVon, &DatumTyp::Monat>("Flugbuch_DatumVon_Monat", 4),
            Jahr,
            Byte<&F::DatumBis, &DatumTyp::Tag>("Flugbuch_DatumBis_Tag", 31),
            Byte<&F::DatumBis, &DatumTyp::Monat>("Flugbuch_DatumBis_Monat", 10),
            Schalter("Flugbuch_Rueckwaerts", &F::Rueckwaerts, false),
            Rand<&F::LinkerRand>("Flugbuch_LinkerRand", 500),
            Rand<&F::ObererRand>("Flugbuch_ObererRand", 500),
        };
    }();
    return Tabelle;
}

}  // namespace

const SpeicherZeileTyp<FlugbuchDataTyp>& FlugbuchZeile(const std::string& Name) {
    for (const Zeile& z : Schluessel())
        if (Name == z.Schluessel) return z;
    throw std::out_of_range("kein Wert des Flugbuchs " + Name);
}

void FlugbuchSchluesselVorgabe(FlugbuchDataTyp& Job) {
    for (const Zeile& z : Schluessel()) SpeicherVorgabeSetzen(z, Job);
    Job.DatumBis.Jahr = Job.DatumVon.Jahr;
}

void FlugbuchLaden(FlugbuchDataTyp& Job) {
    if (StoreReadInt("Flugbuch_DatumDrucken", HKEY_CURRENT_USER) == StoreNotFound) return;
    for (const Zeile& z : Schluessel()) SpeicherLesen(z, Job);
    Job.DatumBis.Jahr = Job.DatumVon.Jahr;
}

namespace {

void Speichern(const FlugbuchDataTyp& Job, const FlugbuchDataTyp* Gelesen) {
    // Every integer first: a margin that leaves 32 bits raises before anything is written.
    std::vector<int32_t> Werte, Vorher;
    for (const Zeile& z : Schluessel()) {
        const bool Text = z.Art == Zeile::Text;
        Werte.push_back(Text ? 0 : SpeicherZahl(z, Job));
        // A margin read back is its stored thousandths again.
        Vorher.push_back(Text || !Gelesen ? 0 : SpeicherZahl(z, *Gelesen));
    }
    StoreBeginBatch();
    for (std::size_t i = 0; i < Schluessel().size(); ++i) {
        const Zeile& z = Schluessel()[i];
        if (z.Art == Zeile::Text) SpeicherTextSchreiben(z, Job, Gelesen && SpeicherGleich(z, Job, *Gelesen));
        else SpeicherSchreiben(z, Werte[i], Gelesen && Werte[i] == Vorher[i]);
    }
    StoreEndBatch();
}

}  // namespace

void FlugbuchSpeichern(const FlugbuchDataTyp& Job) { Speichern(Job, nullptr); }

void FlugbuchSpeichern(const FlugbuchDataTyp& Job, const FlugbuchDataTyp& Gelesen) { Speichern(Job, &Gelesen); }
