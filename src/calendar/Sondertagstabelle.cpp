// SPDX-License-Identifier: GPL-3.0-or-later
// The table of special days and the region masks of the holiday law.
#include "calendar/L_CALEND.h"

#include "platform/checked.h"

namespace {
// Where the Reformationstag was a holiday before 2017.
constexpr int32_t Reformationstag = RegionBB | RegionMV | RegionSN | RegionST | RegionTH | RegionTHKatholisch;
}  // namespace

// Regionen is the law as it stood before 2017; Gesetze holds the later changes.
const SondertagTyp Sondertage[SondertagAnzahl + 1] = {
    {0, ArtKeine, "", 0, {}},
    {101, ArtFestesDatum, "Neujahr", RegionAlle, {}},
    {601, ArtFestesDatum, "Hl. drei Könige", RegionBW | RegionBY | RegionBYKatholisch | RegionST, {}},
    {-2, ArtOstern, "Karfreitag", RegionAlle, {}},
    {1, ArtOstern, "Ostermontag", RegionAlle, {}},
    {105, ArtFestesDatum, "Maifeiertag", RegionAlle, {}},
    {39, ArtOstern, "Christi Himmelfahrt", RegionAlle, {}},
    {50, ArtOstern, "Pfingstmontag", RegionAlle, {}},
    {60, ArtOstern, "Fronleichnam",
     RegionBW | RegionBY | RegionBYKatholisch | RegionHE | RegionNW | RegionRP | RegionSL | RegionTHKatholisch, {}},
    {1508, ArtFestesDatum, "Mariä Himmelfahrt", RegionBYKatholisch | RegionSL, {}},
    {310, ArtFestesDatum, "Tag d. Dt. Einheit", RegionAlle, {}},
    {3110, ArtFestesDatum, "Reformationstag", Reformationstag,
     {{2017, RegionAlle},  // 2017: 500 years of the Reformation, once nationwide
      // 2018: laws of Bremen, Hamburg, Niedersachsen, Schleswig-Holstein
      {2018, Reformationstag | RegionHB | RegionHH | RegionNI | RegionSH}}},
    {111, ArtFestesDatum, "Allerheiligen", RegionBW | RegionBY | RegionBYKatholisch | RegionNW | RegionRP | RegionSL, {}},
    {-11, ArtAdvent, "Buß- und Bettag", RegionSN, {}},
    {2512, ArtFestesDatum, "1. Weihnachtstag", RegionAlle, {}},
    {2612, ArtFestesDatum, "2. Weihnachtstag", RegionAlle, {}},
    {1111, ArtFestesDatum, "St. Martin", 0, {}},
    {-14, ArtAdvent, "Volkstrauertag", 0, {}},
    {-7, ArtAdvent, "Totensonntag", 0, {}},
    {0, ArtAdvent, "1. Advent", 0, {}},
    {7, ArtAdvent, "2. Advent", 0, {}},
    {14, ArtAdvent, "3. Advent", 0, {}},
    {21, ArtAdvent, "4. Advent", 0, {}},
    {612, ArtFestesDatum, "Nikolaus", 0, {}},
    {812, ArtFestesDatum, "Mariä Empfängnis", 0, {}},
    {0, ArtJahreszeit(3), "Winteranfang", 0, {}},
    {2412, ArtFestesDatum, "Heilig Abend", 0, {}},
    {3112, ArtFestesDatum, "Silvester", 0, {}},
    {201, ArtFestesDatum, "St. Berchtold", 0, {}},
    {202, ArtFestesDatum, "Maria Lichtmess", 0, {}},
    {1402, ArtFestesDatum, "Valentinstag", 0, {}},
    {-52, ArtOstern, "Weiberfasching", 0, {}},
    {-49, ArtOstern, "Faschingssonntag", 0, {}},
    {-48, ArtOstern, "Rosenmontag", 0, {}},
    {-47, ArtOstern, "Faschingsdienstag", 0, {}},
    {-46, ArtOstern, "Aschermittwoch", 0, {}},
    {803, ArtFestesDatum, "Weltfrauentag", 0,
     {{2019, RegionBE},              // 2019: Berlin
      {2023, RegionBE | RegionMV}}},  // 2023: Mecklenburg-Vorpommern
    {1903, ArtFestesDatum, "St. Josef", 0, {}},
    {0, ArtJahreszeit(0), "Frühlingsanfang", 0, {}},
    {-14, ArtOstern, "Judika", 0, {}},
    {-7, ArtOstern, "Palmsonntag", 0, {}},
    {-3, ArtOstern, "Gründonnerstag", 0, {}},
    {-1, ArtOstern, "Karsamstag", 0, {}},
    {0, ArtOstern, "Ostersonntag", 0,
     {{0, RegionBB}}},  // Brandenburg (holiday law of 1991), for every year like the table
    {7, ArtOstern, "Weißer Sonntag", 0, {}},
    {505, ArtFestesDatum, "Europatag", 0, {}},
    {-203, ArtAdvent, "Muttertag", 0, {}},
    {49, ArtOstern, "Pfingstsonntag", 0,
     {{0, RegionBB}}},  // Brandenburg (holiday law of 1991), for every year like the table
    {56, ArtOstern, "Dreieinigkeitsfest", 0, {}},
    {506, ArtFestesDatum, "Tag der Umwelt", 0, {}},
    {0, ArtJahreszeit(1), "Sommeranfang", 0, {}},
    {2406, ArtFestesDatum, "Johannistag", 0, {}},
    {2706, ArtFestesDatum, "Siebenschläfer", 0, {}},
    {2906, ArtFestesDatum, "Peter und Paul", 0, {}},
    {809, ArtFestesDatum, "Mariä Geburt", 0, {}},
    {2009, ArtFestesDatum, "Weltkindertag", 0,
     {{2019, RegionTH | RegionTHKatholisch}}},  // 2019: Thüringen
    {0, ArtJahreszeit(2), "Herbstanfang", 0, {}},
    {410, ArtFestesDatum, "Welttierschutztag", 0, {}},
    {1610, ArtFestesDatum, "Welternährungstag", 0, {}},
    {0, ArtErsterSonntagOktober, "Erntedank", 0, {}},
    {-42, ArtAdvent, "Kirchweihfest", 0, {}},
    {0, ArtLetzterSonntagMaerz, "Sommerzeit Anfang", 0, {}},
    {0, ArtLetzterSonntagOktober, "Sommerzeit Ende", 0, {}},
    {211, ArtFestesDatum, "Allerseelen", 0, {}},
};

uint32_t SondertagRegionen(int32_t Nummer, int32_t Jahr) {
    const SondertagTyp& Zeile = Sondertage[checked_index(Nummer, 1, SondertagAnzahl) + 1];
    uint32_t Regionen = Zeile.Regionen;
    for (const RegionenAbTyp& Gesetz : Zeile.Gesetze) {
        if (Jahr < Gesetz.AbJahr) break;
        Regionen = Gesetz.Regionen;
    }
    return Regionen;
}
