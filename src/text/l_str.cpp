// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/l_str.h"

#include "platform/checked.h"
#include "text/l_round.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace {

// Several operations copy the rest of a text with this copy length; what lies
// further behind the cut is dropped.
constexpr std::size_t KopieLaenge = 10000;

const std::string& Leerzeichen() {
    static const std::string Blanks(KopieLaenge, ' ');
    return Blanks;
}

bool IstLeer(char c) { return c == ' ' || c == '\t'; }
bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

int HexWert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Length of the leading part of s that reads as a decimal real:
// sign, digits, "." and digits, an exponent with at least one digit.
std::size_t RealLaenge(const std::string& s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    while (i < s.size() && IstZiffer(s[i])) ++i;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IstZiffer(s[i])) ++i;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && IstZiffer(s[j])) {
            while (j < s.size() && IstZiffer(s[j])) ++j;
            i = j;
        }
    }
    return i;
}

// Reads a prefix made by RealLaenge; a text without a digit reads as 0, a value
// beyond the range of a double as plus or minus infinity.
double RealLesen(const std::string& Prefix) {
    const char* First = Prefix.data();
    const char* Last = First + Prefix.size();
    bool Negativ = false;
    if (First != Last && (*First == '+' || *First == '-')) {
        Negativ = *First == '-';
        ++First;
    }
    double Wert = 0.0;
    const auto r = std::from_chars(First, Last, Wert, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: tell the two apart by the magnitude.
        // Digit counts are bounded by the text's length, the exponent is saturated,
        // so the sum cannot overflow.
        constexpr long long Saettigung = std::numeric_limits<long long>::max() / 100;
        long long Stellen = 0;  // decimal exponent of the first significant digit, roughly
        bool Ziffer = false;    // a digit other than 0 in the mantissa
        const char* p = First;
        while (p != Last && *p == '0') ++p;
        while (p != Last && IstZiffer(*p)) ++p, ++Stellen, Ziffer = true;
        if (p != Last && *p == '.') {
            ++p;
            if (Stellen == 0)
                while (p != Last && *p == '0') ++p, --Stellen;
            while (p != Last && IstZiffer(*p)) Ziffer = Ziffer || *p != '0', ++p;
        }
        long long Exponent = 0;
        if (p != Last && (*p == 'e' || *p == 'E')) {
            ++p;
            bool ExpNegativ = false;
            if (p != Last && (*p == '+' || *p == '-')) ExpNegativ = *p++ == '-';
            for (; p != Last && IstZiffer(*p); ++p)
                if (Exponent < Saettigung) Exponent = Exponent * 10 + (*p - '0');
            if (ExpNegativ) Exponent = -Exponent;
        }
        Wert = Ziffer && Stellen + Exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (r.ec != std::errc()) {
        Wert = 0.0;
    }
    return Negativ ? -Wert : Wert;
}

}  // namespace

std::string StrTrimLeft(const std::string& Text) {
    if (Text.empty() || !IstLeer(Text[0])) return Text;
    // The first cut keeps at most the copy length; later cuts only drop the front.
    std::string s = Text.substr(1, KopieLaenge);
    std::size_t k = 0;
    while (k < s.size() && IstLeer(s[k])) ++k;
    return s.substr(k);
}

std::string StrTrimRight(const std::string& Text) {
    std::size_t n = Text.size();
    while (n > 0 && IstLeer(Text[n - 1])) --n;
    return Text.substr(0, n);
}

std::string StrTrim(const std::string& Text) { return StrTrimRight(StrTrimLeft(Text)); }

std::string StrUpper(const std::string& Text) {
    std::string s = Text;
    const std::size_t n = std::min<std::size_t>(s.size(), 65534);
    for (std::size_t i = 0; i < n; ++i)
        if (s[i] >= 'a' && s[i] <= 'z') s[i] = static_cast<char>(s[i] - 'a' + 'A');
    return s;
}

std::string StrPadLeft(const std::string& Text, uint8_t Breite) {
    if (Breite <= Text.size()) return Text;
    return Leerzeichen().substr(0, Breite - Text.size()) + Text;
}

std::string StrPadRight(const std::string& Text, uint8_t Breite) {
    if (Breite <= Text.size()) return Text;
    return Text + Leerzeichen().substr(0, Breite - Text.size());
}

std::string StrPadZeroLeft(const std::string& Text, uint8_t Breite) {
    if (Breite <= Text.size()) return Text;
    return std::string(Breite - Text.size(), '0') + Text;
}

std::string StrPadZeroRight(const std::string& Text, uint8_t Breite) {
    if (Breite <= Text.size()) return Text;
    return Text + std::string(Breite - Text.size(), '0');
}

std::string StrBefore(const std::string& Text, const std::string& Trenner) {
    if (Trenner.empty()) return Text;
    const std::size_t p = Text.find(Trenner);
    return p == std::string::npos ? Text : Text.substr(0, p);
}

std::string StrAfter(const std::string& Text, const std::string& Trenner) {
    if (Trenner.empty()) return std::string();
    const std::size_t p = Text.find(Trenner);
    return p == std::string::npos ? std::string() : Text.substr(p + Trenner.size(), KopieLaenge);
}

std::string StrVergleichsform(const std::string& Text) {
    static const std::pair<const char*, const char*> Umlaute[] = {
        {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "ae"}, {"Ö", "oe"}, {"Ü", "ue"}, {"ß", "ss"}};
    std::string Ergebnis;
    for (std::size_t i = 0; i < Text.size();) {
        bool Ersetzt = false;
        for (const auto& [Von, Nach] : Umlaute) {
            const std::string v = Von;
            if (Text.compare(i, v.size(), v) == 0) {
                Ergebnis += Nach;
                i += v.size();
                Ersetzt = true;
                break;
            }
        }
        if (Ersetzt) continue;
        const char c = Text[i++];
        if (c == ' ' || c == '-' || c == '(' || c == ')' || c == '_' || c == '.') continue;
        Ergebnis += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return Ergebnis;
}

std::string StrNumPrefix(const std::string& Text) {
    const std::string s = StrTrimLeft(Text);
    return s.substr(0, RealLaenge(s));
}

bool StrIsNumber(const std::string& Text) {
    std::string t = StrTrim(Text);
    for (char& c : t)
        if (c == ',') c = '.';
    if (StrNumPrefix(t) != t) return false;
    // A digit before the exponent: "e5" reads as no number at all.
    return t.substr(0, t.find_first_of("eE")).find_first_of("0123456789") != std::string::npos;
}

std::string StrStripTrailingZeros(const std::string& Text) {
    std::size_t n = Text.size();
    while (n > 0 && Text[n - 1] == '0') --n;
    return Text.substr(0, n);
}

std::string StrRemoveChar(char c, const std::string& Text) {
    std::string s = Text;
    std::size_t p = s.find(c);
    while (p != std::string::npos) {
        s.erase(p, 1);
        if (s.size() - p > KopieLaenge) s.resize(p + KopieLaenge);
        p = s.find(c, p);
    }
    return s;
}

std::string CnvRealToStr(double x, uint8_t Breite, uint8_t MaxLaenge, uint8_t MinDez, uint8_t MaxDez) {
    double d = RoundDecimals(MaxDez, x);
    if (d == 0.0) d = 0.0;  // no "-0.00"
    // A value too large to round (or no number at all) has no text that fits.
    if (!std::isfinite(d)) return std::string(MaxLaenge, '#');

    char Puffer[1024];
    const auto r = std::to_chars(Puffer, Puffer + sizeof Puffer, d, std::chars_format::fixed, MaxDez);
    std::string s(Puffer, r.ec == std::errc() ? r.ptr : Puffer);

    std::size_t e = s.find('.');
    if (e == std::string::npos) {
        s += '.';
        e = s.size() - 1;
    }
    const std::size_t Punkt = e + 1;  // position counted from 1
    s = s.substr(0, Punkt + MaxDez);
    s = StrStripTrailingZeros(s);
    s = StrPadZeroRight(s, checked_cast<uint8_t>(Punkt + MinDez));
    if (s.size() == Punkt) s.pop_back();
    s = StrPadLeft(s, Breite);
    if (s.size() > MaxLaenge) return std::string(MaxLaenge, '#');
    return s;
}

double CnvStrToReal(const std::string& Text) {
    std::string s = Text;
    for (char& c : s)
        if (c == ',') c = '.';
    return RealLesen(StrNumPrefix(s));
}

namespace {

// The one integer reader. Leerraum: the characters skipped before the sign;
// then an optional sign and, with Hex, a "$", "x" or "0x" that switches to
// hexadecimal digits, which fill 32 bits. The decimal digits' magnitude is held
// at the bound of its sign: with Anhalten the reading stops before a digit that
// would pass it, otherwise it reads on with the bound.
struct GanzzahlTyp {
    bool        Negativ = false;
    bool        Hex = false;
    uint64_t    Betrag = 0;
    std::size_t Ziffern = 0;        // the first digit's index
    std::size_t Ende = 0;           // the index after the last digit read
    bool        Ueberlauf = false;  // a digit would have passed the bound
};

struct GanzzahlRegelTyp {
    const char* Leerraum;
    bool        Hex;
    uint64_t    GrenzePositiv;
    uint64_t    GrenzeNegativ;
    bool        Anhalten;
};

bool IstLeerraum(char c, const char* Leerraum) { return c != '\0' && std::strchr(Leerraum, c) != nullptr; }

GanzzahlTyp GanzzahlLesen(const std::string& Text, const GanzzahlRegelTyp& Regel) {
    GanzzahlTyp z;
    std::size_t i = 0;
    while (i < Text.size() && IstLeerraum(Text[i], Regel.Leerraum)) ++i;
    if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) {
        z.Negativ = Text[i] == '-';
        ++i;
    }
    if (Regel.Hex && i < Text.size() && (Text[i] == '$' || Text[i] == 'x' || Text[i] == 'X')) {
        z.Hex = true;
        ++i;
    } else if (Regel.Hex && i + 1 < Text.size() && Text[i] == '0' && (Text[i + 1] == 'x' || Text[i + 1] == 'X')) {
        z.Hex = true;
        i += 2;
    }
    const uint64_t Basis = z.Hex ? 16 : 10;
    const uint64_t Grenze = z.Hex ? 0xFFFFFFFFu : z.Negativ ? Regel.GrenzeNegativ : Regel.GrenzePositiv;
    z.Ziffern = i;
    for (; i < Text.size(); ++i) {
        const int d = z.Hex ? HexWert(Text[i]) : IstZiffer(Text[i]) ? Text[i] - '0' : -1;
        if (d < 0) break;
        if (z.Betrag > (Grenze - static_cast<uint64_t>(d)) / Basis) {
            z.Ueberlauf = true;
            if (Regel.Anhalten) break;
            z.Betrag = Grenze;
        } else {
            z.Betrag = z.Betrag * Basis + static_cast<uint64_t>(d);
        }
    }
    z.Ende = i;
    return z;
}

int64_t Wert(const GanzzahlTyp& z) {
    return z.Negativ ? static_cast<int64_t>(0 - z.Betrag) : static_cast<int64_t>(z.Betrag);
}

}  // namespace

int32_t CnvStrToInt(const std::string& Text) {
    // The reading stops at the first character that does not belong to the
    // number, and also at a digit that would take it beyond 32 bits; what was
    // read before that is the result.
    const GanzzahlTyp z = GanzzahlLesen(Text, {" ", true, 2147483647u, 2147483648u, true});
    // Hexadecimal digits fill all 32 bits: $FFFFFFFF is -1.
    if (z.Hex) return static_cast<int32_t>(static_cast<uint32_t>(z.Negativ ? 0 - z.Betrag : z.Betrag));
    return static_cast<int32_t>(Wert(z));
}

GanzzahlFeldTyp GanzzahlFeld(const std::string& Text) {
    const GanzzahlTyp z = GanzzahlLesen(Text, {" ", false, 2147483647u, 2147483648u, false});
    const bool Ganz = z.Ende == Text.size() && z.Ende > z.Ziffern;
    return {static_cast<int32_t>(Wert(z)), Ganz ? 0 : z.Ende + 1};
}

std::optional<int64_t> GanzeZahl(const std::string& Text, const char* Leerraum) {
    const GanzzahlTyp z = GanzzahlLesen(Text, {Leerraum, false, 9223372036854775807u, 9223372036854775808u, false});
    std::size_t Ende = z.Ende;
    while (Ende < Text.size() && IstLeerraum(Text[Ende], Leerraum)) ++Ende;
    if (z.Ende == z.Ziffern || Ende != Text.size() || z.Ueberlauf) return std::nullopt;
    return Wert(z);
}

std::string CnvIntToStr(int32_t n) { return std::to_string(n); }
