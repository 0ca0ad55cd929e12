// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Tagesdaten.h"

#include "astro/MondGenau.h"
#include "astro/SONNAUF3.h"
#include "astro/Sonnauf2.h"
#include "settings/Einstell.h"

#include <utility>

SonnenOrtTyp SonnenOrt(const EinstellTyp& e) {
    return {e.Rechenmode == 1, e.Zeitzone, LaengeTyp(e.Laenge / 100000.0L), BreiteTyp(e.Breite / 100000.0L),
            HoeheTyp(SonnenHoehe(e))};
}

bool TagesAufgang(ZeitTyp& Zeit, const DatumTyp& Datum, const SonnenOrtTyp& Ort) {
    if (Ort.Amtlich) {
        DatumTyp d = Datum;
        AmtlichSonnenaufgang(Zeit, d);
        return true;
    }
    return Sonnenaufgang(Zeit, Datum, Ort.Zeitzone, Ort.Laenge, Ort.Breite, Ort.Hoehe);
}

bool TagesUntergang(ZeitTyp& Zeit, const DatumTyp& Datum, const SonnenOrtTyp& Ort) {
    if (Ort.Amtlich) {
        DatumTyp d = Datum;
        AmtlichSonnenuntergang(Zeit, d);
        return true;
    }
    return Sonnenuntergang(Zeit, Datum, Ort.Zeitzone, Ort.Laenge, Ort.Breite, Ort.Hoehe);
}

void MondphaseAb(const DatumTyp& Datum, int32_t Zeitzone, int32_t Phase, bool Genau, DatumTyp& Tag, ZeitTyp& Zeit) {
    constexpr ZeitTyp Mitternacht = Uhr(0);
    // The search answers in the clock of the day's 00:00; the phase is placed and
    // shown in the clock in force at its own moment, so that on the clock-change
    // Sundays the day ends at the next 00:00 of the clock then in force.
    Mondphase(Datum, Mitternacht, Zeitzone, Phase, Genau, Tag, Zeit);
    if (IstSommerzeit(Datum, Mitternacht)) AddStunden(Tag, Zeit, -1);
    SommerzeitAnwenden(Tag, Zeit);
}

bool MondphaseAmTag(const DatumTyp& Datum, int32_t Zeitzone, int32_t Phase, bool Genau, ZeitTyp& Zeit) {
    DatumTyp Tag{};
    ZeitTyp z{};
    MondphaseAb(Datum, Zeitzone, Phase, Genau, Tag, z);
    if (Tag != Datum) return false;
    Zeit = z;
    return true;
}

int32_t HauptMondphase(const DatumTyp& Datum, int32_t Zeitzone, bool Genau, ZeitTyp& Zeit) {
    int32_t Haupt = 0;
    for (int32_t Phase = 1; Phase <= 4; ++Phase)
        if (MondphaseAmTag(Datum, Zeitzone, Phase, Genau, Zeit)) Haupt = Phase;
    return Haupt;
}

TagesdatenTyp Tagesdaten(const DatumTyp& Datum, const SonnenOrtTyp& Ort, int32_t Regionen, bool Genau,
                         std::vector<std::string> Termine, const TagesMondphaseTyp& Mond) {
    TagesdatenTyp Tag;
    Tag.Datum = Datum;
    Tag.Wochentag = WochentagTyp(Wochentag(Datum));
    Tag.AufgangGefunden = TagesAufgang(Tag.Aufgang, Datum, Ort);
    Tag.UntergangGefunden = TagesUntergang(Tag.Untergang, Datum, Ort);
    for (const int32_t Nummer : SondertageAmTag(Datum, Ort.Zeitzone, Genau)) {
        const bool Feiertag =
            Regionen == 0 || (SondertagRegionen(Nummer, Datum.Jahr) & static_cast<uint32_t>(Regionen)) != 0;
        Tag.Sondertage.push_back({Nummer, SondertagName(Nummer, Genau), Feiertag});
    }
    Tag.Mondphase = Mond.Phase;
    Tag.MondphaseZeit = Mond.Zeit;
    Tag.Jahreszeit = JahreszeitTyp(Jahreszeit(Uhr(23, 59, 59), Datum, Ort.Zeitzone, Genau));
    Tag.EigeneTermine = std::move(Termine);
    Tag.Kalenderwoche = KalenderwocheTyp(KalenderWoche(Datum));
    return Tag;
}

TagesdatenTyp Tagesdaten(const DatumTyp& Datum, const SonnenOrtTyp& Ort, int32_t Regionen, bool Genau,
                         const std::vector<std::string>& Termine) {
    TagesMondphaseTyp Mond;
    Mond.Phase = MondphaseTyp(HauptMondphase(Datum, Ort.Zeitzone, Genau, Mond.Zeit));
    return Tagesdaten(Datum, Ort, Regionen, Genau, Termine, Mond);
}

TagesdatenTyp Tagesdaten(const DatumTyp& Datum, const EinstellTyp& e, const std::vector<std::string>& Termine) {
    return Tagesdaten(Datum, SonnenOrt(e), e.Region, e.AstroGenau != 0, Termine);
}

bool IstFeiertag(const TagesdatenTyp& Tag) {
    for (const SondertagEintragTyp& s : Tag.Sondertage)
        if (s.Feiertag) return true;
    return false;
}

std::string Tagesname(const TagesdatenTyp& Tag) { return Tag.Sondertage.empty() ? "" : Tag.Sondertage.front().Name; }

bool Kalenderluecke(const DatumTyp& Datum) {
    return Datum.Jahr == 1582 && Datum.Monat == 10 && Datum.Tag >= 5 && Datum.Tag <= 14;
}
