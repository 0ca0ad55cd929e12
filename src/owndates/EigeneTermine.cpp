// SPDX-License-Identifier: GPL-3.0-or-later
#include "owndates/EigeneTermine.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "text/l_str.h"

namespace {

// The length of the UTF-8 character at i, 0 when none starts there.
std::size_t Utf8Laenge(std::string_view Text, std::size_t i) {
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

bool IstUtf8(std::string_view Text) {
    for (std::size_t i = 0; i < Text.size();) {
        if (static_cast<unsigned char>(Text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t n = Utf8Laenge(Text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// Reads one or more digits at i, at most Stellen; -1 when none.
int32_t Zahl(std::string_view Text, std::size_t& i, std::size_t Stellen) {
    int32_t Wert = 0;
    std::size_t n = 0;
    while (i < Text.size() && Ziffer(Text[i]) && n < Stellen) {
        Wert = Wert * 10 + (Text[i] - '0');
        ++i;
        ++n;
    }
    return n == 0 ? -1 : Wert;
}

std::string_view OhneRaender(std::string_view Text) {
    const std::size_t a = Text.find_first_not_of(" \t");
    if (a == std::string_view::npos) return {};
    return Text.substr(a, Text.find_last_not_of(" \t") - a + 1);
}

std::string Zweistellig(int32_t n) { return StrPadZeroLeft(CnvIntToStr(n), 2); }

// A line's date: «TT.MM.» every year (Jahr 0) or «TT.MM.JJJJ».
struct ZeilenDatumTyp {
    int32_t Tag = 0, Monat = 0, Jahr = 0;
};

// «TT.MM. Text» or «TT.MM.JJJJ Text»; the reason when the line is neither.
// The reasons are written only for a bad line.
std::string ZeileLesen(std::string_view Zeile, ZeilenDatumTyp& Datum, std::string& Text) {
    const char* Form = "kein Termin der Form „TT.MM. Text“ oder „TT.MM.JJJJ Text“";
    std::size_t i = 0;
    const int32_t Tag = Zahl(Zeile, i, 2);
    if (Tag < 0 || i >= Zeile.size() || Zeile[i++] != '.') return Form;
    const int32_t Monat = Zahl(Zeile, i, 2);
    if (Monat < 0 || i >= Zeile.size() || Zeile[i++] != '.') return Form;
    int32_t Jahr = 0;
    const auto Tagesteil = [&] { return Zweistellig(Tag) + "." + Zweistellig(Monat) + "."; };
    if (i < Zeile.size() && Ziffer(Zeile[i])) {
        const std::size_t Anfang = i;
        Jahr = Zahl(Zeile, i, 4);
        if (i < Zeile.size() && Ziffer(Zeile[i])) return "das Jahr nach " + Tagesteil() + " hat mehr als vier Ziffern";
        if (i - Anfang != 4)
            return "das Jahr in „" + Tagesteil() + std::string(Zeile.substr(Anfang, i - Anfang)) + "“ braucht vier Ziffern";
        if (Jahr < 1) return "das Jahr 0000 gibt es nicht";
    }
    const auto Ganz = [&] { return Tagesteil() + (Jahr > 0 ? std::string(Zeile.substr(i - 4, 4)) : ""); };
    if (i < Zeile.size() && Zeile[i] != ' ' && Zeile[i] != '\t') return "nach " + Ganz() + " fehlt ein Leerzeichen vor dem Text";
    Text = TerminText(Zeile.substr(i));
    if (Text.empty()) return "nach " + Ganz() + " fehlt der Text";
    // 29 February of every year stands in the leap years.
    if (!DatumGueltig({static_cast<uint8_t>(Tag), static_cast<uint8_t>(Monat),
                       static_cast<uint16_t>(Jahr == 0 ? 2000 : Jahr)}))
        return "den " + Ganz() + " gibt es nicht";
    Datum = {Tag, Monat, Jahr};
    return {};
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
std::string AusUtf16(std::string_view Bytes, bool GrossesEnde) {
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
std::string AusWindows1252(std::string_view Zeile) {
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

// Days compared in the order of the calendar.
int64_t Tagesschluessel(const DatumTyp& d) { return (int64_t{d.Jahr} << 9) | (d.Monat << 5) | d.Tag; }

uint32_t Fnv1a(std::string_view Text) {
    uint32_t h = 2166136261u;
    for (const char c : Text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// «JJJJMMTT-termin-», the hash in eight hex digits, "-Nummer" from the second,
// "@jahrbogen.ostrelin"; made in one piece, as a long list makes one per line.
std::string UidAus(const DatumTyp& Datum, uint32_t Hash, int32_t Nummer) {
    static const char Ziffern[] = "0123456789abcdef";
    const std::string Zaehl = Nummer > 1 ? "-" + CnvIntToStr(Nummer) : std::string();
    std::string Uid;
    Uid.reserve(43 + Zaehl.size());
    Uid.append("00000000-termin-00000000").append(Zaehl).append("@jahrbogen.ostrelin");
    for (int i = 3, j = Datum.Jahr; i >= 0; --i, j /= 10) Uid[static_cast<std::size_t>(i)] = static_cast<char>('0' + j % 10);
    Uid[4] = static_cast<char>('0' + Datum.Monat / 10);
    Uid[5] = static_cast<char>('0' + Datum.Monat % 10);
    Uid[6] = static_cast<char>('0' + Datum.Tag / 10);
    Uid[7] = static_cast<char>('0' + Datum.Tag % 10);
    for (std::size_t i = 23; i >= 16; --i, Hash >>= 4) Uid[i] = Ziffern[Hash & 15u];
    return Uid;
}

// How many times each key was counted: open addressing, at most half full, so
// that a long list costs no node per line.
class Zaehler {
public:
    explicit Zaehler(std::size_t Erwartet) {
        std::size_t n = 16;
        while (n < 2 * Erwartet) n *= 2;
        Leeren(n);
    }
    // Counts Wert once more and returns how often it has been counted.
    int32_t Zaehlen(uint64_t Wert) {
        if (2 * (Belegt + 1) > Schluessel.size()) Wachsen();
        std::size_t i = Platz(Wert);
        if (Schluessel[i] == Leer) {
            Schluessel[i] = Wert;
            ++Belegt;
        }
        return ++Zahlen[i];
    }

private:
    static constexpr uint64_t Leer = ~uint64_t{0};
    void Leeren(std::size_t n) {
        Schluessel.assign(n, Leer);
        Zahlen.assign(n, 0);
    }
    std::size_t Platz(uint64_t Wert) const {
        const std::size_t Maske = Schluessel.size() - 1;
        std::size_t i = static_cast<std::size_t>((Wert * 0x9E3779B97F4A7C15ull) >> 20) & Maske;
        while (Schluessel[i] != Leer && Schluessel[i] != Wert) i = (i + 1) & Maske;
        return i;
    }
    void Wachsen() {
        std::vector<uint64_t> AlteSchluessel = std::move(Schluessel);
        std::vector<int32_t> AlteZahlen = std::move(Zahlen);
        Leeren(2 * AlteSchluessel.size());
        for (std::size_t k = 0; k < AlteSchluessel.size(); ++k) {
            if (AlteSchluessel[k] == Leer) continue;
            const std::size_t i = Platz(AlteSchluessel[k]);
            Schluessel[i] = AlteSchluessel[k];
            Zahlen[i] = AlteZahlen[k];
        }
    }
    std::vector<uint64_t> Schluessel;
    std::vector<int32_t> Zahlen;
    std::size_t Belegt = 0;
};

// Whether a day names the span's text already: occurrences of one series (the
// same source and UID) with the same text.
bool GleicherTermin(const TerminSpanneTyp& a, const TerminSpanneTyp& b) {
    return !a.Wiederholung.empty() && !b.Wiederholung.empty() && a.Quelle == b.Quelle && a.Uid == b.Uid &&
           a.Text == b.Text;
}

}  // namespace

std::string TerminUid(const DatumTyp& Datum, std::string_view Text, int32_t Nummer) {
    return UidAus(Datum, Fnv1a(Text), Nummer);
}

std::string TerminText(std::string_view Text) {
    // Most texts are short printable ASCII: nothing to replace or count.
    if (Text.size() <= TerminTextHoechstens &&
        std::all_of(Text.begin(), Text.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
        return std::string(OhneRaender(Text));
    const std::string Sauber = GueltigesUtf8(std::string(Text));
    std::string t(OhneRaender(Sauber));
    std::size_t Zeichen = 0;
    for (std::size_t i = 0; i < t.size(); i += Utf8Laenge(t, i)) {
        if (++Zeichen > TerminTextHoechstens) {
            t.resize(i);
            return std::string(OhneRaender(t)) + "…";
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

std::vector<TerminSpanneTyp> TermineAusText(const std::string& Inhalt, const DatumTyp& Von, const DatumTyp& Bis,
                                            std::vector<TerminZeilenfehlerTyp>& Fehler) {
    std::string Utf16;
    const bool Klein = Inhalt.rfind("\xFF\xFE", 0) == 0, Gross = Inhalt.rfind("\xFE\xFF", 0) == 0;
    if (Klein || Gross) Utf16 = AusUtf16(Inhalt, Gross);
    const std::string_view Text = Klein || Gross ? Utf16 : Inhalt;
    const int64_t Erster = Tagesschluessel(Von), Letzter = Tagesschluessel(Bis);
    const std::size_t Zeilen = static_cast<std::size_t>(std::count(Text.begin(), Text.end(), '\n')) + 1;
    std::vector<TerminSpanneTyp> Termine;
    Termine.reserve(Zeilen);
    // How many dates of a day carry a text of the same hash so far.
    Zaehler Gleiche(Zeilen);
    const auto Eintragen = [&](const DatumTyp& Tag, std::string Termintext) {
        const int64_t Schluessel = Tagesschluessel(Tag);
        if (Schluessel < Erster || Schluessel > Letzter) return;
        TerminSpanneTyp& t = Termine.emplace_back();
        t.Beginn = t.Ende = Tag;
        const uint32_t Hash = Fnv1a(Termintext);
        t.Uid = UidAus(Tag, Hash, Gleiche.Zaehlen(static_cast<uint64_t>(Schluessel) << 32 | Hash));
        t.Text = std::move(Termintext);
    };
    std::size_t Anfang = Text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;  // a byte-order mark
    std::string Umgewandelt;
    for (int32_t Nummer = 1; Anfang < Text.size(); ++Nummer) {
        // The line ends at its LF or, before that, at a CR.
        std::size_t Ende = Text.find('\n', Anfang);
        if (Ende == std::string_view::npos) Ende = Text.size();
        const void* Wagen = std::memchr(Text.data() + Anfang, '\r', Ende - Anfang);
        if (Wagen) Ende = static_cast<std::size_t>(static_cast<const char*>(Wagen) - Text.data());
        std::string_view Zeile = Text.substr(Anfang, Ende - Anfang);
        Anfang = Ende + (Text.compare(Ende, 2, "\r\n") == 0 ? 2 : 1);
        const bool Ascii = std::all_of(Zeile.begin(), Zeile.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (!Ascii && !IstUtf8(Zeile)) {
            Umgewandelt = AusWindows1252(Zeile);
            Zeile = Umgewandelt;
        }
        const std::string_view Kern = OhneRaender(Zeile);
        if (Kern.empty() || Kern[0] == '#') continue;
        ZeilenDatumTyp d;
        std::string Termintext;
        std::string Grund = ZeileLesen(Kern, d, Termintext);
        if (!Grund.empty()) {
            Fehler.push_back({Nummer, std::move(Grund)});
            continue;
        }
        const auto Am = [&](int32_t Jahr) {
            return DatumTyp{static_cast<uint8_t>(d.Tag), static_cast<uint8_t>(d.Monat), static_cast<uint16_t>(Jahr)};
        };
        if (d.Jahr != 0) {
            Eintragen(Am(d.Jahr), std::move(Termintext));
            continue;
        }
        // 29 February of every year in the leap years; the last year takes the text.
        const auto Gilt = [&](int32_t Jahr) { return d.Tag != 29 || d.Monat != 2 || DatumGueltig(Am(Jahr)); };
        int32_t Letztes = Bis.Jahr;
        while (Letztes >= Von.Jahr && !Gilt(Letztes)) --Letztes;
        for (int32_t Jahr = Von.Jahr; Jahr <= Letztes; ++Jahr)
            if (Gilt(Jahr)) Eintragen(Am(Jahr), Jahr == Letztes ? std::move(Termintext) : Termintext);
    }
    return Termine;
}

namespace {

// Calls Tun for every day of Jahr the span touches.
template <typename F>
void TageDerSpanne(const TerminSpanneTyp& t, uint16_t Jahr, F Tun) {
    if (t.Beginn.Jahr > Jahr || t.Ende.Jahr < Jahr) return;
    DatumTyp d = t.Beginn.Jahr < Jahr ? DatumTyp{1, 1, Jahr} : t.Beginn;
    const DatumTyp Bis = t.Ende.Jahr > Jahr ? DatumTyp{31, 12, Jahr} : t.Ende;
    if (d.Monat < 1 || d.Monat > 12 || d.Tag < 1) return;
    while (Tagesschluessel(d) <= Tagesschluessel(Bis)) {
        Tun(d);
        if (d.Tag < TageImMonat(d)) {
            ++d.Tag;
        } else if (d.Monat < 12) {
            d = DatumTyp{1, static_cast<uint8_t>(d.Monat + 1), Jahr};
        } else {
            return;
        }
    }
}

}  // namespace

std::vector<std::string> TermineAmTag(const std::vector<TerminSpanneTyp>& Termine, const DatumTyp& Datum) {
    std::vector<std::string> Texte;
    std::vector<const TerminSpanneTyp*> Genannt;
    const int64_t Tag = Tagesschluessel(Datum);
    for (const TerminSpanneTyp& t : Termine) {
        if (Tag < Tagesschluessel(t.Beginn) || Tag > Tagesschluessel(t.Ende)) continue;
        if (std::any_of(Genannt.begin(), Genannt.end(), [&](const TerminSpanneTyp* g) { return GleicherTermin(*g, t); }))
            continue;
        Genannt.push_back(&t);
        Texte.push_back(t.Text);
    }
    return Texte;
}

namespace {

// The spans of one day without the occurrences that name a text the day names
// already (GleicherTermin), in their order: a day's few compared in pairs, many
// by the hashes of their UIDs first.
void DoppelteWeg(const std::vector<TerminSpanneTyp>& Termine, std::vector<int32_t>& Am) {
    std::vector<std::size_t> Folge;  // the places of the occurrences of series
    for (std::size_t i = 0; i < Am.size(); ++i)
        if (!Termine[static_cast<std::size_t>(Am[i])].Wiederholung.empty()) Folge.push_back(i);
    if (Folge.size() < 2) return;
    const auto Gleich = [&](std::size_t a, std::size_t b) {
        return GleicherTermin(Termine[static_cast<std::size_t>(Am[a])], Termine[static_cast<std::size_t>(Am[b])]);
    };
    std::vector<bool> Weg(Am.size(), false);
    // Of a run of places that may be equal, each after the first that equals one before.
    const auto Pruefen = [&](const std::vector<std::size_t>& Lauf) {
        for (std::size_t i = 1; i < Lauf.size(); ++i)
            for (std::size_t k = 0; k < i && !Weg[Lauf[i]]; ++k) Weg[Lauf[i]] = !Weg[Lauf[k]] && Gleich(Lauf[k], Lauf[i]);
    };
    if (Folge.size() <= 16) {
        Pruefen(Folge);
    } else {
        std::vector<std::pair<std::size_t, std::size_t>> Nach;  // (hash of the UID, place)
        Nach.reserve(Folge.size());
        for (const std::size_t i : Folge)
            Nach.push_back({std::hash<std::string_view>{}(Termine[static_cast<std::size_t>(Am[i])].Uid), i});
        std::sort(Nach.begin(), Nach.end());
        for (std::size_t a = 0; a < Nach.size();) {
            std::vector<std::size_t> Lauf;
            std::size_t b = a;
            for (; b < Nach.size() && Nach[b].first == Nach[a].first; ++b) Lauf.push_back(Nach[b].second);
            Pruefen(Lauf);
            a = b;
        }
    }
    std::size_t n = 0;
    for (std::size_t i = 0; i < Am.size(); ++i)
        if (!Weg[i]) Am[n++] = Am[i];
    Am.resize(n);
}

}  // namespace

TermineNachTagenTyp TermineNachTagen(const std::vector<TerminSpanneTyp>& Termine, uint16_t Jahr) {
    TermineNachTagenTyp Tage;
    for (std::size_t i = 0; i < Termine.size(); ++i)
        TageDerSpanne(Termine[i], Jahr, [&](const DatumTyp& d) { Tage.Spannen[d.Monat][d.Tag].push_back(static_cast<int32_t>(i)); });
    for (std::size_t Monat = 1; Monat <= 12; ++Monat)
        for (std::size_t Tag = 1; Tag <= 31; ++Tag) {
            std::vector<int32_t>& Am = Tage.Spannen[Monat][Tag];
            if (Am.size() > 1) DoppelteWeg(Termine, Am);
            std::vector<std::string>& Texte = Tage.Texte[Monat][Tag];
            Texte.reserve(Am.size());
            for (const int32_t i : Am) Texte.push_back(Termine[static_cast<std::size_t>(i)].Text);
        }
    return Tage;
}

const std::vector<std::string>& TermineNachTagenTyp::AmTag(const DatumTyp& Datum) const {
    static const std::vector<std::string> Keine;
    if (Datum.Monat < 1 || Datum.Monat > 12 || Datum.Tag < 1 || Datum.Tag > 31) return Keine;
    return Texte[Datum.Monat][Datum.Tag];
}

const std::vector<int32_t>& TermineNachTagenTyp::SpannenAmTag(const DatumTyp& Datum) const {
    static const std::vector<int32_t> Keine;
    if (Datum.Monat < 1 || Datum.Monat > 12 || Datum.Tag < 1 || Datum.Tag > 31) return Keine;
    return Spannen[Datum.Monat][Datum.Tag];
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
