// SPDX-License-Identifier: GPL-3.0-or-later
#include "flightdiary/FlugbuchSpeicher.h"

#include "platform/checked.h"
#include "settings/Einstell.h"
#include "settings/EinstellTabelle.h"
#include "settings/SpeicherZeile.h"
#include "settings/l_regist.h"
#include "text/l_str.h"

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

int32_t Tausendstel(double Zentimeter) { return checked_cast<int32_t>(Zentimeter * 1000 + 0.5); }

// A margin in thousandths of a centimetre, from 0 to the largest that keeps
// the sheet on the paper (less on a double-sided print); any that is stored
// is read.
template <double FlugbuchDataTyp::*Feld, double (*Hoechstens)(bool)>
Zeile Rand(const char* Name, int32_t Vorgabe, const char* Eingabe, const char* Feldname) {
    Zeile z = Zahl(
        Name, [](const FlugbuchDataTyp& Job) { return Tausendstel(Job.*Feld); },
        [](FlugbuchDataTyp& Job, int32_t Wert) { Job.*Feld = Wert / 1000.0; }, Vorgabe, 0,
        Tausendstel(Hoechstens(false)));
    z.GroessterBei = [](const FlugbuchDataTyp& Job) { return Tausendstel(Hoechstens(Job.Doppelseitig)); };
    z.GespeichertUnbegrenzt = true;
    z.Massstab = 1000;
    z.Einheit = " cm";
    z.Grund = RandGrundText;
    z.Feld = Eingabe;
    z.Feldname = Feldname;
    return z;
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
}  // namespace

const std::vector<SpeicherZeileTyp<FlugbuchDataTyp>>& FlugbuchTabelle() {
    using F = FlugbuchDataTyp;
    static const std::vector<Zeile> Tabelle = [] {
        Zeile Jahr = Zahl(
            "Flugbuch_Datum_Jahr", [](const F& Job) { return int32_t{Job.DatumVon.Jahr}; },
            [](F& Job, int32_t Wert) { Job.DatumVon.Jahr = static_cast<uint16_t>(Wert); }, 0, 0, 65535);
        Jahr.VorgabeRechnen = VorgabeJahr;
        Zeile Rueckwaerts =
            MitOption(Schalter("Flugbuch_Rueckwaerts", &F::Rueckwaerts, false), "--vorwaerts", FuerFlugbuch, nullptr,
                      "Druckrichtung (rückwärts: Blatt 1 ist der letzte Tag)", "--rueckwaerts");
        Rueckwaerts.OptionAus = true;
        // Both margins in one help.
        Zeile Links = MitOption(
            Rand<&F::LinkerRand, RandLinksHoechstens>("Flugbuch_LinkerRand", 500, "LinkerRandEdit", "Linker Rand"),
            "--rand-links", FuerFlugbuch, "CM",
            "Druckrand in Zentimetern, links 0 bis {Hoechstens}, oben 0 bis\n"
            "{Mit.Hoechstens} (doppelseitig links bis {Doppelseitig}, oben bis {Mit.Doppelseitig}): so\n"
            "bleibt das ganze Blatt 4 mm vom Papierrand");
        Links.Mit = "Flugbuch_ObererRand";
        return std::vector<Zeile>{
            MitOption(Schalter("Flugbuch_DoppelWochenende", &F::DoppelWochenende, false), "--doppelte-wochenenden",
                      FuerFlugbuch, nullptr,
                      "Wochenenden und Feiertage der Saison bekommen ein\nzweites Blatt oder nicht",
                      "--keine-doppelten-wochenenden"),
            MitOption(Schalter("Flugbuch_Doppelseitig", &F::Doppelseitig, false), "--doppelseitig", FuerFlugbuch,
                      nullptr, "für doppelseitigen Druck verschieben oder nicht", "--einseitig"),
            MitOption(Schalter("Flugbuch_DatumDrucken", &F::DatumDrucken, true), "--datum", FuerFlugbuch, nullptr,
                      "Kopf mit dem Datum oder mit der Blattnummer", "--blattnummern"),
            // The scope: two switches, set together by --umfang.
            MitWahl(MitOption(Schalter("Flugbuch_DatenDrucken", &F::DatenDrucken, false), "--umfang", FuerFlugbuch, "U",
                              "komplett, ausfuellen (nur die Daten des Tages auf\n"
                              "vorgedruckte Blätter) oder vorlage (nur das Formular)"),
                    {{"komplett", 0, nullptr, "Flugbuch_TabelleDrucken", 0},
                     {"ausfuellen", 1, nullptr, "Flugbuch_TabelleDrucken", 0},
                     {"vorlage", 0, nullptr, "Flugbuch_TabelleDrucken", 1}}),
            Schalter("Flugbuch_TabelleDrucken", &F::TabelleDrucken, false),
            MitWahl(MitOption(Text("Flugbuch_Gelaende", &F::Gelaende, "rozuvivi"), "--gelaende", FuerFlugbuch, "G",
                              "rozuvivi oder vivuzezadava"),
                    {{"rozuvivi", 0, "ROZUVIVI"}, {"vivuzezadava", 0, "VIVUZEZADAVA"}}),
            Byte<&F::DatumVon, &DatumTyp::Tag>("Flugbuch_DatumVon_Tag", 1),
            Byte<&F::DatumVon, &DatumTyp::Monat>("Flugbuch_DatumVon_Monat", 4),
            Jahr,
            Byte<&F::DatumBis, &DatumTyp::Tag>("Flugbuch_DatumBis_Tag", 31),
            Byte<&F::DatumBis, &DatumTyp::Monat>("Flugbuch_DatumBis_Monat", 10),
            Rueckwaerts,
            Links,
            MitOption(
                Rand<&F::ObererRand, RandObenHoechstens>("Flugbuch_ObererRand", 500, "ObererRandEdit", "Oberer Rand"),
                "--rand-oben", FuerFlugbuch, "CM", nullptr),
        };
    }();
    return Tabelle;
}

namespace {

const std::vector<Zeile>& Schluessel() { return FlugbuchTabelle(); }

}  // namespace

const SpeicherZeileTyp<FlugbuchDataTyp>& FlugbuchZeile(const std::string& Name) {
    for (const Zeile& z : Schluessel())
        if (Name == z.Schluessel) return z;
    throw std::out_of_range("kein Wert des Flugbuchs " + Name);
}

namespace {

// A stored number as the user types it, with a decimal comma: "0,91".
std::string Getippt(const Zeile& z, int32_t Wert) {
    if (z.Massstab == 1) return CnvIntToStr(Wert);
    std::string Text = CnvRealToStr(Wert / double(z.Massstab), 1, 12, 0, 2);
    for (char& c : Text)
        if (c == '.') c = ',';
    return Text;
}

FlugbuchDataTyp Doppelseitig() {
    FlugbuchDataTyp Job;
    Job.Doppelseitig = true;
    return Job;
}

}  // namespace

std::string FlugbuchBereich(const SpeicherZeileTyp<FlugbuchDataTyp>& z, const FlugbuchDataTyp& Job) {
    return Getippt(z, z.Kleinster) + " bis " + Getippt(z, SpeicherGroesster(z, Job)) + z.Einheit;
}

std::string FlugbuchFeldMeldung(const SpeicherZeileTyp<FlugbuchDataTyp>& z, const FlugbuchDataTyp& Job) {
    const bool Enger = SpeicherGroesster(z, Job) != z.Groesster;
    return std::string(z.Feldname) + ": bitte " + FlugbuchBereich(z, Job) + (Enger ? " (doppelseitiger Druck)" : "") +
           " eingeben" + (z.Grund ? ", " + z.Grund() : "") + ".";
}

std::string FlugbuchHilfe(const SpeicherZeileTyp<FlugbuchDataTyp>& z) {
    const Zeile* Mit = z.Mit ? &FlugbuchZeile(z.Mit) : nullptr;
    std::string Text = z.Hilfe;
    const auto Ersetzen = [&Text](const std::string& Platz, const std::string& Wert) {
        if (const std::size_t Stelle = Text.find(Platz); Stelle != std::string::npos)
            Text.replace(Stelle, Platz.size(), Wert);
    };
    Ersetzen("{Hoechstens}", Getippt(z, z.Groesster));
    Ersetzen("{Doppelseitig}", Getippt(z, SpeicherGroesster(z, Doppelseitig())));
    if (Mit) {
        Ersetzen("{Mit.Hoechstens}", Getippt(*Mit, Mit->Groesster));
        Ersetzen("{Mit.Doppelseitig}", Getippt(*Mit, SpeicherGroesster(*Mit, Doppelseitig())));
    }
    return OptionHilfe(SpeicherKopf(z) + (Mit ? ", " + SpeicherKopf(*Mit) : ""), Text);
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
