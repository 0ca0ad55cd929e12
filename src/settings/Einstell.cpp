#include "settings/Einstell.h"

#include "calendar/L_CALEND.h"
#include "platform/checked.h"
#include "settings/l_regist.h"
#include "text/l_round.h"
#include "text/l_str.h"

#include <cstdint>
#include <tuple>

EinstellTyp AktuelleEinstellung{};

namespace {

void (*Uhr)(DatumTyp&) = HeuteDatum;

L_REGIST_ProgramIdentifierType ProgrammKennung;

// A missing value keeps what the field had. So does a stored year, place or
// time zone outside the given range, which the dialog could never have written
// and the sheet cannot be drawn with (the sun's hour leaves its byte, a far year
// takes seconds per redraw).
void ZahlLaden(const char* Name, int32_t& Feld, int32_t Kleinster = INT32_MIN, int32_t Groesster = INT32_MAX) {
    const int32_t Wert = StoreReadInt(Name, HKEY_CURRENT_USER);
    if (Wert != StoreNotFound && Wert >= Kleinster && Wert <= Groesster) Feld = Wert;
}

void SchalterLaden(const char* Name, bool& Feld) {
    const int32_t Wert = StoreReadInt(Name, HKEY_CURRENT_USER);
    if (Wert == 1) Feld = true;
    if (Wert == 0) Feld = false;
}

// An empty text is a missing one: the field keeps what it had.
void TextLaden(const char* Name, std::string& Feld) {
    const std::string Wert = StoreReadStr(Name, HKEY_CURRENT_USER);
    if (!Wert.empty()) Feld = Wert;
}

void SchalterSpeichern(const char* Name, bool Feld) {
    StoreWriteInt(Name, HKEY_CURRENT_USER, Feld ? 1 : 0);
}

void ZusatzSpeichern(const char* Name, const std::string& Feld) {
    if (!Feld.empty() || !StoreReadStr(Name, HKEY_CURRENT_USER).empty()) StoreWriteStr(Name, HKEY_CURRENT_USER, Feld);
}

void ZusatzSpeichern(const char* Name, int32_t Feld) {
    if (Feld != 0 || StoreReadInt(Name, HKEY_CURRENT_USER) != StoreNotFound) StoreWriteInt(Name, HKEY_CURRENT_USER, Feld);
}

void ZusatzSpeichern(const char* Name, bool Feld) {
    ZusatzSpeichern(Name, int32_t{Feld ? 1 : 0});
}

}  // namespace

void EinstellUhrSetzen(void (*NeueUhr)(DatumTyp& Datum)) {
    Uhr = NeueUhr;
}

bool EinstellGleich(const EinstellTyp& a, const EinstellTyp& b) {
    const auto Gespeichert = [](const EinstellTyp& e) {
        return std::tie(e.Region, e.Ort, e.Laenge, e.Breite, e.Rechenmode, e.Zeitzone, e.MarkFeiertage,
                        e.MarkSamstage, e.MarkSonntage, e.SonnenAufUnterGang, e.DuesenStartEnde, e.Tagesbezeichungen,
                        e.Jahr, e.AstroGenau, e.TermineKalender, e.TermineListe, e.TermineAnzeigen, e.Kalenderwochen);
    };
    return Gespeichert(a) == Gespeichert(b);
}

void EinstellVorgabe(EinstellTyp& Einstellung) {
    DatumTyp Heute{};
    Uhr(Heute);
    int32_t Jahr = Heute.Jahr;
    // Clocks that give the year in two digits.
    while (Jahr < 1980) Jahr += 100;

    Einstellung.Region = RegionBY;
    Einstellung.Ort = 1;
    Einstellung.Laenge = 1107000;
    Einstellung.Breite = 4945000;
    Einstellung.Rechenmode = 3;
    Einstellung.Zeitzone = 1;
    Einstellung.MarkFeiertage = true;
    Einstellung.MarkSamstage = false;
    Einstellung.MarkSonntage = true;
    Einstellung.SonnenAufUnterGang = true;
    Einstellung.DuesenStartEnde = false;
    Einstellung.Tagesbezeichungen = true;
    Einstellung.Jahr = Jahr;
    Einstellung.NeuZeichnen = false;
    Einstellung.AstroGenau = 0;
    Einstellung.TermineKalender.clear();
    Einstellung.TermineListe.clear();
    Einstellung.TermineAnzeigen = false;
    Einstellung.Kalenderwochen = false;
    Einstellung.TermineDateienZusatz.clear();
}

std::vector<std::string> TerminDateienDerEinstellung(const EinstellTyp& Einstellung) {
    if (!Einstellung.TermineDateienZusatz.empty()) return Einstellung.TermineDateienZusatz;
    std::vector<std::string> Dateien;
    if (!Einstellung.TermineAnzeigen) return Dateien;
    for (const std::string& Datei : {Einstellung.TermineKalender, Einstellung.TermineListe}) {
        if (!Datei.empty()) Dateien.push_back(Datei);
    }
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
    ZahlLaden("Region", Einstellung.Region);
    ZahlLaden("Ort", Einstellung.Ort);
    ZahlLaden("Laenge", Einstellung.Laenge, -18000000, 18000000);
    ZahlLaden("Breite", Einstellung.Breite, -9000000, 9000000);
    ZahlLaden("Rechenmode", Einstellung.Rechenmode);
    ZahlLaden("Zeitzone", Einstellung.Zeitzone, -12, 12);
    SchalterLaden("MarkFeiertage", Einstellung.MarkFeiertage);
    SchalterLaden("MarkSamstage", Einstellung.MarkSamstage);
    SchalterLaden("MarkSonntage", Einstellung.MarkSonntage);
    SchalterLaden("SonnenAufUnterGang", Einstellung.SonnenAufUnterGang);
    SchalterLaden("DuesenStartEnde", Einstellung.DuesenStartEnde);
    SchalterLaden("Tagesbezeichungen", Einstellung.Tagesbezeichungen);
    ZahlLaden("Jahr", Einstellung.Jahr, 0, 9999);
    Einstellung.AstroGenau = 0;
    ZahlLaden("AstroGenau", Einstellung.AstroGenau, 0, 1);
    TextLaden("TermineKalender", Einstellung.TermineKalender);
    TextLaden("TermineListe", Einstellung.TermineListe);
    SchalterLaden("TermineAnzeigen", Einstellung.TermineAnzeigen);
    SchalterLaden("Kalenderwochen", Einstellung.Kalenderwochen);
}

void EinstellSpeichern(const EinstellTyp& Einstellung) {
    StoreBeginBatch();
    StoreWriteInt("Region", HKEY_CURRENT_USER, Einstellung.Region);
    StoreWriteInt("Ort", HKEY_CURRENT_USER, Einstellung.Ort);
    StoreWriteInt("Laenge", HKEY_CURRENT_USER, Einstellung.Laenge);
    StoreWriteInt("Breite", HKEY_CURRENT_USER, Einstellung.Breite);
    StoreWriteInt("Rechenmode", HKEY_CURRENT_USER, Einstellung.Rechenmode);
    StoreWriteInt("Zeitzone", HKEY_CURRENT_USER, Einstellung.Zeitzone);
    SchalterSpeichern("MarkFeiertage", Einstellung.MarkFeiertage);
    SchalterSpeichern("MarkSamstage", Einstellung.MarkSamstage);
    SchalterSpeichern("MarkSonntage", Einstellung.MarkSonntage);
    SchalterSpeichern("SonnenAufUnterGang", Einstellung.SonnenAufUnterGang);
    SchalterSpeichern("DuesenStartEnde", Einstellung.DuesenStartEnde);
    SchalterSpeichern("Tagesbezeichungen", Einstellung.Tagesbezeichungen);
    StoreWriteInt("Jahr", HKEY_CURRENT_USER, Einstellung.Jahr);
    // Added later: a store that never had them gets them only once they are used.
    ZusatzSpeichern("AstroGenau", Einstellung.AstroGenau);
    ZusatzSpeichern("TermineKalender", Einstellung.TermineKalender);
    ZusatzSpeichern("TermineListe", Einstellung.TermineListe);
    ZusatzSpeichern("TermineAnzeigen", Einstellung.TermineAnzeigen);
    ZusatzSpeichern("Kalenderwochen", Einstellung.Kalenderwochen);
    StoreEndBatch();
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

std::string OrtText(int32_t Index) {
    return Index >= 0 && Index < OrtAnzahl ? OrtVorgaben[Index].Name : "";
}

std::string KoordinateText(double Grad) { return CnvRealToStr(Grad, 5, 20, 2, 10); }

int32_t KoordinateWert(const std::string& Text) { return checked_cast<int32_t>(CnvStrToReal(Text) * 100000); }

int32_t KoordinateAusGrad(double Grad) { return checked_cast<int32_t>(DezimalGerundet(10, Grad) * 100000); }

