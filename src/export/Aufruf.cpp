#include "export/Aufruf.h"

#include <cerrno>
#include <cmath>
#include <functional>
#include <map>

#include "flightdiary/Druck.h"
#include "model/Tagesdaten.h"
#include "settings/Einstell.h"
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

// Why a margin has its limit, for the messages.
const std::string BlattBleibt = ", " + RandGrundText();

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
    if (B.Ort && (B.Breite || B.Laenge)) {
        throw EAufruf("--ort und --breitengrad/--laengengrad schließen einander aus");
    }
    if (B.KeineTermine && !B.Quellen.empty()) {
        throw EAufruf(std::string(B.Quellen.front().Zeitraeume ? "--zeitraeume" : "--termine") +
                      " und --keine-termine schließen einander aus");
    }
    if (B.Breite.has_value() != B.Laenge.has_value()) {
        throw EAufruf("--breitengrad und --laengengrad gehören zusammen");
    }
    if (B.Ort) {
        const OrtVorgabeTyp& Ort = OrtVorgaben[*B.Ort];
        B.Breite = KoordinateAusGrad(Ort.Breite);
        B.Laenge = KoordinateAusGrad(Ort.Laenge);
    } else if (B.Breite) {
        B.Ort = 0;
    }
    if (Tage && !B.Jahr) throw EAufruf("es fehlt das Jahr: --jahr JJJJ");
    if (Tage && Aufruf.Art == DateiArt::Ics) {
        if (BlattJahr(*B.Jahr) < 1583) {
            throw EAufruf("iCalendar kennt nur den gregorianischen Kalender: --jahr ab 1583");
        }
    }
    if (Flug) {
        if (!Gegeben.Von || !Gegeben.Bis) throw EAufruf("es fehlt der Zeitraum: --von T.M.JJJJ --bis T.M.JJJJ");
        if (F.Von.Jahr != F.Bis.Jahr) throw EAufruf("--von und --bis müssen im selben Jahr liegen");
        if (TageZwischen(F.Von, F.Bis) < 0) throw EAufruf("--von liegt nach --bis");
        if (F.Doppelseitig.value_or(false)) {
            if (F.LinkerRand && *F.LinkerRand > RandLinksHoechstens(true)) {
                throw EAufruf("--rand-links: beim doppelseitigen Druck " + RandBereichText(RandLinksHoechstens(true)) +
                              BlattBleibt);
            }
            if (F.ObererRand && *F.ObererRand > RandObenHoechstens(true)) {
                throw EAufruf("--rand-oben: beim doppelseitigen Druck " + RandBereichText(RandObenHoechstens(true)) +
                              BlattBleibt);
            }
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

    struct OptionTyp {
        bool MitWert;
        bool Erlaubt;
        std::function<void(const std::string&)> Anwenden;
    };
    // A switch gets its own name; the opposite form of one given before is a contradiction.
    std::map<const std::optional<bool>*, std::string> Geschaltet;
    const auto Schalter = [&Geschaltet](std::optional<bool>& Feld, bool Wert) {
        return [&Geschaltet, &Feld, Wert](const std::string& Name) {
            const auto Vorher = Geschaltet.find(&Feld);
            if (Vorher != Geschaltet.end() && *Feld != Wert) {
                throw EAufruf(Vorher->second + " und " + Name + " widersprechen einander");
            }
            Geschaltet.emplace(&Feld, Name);
            Feld = Wert;
        };
    };
    const std::map<std::string, OptionTyp> Optionen = {
        {"-o", {true, true, [&](const std::string& v) { Aufruf.Datei = v; }}},
        {"--jahr", {true, Blatt || Tage, [&](const std::string& v) { B.Jahr = GanzzahlOption("--jahr", v, 0, 9999); }}},
        {"--region", {true, Blatt || Tage, [&](const std::string& v) { B.Region = RegionLesen(v); }}},
        {"--ort", {true, Blatt || Tage, [&](const std::string& v) { B.Ort = OrtLesen(v); }}},
        {"--breitengrad", {true, Blatt || Tage, [&](const std::string& v) {
             B.Breite = KoordinateAusGrad(Dezimalzahl("--breitengrad", v, -90, 90, "von -90 bis 90 (Grad, Nord positiv)"));
         }}},
        {"--laengengrad", {true, Blatt || Tage, [&](const std::string& v) {
             B.Laenge = KoordinateAusGrad(Dezimalzahl("--laengengrad", v, -180, 180, "von -180 bis 180 (Grad, Ost positiv)"));
         }}},
        {"--rechenmode", {true, Blatt || Tage, [&](const std::string& v) {
             const std::map<std::string, int32_t> Namen = {
                 {"astronomisch", 0}, {"amtlich", 1}, {"nautisch", 2}, {"buergerlich", 3}};
             const auto n = Namen.find(StrVergleichsform(v));
             B.Rechenmode = n != Namen.end() ? n->second : GanzzahlOption("--rechenmode", v, 0, 3);
         }}},
        {"--zeitzone", {true, Blatt || Tage, [&](const std::string& v) { B.Zeitzone = GanzzahlOption("--zeitzone", v, -11, 12); }}},
        {"--kalender", {true, Blatt, [&](const std::string& v) {
             const std::string k = StrVergleichsform(v);
             if (k != "sonne" && k != "duesen" && k != "keine") {
                 throw EAufruf("--kalender: \"" + v + "\" gibt es nicht; gültig sind sonne, duesen und keine");
             }
             B.SonnenAufUnterGang = k == "sonne";
             B.DuesenStartEnde = k == "duesen";
         }}},
        {"--namen", {false, Blatt, Schalter(B.Tagesbezeichungen, true)}},
        {"--keine-namen", {false, Blatt, Schalter(B.Tagesbezeichungen, false)}},
        {"--samstage", {false, Blatt, Schalter(B.MarkSamstage, true)}},
        {"--keine-samstage", {false, Blatt, Schalter(B.MarkSamstage, false)}},
        {"--sonntage", {false, Blatt, Schalter(B.MarkSonntage, true)}},
        {"--keine-sonntage", {false, Blatt, Schalter(B.MarkSonntage, false)}},
        {"--feiertage", {false, Blatt, Schalter(B.MarkFeiertage, true)}},
        {"--keine-feiertage", {false, Blatt, Schalter(B.MarkFeiertage, false)}},
        {"--ohne-bom", {false, Tage, [&](const std::string&) { Aufruf.OhneBom = true; }}},
        {"--genau", {false, true, Schalter(B.AstroGenau, true)}},
        {"--nicht-genau", {false, true, Schalter(B.AstroGenau, false)}},
        {"--kalenderwochen", {false, Blatt, Schalter(B.Kalenderwochen, true)}},
        {"--keine-kalenderwochen", {false, Blatt, Schalter(B.Kalenderwochen, false)}},
        {"--schwarzweiss", {false, Blatt, Schalter(B.Schwarzweiss, true)}},
        {"--farbig", {false, Blatt, Schalter(B.Schwarzweiss, false)}},
        {"--legende", {false, Blatt, Schalter(B.Legende, true)}},
        {"--keine-legende", {false, Blatt, Schalter(B.Legende, false)}},
        {"--papier", {true, Blatt, [&](const std::string& v) {
             const std::optional<PapierTyp> p = PapierAusName(v);
             if (!p) throw EAufruf("--papier: \"" + v + "\" gibt es nicht; gültig sind " + PapierListe());
             B.Papier = static_cast<int32_t>(*p);
         }}},
        {"--hochformat", {false, Blatt, Schalter(B.Hochformat, true)}},
        {"--querformat", {false, Blatt, Schalter(B.Hochformat, false)}},
        {"--aufteilung", {true, Blatt, [&](const std::string& v) {
             const std::map<std::string, AufteilungTyp> Namen = {
                 {"jahr", AufteilungTyp::Jahr}, {"3x4", AufteilungTyp::JahrDreiSpalten},
                 {"halbjahr", AufteilungTyp::Halbjahr}};
             const auto n = Namen.find(StrVergleichsform(v));
             if (n == Namen.end()) throw EAufruf("--aufteilung: \"" + v + "\" gibt es nicht; gültig sind jahr, 3x4 und halbjahr");
             B.Aufteilung = static_cast<int32_t>(n->second);
         }}},
        {"--ab-monat", {true, Blatt, [&](const std::string& v) { B.AbMonat = GanzzahlOption("--ab-monat", v, 1, 12); }}},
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
        {"--gelaende", {true, Flug, [&](const std::string& v) {
             const std::string g = StrVergleichsform(v);
             if (g != "rozuvivi" && g != "vivuzezadava") {
                 throw EAufruf("--gelaende: \"" + v + "\" gibt es nicht; gültig sind rozuvivi und vivuzezadava");
             }
             F.Gelaende = StrUpper(g);
         }}},
        {"--rueckwaerts", {false, Flug, Schalter(F.Rueckwaerts, true)}},
        {"--vorwaerts", {false, Flug, Schalter(F.Rueckwaerts, false)}},
        {"--blattnummern", {false, Flug, Schalter(F.Blattnummern, true)}},
        {"--datum", {false, Flug, Schalter(F.Blattnummern, false)}},
        {"--doppelte-wochenenden", {false, Flug, Schalter(F.DoppelWochenende, true)}},
        {"--keine-doppelten-wochenenden", {false, Flug, Schalter(F.DoppelWochenende, false)}},
        {"--doppelseitig", {false, Flug, Schalter(F.Doppelseitig, true)}},
        {"--einseitig", {false, Flug, Schalter(F.Doppelseitig, false)}},
        {"--umfang", {true, Flug, [&](const std::string& v) {
             const std::string u = StrVergleichsform(v);
             if (u == "komplett") F.Umfang = FlugbuchUmfang::Komplett;
             else if (u == "ausfuellen") F.Umfang = FlugbuchUmfang::Ausfuellen;
             else if (u == "vorlage") F.Umfang = FlugbuchUmfang::Vorlage;
             else throw EAufruf("--umfang: \"" + v + "\" gibt es nicht; gültig sind komplett, ausfuellen und vorlage");
         }}},
        {"--rand-links", {true, Flug, [&](const std::string& v) {
             const double Grenze = RandLinksHoechstens(false);
             F.LinkerRand = Dezimalzahl("--rand-links", v, 0, Grenze, "von " + RandBereichText(Grenze) + BlattBleibt);
         }}},
        {"--rand-oben", {true, Flug, [&](const std::string& v) {
             const double Grenze = RandObenHoechstens(false);
             F.ObererRand = Dezimalzahl("--rand-oben", v, 0, Grenze, "von " + RandBereichText(Grenze) + BlattBleibt);
         }}},
    };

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
    if (O.Jahr) E.Jahr = *O.Jahr;
    if (O.Region) E.Region = *O.Region;
    if (O.Ort) E.Ort = *O.Ort;
    if (O.Breite) E.Breite = *O.Breite;
    if (O.Laenge) E.Laenge = *O.Laenge;
    if (O.Rechenmode) E.Rechenmode = *O.Rechenmode;
    if (O.Zeitzone) E.Zeitzone = *O.Zeitzone;
    if (O.SonnenAufUnterGang) E.SonnenAufUnterGang = *O.SonnenAufUnterGang;
    if (O.DuesenStartEnde) E.DuesenStartEnde = *O.DuesenStartEnde;
    if (O.Tagesbezeichungen) E.Tagesbezeichungen = *O.Tagesbezeichungen;
    if (O.MarkSamstage) E.MarkSamstage = *O.MarkSamstage;
    if (O.MarkSonntage) E.MarkSonntage = *O.MarkSonntage;
    if (O.MarkFeiertage) E.MarkFeiertage = *O.MarkFeiertage;
    if (O.AstroGenau) E.AstroGenau = *O.AstroGenau ? 1 : 0;
    if (O.Kalenderwochen) E.Kalenderwochen = *O.Kalenderwochen;
    if (O.Schwarzweiss) E.Schwarzweiss = *O.Schwarzweiss;
    if (O.Legende) E.Legende = *O.Legende;
    if (O.Papier) E.Papier = *O.Papier;
    if (O.Hochformat) E.Hochformat = *O.Hochformat;
    if (O.Aufteilung) E.Aufteilung = *O.Aufteilung;
    if (O.AbMonat) E.AbMonat = *O.AbMonat;
    if (!O.Quellen.empty()) E.QuellenZusatz = O.Quellen;
    if (O.KeineTermine) E.TermineAnzeigen = false;
}

std::string VersionText() {
    return std::string("jahrbogen-export ") + JAHRBOGEN_VERSION + "\n";
}

std::string HilfeText() {
    return R"(Aufruf:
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
  --jahr JJJJ              Jahr des Bogens (0 bis 9999; 0 bis 99 als 2000 bis 2079
                           und 1980 bis 1999 gelesen, wie im Programm)
  --region NAME|NUMMER     Feiertagsregion, z. B. Bayern, Thueringen-katholisch,
                           oder ihre Nummer 0 (Baden-Württemberg) bis 17
  --ort NUMMER|NAME        voreingestellter Ort 1 bis 9, z. B. 2 oder Berlin
  --breitengrad B --laengengrad L
                           Position in Grad (Nord und Ost positiv) statt --ort
  --rechenmode M           0 astronomisch, 1 amtlich (für Nürnberg), 2 nautisch,
                           3 bürgerlich (auch die Namen)
  --zeitzone Z             Winterzeit in Stunden östlich von UTC, -11 bis 12
  --kalender ART           sonne (Sonnenauf- und -untergang), duesen (Zeiten für
                           Düsenflug) oder keine (keine Uhrzeitangaben)
  --namen, --keine-namen   Sondertage benennen oder nicht
  --samstage, --keine-samstage
  --sonntage, --keine-sonntage
  --feiertage, --keine-feiertage
                           Samstage, Sonntage, Feiertage grau hervorheben oder nicht
  --kalenderwochen, --keine-kalenderwochen
                           die Kalenderwoche (ISO 8601) an jedem Montag zeigen
                           oder nicht
  --schwarzweiss, --farbig
                           für einen Drucker ohne Farbe in Grautönen, die ein
                           Laserdrucker zeigt (ohne die Farben der Jahreszeiten),
                           oder in Farbe
  --legende, --keine-legende
                           die Zeichenerklärung (Jahreszeiten, Hervorhebung,
                           Mondphasen) in der letzten Zeile des Blatts oder nicht
  --papier P               A4 (Vorgabe), A3, A2, A1, A0, Letter, Legal oder
                           Tabloid; Schrift und Linien wachsen mit dem Papier
  --hochformat, --querformat
                           die Seite hoch oder quer (Vorgabe quer)
  --aufteilung A           jahr (das Jahr auf einer Seite: 6 x 2 Monate quer,
                           4 x 3 hoch), 3x4 (das Jahr in 3 x 4 Monaten, hoch)
                           oder halbjahr (ein halbes Jahr je Seite, zwei Seiten;
                           ein Bild je Seite: DATEI-1.png, DATEI-2.png)
  --ab-monat M             der erste Monat, 1 bis 12 (8: August bis Juli des
                           nächsten Jahres, jeder Tag mit seinem eigenen Jahr)
  --pixel BREITExHOEHE     Größe eines PNG oder BMP (Vorgabe: das Papier mit
                           --dpi, A4 quer mit 300 dpi sind 3508x2480)
  --dpi N                  Auflösung eines PNG oder BMP auf dem Papier, 50 bis
                           1200 (Vorgabe 300)
  --kacheln A4|Letter      das Blatt als Poster auf Seiten dieses Papiers (PDF):
                           jede Seite ein Teil mit 10 mm Überlappung zum Kleben,
                           Schnittmarken und Zeile und Spalte darunter

flugtagebuch: ein A4-Blatt hoch je Flugtag, als mehrseitiges PDF
  --von T.M.JJJJ --bis T.M.JJJJ
                           Zeitraum, beide Tage im selben Jahr
  --gelaende G             rozuvivi oder vivuzezadava
  --vorwaerts, --rueckwaerts
                           Druckrichtung (rückwärts: Blatt 1 ist der letzte Tag)
  --datum, --blattnummern  Kopf mit dem Datum oder mit der Blattnummer
  --doppelte-wochenenden, --keine-doppelten-wochenenden
                           Wochenenden und Feiertage der Saison bekommen ein
                           zweites Blatt oder nicht
  --doppelseitig, --einseitig
                           für doppelseitigen Druck verschieben oder nicht
  --umfang U               komplett, ausfuellen (nur die Daten des Tages auf
                           vorgedruckte Blätter) oder vorlage (nur das Formular)
  --rand-links CM, --rand-oben CM
                           Druckrand in Zentimetern, links 0 bis 1,1, oben 0 bis
                           0,75 (doppelseitig links bis 0,91, oben bis 0,65): so
                           bleibt das ganze Blatt 4 mm vom Papierrand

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
  --genau, --nicht-genau   Mondphasen und Jahreszeiten genau berechnen (wahre
                           Zeitpunkte) oder wie vorgegeben fortgeschrieben
  --termine DATEI          eigene Termine aus einer iCalendar-Datei (.ics) oder
                           einer Textdatei mit Zeilen "TT.MM. Text" (jedes Jahr)
                           und "TT.MM.JJJJ Text"; mehrfach möglich, statt der
                           gespeicherten Dateien. Eine Datei, die nicht gelesen
                           werden kann, wird gemeldet; die Ausgabe entsteht ohne
                           sie. Das Flugtagebuch zeigt keine eigenen Termine.
  --termine ADRESSE        ein Kalender im Netz (https:// oder webcal://): erst
                           neu geladen, dann wie eine Datei gelesen; kann er
                           nicht geladen werden, gilt die zuletzt geladene
                           Kopie. Eine eigene Zertifizierungsstelle des Servers
                           nennt die Datei in SSL_CERT_FILE.
  --offline                Kalender im Netz nicht laden, nur ihre Kopien lesen
  --zeitraeume DATEI       wie --termine, aber die Termine der Datei sind
                           Zeiträume (Ferien, Urlaub), als Balken gezeichnet;
                           auch mehrfach und neben --termine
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
