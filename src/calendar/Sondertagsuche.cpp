// SPDX-License-Identifier: GPL-3.0-or-later
// The search for the special day of a date and the name of a found row.
#include "calendar/L_CALEND.h"

#include "platform/checked.h"
#include "text/l_str.h"

namespace {

DatumTyp Sonntag(DatumTyp Datum, int32_t Schritt) {
    while (Wochentag(Datum) != 7) Datum.Tag = checked_cast<uint8_t>(Datum.Tag + Schritt);
    return Datum;
}

// The reference day of the kinds ArtOstern..ArtErsterSonntagOktober in Jahr.
DatumTyp Bezugstag(int32_t Art, uint16_t Jahr) {
    switch (Art) {
        case ArtOstern: {
            DatumTyp Ostern = {1, 1, Jahr};
            // Easter of the calendar the year's spring is counted in.
            if (Jahr <= 1582) JulianischerOstersonntag(Ostern); else Ostersonntag(Ostern, 0);
            return Ostern;
        }
        case ArtAdvent: {
            // The fourth Sunday of Advent is the last one on or before 24 December.
            DatumTyp Advent = Sonntag({24, 12, Jahr}, -1);
            if (Advent.Tag > 21) return {checked_cast<uint8_t>(Advent.Tag - 21), 12, Jahr};
            return {checked_cast<uint8_t>(Advent.Tag + 30 - 21), 11, Jahr};
        }
        case ArtLetzterSonntagMaerz: return Sonntag({31, 3, Jahr}, -1);
        case ArtLetzterSonntagOktober: return Sonntag({31, 10, Jahr}, -1);
        default: return Sonntag({1, 10, Jahr}, 1);  // ArtErsterSonntagOktober
    }
}

// Walks the rows (of the regions in Regionen; 0: all) that fall on Datum until Gefunden says stop.
template <typename F>
void SondertageDurchlaufen(const DatumTyp& Datum, int32_t Regionen, int32_t Zeitzone, bool Genau, F Gefunden) {
    // Days from the reference day of each kind with one to Datum, once that kind is reached.
    bool Bekannt[ArtErsterSonntagOktober + 1] = {};
    int32_t Abstand[ArtErsterSonntagOktober + 1] = {};
    for (int32_t Nummer = 1; Nummer <= SondertagAnzahl; ++Nummer) {
        const SondertagTyp& Zeile = Sondertage[Nummer];
        if (Regionen != 0 && (SondertagRegionen(Nummer, Datum.Jahr) & static_cast<uint32_t>(Regionen)) == 0)
            continue;
        const int32_t Art = Zeile.Art;
        bool Faellt = false;
        if (Art == ArtFestesDatum) {
            Faellt = Datum.Tag == Zeile.Code / 100 && Datum.Monat == Zeile.Code % 100;
        } else if (Art >= ArtOstern && Art <= ArtErsterSonntagOktober) {
            if (!Bekannt[Art]) {
                Abstand[Art] = TageZwischen(Bezugstag(Art, Datum.Jahr), Datum);
                Bekannt[Art] = true;
            }
            Faellt = Abstand[Art] == Zeile.Code;
        } else if (Art >= ArtJahreszeit(0) && Art <= ArtJahreszeit(3)) {
            DatumTyp Beginn;
            ZeitTyp Zeit;
            Faellt = JahreszeitBeginn(Datum.Jahr, Art - ArtJahreszeit(0), Zeitzone, Genau, Beginn, Zeit) &&
                     TageZwischen(Beginn, Datum) == Zeile.Code;
        }
        if (Faellt && !Gefunden(Nummer)) return;
    }
}

}  // namespace

int32_t SondertagSuchen(const DatumTyp& Datum, int32_t Regionen, int32_t Zeitzone, bool Genau) {
    int32_t Erste = 0;
    SondertageDurchlaufen(Datum, Regionen, Zeitzone, Genau, [&Erste](int32_t Nummer) {
        Erste = Nummer;
        return false;
    });
    return Erste;
}

std::vector<int32_t> SondertageAmTag(const DatumTyp& Datum, int32_t Zeitzone, bool Genau) {
    std::vector<int32_t> Nummern;
    SondertageDurchlaufen(Datum, 0, Zeitzone, Genau, [&Nummern](int32_t Nummer) {
        Nummern.push_back(Nummer);
        return true;
    });
    return Nummern;
}

std::string SondertagName(int32_t Nummer, bool Genau) {
    if (Nummer < 1 || Nummer > SondertagAnzahl) return "";
    const SondertagTyp& Zeile = Sondertage[Nummer];
    if (Zeile.Art >= ArtJahreszeit(0) && Zeile.Art <= ArtJahreszeit(3))
        return Zeile.Name + " " + StrTrim(ZeitText(JahreszeitCache(Zeile.Art - ArtJahreszeit(0), Genau).Zeit));
    return Zeile.Name;
}
