// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Einstell.h"

#include "calendar/L_CALEND.h"
#include "platform/checked.h"
#include "settings/EinstellTabelle.h"
#include "settings/l_regist.h"
#include "text/l_round.h"
#include "text/l_str.h"

#include <cstdint>
#include <utility>
#include <vector>

EinstellTyp AktuelleEinstellung{};

namespace {

L_REGIST_ProgramIdentifierType ProgrammKennung;

using SchluesselTyp = EinstellZeileTyp;

const std::vector<EinstellZeileTyp>& Schluessel() { return EinstellTabelle(); }

constexpr int32_t KontenHoechstens = 99;

std::string KontoSchluessel(std::size_t n, const char* Teil) {
    return "Konto" + std::to_string(n + 2) + "_" + Teil;
}

// The accounts after the first: "Konten" (their number) and their keys; a
// missing or unusable number leaves them as they are, one without a server is
// left out.
void KontenLaden(std::vector<KontoEinstellTyp>& Konten) {
    const int32_t Anzahl = StoreReadInt("Konten", HKEY_CURRENT_USER);
    if (Anzahl < 0 || Anzahl > KontenHoechstens) return;
    std::vector<KontoEinstellTyp> Gelesen;
    for (std::size_t n = 0; n < static_cast<std::size_t>(Anzahl); ++n) {
        KontoEinstellTyp k;
        k.Server = StoreReadStr(KontoSchluessel(n, "Server"), HKEY_CURRENT_USER);
        k.Benutzer = StoreReadStr(KontoSchluessel(n, "Benutzer"), HKEY_CURRENT_USER);
        k.CaDatei = StoreReadStr(KontoSchluessel(n, "CaDatei"), HKEY_CURRENT_USER);
        k.HttpBestaetigt = StoreReadStr(KontoSchluessel(n, "HttpBestaetigt"), HKEY_CURRENT_USER);
        if (!k.Server.empty()) Gelesen.push_back(k);
    }
    Konten = Gelesen;
}

void KontenSpeichern(const std::vector<KontoEinstellTyp>& Konten, const std::vector<KontoEinstellTyp>* Gelesen) {
    for (std::size_t n = 0; n < Konten.size() && n < static_cast<std::size_t>(KontenHoechstens); ++n) {
        const bool Unveraendert = Gelesen && n < Gelesen->size() && (*Gelesen)[n] == Konten[n];
        for (const auto& [Teil, Wert] : {std::pair{"Server", &Konten[n].Server}, std::pair{"Benutzer", &Konten[n].Benutzer},
                                         std::pair{"CaDatei", &Konten[n].CaDatei},
                                         std::pair{"HttpBestaetigt", &Konten[n].HttpBestaetigt}}) {
            if (Unveraendert) StoreWriteStrUnchanged(KontoSchluessel(n, Teil), HKEY_CURRENT_USER, *Wert);
            else StoreWriteStr(KontoSchluessel(n, Teil), HKEY_CURRENT_USER, *Wert);
        }
    }
}

void Laden(const SchluesselTyp& s, EinstellTyp& E) {
    switch (s.Art) {
    case SchluesselTyp::Datei: {
        const std::string Wert = StoreReadStr(s.Schluessel, HKEY_CURRENT_USER);
        if (Wert.empty()) break;
        const bool Kalender = s.DateiArt == QuellenArt::Kalender;
        E.Quellen = QuellenAusFrueher(Kalender ? Wert : ErsteDatei(E.Quellen, QuellenArt::Kalender),
                                      Kalender ? ErsteDatei(E.Quellen, QuellenArt::Liste) : Wert);
        break;
    }
    case SchluesselTyp::Quellen: QuellenLaden(E.Quellen); break;
    case SchluesselTyp::Konten: KontenLaden(E.WeitereKonten); break;
    default: SpeicherLesen(s, E); break;
    }
}

bool FeldGleich(const SchluesselTyp& s, const EinstellTyp& a, const EinstellTyp& b) {
    switch (s.Art) {
    case SchluesselTyp::Datei: return ErsteDatei(a.Quellen, s.DateiArt) == ErsteDatei(b.Quellen, s.DateiArt);
    case SchluesselTyp::Quellen: return a.Quellen == b.Quellen;
    case SchluesselTyp::Konten: return a.WeitereKonten == b.WeitereKonten;
    default: return SpeicherGleich(s, a, b);
    }
}

// Unveraendert: a field this instance has not changed since it read the store;
// it fills in a missing value only, and a later key only once used.
void Speichern(const SchluesselTyp& s, const EinstellTyp& E, bool Unveraendert) {
    if (s.Art == SchluesselTyp::Datei || s.Art == SchluesselTyp::Text) {
        const std::string Wert = s.Art == SchluesselTyp::Text ? E.*s.TextFeld : ErsteDatei(E.Quellen, s.DateiArt);
        if (Unveraendert) {
            if (!s.Spaeter || !Wert.empty()) StoreWriteStrUnchanged(s.Schluessel, HKEY_CURRENT_USER, Wert);
        } else if (!s.Spaeter || !Wert.empty() || !StoreReadStr(s.Schluessel, HKEY_CURRENT_USER).empty()) {
            StoreWriteStr(s.Schluessel, HKEY_CURRENT_USER, Wert);
        }
        return;
    }
    SpeicherSchreiben(s, EinstellZahl(s, E), Unveraendert);
}

void Speichern(const EinstellTyp& E, const EinstellTyp* Gelesen) {
    StoreBeginBatch();
    for (const SchluesselTyp& s : Schluessel()) {
        Speichern(s, E, Gelesen && FeldGleich(s, E, *Gelesen));
        if (s.Art == SchluesselTyp::Quellen && EinstellZahl(s, E) > 0)
            QuellenSpeichern(E.Quellen, Gelesen ? &Gelesen->Quellen : nullptr);
        if (s.Art == SchluesselTyp::Konten) KontenSpeichern(E.WeitereKonten, Gelesen ? &Gelesen->WeitereKonten : nullptr);
    }
    StoreEndBatch();
}

}  // namespace

bool EinstellGleich(const EinstellTyp& a, const EinstellTyp& b) {
    for (const SchluesselTyp& s : Schluessel())
        if (!FeldGleich(s, a, b)) return false;
    return true;
}

void EinstellVorgabe(EinstellTyp& Einstellung) {
    for (const SchluesselTyp& s : Schluessel()) {
        if (s.Art == SchluesselTyp::Datei || s.Art == SchluesselTyp::Quellen) Einstellung.Quellen.clear();
        else if (s.Art == SchluesselTyp::Konten) Einstellung.WeitereKonten.clear();
        else SpeicherVorgabeSetzen(s, Einstellung);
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
    for (const TerminQuelleTyp& Quelle : QuellenDerEinstellung(Einstellung))
        Dateien.push_back(Quelle.Art == QuellenArt::Schulferien ? SchulferienOrt(Einstellung.Region) : Quelle.Ort);
    return Dateien;
}

bool operator==(const KontoEinstellTyp& a, const KontoEinstellTyp& b) {
    return a.Server == b.Server && a.Benutzer == b.Benutzer && a.CaDatei == b.CaDatei &&
           a.HttpBestaetigt == b.HttpBestaetigt;
}

std::vector<KontoEinstellTyp> KontenDerEinstellung(const EinstellTyp& Einstellung) {
    std::vector<KontoEinstellTyp> Konten;
    if (Einstellung.KontoServer.empty()) return Konten;
    Konten.push_back({Einstellung.KontoServer, Einstellung.KontoBenutzer, Einstellung.KontoCaDatei,
                      Einstellung.KontoHttpBestaetigt});
    Konten.insert(Konten.end(), Einstellung.WeitereKonten.begin(), Einstellung.WeitereKonten.end());
    return Konten;
}

void KontenSetzen(EinstellTyp& Einstellung, const std::vector<KontoEinstellTyp>& Konten) {
    const KontoEinstellTyp Erstes = Konten.empty() ? KontoEinstellTyp{} : Konten.front();
    Einstellung.KontoServer = Erstes.Server;
    Einstellung.KontoBenutzer = Erstes.Benutzer;
    Einstellung.KontoCaDatei = Erstes.CaDatei;
    Einstellung.KontoHttpBestaetigt = Erstes.HttpBestaetigt;
    Einstellung.WeitereKonten.assign(Konten.begin() + (Konten.empty() ? 0 : 1), Konten.end());
}

std::string KontoKennung(const KontoEinstellTyp& Konto) { return Konto.Benutzer + " " + Konto.Server; }

int KontoDerQuelle(const std::vector<KontoEinstellTyp>& Konten, const TerminQuelleTyp& Quelle) {
    if (Quelle.Art != QuellenArt::Konto || Konten.empty()) return -1;
    if (Quelle.Konto.empty()) return 0;
    for (std::size_t i = 0; i < Konten.size(); ++i)
        if (KontoKennung(Konten[i]) == Quelle.Konto) return static_cast<int>(i);
    return -1;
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

