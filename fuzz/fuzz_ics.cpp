// SPDX-License-Identifier: GPL-3.0-or-later
// The iCalendar writer with any bytes as an own date and as the calendar's name:
// the file is UTF-8 in lines of at most 75 octets, folded never inside a
// character, and the summary unfolds to the text as the writer cleans it.
#include "Eingabe.h"
#include "export/Tagesliste.h"

namespace {

bool IstUtf8(const std::string& s) {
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
    const std::string Text = EingabeText(Daten, Groesse);
    TagesdatenTyp Tag{};
    Tag.Datum = DatumTyp{24, 6, 2027};
    Tag.Wochentag = WochentagTyp(4);
    TerminSpanneTyp Eigener;
    Eigener.Beginn = Eigener.Ende = Tag.Datum;
    Eigener.Text = Text;
    const std::string Ics = TageAlsIcs({Tag}, {Eigener}, Text, "20270101T000000Z");

    FUZZ_PRUEFEN(IstUtf8(Ics));
    FUZZ_PRUEFEN(Ics.size() >= 2 && Ics.compare(Ics.size() - 2, 2, "\r\n") == 0);
    std::string Entfaltet;
    for (size_t Anfang = 0; Anfang < Ics.size();) {
        const size_t Ende = Ics.find("\r\n", Anfang);
        FUZZ_PRUEFEN(Ende != std::string::npos);
        FUZZ_PRUEFEN(Ende - Anfang <= 75);
        if (Ics[Anfang] == ' ') {
            // libical folds a line of exactly 75 octets into an empty continuation,
            // which unfolds to nothing and is valid.
            FUZZ_PRUEFEN(Ende == Anfang + 1 || (static_cast<unsigned char>(Ics[Anfang + 1]) & 0xC0) != 0x80);
            Entfaltet += Ics.substr(Anfang + 1, Ende - Anfang - 1);
        } else {
            Entfaltet += "\n" + Ics.substr(Anfang, Ende - Anfang);
        }
        Anfang = Ende + 2;
    }
    // Texts without the characters the format escapes come back as written.
    const std::string Sauber = GueltigesUtf8(Text);
    if (!Sauber.empty() && Sauber.find_first_of(",;\\") == std::string::npos)
        FUZZ_PRUEFEN(Entfaltet.find("\nSUMMARY:" + Sauber + "\n") != std::string::npos);
    return 0;
}
