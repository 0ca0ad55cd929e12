// The iCalendar line folding: any bytes fold in linear time into lines of at
// most 75 octets, and a valid UTF-8 line unfolds to itself.
#include "Eingabe.h"
#include "export/Tagesliste.h"

namespace {

bool GueltigesUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse) {
    const std::string Zeile = EingabeText(Daten, Groesse);
    const std::string Gefaltet = IcsZeileFalten(Zeile);

    FUZZ_PRUEFEN(Gefaltet.size() >= 2 && Gefaltet.compare(Gefaltet.size() - 2, 2, "\r\n") == 0);
    if (Zeile.find_first_of("\r\n") != std::string::npos) return 0;
    std::string Entfaltet;
    size_t Anfang = 0;
    for (bool Erste = true;; Erste = false) {
        const size_t Ende = Gefaltet.find("\r\n", Anfang);
        FUZZ_PRUEFEN(Ende != std::string::npos);
        FUZZ_PRUEFEN(Ende - Anfang <= 75);
        if (!Erste) {
            FUZZ_PRUEFEN(Gefaltet[Anfang] == ' ');
            ++Anfang;
        }
        Entfaltet += Gefaltet.substr(Anfang, Ende - Anfang);
        Anfang = Ende + 2;
        if (Anfang == Gefaltet.size()) break;
    }
    if (GueltigesUtf8(Zeile)) FUZZ_PRUEFEN(Entfaltet == Zeile);
    return 0;
}
