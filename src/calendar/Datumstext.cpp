// SPDX-License-Identifier: GPL-3.0-or-later
// Month and weekday names, and dates and times of day as short texts and back.
#include "calendar/L_CALEND.h"

#include "text/l_str.h"

const std::string Monatsnamen[13] = {
    "", "Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
    "Oktober", "November", "Dezember",
};

const std::string Wochentagsnamen[8] = {
    "", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag",
};

namespace {

// The last two characters of the filler put in front of n's digits: a number of
// three or more digits keeps only its last two.
std::string Feld(uint32_t n, const char* Fueller) {
    const std::string Text = Fueller + CnvIntToStr(static_cast<int32_t>(n));
    return Text.substr(Text.size() - 2);
}

// The rest of a text after a separator keeps at most this many characters.
constexpr std::size_t RestLaenge = 255;

// The next field; Rest becomes what follows its separator. Without a separator
// Rest is left as it is, for the caller to shorten.
GanzzahlFeldTyp NaechstesFeld(std::string& Rest) {
    const GanzzahlFeldTyp Feld = GanzzahlFeld(Rest);
    if (Feld.Trenner != 0) Rest = Feld.Trenner < Rest.size() ? Rest.substr(Feld.Trenner, RestLaenge) : "";
    return Feld;
}

int32_t Begrenzt(int32_t Wert, int32_t Hoechstens) {
    if (Wert < 0) return 0;
    return Wert > Hoechstens ? Hoechstens : Wert;
}

}  // namespace

std::string DatumText(const DatumTyp& Datum) {
    return Feld(Datum.Tag, "00") + "." + Feld(Datum.Monat, "00") + "." + Feld(Datum.Jahr, "00");
}

std::string ZeitText(const ZeitTyp& Zeit) {
    return "   " + Feld(Zeit.Stunde, "  ") + ":" + Feld(Zeit.Minute, "00");
}

std::string JahrText(const DatumTyp& Datum) {
    return StrPadZeroLeft(CnvIntToStr(Datum.Jahr), 4);
}

void TextZuDatum(DatumTyp& Datum, const std::string& Text) {
    std::string Rest = Text;
    // Day and month keep the low 8 bits of their numbers, the year the low 16,
    // and each is then brought into its range.
    uint8_t Tag = static_cast<uint8_t>(NaechstesFeld(Rest).Wert);
    if (Tag == 0) Tag = 1;
    if (Tag > 31) Tag = 31;
    uint8_t Monat = static_cast<uint8_t>(NaechstesFeld(Rest).Wert);
    if (Monat == 0) Monat = 1;
    if (Monat > 12) Monat = 12;
    uint16_t Jahr = static_cast<uint16_t>(GanzzahlFeld(Rest).Wert);
    if (Jahr < 80) Jahr += 2000;
    if (Jahr < 100) Jahr += 1900;
    Datum = {Tag, Monat, Jahr};
}

void TextZuZeit(ZeitTyp& Zeit, const std::string& Text) {
    std::string Rest = Text;
    // A field without a separator is the rest of the text; it is taken off by its
    // width of two characters, so that «1730» reads as 17 and 30. (Taking off only
    // one character for a value below 10 would read the «5» of «13:05» again as
    // the second.)
    const auto ZweistelligesFeld = [&Rest]() {
        const GanzzahlFeldTyp Feld = NaechstesFeld(Rest);
        if (Feld.Trenner == 0) Rest.erase(0, 2);
        return Feld.Wert;
    };
    int32_t Stunde = ZweistelligesFeld();
    if (Stunde == 24) Stunde = 0;
    Stunde = Begrenzt(Stunde, 23);
    const int32_t Minute = Begrenzt(ZweistelligesFeld(), 59);
    const int32_t Sekunde = Begrenzt(GanzzahlFeld(Rest).Wert, 59);
    Zeit = Uhr(static_cast<uint8_t>(Stunde), static_cast<uint8_t>(Minute), static_cast<uint8_t>(Sekunde));
}
