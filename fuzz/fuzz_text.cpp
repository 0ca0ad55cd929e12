// SPDX-License-Identifier: GPL-3.0-or-later
// The text helpers: trimming, padding, cutting, upper case, number prefixes.
#include "Eingabe.h"
#include "text/l_str.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse) {
    if (Groesse < 2) return 0;
    // Byte 0: a width and the character to remove; byte 1: the length of the separator.
    const uint8_t Breite = Daten[0];
    const size_t TrennerLaenge = Daten[1] % 4;
    const std::string Rest = EingabeText(Daten + 2, Groesse - 2);
    const std::string Trenner = Rest.substr(0, TrennerLaenge);
    const std::string Text = Rest.substr(Trenner.size());

    const std::string Getrimmt = StrTrim(Text);
    FUZZ_PRUEFEN(Getrimmt.size() <= Text.size());
    FUZZ_PRUEFEN(StrUpper(Text).size() == Text.size());
    for (const std::string& s : {StrPadLeft(Text, Breite), StrPadRight(Text, Breite), StrPadZeroLeft(Text, Breite),
                                 StrPadZeroRight(Text, Breite)})
        FUZZ_PRUEFEN(s.size() >= std::min<size_t>(Text.size(), Breite));
    FUZZ_PRUEFEN(StrBefore(Text, Trenner).size() <= Text.size());
    FUZZ_PRUEFEN(StrAfter(Text, Trenner).size() <= Text.size());
    FUZZ_PRUEFEN(StrNumPrefix(Text).size() <= Text.size());
    FUZZ_PRUEFEN(StrStripTrailingZeros(Text).size() <= Text.size());
    FUZZ_PRUEFEN(StrRemoveChar(static_cast<char>(Breite), Text).find(static_cast<char>(Breite)) == std::string::npos);
    return 0;
}
