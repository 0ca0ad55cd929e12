// The iCalendar reader: any bytes give, without hanging, dates of the year
// asked for that exist, each with a non-empty text in valid UTF-8 free of
// control characters.
#include "Eingabe.h"
#include "owndates/TerminDateien.h"

#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse) {
    const std::string Inhalt = EingabeText(Daten, Groesse);
    // A common year east of UTC and a leap year far west of it.
    for (const auto& [Jahr, Zeitzone] : {std::pair{2027, 1}, std::pair{2028, -10}}) {
        std::string Fehler;
        const std::vector<EigenerTerminTyp> Termine = TermineAusIcs(Inhalt, Jahr, Zeitzone, Fehler);
        FUZZ_PRUEFEN(GueltigesUtf8(Fehler) == Fehler);
        for (const EigenerTerminTyp& t : Termine) {
            FUZZ_PRUEFEN(t.Jahr == Jahr && t.Monat >= 1 && t.Monat <= 12);
            FUZZ_PRUEFEN(t.Tag >= 1 && t.Tag <= TageImMonat(DatumTyp{1, t.Monat, t.Jahr}));
            FUZZ_PRUEFEN(!t.Text.empty() && GueltigesUtf8(t.Text) == t.Text);
        }
    }
    return 0;
}
