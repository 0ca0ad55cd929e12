// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/Aufruf.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <functional>
#include <map>

#include "flightdiary/Druck.h"
#include "flightdiary/FlugbuchSpeicher.h"
#include "model/Tagesdaten.h"
#include "platform/checked.h"
#include "settings/Einstell.h"
#include "settings/EinstellTabelle.h"
#include "settings/SpeicherZeile.h"
#include "text/l_str.h"
#include "yearsheet/Blattform.h"

#ifndef JAHRBOGEN_VERSION
#error "JAHRBOGEN_VERSION must be defined by the build"
#endif

namespace {

// Digits with an optional sign, nothing around them; at most 12 characters.
bool GanzzahlLesen(const std::string& Text, int64_t& Wert) {
    const std::optional<int64_t> Zahl = Text.size() <= 12 ? GanzeZahl(Text) : std::nullopt;
    if (Zahl) Wert = *Zahl;
    return Zahl.has_value();
}

int32_t GanzzahlOption(const std::string& Option, const std::string& Text, int32_t Min, int32_t Max) {
    int64_t Wert = 0;
    if (!GanzzahlLesen(Text, Wert) || Wert < Min || Wert > Max) {
        throw EAufruf(Option + ": \"" + Text + "\" ist keine ganze Zahl von " + CnvIntToStr(Min) + " bis " +
                      CnvIntToStr(Max));
    }
    return static_cast<int32_t>(Wert);
}

// A number as the settings dialog takes it.
double Dezimalzahl(const std::string& Option, const std::string& Text, double Min, double Max,
                   const std::string& Bereich) {
    const double Wert = StrIsNumber(Text) ? CnvStrToReal(Text) : NAN;
    if (!(Wert >= Min && Wert <= Max)) {
        throw EAufruf(Option + ": \"" + Text + "\" ist keine Zahl " + Bereich);
    }
    return Wert;
}

std::string Liste(const std::vector<std::string>& Namen) {
    std::string Text;
    for (const std::string& Name : Namen) Text += (Text.empty() ? "" : ", ") + Name;
    return Text;
}

std::string PapierListe() {
    std::vector<std::string> Namen;
    for (int32_t i = 0; i < PapierAnzahl; ++i) Namen.push_back(PapierMass(static_cast<PapierTyp>(i)).Name);
    return Liste(Namen);
}

int32_t RegionLesen(const std::string& Text) {
    int64_t Bit = 0;
    if (GanzzahlLesen(Text, Bit)) {
        if (Bit < 0 || Bit >= RegionAnzahl) {
            throw EAufruf("--region: die Nummer " + Text + " gibt es nicht; gültig sind 0 bis 17");
        }
        return int32_t{1} << Bit;
    }
    std::vector<std::string> Namen;
    for (int32_t i = 0; i < RegionAnzahl; ++i) {
        const std::string Name = RegionText(int32_t{1} << i);
        if (StrVergleichsform(Name) == StrVergleichsform(Text)) return int32_t{1} << i;
        Namen.push_back(Name);
    }
    throw EAufruf("--region: unbekannte Region \"" + Text + "\"; gültig sind " + Liste(Namen) +
                  " oder die Nummern 0 bis 17");
}

int32_t OrtLesen(const std::string& Text) {
    int64_t Index = 0;
    if (GanzzahlLesen(Text, Index)) {
        if (Index == 0) {
            throw EAufruf("--ort: 0 ist die Positionseingabe; dafür --breitengrad und --laengengrad angeben");
        }
        if (Index < 1 || Index >= OrtAnzahl) {
            throw EAufruf("--ort: den Ort " + Text + " gibt es nicht; gültig sind 1 bis 9");
        }
        return static_cast<int32_t>(Index);
    }
    std::vector<std::string> Namen;
    for (int32_t i = 1; i < OrtAnzahl; ++i) {
        const std::string Name = OrtText(i);
        // "Rozuvivi" names "Rozuvivi - Modellflugplatz".
        const std::string Kurz = StrTrim(StrBefore(Name, " - "));
        if (StrVergleichsform(Name) == StrVergleichsform(Text) || StrVergleichsform(Kurz) == StrVergleichsform(Text)) return i;
        Namen.push_back(CnvIntToStr(i) + " " + Kurz);
    }
    throw EAufruf("--ort: unbekannter Ort \"" + Text + "\"; gültig sind " + Liste(Namen));
}

// A setting's value as its option names it (where it has no choice of names):
// a region or place by its name or number, a coordinate in degrees, a sun mode,
// a paper by its name, any other number in its range.
int32_t EinstellOptionLesen(const EinstellZeileTyp& z, const std::string& Text) {
    const std::string Schluessel = z.Schluessel;
    if (Schluessel == "Region") return RegionLesen(Text);
    if (Schluessel == "Ort") return OrtLesen(Text);
    if (Schluessel == "Breite" || Schluessel == "Laenge") {
        const double Grenze = z.Groesster / double(z.Massstab);
        const std::string Bereich = "von -" + CnvIntToStr(z.Groesster / z.Massstab) + " bis " +
                                    CnvIntToStr(z.Groesster / z.Massstab) + " (Grad, " +
                                    (Schluessel == "Breite" ? "Nord" : "Ost") + " positiv)";
        return KoordinateAusGrad(Dezimalzahl(z.Option, Text, -Grenze, Grenze, Bereich));
    }
    if (Schluessel == "Papier") {
        const std::optional<PapierTyp> p = PapierAusName(Text);
        if (!p) throw EAufruf("--papier: \"" + Text + "\" gibt es nicht; gültig sind " + PapierListe());
        return static_cast<int32_t>(*p);
    }
    if (Schluessel == "Rechenmode") {
        const std::map<std::string, int32_t> Namen = {{"astronomisch", 0}, {"amtlich", 1}, {"nautisch", 2}, {"buergerlich", 3}};
        const auto n = Namen.find(StrVergleichsform(Text));
        if (n != Namen.end()) return n->second;
        return GanzzahlOption(z.Option, Text, 0, 3);
    }
    return GanzzahlOption(z.Option, Text, z.Kleinster, z.Groesster);
}

using FlugbuchZeileTyp = SpeicherZeileTyp<FlugbuchDataTyp>;

// A job's number as its option names it: a margin in centimetres as the setup
// dialog takes it (kept in thousandths), any other in its range.
int32_t FlugbuchOptionLesen(const FlugbuchZeileTyp& z, const std::string& Text) {
    if (z.Massstab == 1) return GanzzahlOption(z.Option, Text, z.Kleinster, z.Groesster);
    const std::string Bereich = "von " + FlugbuchBereich(z, FlugbuchDataTyp{}) + (z.Grund ? ", " + z.Grund() : "");
    const double Wert = Dezimalzahl(z.Option, Text, z.Kleinster / double(z.Massstab), z.Groesster / double(z.Massstab), Bereich);
    return checked_cast<int32_t>(Wert * z.Massstab + 0.5);
}

// A value named among the row's choices: what the row stores for it, and the
// other row's value where the choice sets two.
template <class Satz>
void WahlLesen(const SpeicherZeileTyp<Satz>& z, const std::string& Text, std::map<std::string, int32_t>& Werte,
               std::map<std::string, std::string>* Texte) {
    for (const SpeicherWahlTyp& w : z.Wahl) {
        if (StrVergleichsform(Text) != StrVergleichsform(w.Name)) continue;
        if (w.Text) (*Texte)[z.Schluessel] = w.Text;
        else Werte[z.Schluessel] = w.Wert;
        if (w.Auch) Werte[w.Auch] = w.AuchWert;
        return;
    }
    throw EAufruf(std::string(z.Option) + ": \"" + Text + "\" gibt es nicht; gültig sind " + WahlListe(z.Wahl));
}

struct OptionTyp {
    bool MitWert;
    bool Erlaubt;
    std::function<void(const std::string&)> Anwenden;
};
using OptionenTyp = std::map<std::string, OptionTyp>;

// The options of a table's rows, as the rows declare them, for the command
// Befehl: a switch and its opposite (one given after the other contradicts
// it; Umgeschaltet: key -> the form given), a choice by its names, a number;
// each sets what the store would keep under the row's key.
template <class Satz>
void ZeilenOptionen(const std::vector<SpeicherZeileTyp<Satz>>& Tabelle, uint8_t Befehl,
                    std::map<std::string, int32_t>& Werte, std::map<std::string, std::string>* Texte,
                    std::map<std::string, std::string>& Umgeschaltet, OptionenTyp& Optionen,
                    int32_t (*ZahlLesen)(const SpeicherZeileTyp<Satz>&, const std::string&)) {
    for (const SpeicherZeileTyp<Satz>& z : Tabelle) {
        if (!z.Option) continue;
        const bool Erlaubt = (z.Befehle & Befehl) != 0;
        const std::string Schluessel = z.Schluessel;
        if (z.Gegenoption) {
            for (const bool Erste : {true, false}) {
                const int32_t Wert = Erste != z.OptionAus ? 1 : 0;
                Optionen[Erste ? z.Option : z.Gegenoption] = {
                    false, Erlaubt, [&Werte, &Umgeschaltet, Schluessel, Wert](const std::string& Name) {
                        const auto Vorher = Umgeschaltet.find(Schluessel);
                        if (Vorher != Umgeschaltet.end() && Werte[Schluessel] != Wert)
                            throw EAufruf(Vorher->second + " und " + Name + " widersprechen einander");
                        Umgeschaltet.emplace(Schluessel, Name);
                        Werte[Schluessel] = Wert;
                    }};
            }
            continue;
        }
        Optionen[z.Option] = {true, Erlaubt, [&Werte, Texte, ZahlLesen, Zeile = &z](const std::string& v) {
                                  if (!Zeile->Wahl.empty()) WahlLesen(*Zeile, v, Werte, Texte);
                                  else Werte[Zeile->Schluessel] = ZahlLesen(*Zeile, v);
                              }};
    }
}

// T.M.JJJJ, a day that exists.
DatumTyp DatumLesen(const std::string& Option, const std::string& Text) {
    const std::string Fehler = Option + ": \"" + Text + "\" ist kein Datum T.M.JJJJ";
    const std::string TagText = StrBefore(Text, ".");
    const std::string Rest = StrAfter(Text, ".");
    const std::string MonatText = StrBefore(Rest, ".");
    const std::string JahrText = StrAfter(Rest, ".");
    int64_t Tag = 0, Monat = 0, Jahr = 0;
    if (Text.find('.') == std::string::npos || Rest.find('.') == std::string::npos ||
        !GanzzahlLesen(TagText, Tag) || !GanzzahlLesen(MonatText, Monat) || !GanzzahlLesen(JahrText, Jahr) ||
        TagText[0] == '-' || MonatText[0] == '-' || JahrText[0] == '-' || JahrText.size() < 4) {
        throw EAufruf(Fehler);
    }
    if (Jahr < 1583 || Jahr > 9999) throw EAufruf(Option + ": das Jahr muss zwischen 1583 und 9999 liegen");
    if (Monat < 1 || Monat > 12) throw EAufruf(Fehler);
    const DatumTyp Datum{static_cast<uint8_t>(Tag < 1 || Tag > 31 ? 0 : Tag), static_cast<uint8_t>(Monat),
                         static_cast<uint16_t>(Jahr)};
    if (!DatumGueltig(Datum)) throw EAufruf(Option + ": den " + Text + " gibt es nicht");
    return Datum;
}

DateiArt ArtDerDatei(const std::string& Datei, ExportBefehl Befehl) {
    // The ending exactly as written, only its case does not count.
    const std::size_t Punkt = Datei.rfind('.');
    std::string Endung = Punkt == std::string::npos ? "" : Datei.substr(Punkt + 1);
    for (char& c : Endung)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const std::map<std::string, DateiArt> Arten = {
        {"pdf", DateiArt::Pdf}, {"png", DateiArt::Png}, {"bmp", DateiArt::Bmp},
        {"csv", DateiArt::Csv}, {"ics", DateiArt::Ics}};
    const char* Erlaubt = Befehl == ExportBefehl::Jahresblatt    ? ".pdf, .png oder .bmp"
                          : Befehl == ExportBefehl::Flugtagebuch ? ".pdf"
                                                                 : ".csv oder .ics";
    const auto Gefunden = Arten.find(Endung);
    const bool Passt =
        Gefunden != Arten.end() &&
        (Befehl == ExportBefehl::Jahresblatt
             ? (Gefunden->second == DateiArt::Pdf || Gefunden->second == DateiArt::Png ||
                Gefunden->second == DateiArt::Bmp)
         : Befehl == ExportBefehl::Flugtagebuch ? Gefunden->second == DateiArt::Pdf
                                                : (Gefunden->second == DateiArt::Csv || Gefunden->second == DateiArt::Ics));
    if (!Passt) throw EAufruf("-o: \"" + Datei + "\" muss auf " + std::string(Erlaubt) + " enden");
    return Gefunden->second;
}

const char* BefehlName(ExportBefehl Befehl) {
    switch (Befehl) {
    case ExportBefehl::Jahresblatt: return "jahresblatt";
    case ExportBefehl::Flugtagebuch: return "flugtagebuch";
    default: return "tage";
    }
}

// Which options with a value of their own were given, for the checks after the options.
struct GegebenTyp {
    bool Von = false;
    bool Bis = false;
    bool Pixel = false;
    bool Dpi = false;
};

// What the options say together: the checks that need all of them, the kind of
// the file from its ending and the place's coordinates.
void AufrufPruefen(AufrufTyp& Aufruf, const GegebenTyp& Gegeben) {
    const ExportBefehl Befehl = Aufruf.Befehl;
    const bool Tage = Befehl == ExportBefehl::Tage;
    const bool Flug = Befehl == ExportBefehl::Flugtagebuch;
    BlattOptionenTyp& B = Aufruf.Blatt;
    const FlugbuchOptionenTyp& F = Aufruf.Flugbuch;
    if (Aufruf.Datei.empty()) throw EAufruf("es fehlt die Ausgabedatei: -o DATEI");
    Aufruf.Art = ArtDerDatei(Aufruf.Datei, Befehl);
    if (Gegeben.Pixel && Aufruf.Art == DateiArt::Pdf) {
        throw EAufruf("--pixel gilt nur für PNG und BMP; das PDF ist eine A4-Seite quer");
    }
    if (Gegeben.Dpi && Aufruf.Art == DateiArt::Pdf) {
        throw EAufruf("--dpi gilt nur für PNG und BMP; das PDF zeichnet in der Auflösung des Druckers");
    }
    if (Gegeben.Dpi && Gegeben.Pixel) throw EAufruf("--pixel und --dpi schließen einander aus");
    if (Aufruf.Kacheln && Aufruf.Art != DateiArt::Pdf) {
        throw EAufruf("--kacheln gilt nur für das PDF");
    }
    const std::optional<int32_t> Ort = B.Wert("Ort"), Breite = B.Wert("Breite"), Laenge = B.Wert("Laenge");
    if (Ort && (Breite || Laenge)) {
        throw EAufruf("--ort und --breitengrad/--laengengrad schließen einander aus");
    }
    if (B.KeineTermine && !B.Quellen.empty()) {
        throw EAufruf(std::string(B.Quellen.front().Zeitraeume ? "--zeitraeume" : "--termine") +
                      " und --keine-termine schließen einander aus");
    }
    if (B.KeineTermine && B.Schulferien) throw EAufruf("--schulferien und --keine-termine schließen einander aus");
    if (Breite.has_value() != Laenge.has_value()) {
        throw EAufruf("--breitengrad und --laengengrad gehören zusammen");
    }
    if (Ort) {
        const OrtVorgabeTyp& Vorgabe = OrtVorgaben[*Ort];
        B.Werte["Breite"] = KoordinateAusGrad(Vorgabe.Breite);
        B.Werte["Laenge"] = KoordinateAusGrad(Vorgabe.Laenge);
    } else if (Breite) {
        B.Werte["Ort"] = 0;
    }
    const std::optional<int32_t> Jahr = B.Wert("Jahr");
    if (Tage && !Jahr) throw EAufruf("es fehlt das Jahr: --jahr JJJJ");
    if (Tage && Aufruf.Art == DateiArt::Ics) {
        if (BlattJahr(*Jahr) < 1583) {
            throw EAufruf("iCalendar kennt nur den gregorianischen Kalender: --jahr ab 1583");
        }
    }
    if (Flug) {
        if (!Gegeben.Von || !Gegeben.Bis) throw EAufruf("es fehlt der Zeitraum: --von T.M.JJJJ --bis T.M.JJJJ");
        if (F.Von.Jahr != F.Bis.Jahr) throw EAufruf("--von und --bis müssen im selben Jahr liegen");
        if (TageZwischen(F.Von, F.Bis) < 0) throw EAufruf("--von liegt nach --bis");
        // A range narrowed by another value given (the margins of a double-sided print).
        FlugbuchDataTyp Job;
        for (const auto& [Schluessel, Wert] : F.Werte) SpeicherZahlSetzen(FlugbuchZeile(Schluessel), Job, Wert);
        for (const FlugbuchZeileTyp& z : FlugbuchTabelle()) {
            const std::optional<int32_t> Wert = F.Wert(z.Schluessel);
            if (Wert && *Wert > SpeicherGroesster(z, Job))
                throw EAufruf(std::string(z.Option) + ": beim doppelseitigen Druck " + FlugbuchBereich(z, Job) +
                              (z.Grund ? ", " + z.Grund() : ""));
        }
    }
}

}  // namespace

AufrufTyp AufrufLesen(const std::vector<std::string>& Argumente) {
    AufrufTyp Aufruf;
    if (Argumente.empty()) throw EAufruf("es fehlt der Befehl: jahresblatt, flugtagebuch oder tage");
    const std::string& Erstes = Argumente[0];
    if (Erstes == "--help" || Erstes == "-h" || Erstes == "--hilfe") {
        Aufruf.Befehl = ExportBefehl::Hilfe;
        return Aufruf;
    }
    if (Erstes == "--version") {
        Aufruf.Befehl = ExportBefehl::Version;
        return Aufruf;
    }
    if (Erstes == "jahresblatt") {
        Aufruf.Befehl = ExportBefehl::Jahresblatt;
    } else if (Erstes == "flugtagebuch") {
        Aufruf.Befehl = ExportBefehl::Flugtagebuch;
    } else if (Erstes == "tage") {
        Aufruf.Befehl = ExportBefehl::Tage;
    } else {
        throw EAufruf("unbekannter Befehl \"" + Erstes + "\"; gültig sind jahresblatt, flugtagebuch und tage");
    }
    const ExportBefehl Befehl = Aufruf.Befehl;
    const bool Blatt = Befehl == ExportBefehl::Jahresblatt;
    const bool Tage = Befehl == ExportBefehl::Tage;
    const bool Flug = Befehl == ExportBefehl::Flugtagebuch;

    BlattOptionenTyp& B = Aufruf.Blatt;
    FlugbuchOptionenTyp& F = Aufruf.Flugbuch;
    GegebenTyp Gegeben;

    OptionenTyp Optionen = {
        {"-o", {true, true, [&](const std::string& v) { Aufruf.Datei = v; }}},
        {"--ohne-bom", {false, Tage, [&](const std::string&) { Aufruf.OhneBom = true; }}},
        {"--kacheln", {true, Blatt, [&](const std::string& v) {
             const std::optional<PapierTyp> p = PapierAusName(v);
             if (p != PapierTyp::A4 && p != PapierTyp::Letter)
                 throw EAufruf("--kacheln: \"" + v + "\" gibt es nicht; gültig sind A4 und Letter");
             Aufruf.Kacheln = static_cast<int32_t>(*p);
         }}},
        {"--dpi", {true, Blatt, [&](const std::string& v) {
             Aufruf.Dpi = GanzzahlOption("--dpi", v, 50, 1200);
             Gegeben.Dpi = true;
         }}},
        {"--termine", {true, true, [&](const std::string& v) {
             if (v.empty()) throw EAufruf("--termine: es fehlt der Name der Datei");
             B.Quellen.push_back(DateiQuelle(v, B.Quellen.size()));
         }}},
        {"--zeitraeume", {true, true, [&](const std::string& v) {
             if (v.empty()) throw EAufruf("--zeitraeume: es fehlt der Name der Datei");
             B.Quellen.push_back(DateiQuelle(v, B.Quellen.size()));
             B.Quellen.back().Zeitraeume = true;
         }}},
        {"--schulferien", {false, true, [&](const std::string&) { B.Schulferien = true; }}},
        {"--keine-termine", {false, true, [&](const std::string&) { B.KeineTermine = true; }}},
        {"--offline", {false, true, [&](const std::string&) { Aufruf.Offline = true; }}},
        {"--pixel", {true, Blatt, [&](const std::string& v) {
             const std::size_t x = v.find_first_of("xX");
             int64_t w = 0, h = 0;
             if (x == std::string::npos || !GanzzahlLesen(v.substr(0, x), w) || !GanzzahlLesen(v.substr(x + 1), h) ||
                 w < 68 || h < 68 || w > 16384 || h > 16384) {
                 throw EAufruf("--pixel: \"" + v + "\" ist keine Größe BREITExHOEHE von 68 bis 16384 Pixeln");
             }
             Aufruf.PixelBreite = static_cast<int32_t>(w);
             Aufruf.PixelHoehe = static_cast<int32_t>(h);
             Aufruf.PixelGegeben = true;
             Gegeben.Pixel = true;
         }}},
        {"--von", {true, Flug, [&](const std::string& v) { F.Von = DatumLesen("--von", v); Gegeben.Von = true; }}},
        {"--bis", {true, Flug, [&](const std::string& v) { F.Bis = DatumLesen("--bis", v); Gegeben.Bis = true; }}},
    };

    // The settings' and the flight diary's own options, as their tables declare them.
    const uint8_t Art = Blatt ? FuerBlatt : Tage ? FuerTage : FuerFlugbuch;
    std::map<std::string, std::string> Umgeschaltet;
    ZeilenOptionen(EinstellTabelle(), Art, B.Werte, nullptr, Umgeschaltet, Optionen, EinstellOptionLesen);
    ZeilenOptionen(FlugbuchTabelle(), Art, F.Werte, &F.Texte, Umgeschaltet, Optionen, FlugbuchOptionLesen);

    // An option with one value, given twice, is as much a contradiction as two
    // opposite switches (--termine alone may be given again and again).
    std::map<std::string, std::string> Wertgegeben;
    for (std::size_t i = 1; i < Argumente.size(); ++i) {
        std::string Name = Argumente[i];
        std::optional<std::string> Wert;
        if (Name.rfind("--", 0) == 0 && Name.find('=') != std::string::npos) {
            Wert = Name.substr(Name.find('=') + 1);
            Name = Name.substr(0, Name.find('='));
        }
        if (Name == "--help" || Name == "-h" || Name == "--hilfe") {
            Aufruf.Befehl = ExportBefehl::Hilfe;
            return Aufruf;
        }
        const auto Option = Optionen.find(Name == "--ausgabe" ? "-o" : Name);
        if (Option == Optionen.end()) {
            throw EAufruf("unbekannte Option \"" + Argumente[i] + "\"");
        }
        if (!Option->second.Erlaubt) {
            throw EAufruf("die Option " + Name + " gibt es bei " + BefehlName(Befehl) + " nicht");
        }
        if (Option->second.MitWert && !Wert) {
            if (i + 1 >= Argumente.size()) throw EAufruf("der Option " + Name + " fehlt ihr Wert");
            Wert = Argumente[++i];
        } else if (!Option->second.MitWert && Wert) {
            throw EAufruf("die Option " + Name + " nimmt keinen Wert");
        }
        if (Option->second.MitWert && Option->first != "--termine" && Option->first != "--zeitraeume") {
            const auto [Vorher, Neu] = Wertgegeben.emplace(Option->first, Name + " " + *Wert);
            if (!Neu) throw EAufruf(Vorher->second + " und " + Name + " " + *Wert + ": die Option gilt nur einmal");
        }
        Option->second.Anwenden(Option->second.MitWert ? Wert.value_or("") : Name);
    }

    AufrufPruefen(Aufruf, Gegeben);
    return Aufruf;
}

void BlattOptionenAnwenden(const BlattOptionenTyp& O, EinstellTyp& E) {
    for (const auto& [Schluessel, Wert] : O.Werte) EinstellZahlSetzen(EinstellZeile(Schluessel), E, Wert);
    if (!O.Quellen.empty()) E.QuellenZusatz = O.Quellen;
    if (O.Schulferien) {
        // Beside the sources of the call, or else the shown ones of the settings; a stored
        // source of school holidays keeps its name and colour.
        std::vector<TerminQuelleTyp> Quellen = QuellenDerEinstellung(E);
        const bool Gezeigt = std::any_of(Quellen.begin(), Quellen.end(),
                                         [](const TerminQuelleTyp& q) { return q.Art == QuellenArt::Schulferien; });
        if (!Gezeigt) {
            const auto Gespeichert = std::find_if(E.Quellen.begin(), E.Quellen.end(), [](const TerminQuelleTyp& q) {
                return q.Art == QuellenArt::Schulferien;
            });
            Quellen.push_back(Gespeichert != E.Quellen.end() ? *Gespeichert : SchulferienQuelle(Quellen.size()));
            Quellen.back().An = true;
        }
        E.QuellenZusatz = std::move(Quellen);
    }
    if (O.KeineTermine) E.TermineAnzeigen = false;
}

std::optional<int32_t> BlattOptionenTyp::Wert(const std::string& Schluessel) const {
    const auto w = Werte.find(Schluessel);
    return w == Werte.end() ? std::nullopt : std::optional<int32_t>(w->second);
}

void FlugbuchOptionenAnwenden(const FlugbuchOptionenTyp& O, FlugbuchDataTyp& Job) {
    Job.DatumVon = O.Von;
    Job.DatumBis = O.Bis;
    Job.Gelaende = GelaendeName(Job.Gelaende);
    for (const auto& [Schluessel, Wert] : O.Werte) SpeicherZahlSetzen(FlugbuchZeile(Schluessel), Job, Wert);
    for (const auto& [Schluessel, Text] : O.Texte) Job.*FlugbuchZeile(Schluessel).TextFeld = Text;
}

std::optional<int32_t> FlugbuchOptionenTyp::Wert(const std::string& Schluessel) const {
    const auto w = Werte.find(Schluessel);
    return w == Werte.end() ? std::nullopt : std::optional<int32_t>(w->second);
}

std::string VersionText() {
    return std::string("jahrbogen-export ") + JAHRBOGEN_VERSION + "\n";
}

std::string HilfeText() {
    // The settings' and the flight diary's options with their help from their tables.
    const auto H = [](const char* Schluessel) { return EinstellHilfe(EinstellZeile(Schluessel)); };
    const auto F = [](const char* Schluessel) { return FlugbuchHilfe(FlugbuchZeile("Flugbuch_" + std::string(Schluessel))); };
    return std::string(R"(Aufruf:
  jahrbogen-export jahresblatt [OPTIONEN] -o DATEI.pdf|.png|.bmp
  jahrbogen-export flugtagebuch --von T.M.JJJJ --bis T.M.JJJJ [OPTIONEN] -o DATEI.pdf
  jahrbogen-export tage --jahr JJJJ [OPTIONEN] -o DATEI.csv|.ics
  jahrbogen-export --help | --version

Schreibt den Jahrbogen, das Flugtagebuch oder die Liste der Tage eines Jahres
in eine Datei, mit denselben Zeichenroutinen wie das Programm jahrbogen.
Was nicht angegeben ist, kommt aus den gespeicherten Einstellungen des
Benutzers (die nur gelesen, nie geändert werden), sonst aus den Vorgaben.

jahresblatt: das Blatt als PDF (wie gedruckt; Vorgabe eine A4-Seite quer) oder
  als Bild (PNG, BMP)
)") + H("Jahr") + H("Region") + H("Ort") + H("Breite") + H("Laenge") + H("Rechenmode") + H("Zeitzone") +
           H("SonnenAufUnterGang") + H("Tagesbezeichungen") + H("MarkSamstage") + H("MarkSonntage") + H("MarkFeiertage") + H("Kalenderwochen") +
           H("Schwarzweiss") + H("Legende") + H("Papier") + H("Hochformat") + H("Aufteilung") + H("AbMonat") + R"(  --pixel BREITExHOEHE     Größe eines PNG oder BMP (Vorgabe: das Papier mit
                           --dpi, A4 quer mit 300 dpi sind 3508x2480)
  --dpi N                  Auflösung eines PNG oder BMP auf dem Papier, 50 bis
                           1200 (Vorgabe 300)
  --kacheln A4|Letter      das Blatt als Poster auf Seiten dieses Papiers (PDF):
                           jede Seite ein Teil mit 10 mm Überlappung zum Kleben,
                           Schnittmarken und Zeile und Spalte darunter

flugtagebuch: ein A4-Blatt hoch je Flugtag, als mehrseitiges PDF
  --von T.M.JJJJ --bis T.M.JJJJ
                           Zeitraum, beide Tage im selben Jahr
)" + F("Gelaende") + F("Rueckwaerts") + F("DatumDrucken") + F("DoppelWochenende") + F("Doppelseitig") +
           F("DatenDrucken") + F("LinkerRand") + R"(
tage: eine Zeile (CSV) oder ein ganztägiger Termin (iCalendar) je Tag
  --jahr JJJJ              das Jahr (Pflicht; iCalendar ab 1583)
  --region, --ort, --breitengrad, --laengengrad, --rechenmode, --zeitzone
                           wie bei jahresblatt
  CSV: jeder Tag mit Sonnenauf- und -untergang, allen Sondertagen (Feiertage
  der Region zuerst), Feiertag der Region, Mondphase mit Uhrzeit, eigenen
  Terminen und Kalenderwoche, UTF-8 mit Byte-Order-Mark (für Tabellenprogramme).
  iCalendar: jeder Sondertag (Feiertage der Region in der Kategorie Feiertag),
  jeder eigene Termin (Kategorie Eigener Termin) und jede Mondphase mit ihrer
  Uhrzeit.
  --ohne-bom               CSV ohne Byte-Order-Mark, für Werkzeuge, die ihn
                           nicht erwarten

Allgemein:
)" + H("AstroGenau") + R"(  --termine DATEI          eigene Termine aus einer iCalendar-Datei (.ics) oder
                           einer Textdatei mit Zeilen "TT.MM. Text" (jedes Jahr)
                           und "TT.MM.JJJJ Text"; mehrfach möglich, statt der
                           gespeicherten Dateien. Eine Datei, die nicht gelesen
                           werden kann, wird gemeldet; die Ausgabe entsteht ohne
                           sie. Das Flugtagebuch zeigt keine eigenen Termine.
  --termine ADRESSE        ein Kalender im Netz (https:// oder webcal://): erst
                           neu geladen, dann wie eine Datei gelesen; kann er
                           nicht geladen werden, gilt die zuletzt geladene
                           Kopie. Eine eigene Zertifizierungsstelle des Servers
                           nennt die Datei in SSL_CERT_FILE oder die CA-Datei
                           der gespeicherten Quelle dieser Adresse. http:// nur,
                           wenn die Einstellungen die Bestätigung genau dieser
                           Adresse halten (im Fenster gegeben)
  --offline                Kalender im Netz nicht laden, nur ihre Kopien lesen
  --zeitraeume DATEI       wie --termine, aber die Termine der Datei sind
                           Zeiträume (Ferien, Urlaub), als Balken gezeichnet;
                           auch mehrfach und neben --termine
  --schulferien            dazu die Schulferien des Landes der Region (aus der
                           Tabelle des Programms), als Balken gezeichnet
  --keine-termine          keine eigenen Termine, auch wenn gespeichert
  -o DATEI, --ausgabe DATEI
                           die Ausgabedatei; ihre Endung wählt das Format
  --help                   diese Hilfe
  --version                die Version

Optionen mit Wert gehen auch als --option=WERT. Gegensätzliche Schalter in
einem Aufruf (etwa --vorwaerts und --rueckwaerts) und eine Option mit Wert, die
zweimal steht (außer --termine und --zeitraeume), sind ein Fehler im Aufruf.
Fehler im Aufruf beenden das Programm mit dem Code 2, Fehler beim Schreiben
mit dem Code 1.
)";
}
