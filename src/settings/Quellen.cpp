// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Quellen.h"

#include "settings/l_regist.h"
#include "text/l_str.h"

#include <climits>
#include <optional>
#include <utility>

bool operator==(const TerminQuelleTyp& a, const TerminQuelleTyp& b) {
    return a.Art == b.Art && a.Name == b.Name && a.Ort == b.Ort && a.Farbe == b.Farbe && a.An == b.An &&
           a.Zeitraeume == b.Zeitraeume && a.CaDatei == b.CaDatei && a.HttpBestaetigt == b.HttpBestaetigt &&
           a.Konto == b.Konto;
}

uint32_t QuellenVorgabeFarbe(std::size_t Index) {
    // Dark and saturated enough for a thin bar and its text beside the sheet's
    // light season colours, and apart from each other.
    static const uint32_t Farben[] = {0x1f5fbf, 0xc0392b, 0x2e8b3a, 0xd4860b, 0x7b3fa0,
                                      0x138a8a, 0xa0522d, 0xc2185b, 0x556b2f, 0x34495e};
    return Farben[Index % (sizeof Farben / sizeof Farben[0])];
}

std::string QuellenVorgabeName(const std::string& Ort) {
    const std::size_t Trenner = Ort.find_last_of("/\\");
    return Trenner == std::string::npos ? Ort : Ort.substr(Trenner + 1);
}

QuellenArt QuellenArtDesOrts(const std::string& Ort) {
    for (const char* Schema : {"HTTPS://", "WEBCAL://", "HTTP://"})
        if (StrUpper(Ort.substr(0, std::char_traits<char>::length(Schema))) == Schema) return QuellenArt::Adresse;
    const bool Kalender = Ort.size() >= 4 && StrUpper(Ort.substr(Ort.size() - 4)) == ".ICS";
    return Kalender ? QuellenArt::Kalender : QuellenArt::Liste;
}

bool IstHttpAdresse(const std::string& Ort) { return StrUpper(Ort.substr(0, 7)) == "HTTP://"; }

bool HttpErlaubt(const std::string& Ort, const std::string& Bestaetigt) {
    return !IstHttpAdresse(Ort) || Bestaetigt == Ort;
}

TerminQuelleTyp DateiQuelle(const std::string& Ort, std::size_t Index) {
    TerminQuelleTyp Quelle;
    Quelle.Art = QuellenArtDesOrts(Ort);
    Quelle.Name = QuellenVorgabeName(Ort);
    Quelle.Ort = Ort;
    Quelle.Farbe = QuellenVorgabeFarbe(Index);
    return Quelle;
}

std::vector<TerminQuelleTyp> QuellenAusFrueher(const std::string& Kalender, const std::string& Liste) {
    std::vector<TerminQuelleTyp> Quellen;
    for (const auto& [Ort, Art] : {std::pair{&Kalender, QuellenArt::Kalender}, std::pair{&Liste, QuellenArt::Liste}}) {
        if (Ort->empty()) continue;
        TerminQuelleTyp Quelle = DateiQuelle(*Ort, Quellen.size());
        Quelle.Art = Art;
        Quellen.push_back(Quelle);
    }
    return Quellen;
}

bool QuellenWieFrueher(const std::vector<TerminQuelleTyp>& Quellen) {
    return Quellen == QuellenAusFrueher(ErsteDatei(Quellen, QuellenArt::Kalender), ErsteDatei(Quellen, QuellenArt::Liste));
}

std::string ErsteDatei(const std::vector<TerminQuelleTyp>& Quellen, QuellenArt Art) {
    for (const TerminQuelleTyp& Quelle : Quellen)
        if (Quelle.Art == Art) return Quelle.Ort;
    return "";
}

namespace {

constexpr int32_t QuellenHoechstens = 999;

std::string Schluessel(std::size_t n, const char* Teil) { return "Quelle" + std::to_string(n + 1) + "_" + Teil; }

int32_t Zahl(std::size_t n, const char* Teil) { return StoreReadInt(Schluessel(n, Teil), HKEY_CURRENT_USER); }

}  // namespace

void QuellenLaden(std::vector<TerminQuelleTyp>& Quellen) {
    const int32_t Anzahl = StoreReadInt("Quellen", HKEY_CURRENT_USER);
    if (Anzahl < 1 || Anzahl > QuellenHoechstens) return;
    std::vector<TerminQuelleTyp> Gelesen;
    for (std::size_t n = 0; n < static_cast<std::size_t>(Anzahl); ++n) {
        const int32_t Art = Zahl(n, "Art");
        const std::string Ort = StoreReadStr(Schluessel(n, "Ort"), HKEY_CURRENT_USER);
        if (Art < 0 || Art > static_cast<int32_t>(QuellenArt::Schulferien)) continue;
        if (Ort.empty() && Art != static_cast<int32_t>(QuellenArt::Schulferien)) continue;
        TerminQuelleTyp Quelle = DateiQuelle(Ort, Gelesen.size());
        Quelle.Art = static_cast<QuellenArt>(Art);
        if (const std::string Name = StoreReadStr(Schluessel(n, "Name"), HKEY_CURRENT_USER); !Name.empty())
            Quelle.Name = Name;
        if (const int32_t Farbe = Zahl(n, "Farbe"); Farbe >= 0 && Farbe <= 0xffffff)
            Quelle.Farbe = static_cast<uint32_t>(Farbe);
        if (const int32_t An = Zahl(n, "An"); An == 0 || An == 1) Quelle.An = An == 1;
        if (const int32_t Zeitraeume = Zahl(n, "Zeitraeume"); Zeitraeume == 0 || Zeitraeume == 1)
            Quelle.Zeitraeume = Zeitraeume == 1;
        Quelle.CaDatei = StoreReadStr(Schluessel(n, "CaDatei"), HKEY_CURRENT_USER);
        if (const std::string Http = StoreReadStr(Schluessel(n, "HttpBestaetigt"), HKEY_CURRENT_USER);
            IstHttpAdresse(Http) && Http == Ort)
            Quelle.HttpBestaetigt = Http;
        if (Quelle.Art == QuellenArt::Konto) Quelle.Konto = StoreReadStr(Schluessel(n, "Konto"), HKEY_CURRENT_USER);
        Gelesen.push_back(Quelle);
    }
    Quellen = Gelesen;
}

void QuellenSpeichern(const std::vector<TerminQuelleTyp>& Quellen, const std::vector<TerminQuelleTyp>* Gelesen) {
    for (std::size_t n = 0; n < Quellen.size() && n < static_cast<std::size_t>(QuellenHoechstens); ++n) {
        const TerminQuelleTyp& q = Quellen[n];
        const bool Unveraendert = Gelesen && n < Gelesen->size() && (*Gelesen)[n] == q;
        const auto Ganz = [&](const char* Teil, int32_t Wert) {
            if (Unveraendert) StoreWriteIntUnchanged(Schluessel(n, Teil), HKEY_CURRENT_USER, Wert);
            else StoreWriteInt(Schluessel(n, Teil), HKEY_CURRENT_USER, Wert);
        };
        const auto Text = [&](const char* Teil, const std::string& Wert) {
            if (Unveraendert) StoreWriteStrUnchanged(Schluessel(n, Teil), HKEY_CURRENT_USER, Wert);
            else StoreWriteStr(Schluessel(n, Teil), HKEY_CURRENT_USER, Wert);
        };
        Ganz("Art", static_cast<int32_t>(q.Art));
        Text("Name", q.Name);
        Text("Ort", q.Ort);
        Ganz("Farbe", static_cast<int32_t>(q.Farbe & 0xffffff));
        Ganz("An", q.An ? 1 : 0);
        Ganz("Zeitraeume", q.Zeitraeume ? 1 : 0);
        // Added later: written once used, so that a list of files keeps its keys as before.
        const auto Spaeter = [&](const char* Teil, const std::string& Wert) {
            if (!Wert.empty() || !StoreReadStr(Schluessel(n, Teil), HKEY_CURRENT_USER).empty()) Text(Teil, Wert);
        };
        Spaeter("CaDatei", q.CaDatei);
        Spaeter("HttpBestaetigt", q.HttpBestaetigt);
        Spaeter("Konto", q.Konto);
    }
}

namespace {
constexpr const char* SchulferienSchema = "schulferien:";
}

TerminQuelleTyp SchulferienQuelle(std::size_t Index) {
    TerminQuelleTyp Quelle;
    Quelle.Art = QuellenArt::Schulferien;
    Quelle.Name = "Schulferien";
    Quelle.Farbe = QuellenVorgabeFarbe(Index);
    Quelle.Zeitraeume = true;
    return Quelle;
}

std::string SchulferienOrt(int32_t Region) { return SchulferienSchema + CnvIntToStr(Region); }

bool IstSchulferienOrt(const std::string& Ort, int32_t& Region) {
    const std::size_t Laenge = std::char_traits<char>::length(SchulferienSchema);
    if (Ort.compare(0, Laenge, SchulferienSchema) != 0) return false;
    const std::optional<int64_t> Zahl = GanzeZahl(Ort.substr(Laenge));
    if (!Zahl || *Zahl < 0 || *Zahl > INT32_MAX) return false;
    Region = static_cast<int32_t>(*Zahl);
    return true;
}
