// Every year 1 to 9999 of the sheet, in both modes: each season start on one
// day in its month. The default mode takes the exact moments where its own
// would lose one.
#include <gtest/gtest.h>

#include "calendar/L_CALEND.h"

namespace {

constexpr int32_t Zeitzone = 1;

void JahreszeitenPruefen(bool Genau) {
    int Fehler = 0;
    for (int32_t Jahr = 1; Jahr <= 9999 && Fehler < 20; ++Jahr)
        for (int32_t Jahreszeit = 0; Jahreszeit < 4; ++Jahreszeit) {
            DatumTyp Datum{};
            ZeitTyp Zeit{};
            ASSERT_TRUE(JahreszeitBeginn(Jahr, Jahreszeit, Zeitzone, Genau, Datum, Zeit));
            // The season row falls on the day of its start: once, when that day is of the sheet's year.
            if (Datum.Jahr != Jahr || Datum.Monat != 3 * Jahreszeit + 3) {
                ADD_FAILURE() << Jahr << ": season " << Jahreszeit << " begins " << int{Datum.Tag} << "."
                              << int{Datum.Monat} << "." << Datum.Jahr;
                ++Fehler;
            }
        }
}

}  // namespace

TEST(AlleJahre, EachSeasonStartOnceInItsMonthInEveryYearInBothModes) {
    JahreszeitenPruefen(false);
    JahreszeitenPruefen(true);
}
