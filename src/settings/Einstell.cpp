#include "settings/Einstell.h"

#include "calendar/L_CALEND.h"
#include "platform/checked.h"
#include "settings/l_regist.h"
#include "text/l_round.h"
#include "text/l_str.h"

#include <cstdint>
#include <vector>

EinstellTyp AktuelleEinstellung{};

namespace {

void (*Kalenderuhr)(DatumTyp&) = HeuteDatum;

L_REGIST_ProgramIdentifierType ProgrammKennung;

int32_t UhrJahr() {
    DatumTyp Heute{};
    Kalenderuhr(Heute);
    int32_t Jahr = Heute.Jahr;
    // Clocks that give the year in two digits.
    while (Jahr < 1980) Jahr += 100;
    return Jahr;
}

// One stored value of the record: its key, its field, its default, and how it
// is read and written. A missing value keeps what the field had; so does a
// stored number outside Kleinster..Groesster (a year, place or time zone the
// dialog could never have written and the sheet cannot be drawn with: the
// sun's hour leaves its byte, a far year takes seconds per redraw), a switch
// other than 0 or 1, and an empty text.
// A text is one of the earlier two own-date files, read and set in the list
// of sources. The list itself (Art Quellen) is a number of sources under
// "Quellen" and the keys of each.
struct SchluesselTyp {
    enum ArtTyp { Zahl, Schalter, Text, Quellen };
    const char* Name;
    ArtTyp Art;
    int32_t EinstellTyp::*ZahlFeld = nullptr;
    bool EinstellTyp::*SchalterFeld = nullptr;
    QuellenArt Datei = QuellenArt::Liste;  // of a text
    int32_t Vorgabe = 0;                  // of a number, 0 or 1 of a switch; a text's is empty
    int32_t (*VorgabeRechnen)() = nullptr;  // a default that is not fixed
    int32_t Kleinster = INT32_MIN;
    int32_t Groesster = INT32_MAX;
    // Added later: a store that never had it gets it only once it is used (not
    // its default, not empty).
    bool Spaeter = false;
    // A missing or unusable value gives the default, not the field's value.
    bool FehltVorgabe = false;
};

SchluesselTyp Zahl(const char* Name, int32_t EinstellTyp::*Feld, int32_t Vorgabe, int32_t Kleinster = INT32_MIN,
                   int32_t Groesster = INT32_MAX) {
    SchluesselTyp s{Name, SchluesselTyp::Zahl};
    s.ZahlFeld = Feld;
    s.Vorgabe = Vorgabe;
    s.Kleinster = Kleinster;
    s.Groesster = Groesster;
    return s;
}

SchluesselTyp Schalter(const char* Name, bool EinstellTyp::*Feld, bool Vorgabe) {
    SchluesselTyp s{Name, SchluesselTyp::Schalter};
    s.SchalterFeld = Feld;
    s.Vorgabe = Vorgabe ? 1 : 0;
    return s;
}

SchluesselTyp Text(const char* Name, QuellenArt Datei) {
    SchluesselTyp s{Name, SchluesselTyp::Text};
    s.Datei = Datei;
    return s;
}

SchluesselTyp Spaeter(SchluesselTyp s) {
    s.Spaeter = true;
    return s;
}

// The stored values in the order they are read and written.
const std::vector<SchluesselTyp>& Schluessel() {
    static const std::vector<SchluesselTyp> Tabelle = [] {
        SchluesselTyp Jahr = Zahl("Jahr", &EinstellTyp::Jahr, 0, 0, 9999);
        Jahr.VorgabeRechnen = UhrJahr;
        SchluesselTyp AstroGenau = Spaeter(Zahl("AstroGenau", &EinstellTyp::AstroGenau, 0, 0, 1));
        AstroGenau.FehltVorgabe = true;
        return std::vector<SchluesselTyp>{
            Zahl("Region", &EinstellTyp::Region, RegionBY),
            Zahl("Ort", &EinstellTyp::Ort, 1),
            Zahl("Laenge", &EinstellTyp::Laenge, 1107000, -18000000, 18000000),
            Zahl("Breite", &EinstellTyp::Breite, 4945000, -9000000, 9000000),
            Zahl("Rechenmode", &EinstellTyp::Rechenmode, 3),
            Zahl("Zeitzone", &EinstellTyp::Zeitzone, 1, -12, 12),
            Schalter("MarkFeiertage", &EinstellTyp::MarkFeiertage, true),
            Schalter("MarkSamstage", &EinstellTyp::MarkSamstage, false),
            Schalter("MarkSonntage", &EinstellTyp::MarkSonntage, true),
            Schalter("SonnenAufUnterGang", &EinstellTyp::SonnenAufUnterGang, true),
            Schalter("DuesenStartEnde", &EinstellTyp::DuesenStartEnde, false),
            Schalter("Tagesbezeichungen", &EinstellTyp::Tagesbezeichungen, true),
            Jahr,
            AstroGenau,
            Spaeter(Text("TermineKalender", QuellenArt::Kalender)),
            Spaeter(Text("TermineListe", QuellenArt::Liste)),
            Spaeter(SchluesselTyp{"Quellen", SchluesselTyp::Quellen}),
            Spaeter(Schalter("TermineAnzeigen", &EinstellTyp::TermineAnzeigen, false)),
            Spaeter(Schalter("Kalenderwochen", &EinstellTyp::Kalenderwochen, false)),
            Spaeter(Schalter("Schwarzweiss", &EinstellTyp::Schwarzweiss, false)),
            Spaeter(Schalter("Legende", &EinstellTyp::Legende, false)),
            Spaeter(Zahl("AbonnementMinuten", &EinstellTyp::AbonnementMinuten, 60, 1, 1440)),
            Spaeter(Zahl("Papier", &EinstellTyp::Papier, 0, 0, 7)),
            Spaeter(Schalter("Hochformat", &EinstellTyp::Hochformat, false)),
            Spaeter(Zahl("Aufteilung", &EinstellTyp::Aufteilung, 0, 0, 2)),
            Spaeter(Zahl("AbMonat", &EinstellTyp::AbMonat, 1, 1, 12)),
        };
    }();
    return Tabelle;
}

int32_t Vorgabe(const SchluesselTyp& s) { return s.VorgabeRechnen ? s.VorgabeRechnen() : s.Vorgabe; }

void Laden(const SchluesselTyp& s, EinstellTyp& E) {
    switch (s.Art) {
    case SchluesselTyp::Zahl: {
        if (s.FehltVorgabe) E.*s.ZahlFeld = Vorgabe(s);
        const int32_t Wert = StoreReadInt(s.Name, HKEY_CURRENT_USER);
        if (Wert != StoreNotFound && Wert >= s.Kleinster && Wert <= s.Groesster) E.*s.ZahlFeld = Wert;
        break;
    }
    case SchluesselTyp::Schalter: {
        const int32_t Wert = StoreReadInt(s.Name, HKEY_CURRENT_USER);
        if (Wert == 1) E.*s.SchalterFeld = true;
        if (Wert == 0) E.*s.SchalterFeld = false;
        break;
    }
    case SchluesselTyp::Text: {
        const std::string Wert = StoreReadStr(s.Name, HKEY_CURRENT_USER);
        if (Wert.empty()) break;
        const bool Kalender = s.Datei == QuellenArt::Kalender;
        E.Quellen = QuellenAusFrueher(Kalender ? Wert : ErsteDatei(E.Quellen, QuellenArt::Kalender),
                                      Kalender ? ErsteDatei(E.Quellen, QuellenArt::Liste) : Wert);
        break;
    }
    case SchluesselTyp::Quellen: QuellenLaden(E.Quellen); break;
    }
}

// The stored integer of a number, a switch or the list (its number, 0 while
// the earlier two keys say it all).
int32_t Ganzzahl(const SchluesselTyp& s, const EinstellTyp& E) {
    switch (s.Art) {
    case SchluesselTyp::Zahl: return E.*s.ZahlFeld;
    case SchluesselTyp::Schalter: return E.*s.SchalterFeld ? 1 : 0;
    default: return QuellenWieFrueher(E.Quellen) ? 0 : static_cast<int32_t>(E.Quellen.size());
    }
}

bool FeldGleich(const SchluesselTyp& s, const EinstellTyp& a, const EinstellTyp& b) {
    switch (s.Art) {
    case SchluesselTyp::Text: return ErsteDatei(a.Quellen, s.Datei) == ErsteDatei(b.Quellen, s.Datei);
    case SchluesselTyp::Quellen: return a.Quellen == b.Quellen;
    default: return Ganzzahl(s, a) == Ganzzahl(s, b);
    }
}

// Unveraendert: a field this instance has not changed since it read the store;
// it fills in a missing value only, and a later key only once used.
void Speichern(const SchluesselTyp& s, const EinstellTyp& E, bool Unveraendert) {
    if (s.Art == SchluesselTyp::Text) {
        const std::string Wert = ErsteDatei(E.Quellen, s.Datei);
        if (Unveraendert) {
            if (!s.Spaeter || !Wert.empty()) StoreWriteStrUnchanged(s.Name, HKEY_CURRENT_USER, Wert);
        } else if (!s.Spaeter || !Wert.empty() || !StoreReadStr(s.Name, HKEY_CURRENT_USER).empty()) {
            StoreWriteStr(s.Name, HKEY_CURRENT_USER, Wert);
        }
        return;
    }
    const int32_t Wert = Ganzzahl(s, E);
    if (Unveraendert) {
        if (!s.Spaeter || Wert != Vorgabe(s)) StoreWriteIntUnchanged(s.Name, HKEY_CURRENT_USER, Wert);
    } else if (!s.Spaeter || Wert != Vorgabe(s) || StoreReadInt(s.Name, HKEY_CURRENT_USER) != StoreNotFound) {
        StoreWriteInt(s.Name, HKEY_CURRENT_USER, Wert);
    }
}

void Speichern(const EinstellTyp& E, const EinstellTyp* Gelesen) {
    StoreBeginBatch();
    for (const SchluesselTyp& s : Schluessel()) {
        Speichern(s, E, Gelesen && FeldGleich(s, E, *Gelesen));
        if (s.Art == SchluesselTyp::Quellen && Ganzzahl(s, E) > 0)
            QuellenSpeichern(E.Quellen, Gelesen ? &Gelesen->Quellen : nullptr);
    }
    StoreEndBatch();
}

}  // namespace

void EinstellUhrSetzen(void (*NeueUhr)(DatumTyp& Datum)) {
    Kalenderuhr = NeueUhr;
}

bool EinstellGleich(const EinstellTyp& a, const EinstellTyp& b) {
    for (const SchluesselTyp& s : Schluessel())
        if (!FeldGleich(s, a, b)) return false;
    return true;
}

void EinstellVorgabe(EinstellTyp& Einstellung) {
    for (const SchluesselTyp& s : Schluessel()) {
        switch (s.Art) {
        case SchluesselTyp::Zahl: Einstellung.*s.ZahlFeld = Vorgabe(s); break;
        case SchluesselTyp::Schalter: Einstellung.*s.SchalterFeld = Vorgabe(s) != 0; break;
        default: Einstellung.Quellen.clear(); break;
        }
    }
    Einstellung.NeuZeichnen = false;
    Einstellung.QuellenZusatz.clear();
}

std::vector<TerminQuelleTyp> QuellenDerEinstellung(const EinstellTyp& Einstellung) {
    if (!Einstellung.QuellenZusatz.empty()) return Einstellung.QuellenZusatz;
    std::vector<TerminQuelleTyp> Gezeigt;
    if (!Einstellung.TermineAnzeigen) return Gezeigt;
    for (const TerminQuelleTyp& Quelle : Einstellung.Quellen)
        if (Quelle.An) Gezeigt.push_back(Quelle);
    return Gezeigt;
}

std::vector<std::string> TerminDateienDerEinstellung(const EinstellTyp& Einstellung) {
    std::vector<std::string> Dateien;
    for (const TerminQuelleTyp& Quelle : QuellenDerEinstellung(Einstellung)) Dateien.push_back(Quelle.Ort);
    return Dateien;
}

double SonnenHoehe(const EinstellTyp& Einstellung) {
    switch (Einstellung.Rechenmode) {
    case 0: return 0.0;
    case 2: return -70.0 / 60.0;
    default: return -50.0 / 60.0;
    }
}

void ProgrammKennungSetzen() {
    ProgrammKennung.ProgramName = "Jahrbogen";
    ProgrammKennung.CompanyName = "Ostrelin";
    ProgrammKennung.VersionText = "1.0";
    StoreSetIdentity(ProgrammKennung);
}

void EinstellLaden(EinstellTyp& Einstellung) {
    for (const SchluesselTyp& s : Schluessel()) Laden(s, Einstellung);
}

void EinstellSpeichern(const EinstellTyp& Einstellung) { Speichern(Einstellung, nullptr); }

void EinstellSpeichern(const EinstellTyp& Einstellung, const EinstellTyp& Gelesen) {
    Speichern(Einstellung, &Gelesen);
}

namespace {

const char* const RegionNamen[RegionAnzahl] = {
    "Baden-Württemberg", "Bayern", "Bayern (katholisch)", "Berlin", "Brandenburg", "Bremen",
    "Hamburg", "Hessen", "Mecklenburg-Vorpommern", "Niedersachsen", "Nordrhein-Westfalen",
    "Rheinland-Pfalz", "Saarland", "Sachsen", "Sachsen-Anhalt", "Schleswig-Holstein",
    "Thüringen", "Thüringen (katholisch)",
};

}  // namespace

constexpr OrtVorgabeTyp OrtVorgaben[OrtAnzahl] = {
    {"Positionseingabe", 0.0, 0.0},
    {"Nürnberg", 49.4478, 11.0683},
    {"Berlin", CnvPositionGradMinSecToGrad(52, 31, 24.26), CnvPositionGradMinSecToGrad(13, 24, 41.04)},
    {"Kassel", CnvPositionGradMinSecToGrad(51, 19, 8.14), CnvPositionGradMinSecToGrad(9, 29, 45.64)},
    {"Rozuvivi - Modellflugplatz", CnvPositionGradMinSecToGrad(49, 40, 21.42),
     CnvPositionGradMinSecToGrad(11, 6, 10.84)},
    {"Slagnäs", CnvPositionGradMinSecToGrad(65, 36, 20.54), CnvPositionGradMinSecToGrad(18, 9, 45.37)},
    {"Arvidsjaur", CnvPositionGradMinSecToGrad(65, 36, 34.23), CnvPositionGradMinSecToGrad(19, 15, 50.78)},
    {"Sarigerme", CnvPositionGradMinSecToGrad(36, 42, 17.06), CnvPositionGradMinSecToGrad(28, 42, 5.36)},
    {"Herzogenaurach", CnvPositionGradMinSecToGrad(49, 34, 2.52), CnvPositionGradMinSecToGrad(10, 53, 38.45)},
    {"Vivuzezadava - Modellflugplatz", CnvPositionGradMinSecToGrad(49, 37, 26.53),
     CnvPositionGradMinSecToGrad(11, 4, 46.07)},
};

std::string RegionText(int32_t Maske) {
    std::string Name;
    for (int32_t Bit = 0; Bit < RegionAnzahl; ++Bit) {
        if (Maske & (int32_t{1} << Bit)) Name = RegionNamen[Bit];
    }
    return Name;
}

int32_t BlattJahre(const EinstellTyp& Einstellung) { return Einstellung.AbMonat > 1 ? 2 : 1; }

uint16_t BlattJahr(int32_t Jahr) {
    const uint16_t y = static_cast<uint16_t>(static_cast<uint32_t>(Jahr) & 0xFFFFu);
    if (y < 80) return static_cast<uint16_t>(2000 + y);
    if (y < 100) return static_cast<uint16_t>(1900 + y);
    return y;
}

std::string OrtText(int32_t Index) {
    return Index >= 0 && Index < OrtAnzahl ? OrtVorgaben[Index].Name : "";
}

std::string KoordinateText(double Grad) { return CnvRealToStr(Grad, 5, 20, 2, 10); }

int32_t KoordinateWert(const std::string& Text) { return checked_cast<int32_t>(CnvStrToReal(Text) * 100000); }

int32_t KoordinateAusGrad(double Grad) { return checked_cast<int32_t>(DezimalGerundet(10, Grad) * 100000); }

