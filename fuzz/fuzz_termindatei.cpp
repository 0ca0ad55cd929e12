// SPDX-License-Identifier: GPL-3.0-or-later
// The iCalendar reader: any bytes give, without hanging, spans of days that
// exist and touch the year asked for, each with a non-empty text in valid UTF-8
// free of control characters, a UID, and moments within their days.
#include "Eingabe.h"
#include "owndates/TerminDateien.h"

#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse) {
    const std::string Inhalt = EingabeText(Daten, Groesse);
    // A common year east of UTC and a leap year far west of it.
    for (const auto& [Jahr, Zeitzone] : {std::pair{2027, 1}, std::pair{2028, -10}}) {
        std::string Fehler;
        const DatumTyp Von{1, 1, static_cast<uint16_t>(Jahr)}, Bis{31, 12, static_cast<uint16_t>(Jahr)};
        const std::vector<TerminSpanneTyp> Termine = TermineAusIcs(Inhalt, Von, Bis, Zeitzone, Fehler);
        FUZZ_PRUEFEN(GueltigesUtf8(Fehler) == Fehler);
        const auto Schluessel = [](const DatumTyp& d) { return d.Jahr * 1000 + d.Monat * 40 + d.Tag; };
        for (const TerminSpanneTyp& t : Termine) {
            FUZZ_PRUEFEN(DatumGueltig(t.Beginn) && DatumGueltig(t.Ende));
            FUZZ_PRUEFEN(Schluessel(t.Beginn) <= Schluessel(t.Ende));
            FUZZ_PRUEFEN(Schluessel(t.Beginn) <= Schluessel(Bis) && Schluessel(t.Ende) >= Schluessel(Von));
            FUZZ_PRUEFEN(t.BeginnZeit.Stunde < 24 && t.EndeZeit.Stunde <= 24);
            FUZZ_PRUEFEN(!t.Text.empty() && GueltigesUtf8(t.Text) == t.Text && !t.Uid.empty());
        }
    }
    return 0;
}
