// SPDX-License-Identifier: GPL-3.0-or-later
// Number text in both directions: CnvStrToInt, CnvStrToReal, CnvRealToStr.
#include "Eingabe.h"
#include "text/l_str.h"

#include <cmath>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse) {
    const std::string Text = EingabeText(Daten, Groesse);

    const int32_t n = CnvStrToInt(Text);
    FUZZ_PRUEFEN(CnvStrToInt(CnvIntToStr(n)) == n);

    // Widths from the first bytes, the value from the text and from the raw bytes.
    const uint8_t Breite = Groesse > 0 ? Daten[0] : 0;
    const uint8_t MaxLaenge = Groesse > 1 ? Daten[1] : 255;
    const uint8_t MinDez = Groesse > 2 ? Daten[2] % 20 : 0;
    const uint8_t MaxDez = Groesse > 3 ? Daten[3] % 20 : 2;
    double Roh = 0.0;
    if (Groesse >= 4 + sizeof Roh) std::memcpy(&Roh, Daten + 4, sizeof Roh);
    for (const double x : {CnvStrToReal(Text), Roh}) {
        // Writing a number needs its point within the first 255 characters;
        // the callers' numbers have a few digits before it.
        if (std::isfinite(x) && std::fabs(x) >= 1e200) continue;
        FUZZ_PRUEFEN(CnvRealToStr(x, Breite, MaxLaenge, MinDez, MaxDez).size() <= MaxLaenge);
    }
    return 0;
}
