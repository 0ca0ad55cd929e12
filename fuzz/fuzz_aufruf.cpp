// SPDX-License-Identifier: GPL-3.0-or-later
// The export's command line: the bytes are the arguments, separated by NUL.
// A bad command line is an EAufruf with a message; nothing else may escape,
// and what was read must be applicable to the settings.
#include "Eingabe.h"
#include "export/Aufruf.h"
#include "settings/Einstell.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse) {
    std::vector<std::string> Argumente;
    const std::string Text = EingabeText(Daten, Groesse);
    for (size_t Anfang = 0; Anfang <= Text.size();) {
        const size_t Ende = std::min(Text.find('\0', Anfang), Text.size());
        Argumente.push_back(Text.substr(Anfang, Ende - Anfang));
        Anfang = Ende + 1;
    }
    AufrufTyp Aufruf;
    try {
        Aufruf = AufrufLesen(Argumente);
    } catch (const EAufruf& Fehler) {
        FUZZ_PRUEFEN(*Fehler.what() != '\0');
        return 0;
    }
    EinstellTyp Einstellung{};
    EinstellVorgabe(Einstellung);
    BlattOptionenAnwenden(Aufruf.Blatt, Einstellung);
    return 0;
}
