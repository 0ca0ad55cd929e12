#include "flightdiary/FlugbuchSpeicher.h"

#include "platform/checked.h"
#include "settings/l_regist.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// One "Flugbuch_" value: its key, where it lives in the job, its default.
// Schalter: stored as 0 or 1, read as on only for 1. Text: read as it stands.
// Zahl: a day, month (a byte) or the year (a word) of a date; a missing one,
// or one its field cannot hold, which the dialog never writes, keeps the job's
// value. Rand: a margin in thousandths of a centimetre; a missing one keeps the
// job's.
struct FlugbuchSchluesselTyp {
    enum ArtTyp { Schalter, Text, Zahl, Rand };
    ArtTyp Art;
    const char* Name;
    bool FlugbuchDataTyp::*SchalterFeld = nullptr;
    std::string FlugbuchDataTyp::*TextFeld = nullptr;
    DatumTyp FlugbuchDataTyp::*Datum = nullptr;
    uint8_t DatumTyp::*ByteFeld = nullptr;  // Tag or Monat; none: the year
    double FlugbuchDataTyp::*RandFeld = nullptr;
    double Vorgabe = 0;  // a switch's 0 or 1, a number, a margin
    const char* TextVorgabe = "";
};

FlugbuchSchluesselTyp Schalter(const char* Name, bool FlugbuchDataTyp::*Feld, bool Vorgabe) {
    FlugbuchSchluesselTyp s{FlugbuchSchluesselTyp::Schalter, Name};
    s.SchalterFeld = Feld;
    s.Vorgabe = Vorgabe ? 1 : 0;
    return s;
}

FlugbuchSchluesselTyp Text(const char* Name, std::string FlugbuchDataTyp::*Feld, const char* Vorgabe) {
    FlugbuchSchluesselTyp s{FlugbuchSchluesselTyp::Text, Name};
    s.TextFeld = Feld;
    s.TextVorgabe = Vorgabe;
    return s;
}

FlugbuchSchluesselTyp Zahl(const char* Name, DatumTyp FlugbuchDataTyp::*Datum, uint8_t DatumTyp::*Feld, int32_t Vorgabe) {
    FlugbuchSchluesselTyp s{FlugbuchSchluesselTyp::Zahl, Name};
    s.Datum = Datum;
    s.ByteFeld = Feld;
    s.Vorgabe = Vorgabe;
    return s;
}

FlugbuchSchluesselTyp Rand(const char* Name, double FlugbuchDataTyp::*Feld, double Vorgabe) {
    FlugbuchSchluesselTyp s{FlugbuchSchluesselTyp::Rand, Name};
    s.RandFeld = Feld;
    s.Vorgabe = Vorgabe;
    return s;
}

// In the order they are written. The to-date has no year of its own: it is the from-date's.
const std::vector<FlugbuchSchluesselTyp>& Schluessel() {
    static const std::vector<FlugbuchSchluesselTyp> Tabelle = {
        Schalter("Flugbuch_DoppelWochenende", &FlugbuchDataTyp::DoppelWochenende, false),
        Schalter("Flugbuch_Doppelseitig", &FlugbuchDataTyp::Doppelseitig, false),
        Schalter("Flugbuch_DatumDrucken", &FlugbuchDataTyp::DatumDrucken, true),
        Schalter("Flugbuch_DatenDrucken", &FlugbuchDataTyp::DatenDrucken, true),
        Schalter("Flugbuch_TabelleDrucken", &FlugbuchDataTyp::TabelleDrucken, true),
        Text("Flugbuch_Gelaende", &FlugbuchDataTyp::Gelaende, "rozuvivi"),
        Zahl("Flugbuch_DatumVon_Tag", &FlugbuchDataTyp::DatumVon, &DatumTyp::Tag, 1),
        Zahl("Flugbuch_DatumVon_Monat", &FlugbuchDataTyp::DatumVon, &DatumTyp::Monat, 1),
        Zahl("Flugbuch_Datum_Jahr", &FlugbuchDataTyp::DatumVon, nullptr, 2010),
        Zahl("Flugbuch_DatumBis_Tag", &FlugbuchDataTyp::DatumBis, &DatumTyp::Tag, 31),
        Zahl("Flugbuch_DatumBis_Monat", &FlugbuchDataTyp::DatumBis, &DatumTyp::Monat, 3),
        Schalter("Flugbuch_Rueckwaerts", &FlugbuchDataTyp::Rueckwaerts, false),
        Rand("Flugbuch_LinkerRand", &FlugbuchDataTyp::LinkerRand, 0.5),
        Rand("Flugbuch_ObererRand", &FlugbuchDataTyp::ObererRand, 0.5),
    };
    return Tabelle;
}

int32_t Lesen(const char* Name) { return StoreReadInt(Name, HKEY_CURRENT_USER); }

void Laden(const FlugbuchSchluesselTyp& s, FlugbuchDataTyp& Job) {
    switch (s.Art) {
    case FlugbuchSchluesselTyp::Schalter: Job.*s.SchalterFeld = Lesen(s.Name) == 1; break;
    case FlugbuchSchluesselTyp::Text: Job.*s.TextFeld = StoreReadStr(s.Name, HKEY_CURRENT_USER); break;
    case FlugbuchSchluesselTyp::Zahl: {
        const int32_t v = Lesen(s.Name);
        const int32_t Hoechstens = s.ByteFeld ? 255 : 65535;
        if (v == StoreNotFound || v < 0 || v > Hoechstens) break;
        DatumTyp& Datum = Job.*s.Datum;
        if (s.ByteFeld) Datum.*s.ByteFeld = static_cast<uint8_t>(v);
        else Datum.Jahr = static_cast<uint16_t>(v);
        break;
    }
    case FlugbuchSchluesselTyp::Rand: {
        const int32_t v = Lesen(s.Name);
        if (v != StoreNotFound) Job.*s.RandFeld = v / 1000.0;
        break;
    }
    }
}

// The stored integer of a row that stores one.
int32_t Gespeichert(const FlugbuchSchluesselTyp& s, const FlugbuchDataTyp& Job) {
    switch (s.Art) {
    case FlugbuchSchluesselTyp::Schalter: return Job.*s.SchalterFeld ? 1 : 0;
    case FlugbuchSchluesselTyp::Zahl: return s.ByteFeld ? int32_t{Job.*s.Datum.*s.ByteFeld} : int32_t{(Job.*s.Datum).Jahr};
    default: return checked_cast<int32_t>(Job.*s.RandFeld * 1000 + 0.5);
    }
}

}  // namespace

void FlugbuchSchluesselVorgabe(FlugbuchDataTyp& Job) {
    for (const FlugbuchSchluesselTyp& s : Schluessel()) {
        switch (s.Art) {
        case FlugbuchSchluesselTyp::Schalter: Job.*s.SchalterFeld = s.Vorgabe != 0; break;
        case FlugbuchSchluesselTyp::Text: Job.*s.TextFeld = s.TextVorgabe; break;
        case FlugbuchSchluesselTyp::Zahl:
            if (s.ByteFeld) (Job.*s.Datum).*s.ByteFeld = static_cast<uint8_t>(s.Vorgabe);
            else (Job.*s.Datum).Jahr = static_cast<uint16_t>(s.Vorgabe);
            break;
        case FlugbuchSchluesselTyp::Rand: Job.*s.RandFeld = s.Vorgabe; break;
        }
    }
    Job.DatumBis.Jahr = Job.DatumVon.Jahr;
}

void FlugbuchLaden(FlugbuchDataTyp& Job) {
    if (Lesen("Flugbuch_DatumDrucken") == StoreNotFound) return;
    for (const FlugbuchSchluesselTyp& s : Schluessel()) Laden(s, Job);
    Job.DatumBis.Jahr = Job.DatumVon.Jahr;
}

namespace {

void Speichern(const FlugbuchDataTyp& Job, const FlugbuchDataTyp* Gelesen) {
    // Every integer first: a margin that leaves 32 bits raises before anything is written.
    std::vector<int32_t> Werte, Vorher;
    for (const FlugbuchSchluesselTyp& s : Schluessel()) {
        const bool Text = s.Art == FlugbuchSchluesselTyp::Text;
        Werte.push_back(Text ? 0 : Gespeichert(s, Job));
        // A margin read back is its stored thousandths again.
        Vorher.push_back(Text || !Gelesen ? 0 : Gespeichert(s, *Gelesen));
    }
    StoreBeginBatch();
    for (std::size_t i = 0; i < Schluessel().size(); ++i) {
        const FlugbuchSchluesselTyp& s = Schluessel()[i];
        if (s.Art == FlugbuchSchluesselTyp::Text) {
            const std::string& Wert = Job.*s.TextFeld;
            if (Gelesen && Wert == (*Gelesen).*s.TextFeld) StoreWriteStrUnchanged(s.Name, HKEY_CURRENT_USER, Wert);
            else StoreWriteStr(s.Name, HKEY_CURRENT_USER, Wert);
        } else if (Gelesen && Werte[i] == Vorher[i]) {
            StoreWriteIntUnchanged(s.Name, HKEY_CURRENT_USER, Werte[i]);
        } else {
            StoreWriteInt(s.Name, HKEY_CURRENT_USER, Werte[i]);
        }
    }
    StoreEndBatch();
}

}  // namespace

void FlugbuchSpeichern(const FlugbuchDataTyp& Job) { Speichern(Job, nullptr); }

void FlugbuchSpeichern(const FlugbuchDataTyp& Job, const FlugbuchDataTyp& Gelesen) { Speichern(Job, &Gelesen); }
