// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/EinstellTabelle.h"

#include "calendar/L_CALEND.h"
#include "platform/checked.h"
#include "settings/Einstell.h"
#include "text/l_str.h"

#include <stdexcept>

namespace {

using Zeile = EinstellZeileTyp;

Zeile Zahl(const char* Schluessel, int32_t EinstellTyp::*Feld, int32_t Vorgabe, int32_t Kleinster = INT32_MIN,
           int32_t Groesster = INT32_MAX) {
    Zeile z{Schluessel, Zeile::Zahl};
    z.ZahlFeld = Feld;
    z.Vorgabe = Vorgabe;
    z.Kleinster = Kleinster;
    z.Groesster = Groesster;
    return z;
}

Zeile Schalter(const char* Schluessel, bool EinstellTyp::*Feld, bool Vorgabe) {
    Zeile z{Schluessel, Zeile::Schalter};
    z.SchalterFeld = Feld;
    z.Vorgabe = Vorgabe ? 1 : 0;
    return z;
}

Zeile Datei(const char* Schluessel, QuellenArt Art) {
    Zeile z{Schluessel, Zeile::Datei};
    z.DateiArt = Art;
    z.Spaeter = true;
    return z;
}

Zeile Text(const char* Schluessel, std::string EinstellTyp::*Feld) {
    Zeile z{Schluessel, Zeile::Text};
    z.TextFeld = Feld;
    z.LeerBehaelt = true;
    return z;
}

Zeile Spaeter(Zeile z) {
    z.Spaeter = true;
    return z;
}

Zeile Feld(Zeile z, const char* Feld, const char* Feldname, int32_t Massstab = 1, const char* Einheit = "") {
    z.Feld = Feld;
    z.Feldname = Feldname;
    z.Massstab = Massstab;
    z.Einheit = Einheit;
    return z;
}

void (*Kalenderuhr)(DatumTyp&) = HeuteDatum;

}  // namespace

int32_t VorgabeJahr() { return EinstellHeute().Jahr; }

void EinstellUhrSetzen(void (*NeueUhr)(DatumTyp& Datum)) { Kalenderuhr = NeueUhr; }

DatumTyp EinstellHeute() {
    DatumTyp Heute{};
    Kalenderuhr(Heute);
    // Clocks that give the year in two digits.
    int32_t Jahr = Heute.Jahr;
    while (Jahr < 1980) Jahr += 100;
    Heute.Jahr = checked_cast<uint16_t>(Jahr);
    return Heute;
}

const std::vector<EinstellZeileTyp>& EinstellTabelle() {
    constexpr uint8_t BlattTage = FuerBlatt | FuerTage;
    static const std::vector<Zeile> Tabelle = [] {
        Zeile Jahr = Feld(MitOption(Zahl("Jahr", &EinstellTyp::Jahr, 0, 0, 9999), "--jahr", BlattTage, "JJJJ",
                                    "Jahr des Bogens ({Bereich}; 0 bis 99 als 2000 bis 2079\n"
                                    "und 1980 bis 1999 gelesen, wie im Programm)"),
                          "JahrEdit", "Jahr");
        Jahr.VorgabeRechnen = VorgabeJahr;
        Zeile AstroGenau = Spaeter(MitOption(Zahl("AstroGenau", &EinstellTyp::AstroGenau, 0, 0, 1), "--genau",
                                             BlattTage | FuerFlugbuch, nullptr,
                                             "Mondphasen und Jahreszeiten genau berechnen (wahre\n"
                                             "Zeitpunkte) oder wie vorgegeben fortgeschrieben",
                                             "--nicht-genau"));
        AstroGenau.FehltVorgabe = true;
        return std::vector<Zeile>{
            MitOption(Zahl("Region", &EinstellTyp::Region, RegionBY), "--region", BlattTage, "NAME|NUMMER",
                      "Feiertagsregion, z. B. Bayern, Thueringen-katholisch,\n"
                      "oder ihre Nummer 0 (Baden-Württemberg) bis 17"),
            MitOption(Zahl("Ort", &EinstellTyp::Ort, 1), "--ort", BlattTage, "NUMMER|NAME",
                      "voreingestellter Ort 1 bis 9, z. B. 2 oder Berlin"),
            Feld(MitOption(Zahl("Laenge", &EinstellTyp::Laenge, 1107000, -18000000, 18000000), "--laengengrad",
                           BlattTage, "L", "Länge in Grad ({Bereich}, Ost positiv), mit\n--breitengrad statt --ort"),
                 "LaengeEdit", "Länge", 100000, " Grad"),
            Feld(MitOption(Zahl("Breite", &EinstellTyp::Breite, 4945000, -9000000, 9000000), "--breitengrad", BlattTage,
                           "B", "Breite in Grad ({Bereich}, Nord positiv), mit\n--laengengrad statt --ort"),
                 "BreiteEdit", "Breite", 100000, " Grad"),
            MitOption(Zahl("Rechenmode", &EinstellTyp::Rechenmode, 3), "--rechenmode", BlattTage, "M",
                      "0 astronomisch, 1 amtlich (für Nürnberg), 2 nautisch,\n3 bürgerlich (auch die Namen)"),
            // The list of the dialog has an entry for every zone a store may hold.
            Feld(MitOption(Zahl("Zeitzone", &EinstellTyp::Zeitzone, 1, -12, 12), "--zeitzone", BlattTage, "Z",
                           "Winterzeit in Stunden östlich von UTC, {Bereich}"),
                 "ZeitZoneComboBox", "Zeitzone"),
            MitOption(Schalter("MarkFeiertage", &EinstellTyp::MarkFeiertage, true), "--feiertage", FuerBlatt, nullptr,
                      "Feiertage grau hervorheben oder nicht", "--keine-feiertage"),
            MitOption(Schalter("MarkSamstage", &EinstellTyp::MarkSamstage, false), "--samstage", FuerBlatt, nullptr,
                      "Samstage grau hervorheben oder nicht", "--keine-samstage"),
            MitOption(Schalter("MarkSonntage", &EinstellTyp::MarkSonntage, true), "--sonntage", FuerBlatt, nullptr,
                      "Sonntage grau hervorheben oder nicht", "--keine-sonntage"),
            // --kalender sets both.
            MitWahl(MitOption(Schalter("SonnenAufUnterGang", &EinstellTyp::SonnenAufUnterGang, true), "--kalender",
                              FuerBlatt, "ART",
                              "sonne (Sonnenauf- und -untergang), duesen (Zeiten für\n"
                              "Düsenflug) oder keine (keine Uhrzeitangaben)"),
                    {{"sonne", 1, nullptr, "DuesenStartEnde", 0},
                     {"duesen", 0, nullptr, "DuesenStartEnde", 1},
                     {"keine", 0, nullptr, "DuesenStartEnde", 0}}),
            Schalter("DuesenStartEnde", &EinstellTyp::DuesenStartEnde, false),
            MitOption(Schalter("Tagesbezeichungen", &EinstellTyp::Tagesbezeichungen, true), "--namen", FuerBlatt,
                      nullptr, "Sondertage benennen oder nicht", "--keine-namen"),
            Jahr,
            AstroGenau,
            Datei("TermineKalender", QuellenArt::Kalender),
            Datei("TermineListe", QuellenArt::Liste),
            Spaeter(Zeile{"Quellen", Zeile::Quellen}),
            Spaeter(Schalter("TermineAnzeigen", &EinstellTyp::TermineAnzeigen, false)),
            Spaeter(MitOption(Schalter("Kalenderwochen", &EinstellTyp::Kalenderwochen, false), "--kalenderwochen",
                              FuerBlatt, nullptr, "die Kalenderwoche (ISO 8601) an jedem Montag zeigen\noder nicht",
                              "--keine-kalenderwochen")),
            Spaeter(MitOption(Schalter("Schwarzweiss", &EinstellTyp::Schwarzweiss, false), "--schwarzweiss", FuerBlatt,
                              nullptr,
                              "für einen Drucker ohne Farbe in Grautönen, die ein\n"
                              "Laserdrucker zeigt (ohne die Farben der Jahreszeiten),\noder in Farbe",
                              "--farbig")),
            Spaeter(MitOption(Schalter("Legende", &EinstellTyp::Legende, false), "--legende", FuerBlatt, nullptr,
                              "die Zeichenerklärung (Jahreszeiten, Hervorhebung,\n"
                              "Mondphasen) in der letzten Zeile des Blatts oder nicht",
                              "--keine-legende")),
            Feld(Spaeter(Zahl("AbonnementMinuten", &EinstellTyp::AbonnementMinuten, 60, 1, 1440)),
                 "AbonnementMinutenEdit", "Kalender im Netz laden alle … Minuten"),
            // The CalDAV account (its password is in the system's keychain).
            Spaeter(Text("KontoServer", &EinstellTyp::KontoServer)),
            Spaeter(Text("KontoBenutzer", &EinstellTyp::KontoBenutzer)),
            Spaeter(Text("KontoCaDatei", &EinstellTyp::KontoCaDatei)),
            Spaeter(Text("KontoHttpBestaetigt", &EinstellTyp::KontoHttpBestaetigt)),
            // The accounts after the first.
            Spaeter(Zeile{"Konten", Zeile::Konten}),
            // The paper's and the layout's names are the export's to read (yearsheet/Blattform).
            Spaeter(MitOption(Zahl("Papier", &EinstellTyp::Papier, 0, 0, 7), "--papier", FuerBlatt, "P",
                              "A4 (Vorgabe), A3, A2, A1, A0, Letter, Legal oder\n"
                              "Tabloid; Schrift und Linien wachsen mit dem Papier")),
            Spaeter(MitOption(Schalter("Hochformat", &EinstellTyp::Hochformat, false), "--hochformat", FuerBlatt,
                              nullptr, "die Seite hoch oder quer (Vorgabe quer)", "--querformat")),
            Spaeter(
                MitWahl(MitOption(Zahl("Aufteilung", &EinstellTyp::Aufteilung, 0, 0, 2), "--aufteilung", FuerBlatt, "A",
                                  "jahr (das Jahr auf einer Seite: 6 x 2 Monate quer,\n"
                                  "4 x 3 hoch), 3x4 (das Jahr in 3 x 4 Monaten, hoch)\n"
                                  "oder halbjahr (ein halbes Jahr je Seite, zwei Seiten;\n"
                                  "ein Bild je Seite: DATEI-1.png, DATEI-2.png)"),
                        {{"jahr", 0}, {"3x4", 1}, {"halbjahr", 2}})),
            Spaeter(MitOption(Zahl("AbMonat", &EinstellTyp::AbMonat, 1, 1, 12), "--ab-monat", FuerBlatt, "M",
                              "der erste Monat, {Bereich} (8: August bis Juli des\n"
                              "nächsten Jahres, jeder Tag mit seinem eigenen Jahr)")),
        };
    }();
    return Tabelle;
}

const EinstellZeileTyp& EinstellZeile(const std::string& Schluessel) {
    for (const Zeile& z : EinstellTabelle())
        if (Schluessel == z.Schluessel) return z;
    throw std::out_of_range("keine Einstellung " + Schluessel);
}

int32_t EinstellZahl(const EinstellZeileTyp& z, const EinstellTyp& E) {
    if (z.Art == Zeile::Zahl || z.Art == Zeile::Schalter) return SpeicherZahl(z, E);
    if (z.Art == Zeile::Konten) return static_cast<int32_t>(E.WeitereKonten.size());
    return QuellenWieFrueher(E.Quellen) ? 0 : static_cast<int32_t>(E.Quellen.size());
}

void EinstellZahlSetzen(const EinstellZeileTyp& z, EinstellTyp& E, int32_t Wert) { SpeicherZahlSetzen(z, E, Wert); }

namespace {

// A stored value in the unit the user types.
std::string Getippt(const EinstellZeileTyp& z, int32_t Wert) {
    return z.Massstab == 1 ? CnvIntToStr(Wert) : CnvIntToStr(Wert / z.Massstab);
}

std::string Bereich(const EinstellZeileTyp& z) { return Getippt(z, z.Kleinster) + " bis " + Getippt(z, z.Groesster); }

}  // namespace

std::string EinstellFeldMeldung(const EinstellZeileTyp& z) {
    return std::string(z.Feldname) + ": bitte eine " + (z.Massstab == 1 ? "ganze Zahl" : "Zahl") + " von " +
           Bereich(z) + z.Einheit + " eingeben.";
}

std::string EinstellHilfe(const EinstellZeileTyp& z) {
    std::string Text = z.Hilfe;
    if (const std::size_t Stelle = Text.find("{Bereich}"); Stelle != std::string::npos)
        Text.replace(Stelle, 9, Bereich(z));
    return OptionHilfe(SpeicherKopf(z), Text);
}
