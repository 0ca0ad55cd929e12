// The table of special days and the region masks of the holiday law.
#include "calendar/L_CALEND.h"

#include "platform/checked.h"

namespace {
// Where the Reformationstag was a holiday before 2017.
constexpr int32_t Reformationstag = RegionBB | RegionMV | RegionSN | RegionST | RegionTH | RegionTHKatholisch;
}  // namespace

// Regionen is the law as it stood before 2017; Gesetze holds the later changes.
const SondertagTyp Sondertage[SondertagAnzahl + 1] = {
    {0, -1, "", 0, {}},
    {101, 0, "Neujahr", RegionAlle, {}},
    {601, 0, "Hl. drei Könige", RegionBW | RegionBY | RegionBYKatholisch | RegionST, {}},
    {-2, 1, "Karfreitag", RegionAlle, {}},
    {1, 1, "Ostermontag", RegionAlle, {}},
    {105, 0, "Maifeiertag", RegionAlle, {}},
    {39, 1, "Christi Himmelfahrt", RegionAlle, {}},
    {50, 1, "Pfingstmontag", RegionAlle, {}},
    {60, 1, "Fronleichnam",
     RegionBW | RegionBY | RegionBYKatholisch | RegionHE | RegionNW | RegionRP | RegionSL | RegionTHKatholisch, {}},
    {1508, 0, "Mariä Himmelfahrt", RegionBYKatholisch | RegionSL, {}},
    {310, 0, "Tag d. Dt. Einheit", RegionAlle, {}},
    {3110, 0, "Reformationstag", Reformationstag,
     {{2017, RegionAlle},  // 2017: 500 years of the Reformation, once nationwide
      // 2018: laws of Bremen, Hamburg, Niedersachsen, Schleswig-Holstein
      {2018, Reformationstag | RegionHB | RegionHH | RegionNI | RegionSH}}},
    {111, 0, "Allerheiligen", RegionBW | RegionBY | RegionBYKatholisch | RegionNW | RegionRP | RegionSL, {}},
    {-11, 2, "Buß- und Bettag", RegionSN, {}},
    {2512, 0, "1. Weihnachtstag", RegionAlle, {}},
    {2612, 0, "2. Weihnachtstag", RegionAlle, {}},
    {1111, 0, "St. Martin", 0, {}},
    {-14, 2, "Volkstrauertag", 0, {}},
    {-7, 2, "Totensonntag", 0, {}},
    {0, 2, "1. Advent", 0, {}},
    {7, 2, "2. Advent", 0, {}},
    {14, 2, "3. Advent", 0, {}},
    {21, 2, "4. Advent", 0, {}},
    {612, 0, "Nikolaus", 0, {}},
    {812, 0, "Mariä Empfängnis", 0, {}},
    {0, 9, "Winteranfang", 0, {}},
    {2412, 0, "Heilig Abend", 0, {}},
    {3112, 0, "Silvester", 0, {}},
    {201, 0, "St. Berchtold", 0, {}},
    {202, 0, "Maria Lichtmess", 0, {}},
    {1402, 0, "Valentinstag", 0, {}},
    {-52, 1, "Weiberfasching", 0, {}},
    {-49, 1, "Faschingssonntag", 0, {}},
    {-48, 1, "Rosenmontag", 0, {}},
    {-47, 1, "Faschingsdienstag", 0, {}},
    {-46, 1, "Aschermittwoch", 0, {}},
    {803, 0, "Weltfrauentag", 0,
     {{2019, RegionBE},              // 2019: Berlin
      {2023, RegionBE | RegionMV}}},  // 2023: Mecklenburg-Vorpommern
    {1903, 0, "St. Josef", 0, {}},
    {0, 6, "Frühlingsanfang", 0, {}},
    {-14, 1, "Judika", 0, {}},
    {-7, 1, "Palmsonntag", 0, {}},
    {-3, 1, "Gründonnerstag", 0, {}},
    {-1, 1, "Karsamstag", 0, {}},
    {0, 1, "Ostersonntag", 0,
     {{0, RegionBB}}},  // Brandenburg (holiday law of 1991), for every year like the table
    {7, 1, "Weißer Sonntag", 0, {}},
    {505, 0, "Europatag", 0, {}},
    {-203, 2, "Muttertag", 0, {}},
    {49, 1, "Pfingstsonntag", 0,
     {{0, RegionBB}}},  // Brandenburg (holiday law of 1991), for every year like the table
    {56, 1, "Dreieinigkeitsfest", 0, {}},
    {506, 0, "Tag der Umwelt", 0, {}},
    {0, 7, "Sommeranfang", 0, {}},
    {2406, 0, "Johannistag", 0, {}},
    {2706, 0, "Siebenschläfer", 0, {}},
    {2906, 0, "Peter und Paul", 0, {}},
    {809, 0, "Mariä Geburt", 0, {}},
    {2009, 0, "Weltkindertag", 0,
     {{2019, RegionTH | RegionTHKatholisch}}},  // 2019: Thüringen
    {0, 8, "Herbstanfang", 0, {}},
    {410, 0, "Welttierschutztag", 0, {}},
    {1610, 0, "Welternährungstag", 0, {}},
    {0, 5, "Erntedank", 0, {}},
    {-42, 2, "Kirchweihfest", 0, {}},
    {0, 3, "Sommerzeit Anfang", 0, {}},
    {0, 4, "Sommerzeit Ende", 0, {}},
    {211, 0, "Allerseelen", 0, {}},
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
