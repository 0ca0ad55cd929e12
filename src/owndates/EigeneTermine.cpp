#include "owndates/EigeneTermine.h"

#include "text/l_str.h"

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

std::string Zweistellig(int32_t n) { return StrPadZeroLeft(CnvIntToStr(n), 2); }

// «TT.MM. Text» or «TT.MM.JJJJ Text»; the reason when the line is neither.
std::string ZeileLesen(const std::string& Zeile, EigenerTerminTyp& Termin) {
    const char* Form = "kein Termin der Form „TT.MM. Text“ oder „TT.MM.JJJJ Text“";
    std::size_t i = 0;
    const int32_t Tag = Zahl(Zeile, i, 2);
    if (Tag < 0 || i >= Zeile.size() || Zeile[i++] != '.') return Form;
    const int32_t Monat = Zahl(Zeile, i, 2);
    if (Monat < 0 || i >= Zeile.size() || Zeile[i++] != '.') return Form;
    int32_t Jahr = 0;
    const std::string Datum = Zweistellig(Tag) + "." + Zweistellig(Monat) + ".";
    if (i < Zeile.size() && Ziffer(Zeile[i])) {
        const std::size_t Anfang = i;
        Jahr = Zahl(Zeile, i, 4);
        if (i < Zeile.size() && Ziffer(Zeile[i])) return "das Jahr nach " + Datum + " hat mehr als vier Ziffern";
        if (i - Anfang != 4) return "das Jahr in „" + Datum + Zeile.substr(Anfang, i - Anfang) + "“ braucht vier Ziffern";
        if (Jahr < 1) return "das Jahr 0000 gibt es nicht";
    }
    const std::string Ganz = Datum + (Jahr > 0 ? Zeile.substr(i - 4, 4) : "");
    if (i < Zeile.size() && Zeile[i] != ' ' && Zeile[i] != '\t') return "nach " + Ganz + " fehlt ein Leerzeichen vor dem Text";
    const std::string Text = TerminText(Zeile.substr(i));
    if (Text.empty()) return "nach " + Ganz + " fehlt der Text";
    // 29 February of every year stands in the leap years.
    if (!DatumGueltig({static_cast<uint8_t>(Tag), static_cast<uint8_t>(Monat),
                       static_cast<uint16_t>(Jahr == 0 ? 2000 : Jahr)}))
        return "den " + Ganz + " gibt es nicht";
    Termin = EigenerTerminTyp{static_cast<uint8_t>(Tag), static_cast<uint8_t>(Monat), static_cast<uint16_t>(Jahr), Text};
    return "";
}

void Utf8Anhaengen(std::string& Ziel, uint32_t c) {
    if (c < 0x80) {
        Ziel += static_cast<char>(c);
    } else if (c < 0x800) {
        Ziel += static_cast<char>(0xC0 | (c >> 6));
        Ziel += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        Ziel += static_cast<char>(0xE0 | (c >> 12));
        Ziel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        Ziel += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        Ziel += static_cast<char>(0xF0 | (c >> 18));
        Ziel += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        Ziel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        Ziel += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// UTF-16 after its byte-order mark as UTF-8; a lone surrogate becomes "?".
std::string AusUtf16(const std::string& Bytes, bool GrossesEnde) {
    std::string Text;
    Text.reserve(Bytes.size());
    const auto Einheit = [&](std::size_t i) -> uint32_t {
        const auto a = static_cast<unsigned char>(Bytes[i]), b = static_cast<unsigned char>(Bytes[i + 1]);
        return GrossesEnde ? (a << 8) | b : (b << 8) | a;
    };
    for (std::size_t i = 2; i + 1 < Bytes.size(); i += 2) {
        const uint32_t c = Einheit(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < Bytes.size()) {
            const uint32_t d = Einheit(i + 2);
            if (d >= 0xDC00 && d <= 0xDFFF) {
                Utf8Anhaengen(Text, 0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00));
                i += 2;
                continue;
            }
        }
        Utf8Anhaengen(Text, c >= 0xD800 && c <= 0xDFFF ? '?' : c);
    }
    return Text;
}

// A line of Windows-1252 as UTF-8; its five unused bytes become "?".
std::string AusWindows1252(const std::string& Zeile) {
    static const uint16_t Obere[32] = {0x20AC, '?',    0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, '?',    0x017D, '?',
                                       '?',    0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, '?',    0x017E, 0x0178};
    std::string Text;
    Text.reserve(Zeile.size() * 2);
    for (const char z : Zeile) {
        const auto c = static_cast<unsigned char>(z);
        Utf8Anhaengen(Text, c >= 0x80 && c < 0xA0 ? Obere[c - 0x80] : c);
    }
    return Text;
}

}  // namespace

std::string TerminText(const std::string& Text) {
    std::string t = OhneRaender(GueltigesUtf8(Text));
    std::size_t Zeichen = 0;
    for (std::size_t i = 0; i < t.size(); i += Utf8Laenge(t, i)) {
        if (++Zeichen > TerminTextHoechstens) {
            t.resize(i);
            return OhneRaender(t) + "…";
        }
    }
    return t;
}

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

std::vector<EigenerTerminTyp> TermineAusText(const std::string& Inhalt, std::vector<TerminZeilenfehlerTyp>& Fehler) {
    std::string Utf16;
    const bool Klein = Inhalt.rfind("\xFF\xFE", 0) == 0, Gross = Inhalt.rfind("\xFE\xFF", 0) == 0;
    if (Klein || Gross) Utf16 = AusUtf16(Inhalt, Gross);
    const std::string& Text = Klein || Gross ? Utf16 : Inhalt;
    std::vector<EigenerTerminTyp> Termine;
    std::size_t Anfang = Text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;  // a byte-order mark
    for (int32_t Nummer = 1; Anfang < Text.size(); ++Nummer) {
        std::size_t Ende = Text.find_first_of("\r\n", Anfang);
        if (Ende == std::string::npos) Ende = Text.size();
        std::string Zeile = Text.substr(Anfang, Ende - Anfang);
        Anfang = Ende + (Text.compare(Ende, 2, "\r\n") == 0 ? 2 : 1);
        if (!IstUtf8(Zeile)) Zeile = AusWindows1252(Zeile);
        const std::string Kern = OhneRaender(Zeile);
        if (Kern.empty() || Kern[0] == '#') continue;
        EigenerTerminTyp Termin{};
        std::string Grund = ZeileLesen(Kern, Termin);
        if (Grund.empty()) {
            Termine.push_back(std::move(Termin));
        } else {
            Fehler.push_back({Nummer, std::move(Grund)});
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
