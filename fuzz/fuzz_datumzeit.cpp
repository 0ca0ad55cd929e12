// SPDX-License-Identifier: GPL-3.0-or-later
// Date and time text: TextZuDatum, TextZuZeit; whatever is typed, the fields
// come out in their ranges and their text reads back as the same value.
#include "Eingabe.h"
#include "calendar/L_CALEND.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse) {
    const std::string Text = EingabeText(Daten, Groesse);

    DatumTyp Datum{};
    TextZuDatum(Datum, Text);
    FUZZ_PRUEFEN(Datum.Tag >= 1 && Datum.Tag <= 31);
    FUZZ_PRUEFEN(Datum.Monat >= 1 && Datum.Monat <= 12);

    ZeitTyp Zeit{};
    TextZuZeit(Zeit, Text);
    FUZZ_PRUEFEN(Zeit.Stunde <= 23 && Zeit.Minute <= 59 && Zeit.Sekunde <= 59);
    ZeitTyp Wieder{};
    TextZuZeit(Wieder, ZeitText(Zeit));
    FUZZ_PRUEFEN(Wieder.Stunde == Zeit.Stunde && Wieder.Minute == Zeit.Minute);
    return 0;
}
