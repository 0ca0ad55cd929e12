// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Kalendermodell.h"

#include <algorithm>
#include <utility>

#include "astro/Sonnauf2.h"
#include "settings/Einstell.h"

namespace {

bool Vor(const DatumTyp& a, const DatumTyp& b) { return Datumscode(a) < Datumscode(b); }

// The days Von..Bis on the calendar of their time, without the gap of 1582.
std::vector<DatumTyp> TageVonBis(const DatumTyp& Von, const DatumTyp& Bis) {
    std::vector<DatumTyp> Tage;
    if (Vor(Bis, Von)) return Tage;
    Tage.reserve(static_cast<std::size_t>(std::max(0, TageZwischen(Von, Bis))) + 1);
    for (DatumTyp d = Von;; d = Folgetag(d)) {
        if (!Kalenderluecke(d)) Tage.push_back(d);
        if (d == Bis) break;
    }
    return Tage;
}

// The phases of kind Phase on the days of one calendar year (Von..Bis within
// it, so that one method searches them all), each with the moment that the
// search from its own day's 00:00 finds. The search from a day finds the next
// phase, so no day between that day and the phase's has one of this kind.
void MondphasenImJahr(const DatumTyp& Von, const DatumTyp& Bis, int32_t Zeitzone, int32_t Phase, bool Genau,
                      std::vector<KalenderEreignisTyp>& Ereignisse) {
    DatumTyp Start = Von;
    for (;;) {
        DatumTyp Tag{};
        ZeitTyp Zeit{};
        MondphaseAb(Start, Zeitzone, Phase, Genau, Tag, Zeit);
        if (Vor(Bis, Tag)) return;
        DatumTyp Weiter = Start;
        if (Tag == Start) {
            Ereignisse.push_back({EreignisArt::Mondphase, Phase, Tag, Zeit});
        } else if (Vor(Start, Tag)) {
            // Asked again from the phase's own day, as that day alone would be.
            if (!Kalenderluecke(Tag) && MondphaseAmTag(Tag, Zeitzone, Phase, Genau, Zeit))
                Ereignisse.push_back({EreignisArt::Mondphase, Phase, Tag, Zeit});
            Weiter = Tag;
        }
        if (Weiter == Bis) return;
        Start = Folgetag(Weiter);
    }
}

// Every moon phase on the days Von..Bis, year by year.
std::vector<KalenderEreignisTyp> Mondphasen(const DatumTyp& Von, const DatumTyp& Bis, int32_t Zeitzone, bool Genau) {
    std::vector<KalenderEreignisTyp> Ereignisse;
    for (int32_t Jahr = Von.Jahr; Jahr <= Bis.Jahr; ++Jahr) {
        const auto j = static_cast<uint16_t>(Jahr);
        const DatumTyp Anfang = Jahr == Von.Jahr ? Von : DatumTyp{1, 1, j};
        const DatumTyp Ende = Jahr == Bis.Jahr ? Bis : DatumTyp{31, 12, j};
        for (int32_t Phase = 1; Phase <= 4; ++Phase) MondphasenImJahr(Anfang, Ende, Zeitzone, Phase, Genau, Ereignisse);
    }
    return Ereignisse;
}

// The season starts that fall on the days Von..Bis.
void Jahreszeiten(const DatumTyp& Von, const DatumTyp& Bis, int32_t Zeitzone, bool Genau,
                  std::vector<KalenderEreignisTyp>& Ereignisse) {
    for (int32_t Jahr = Von.Jahr; Jahr <= Bis.Jahr; ++Jahr) {
        for (int32_t Jahreszeit = 0; Jahreszeit <= 3; ++Jahreszeit) {
            DatumTyp Datum{};
            ZeitTyp Zeit{};
            if (!JahreszeitBeginn(Jahr, Jahreszeit, Zeitzone, Genau, Datum, Zeit)) continue;
            if (Vor(Datum, Von) || Vor(Bis, Datum) || Kalenderluecke(Datum)) continue;
            Ereignisse.push_back({EreignisArt::Jahreszeit, Jahreszeit, Datum, Zeit});
        }
    }
}

int32_t Sekunden(const ZeitTyp& z) { return (z.Stunde * 60 + z.Minute) * 60 + z.Sekunde; }

}  // namespace

const TagesdatenTyp* KalendermodellTyp::Tag(const DatumTyp& Datum) const {
    const auto i = std::lower_bound(Tage.begin(), Tage.end(), Datum,
                                    [](const TagesdatenTyp& t, const DatumTyp& d) { return Vor(t.Datum, d); });
    return i != Tage.end() && i->Datum == Datum ? &*i : nullptr;
}

KalendermodellTyp Kalendermodell(const KalenderAnfrageTyp& Anfrage, const std::vector<TerminSpanneTyp>& Termine) {
    SonnenProtokollStart();  // the trace holds this range's sunsets only
    KalendermodellTyp Modell;
    const std::vector<DatumTyp> Tage = TageVonBis(Anfrage.Von, Anfrage.Bis);
    if (Tage.empty()) return Modell;
    const int32_t Zeitzone = Anfrage.Ort.Zeitzone;
    Modell.Ereignisse = Mondphasen(Anfrage.Von, Anfrage.Bis, Zeitzone, Anfrage.Genau);
    for (std::size_t i = 0; i < Termine.size(); ++i)
        if (!Vor(Termine[i].Ende, Anfrage.Von) && !Vor(Anfrage.Bis, Termine[i].Beginn))
            Modell.Spannen.push_back(static_cast<int32_t>(i));

    // The main phase of a day is the highest that falls on it.
    std::vector<TagesMondphaseTyp> Mond(Tage.size());
    for (const KalenderEreignisTyp& e : Modell.Ereignisse) {
        const auto i = std::lower_bound(Tage.begin(), Tage.end(), e.Datum, Vor);
        if (i == Tage.end() || *i != e.Datum) continue;
        TagesMondphaseTyp& m = Mond[static_cast<std::size_t>(i - Tage.begin())];
        if (e.Nummer > m.Phase) m = {MondphaseTyp(e.Nummer), e.Zeit};
    }

    Modell.Tage.reserve(Tage.size());
    TermineNachTagenTyp TermineDesJahres;
    int32_t TermineJahr = -1;
    for (std::size_t i = 0; i < Tage.size(); ++i) {
        const DatumTyp& Datum = Tage[i];
        if (Datum.Jahr != TermineJahr) {
            TermineDesJahres = TermineNachTagen(Termine, Datum.Jahr);
            TermineJahr = Datum.Jahr;
        }
        // Each day's texts are taken once: moved into its record.
        Modell.Tage.push_back(Tagesdaten(Datum, Anfrage.Ort, Anfrage.Regionen, Anfrage.Genau,
                                         std::move(TermineDesJahres.Texte[Datum.Monat][Datum.Tag]), Mond[i]));
    }

    Jahreszeiten(Anfrage.Von, Anfrage.Bis, Zeitzone, Anfrage.Genau, Modell.Ereignisse);
    std::stable_sort(Modell.Ereignisse.begin(), Modell.Ereignisse.end(),
                     [](const KalenderEreignisTyp& a, const KalenderEreignisTyp& b) {
                         if (a.Datum != b.Datum) return Vor(a.Datum, b.Datum);
                         return Sekunden(a.Zeit) < Sekunden(b.Zeit);
                     });
    return Modell;
}

KalenderAnfrageTyp JahresAnfrage(const EinstellTyp& Einstellung) {
    const uint16_t Jahr = BlattJahr(Einstellung.Jahr);
    return {DatumTyp{1, 1, Jahr}, DatumTyp{31, 12, Jahr}, SonnenOrt(Einstellung), Einstellung.Region,
            Einstellung.AstroGenau != 0};
}

std::vector<TagesdatenTyp> TageDesJahres(const EinstellTyp& Einstellung, const std::vector<TerminSpanneTyp>& Termine) {
    return Kalendermodell(JahresAnfrage(Einstellung), Termine).Tage;
}
