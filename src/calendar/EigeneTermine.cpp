#include "calendar/EigeneTermine.h"

namespace {

// The length of the UTF-8 character at i, 0 when none starts there.
std::size_t Utf8Laenge(const std::string& Text, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(Text[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return 1;
    std::size_t n = 0;
    uint32_t Wert = 0;
    if (c >= 0xC2 && c <= 0xDF) { n = 2; Wert = c & 0x1Fu; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 3; Wert = c & 0x0Fu; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 4; Wert = c & 0x07u; }
    else return 0;
    if (i + n > Text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        Wert = (Wert << 6) | (b(i + k) & 0x3Fu);
    }
    // Overlong forms, surrogates and values beyond U+10FFFF.
    if ((n == 3 && Wert < 0x800) || (n == 4 && (Wert < 0x10000 || Wert > 0x10FFFF)) ||
        (Wert >= 0xD800 && Wert <= 0xDFFF))
        return 0;
    return n;
}

bool IstUtf8(const std::string& Text) {
    for (std::size_t i = 0; i < Text.size();) {
        const std::size_t n = Utf8Laenge(Text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// Reads one or more digits at i, at most Stellen; -1 when none.
int32_t Zahl(const std::string& Text, std::size_t& i, std::size_t Stellen) {
    int32_t Wert = 0;
    std::size_t n = 0;
    while (i < Text.size() && Ziffer(Text[i]) && n < Stellen) {
        Wert = Wert * 10 + (Text[i] - '0');
        ++i;
        ++n;
    }
    return n == 0 ? -1 : Wert;
}

std::string OhneRaender(const std::string& Text) {
    const std::size_t a = Text.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    return Text.substr(a, Text.find_last_not_of(" \t") - a + 1);
}

// «TT.MM. Text» or «TT.MM.JJJJ Text»; false when the line is neither.
bool ZeileLesen(const std::string& Zeile, EigenerTerminTyp& Termin) {
    if (!IstUtf8(Zeile)) return false;
    std::size_t i = 0;
    const int32_t Tag = Zahl(Zeile, i, 2);
    if (Tag < 0 || i >= Zeile.size() || Zeile[i++] != '.') return false;
    const int32_t Monat = Zahl(Zeile, i, 2);
    if (Monat < 0 || i >= Zeile.size() || Zeile[i++] != '.') return false;
    int32_t Jahr = 0;
    if (i < Zeile.size() && Ziffer(Zeile[i])) {
        const std::size_t Anfang = i;
        Jahr = Zahl(Zeile, i, 4);
        if (i - Anfang != 4 || Jahr < 1) return false;
    }
    if (i >= Zeile.size() || (Zeile[i] != ' ' && Zeile[i] != '\t')) return false;
    const std::string Text = OhneRaender(Zeile.substr(i));
    if (Text.empty()) return false;
    // 29 February of every year stands in the leap years.
    if (!DatumGueltig({static_cast<uint8_t>(Tag), static_cast<uint8_t>(Monat),
                       static_cast<uint16_t>(Jahr == 0 ? 2000 : Jahr)}))
        return false;
    Termin = EigenerTerminTyp{static_cast<uint8_t>(Tag), static_cast<uint8_t>(Monat), static_cast<uint16_t>(Jahr),
                              GueltigesUtf8(Text)};
    return true;
}

}  // namespace

std::string GueltigesUtf8(const std::string& Text) {
    std::string Ergebnis;
    Ergebnis.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size();) {
        const std::size_t n = Utf8Laenge(Text, i);
        if (n == 0) {
            Ergebnis += '?';
            ++i;
        } else if (n == 1 && (static_cast<unsigned char>(Text[i]) < 0x20 || Text[i] == 0x7F)) {
            Ergebnis += ' ';
            ++i;
        } else {
            Ergebnis.append(Text, i, n);
            i += n;
        }
    }
    return Ergebnis;
}

std::vector<EigenerTerminTyp> TermineAusText(const std::string& Inhalt, std::vector<int32_t>& Fehlerzeilen) {
    std::vector<EigenerTerminTyp> Termine;
    std::size_t Anfang = Inhalt.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;  // a byte-order mark
    for (int32_t Nummer = 1; Anfang < Inhalt.size() || Nummer == 1; ++Nummer) {
        std::size_t Ende = Inhalt.find('\n', Anfang);
        if (Ende == std::string::npos) Ende = Inhalt.size();
        std::string Zeile = Inhalt.substr(Anfang, Ende - Anfang);
        Anfang = Ende + 1;
        if (!Zeile.empty() && Zeile.back() == '\r') Zeile.pop_back();
        const std::string Kern = OhneRaender(Zeile);
        if (Kern.empty() || Kern[0] == '#') continue;
        EigenerTerminTyp Termin{};
        if (ZeileLesen(Kern, Termin)) {
            Termine.push_back(std::move(Termin));
        } else {
            Fehlerzeilen.push_back(Nummer);
        }
    }
    return Termine;
}

std::vector<std::string> TermineAmTag(const std::vector<EigenerTerminTyp>& Termine, const DatumTyp& Datum) {
    std::vector<std::string> Texte;
    for (const EigenerTerminTyp& t : Termine) {
        if (t.Tag == Datum.Tag && t.Monat == Datum.Monat && (t.Jahr == 0 || t.Jahr == Datum.Jahr))
            Texte.push_back(t.Text);
    }
    return Texte;
}

TermineNachTagenTyp TermineNachTagen(const std::vector<EigenerTerminTyp>& Termine, uint16_t Jahr) {
    TermineNachTagenTyp Tage;
    for (const EigenerTerminTyp& t : Termine) {
        if (t.Monat < 1 || t.Monat > 12 || t.Tag < 1 || t.Tag > 31) continue;  // on no day of a sheet
        if (t.Jahr == 0 || t.Jahr == Jahr) Tage.Texte[t.Monat][t.Tag].push_back(t.Text);
    }
    return Tage;
}

const std::vector<std::string>& TermineNachTagenTyp::AmTag(const DatumTyp& Datum) const {
    static const std::vector<std::string> Keine;
    if (Datum.Monat < 1 || Datum.Monat > 12 || Datum.Tag < 1 || Datum.Tag > 31) return Keine;
    return Texte[Datum.Monat][Datum.Tag];
}

std::string TexteVerbinden(const std::vector<std::string>& Texte) {
    std::string Ergebnis;
    for (const std::string& t : Texte) {
        if (t.empty()) continue;
        if (!Ergebnis.empty()) Ergebnis += ", ";
        Ergebnis += t;
    }
    return Ergebnis;
}

std::string NameMitTerminen(const std::string& Name, bool NameIstFeiertag, const std::vector<std::string>& Termine) {
    std::vector<std::string> Teile;
    if (NameIstFeiertag) Teile.push_back(Name);
    Teile.insert(Teile.end(), Termine.begin(), Termine.end());
    if (!NameIstFeiertag) Teile.push_back(Name);
    return TexteVerbinden(Teile);
}
