// SPDX-License-Identifier: GPL-3.0-or-later
// The date list: any bytes give dates of the leap year asked for that exist,
// with a non-empty text in valid UTF-8 free of control characters and a UID of
// their own, and the numbers of the bad lines rising within the input's lines;
// sorted by day, they give each day what the list gives.
#include "Eingabe.h"
#include "owndates/EigeneTermine.h"

#include <algorithm>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse) {
    const std::string Inhalt = EingabeText(Daten, Groesse);
    // Every CR and LF may end a line (of UTF-8; UTF-16 has at most as many).
    const int32_t Zeilen = static_cast<int32_t>(std::count(Inhalt.begin(), Inhalt.end(), '\n') +
                                                std::count(Inhalt.begin(), Inhalt.end(), '\r')) + 1;
    std::vector<TerminZeilenfehlerTyp> Fehler;
    const std::vector<TerminSpanneTyp> Termine = TermineAusText(Inhalt, {1, 1, 2000}, {31, 12, 2000}, Fehler);

    FUZZ_PRUEFEN(static_cast<int64_t>(Termine.size() + Fehler.size()) <= Zeilen);
    for (size_t i = 0; i < Fehler.size(); ++i) {
        FUZZ_PRUEFEN(Fehler[i].Zeile >= 1 && Fehler[i].Zeile <= Zeilen);
        FUZZ_PRUEFEN(!Fehler[i].Grund.empty() && GueltigesUtf8(Fehler[i].Grund) == Fehler[i].Grund);
        if (i > 0) FUZZ_PRUEFEN(Fehler[i].Zeile > Fehler[i - 1].Zeile);
    }
    std::set<std::string> Uids;
    for (const TerminSpanneTyp& t : Termine) {
        FUZZ_PRUEFEN(t.Beginn == t.Ende && t.Beginn.Jahr == 2000 && DatumGueltig(t.Beginn));
        FUZZ_PRUEFEN(!t.Text.empty() && GueltigesUtf8(t.Text) == t.Text && t.Text.size() <= 4 * TerminTextHoechstens + 3);
        FUZZ_PRUEFEN(Uids.insert(t.Uid).second);
        const DatumTyp Tag = t.Beginn;
        const std::vector<std::string> Texte = TermineAmTag(Termine, Tag);
        FUZZ_PRUEFEN(std::find(Texte.begin(), Texte.end(), t.Text) != Texte.end());
        FUZZ_PRUEFEN(TermineNachTagen(Termine, Tag.Jahr).AmTag(Tag) == Texte);
    }
    return 0;
}
