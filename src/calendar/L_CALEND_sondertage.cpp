// The table of special days and the region masks of the holiday law.
#include "calendar/L_CALEND.h"

#include "platform/checked.h"

namespace {

// Region bits.
constexpr uint32_t BE = 1u << 3, BB = 1u << 4, HB = 1u << 5, HH = 1u << 6, MV = 1u << 8,
                   NI = 1u << 9, SH = 1u << 15, TH = 1u << 16, THk = 1u << 17;
constexpr uint32_t Alle = 0x3FFFF;

}  // namespace

// Regionen is the law as it stood before 2017; Gesetze holds the later changes.
const SondertagTyp Sondertage[SondertagAnzahl + 1] = {
    {0, -1, "", 0, {}},
    {101, 0, "Neujahr", 0x3FFFF, {}},
    {601, 0, "Hl. drei Könige", 0x4007, {}},
    {-2, 1, "Karfreitag", 0x3FFFF, {}},
    {1, 1, "Ostermontag", 0x3FFFF, {}},
    {105, 0, "Maifeiertag", 0x3FFFF, {}},
    {39, 1, "Christi Himmelfahrt", 0x3FFFF, {}},
    {50, 1, "Pfingstmontag", 0x3FFFF, {}},
    {60, 1, "Fronleichnam", 0x21C87, {}},
    {1508, 0, "Mariä Himmelfahrt", 0x1004, {}},
    {310, 0, "Tag d. Dt. Einheit", 0x3FFFF, {}},
    {3110, 0, "Reformationstag", 0x36110,
     {{2017, Alle},                            // 2017: 500 years of the Reformation, once nationwide
      {2018, 0x36110 | HB | HH | NI | SH}}},   // 2018: laws of Bremen, Hamburg, Niedersachsen, Schleswig-Holstein
    {111, 0, "Allerheiligen", 0x1C07, {}},
    {-11, 2, "Buß- und Bettag", 0x2000, {}},
    {2512, 0, "1. Weihnachtstag", 0x3FFFF, {}},
    {2612, 0, "2. Weihnachtstag", 0x3FFFF, {}},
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
     {{2019, BE},                              // 2019: Berlin
      {2023, BE | MV}}},                       // 2023: Mecklenburg-Vorpommern
    {1903, 0, "St. Josef", 0, {}},
    {0, 6, "Frühlingsanfang", 0, {}},
    {-14, 1, "Judika", 0, {}},
    {-7, 1, "Palmsonntag", 0, {}},
    {-3, 1, "Gründonnerstag", 0, {}},
    {-1, 1, "Karsamstag", 0, {}},
    {0, 1, "Ostersonntag", 0,
     {{0, BB}}},                               // Brandenburg (holiday law of 1991), for every year like the table
    {7, 1, "Weißer Sonntag", 0, {}},
    {505, 0, "Europatag", 0, {}},
    {-203, 2, "Muttertag", 0, {}},
    {49, 1, "Pfingstsonntag", 0,
     {{0, BB}}},                               // Brandenburg (holiday law of 1991), for every year like the table
    {56, 1, "Dreieinigkeitsfest", 0, {}},
    {506, 0, "Tag der Umwelt", 0, {}},
    {0, 7, "Sommeranfang", 0, {}},
    {2406, 0, "Johannistag", 0, {}},
    {2706, 0, "Siebenschläfer", 0, {}},
    {2906, 0, "Peter und Paul", 0, {}},
    {809, 0, "Mariä Geburt", 0, {}},
    {2009, 0, "Weltkindertag", 0,
     {{2019, TH | THk}}},                      // 2019: Thüringen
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
