#include "export/Tagesliste.h"

#include "astro/L_AstroMoon.h"
#include "settings/Einstell.h"
#include "settings/Tagesdaten.h"
#include "text/l_str.h"

namespace {

std::string Zweistellig(int32_t n) {
    return StrPadZeroLeft(CnvIntToStr(n), 2);
}

// «08:21»
std::string Uhrzeit(const ZeitTyp& Zeit) {
    return Zweistellig(Zeit.Stunde) + ":" + Zweistellig(Zeit.Minute);
}

// «20240125»
std::string IcsDatum(const DatumTyp& Datum) {
    return StrPadZeroLeft(CnvIntToStr(Datum.Jahr), 4) + Zweistellig(Datum.Monat) + Zweistellig(Datum.Tag);
}

DatumTyp FolgeTag(const DatumTyp& Datum) {
    DatumTyp Folge{};
    ZeitTyp Zeit{};
    DatumAusJulianisch(JulianischesDatum(Datum, ZeitTyp{0, 0, 12}) + 1.0L, Folge, Zeit);
    return Folge;
}

std::string CsvFeld(const std::string& Text) {
    if (Text.find_first_of(";\"\r\n") == std::string::npos) return Text;
    std::string Feld = "\"";
    for (const char c : Text) Feld += c == '"' ? std::string("\"\"") : std::string(1, c);
    return Feld + "\"";
}

// TEXT values of RFC 5545, section 3.3.11.
std::string IcsText(const std::string& Text) {
    std::string Ergebnis;
    for (const char c : Text) {
        switch (c) {
        case '\\': Ergebnis += "\\\\"; break;
        case ';': Ergebnis += "\\;"; break;
        case ',': Ergebnis += "\\,"; break;
        case '\n': Ergebnis += "\\n"; break;
        case '\r': break;
        default: Ergebnis += c;
        }
    }
    return Ergebnis;
}

}  // namespace

std::vector<TagEintragTyp> TageDesJahres(const EinstellTyp& E) {
    const uint16_t Jahr = BlattJahr(E.Jahr);
    GenauRechnenSetzen(E.AstroGenau != 0);
    const SonnenOrtTyp Ort = SonnenOrt(E);
    std::vector<TagEintragTyp> Tage;
    Tage.reserve(366);
    for (uint8_t Monat = 1; Monat <= 12; ++Monat) {
        for (uint8_t TagNr = 1;; ++TagNr) {
            TagEintragTyp Tag{};
            Tag.Datum = DatumTyp{TagNr, Monat, Jahr};
            if (TagNr > TageImMonat(Tag.Datum)) break;
            if (Kalenderluecke(Tag.Datum)) continue;
            Tag.Wochentag = Wochentag(Tag.Datum);
            Tag.AufgangGefunden = TagesAufgang(Tag.Aufgang, Tag.Datum, Ort);
            Tag.UntergangGefunden = TagesUntergang(Tag.Untergang, Tag.Datum, Ort);
            Tag.Sondertag = SondertagName(SondertagSuchen(Tag.Datum, 0, E.Zeitzone));
            const int32_t Feiertag = SondertagSuchen(Tag.Datum, E.Region, E.Zeitzone);
            Tag.Feiertag = Feiertag != 0;
            Tag.Feiertagsname = SondertagName(Feiertag);
            Tag.Mondphase = HauptMondphase(Tag.Datum, E.Zeitzone, Tag.MondphaseZeit);
            Tage.push_back(Tag);
        }
    }
    return Tage;
}

std::string MondphaseName(int32_t Phase) { return MondphasenName(Phase); }

std::string TageAlsCsv(const std::vector<TagEintragTyp>& Tage, bool MitBom) {
    // The byte-order mark tells spreadsheet programs that the text is UTF-8.
    std::string Text = MitBom ? "\xEF\xBB\xBF" : "";
    Text += "Datum;Wochentag;Sonnenaufgang;Sonnenuntergang;Sondertag;Feiertag;Mondphase;Mondphase Uhrzeit\r\n";
    for (const TagEintragTyp& Tag : Tage) {
        Text += Zweistellig(Tag.Datum.Tag) + "." + Zweistellig(Tag.Datum.Monat) + "." +
                StrPadZeroLeft(CnvIntToStr(Tag.Datum.Jahr), 4) + ";";
        Text += Wochentagsnamen[Tag.Wochentag] + ";";
        Text += (Tag.AufgangGefunden ? Uhrzeit(Tag.Aufgang) : "") + ";";
        Text += (Tag.UntergangGefunden ? Uhrzeit(Tag.Untergang) : "") + ";";
        Text += CsvFeld(Tag.Sondertag) + ";";
        Text += CsvFeld(Tag.Feiertag ? Tag.Feiertagsname : "") + ";";
        Text += MondphaseName(Tag.Mondphase) + ";";
        Text += (Tag.Mondphase != 0 ? Uhrzeit(Tag.MondphaseZeit) : "") + "\r\n";
    }
    return Text;
}

std::string IcsZeileFalten(const std::string& Zeile) {
    std::string Ergebnis;
    std::size_t Anfang = 0;
    std::size_t Platz = 75;  // octets on the first line; a continuation's blank takes one
    while (Zeile.size() - Anfang > Platz) {
        std::size_t Ende = Anfang + Platz;
        // Never between the bytes of one UTF-8 character: a lead byte at most three
        // bytes back whose character reaches past the cut moves the cut before it.
        // Bytes that belong to no character may be cut anywhere.
        for (std::size_t Zurueck = 1; Zurueck <= 3; ++Zurueck) {
            const auto Byte = static_cast<unsigned char>(Zeile[Ende - Zurueck]);
            if ((Byte & 0xC0) == 0x80) continue;
            const std::size_t Laenge = Byte >= 0xF8 ? 1 : Byte >= 0xF0 ? 4 : Byte >= 0xE0 ? 3 : Byte >= 0xC0 ? 2 : 1;
            if (Laenge > Zurueck) Ende -= Zurueck;
            break;
        }
        Ergebnis += Zeile.substr(Anfang, Ende - Anfang) + "\r\n ";
        Anfang = Ende;
        Platz = 74;
    }
    return Ergebnis + Zeile.substr(Anfang) + "\r\n";
}

std::string TageAlsIcs(const std::vector<TagEintragTyp>& Tage, const std::string& Kalendername,
                       const std::string& Zeitstempel) {
    std::string Text;
    const auto Zeile = [&Text](const std::string& Inhalt) { Text += IcsZeileFalten(Inhalt); };
    const auto Termin = [&](const TagEintragTyp& Tag, const std::string& Art, const std::string& Titel,
                            bool Feiertag) {
        Zeile("BEGIN:VEVENT");
        Zeile("UID:" + IcsDatum(Tag.Datum) + "-" + Art + "@jahrbogen.ostrelin");
        Zeile("DTSTAMP:" + Zeitstempel);
        Zeile("DTSTART;VALUE=DATE:" + IcsDatum(Tag.Datum));
        Zeile("DTEND;VALUE=DATE:" + IcsDatum(FolgeTag(Tag.Datum)));
        Zeile("SUMMARY:" + IcsText(Titel));
        Zeile(std::string("CATEGORIES:") + (Feiertag ? "Feiertag" : Art == "mondphase" ? "Mondphase" : "Sondertag"));
        Zeile("TRANSP:TRANSPARENT");
        Zeile("END:VEVENT");
    };
    Zeile("BEGIN:VCALENDAR");
    Zeile("VERSION:2.0");
    Zeile("PRODID:-//Ostrelin//Jahrbogen//DE");
    Zeile("CALSCALE:GREGORIAN");
    Zeile("METHOD:PUBLISH");
    Zeile("X-WR-CALNAME:" + IcsText(Kalendername));
    for (const TagEintragTyp& Tag : Tage) {
        if (Tag.Feiertag) {
            Termin(Tag, "sondertag", Tag.Feiertagsname, true);
        } else if (!Tag.Sondertag.empty()) {
            Termin(Tag, "sondertag", Tag.Sondertag, false);
        }
        if (Tag.Mondphase != 0) {
            Termin(Tag, "mondphase", MondphaseName(Tag.Mondphase) + " " + Uhrzeit(Tag.MondphaseZeit), false);
        }
    }
    Zeile("END:VCALENDAR");
    return Text;
}
