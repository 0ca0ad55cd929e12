// SPDX-License-Identifier: GPL-3.0-or-later
// Following a rule of an iCalendar event over the range asked for, within the
// bound of work for the file.
#include "owndates/IcsLesung.h"

#include <algorithm>

namespace ics {

namespace {

// Seconds between two candidates of a rule that steps by a fixed time on the
// wall clock; 0 for months and years.
int64_t Schrittweite(const icalrecurrencetype& r, int64_t Intervall) {
    const int64_t n = std::max<int64_t>(Intervall, 1);
    switch (r.freq) {
    case ICAL_SECONDLY_RECURRENCE: return n;
    case ICAL_MINUTELY_RECURRENCE: return n * 60;
    case ICAL_HOURLY_RECURRENCE: return n * 3600;
    case ICAL_DAILY_RECURRENCE: return n * 86400;
    case ICAL_WEEKLY_RECURRENCE: return n * 604800;
    default: return 0;
    }
}

// A rule without any BY part: every candidate is an instance.
bool OhneFilter(const icalrecurrencetype& r) {
    const short* Teile[] = {r.by_second,    r.by_minute,  r.by_hour,  r.by_day,   r.by_month_day,
                            r.by_year_day,  r.by_week_no, r.by_month, r.by_set_pos};
    for (const short* t : Teile)
        if (t[0] != ICAL_RECURRENCE_ARRAY_MAX) return false;
    return true;
}

// A day that no month of the rule has (30 February): the rule can never occur,
// and libical would search to its last year for a first instance.
bool Unmoeglich(const icalrecurrencetype& r) {
    if (r.by_month[0] == ICAL_RECURRENCE_ARRAY_MAX || r.by_month_day[0] == ICAL_RECURRENCE_ARRAY_MAX) return false;
    static const int Laenge[] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int i = 0; i < ICAL_BY_MONTH_SIZE && r.by_month[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        if (r.by_month[i] < 1 || r.by_month[i] > 12) return false;
        for (int k = 0; k < ICAL_BY_MONTHDAY_SIZE && r.by_month_day[k] != ICAL_RECURRENCE_ARRAY_MAX; ++k)
            if (r.by_month_day[k] < 0 || r.by_month_day[k] <= Laenge[r.by_month[i]]) return false;
    }
    return true;
}

// Whether t lies beyond the rule's UNTIL.
bool NachBis(const icaltimetype& t, const icalrecurrencetype& r) {
    if (icaltime_is_null_time(r.until)) return false;
    return Zoniert(t) && Zoniert(r.until) ? Utc(t) > Utc(r.until) : Wandsekunden(t) > Wandsekunden(r.until);
}

// After an instance from t, on the event's wall clock: the sheet's next midnight
// after the instance's last day (an hour earlier where the clocks change on the
// way), less the event's length. No candidate before it touches a new day.
int64_t NeuerTagAb(const Ereignis& e, const icaltimetype& t, const Lesung& l) {
    const auto Versatz = [&](const icaltimetype& z) {
        return Zoniert(z) ? Wandsekunden(z) - Wandsekunden(Blattzeit(z, l.Zeitzone)) : 0;
    };
    int64_t Ziel = (LageDerInstanz(e, t, l.Zeitzone).Letzter + 1) * 86400 + Versatz(t) - e.Dauer;
    if (Versatz(AusWandsekunden(Ziel, t)) != Versatz(t)) Ziel -= 3600;
    return Ziel;
}

// A rule that steps by a fixed time without any BY part: every point of its
// grid is an instance, counted out here without libical from the first that
// can reach the year; by the hour, minute or second on to the first that can
// touch a new day.
void RasterFolgen(Ereignis& e, const icalrecurrencetype& r, int64_t Schritt, int64_t Ab, Lesung& l) {
    const int64_t Start = Wandsekunden(e.Beginn);
    const int64_t Jahresende = (l.LetzterTag + 2) * 86400;
    const auto Index = [&](int64_t Ziel) { return Ziel > Start ? (Ziel - Start + Schritt - 1) / Schritt : 0; };
    for (int64_t n = Index(Ab); !l.Arbeit.Genug();) {
        if (r.count > 0 && n >= r.count) return;
        const int64_t s = Start + n * Schritt;
        if (s > Jahresende) return;
        const icaltimetype t = AusWandsekunden(s, e.Beginn);
        if (NachBis(t, r)) return;
        if (!Ausgenommen(e, t)) SpanneEintragen(e, t, l);
        n = Schritt < 86400 ? std::max(n + 1, Index(NeuerTagAb(e, t, l))) : n + 1;
    }
}

// A yearly rule without a count or any BY part (a birthday): its date in each
// year of the interval that can reach the sheet's year, without an iterator.
// A 29 February stands in the leap years only.
void JaehrlichFolgen(Ereignis& e, const icalrecurrencetype& r, int64_t Intervall, Lesung& l) {
    const int64_t Tage = e.Beginn.is_date ? e.Dauer : std::max<int64_t>(e.Dauer, 0) / 86400;
    for (int64_t Jahr = l.VonJahr - 1 - Tage / 365; Jahr <= l.BisJahr && !l.Arbeit.Genug(); ++Jahr) {
        if (Jahr < e.Beginn.year || (Jahr - e.Beginn.year) % std::max<int64_t>(Intervall, 1) != 0) continue;
        icaltimetype t = e.Beginn;
        t.year = static_cast<int>(Jahr);
        if (t.month == 2 && t.day == 29 && !(Jahr % 4 == 0 && (Jahr % 100 != 0 || Jahr % 400 == 0))) continue;
        if (NachBis(t, r)) return;
        if (!Ausgenommen(e, t)) SpanneEintragen(e, t, l);
    }
}

// Months or years without any BY part in an interval beyond libical's: their
// few instances counted out here; a day the month lacks is none.
void MonateFolgen(Ereignis& e, const icalrecurrencetype& r, int64_t Monate, Lesung& l) {
    const int64_t Erster = int64_t{e.Beginn.year} * 12 + e.Beginn.month - 1;
    static const int Laenge[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int64_t Gezaehlt = 0;
    for (int64_t Monat = Erster; Monat / 12 <= l.BisJahr && !l.Arbeit.Genug(); Monat += Monate) {
        const int64_t Jahr = Monat / 12;
        const int m = static_cast<int>(Monat % 12);
        const bool Schalt = Jahr % 4 == 0 && (Jahr % 100 != 0 || Jahr % 400 == 0);
        if (e.Beginn.day > Laenge[m] + (m == 1 && Schalt)) continue;
        if (r.count > 0 && ++Gezaehlt > r.count) return;
        icaltimetype t = e.Beginn;
        t.year = static_cast<int>(Jahr);
        t.month = m + 1;
        if (NachBis(t, r)) return;
        if (!Ausgenommen(e, t)) SpanneEintragen(e, t, l);
    }
}

// A rule by the hour, minute or second with BY parts, followed here day by day
// instead of libical's walk through every candidate (which in one step may pass
// millions of seconds that a BYMONTH excludes). Each day the day's parts let
// through names its first and its last instance; with a count every instance
// from the rule's start is counted. BYSETPOS picks among the instances of one
// candidate of the grid (for a rule by the second: the candidate itself).
class UnterTagRegel {
public:
    UnterTagRegel(Ereignis& e_, const icalrecurrencetype& r_, int64_t Intervall, Lesung& l_)
        : e(e_), r(r_), l(l_),
          Einheit(r.freq == ICAL_SECONDLY_RECURRENCE ? 1 : r.freq == ICAL_MINUTELY_RECURRENCE ? 60 : 3600),
          Schritt(std::max<int64_t>(Intervall, 1) * Einheit), Start(Wandsekunden(e.Beginn)),
          Minute0(e.Beginn.is_date ? 0 : e.Beginn.minute), Sekunde0(e.Beginn.is_date ? 0 : e.Beginn.second) {
        Stunden = Werte(r.by_hour, ICAL_BY_HOUR_SIZE, 23, -1);
        // A part the rule leaves out: every value where it steps finer, the start's otherwise.
        Minuten = Werte(r.by_minute, ICAL_BY_MINUTE_SIZE, 59, Einheit <= 60 ? -1 : Minute0);
        Sekunden = Werte(r.by_second, ICAL_BY_SECOND_SIZE, 59, Einheit == 1 ? -1 : Sekunde0);
    }

    static bool UnterTag(const icalrecurrencetype& r) {
        return r.freq == ICAL_SECONDLY_RECURRENCE || r.freq == ICAL_MINUTELY_RECURRENCE || r.freq == ICAL_HOURLY_RECURRENCE;
    }
    // Whether the rule has what a rule by the hour may not have: BYWEEKNO or a
    // numbered BYDAY.
    static bool Ungueltig(const icalrecurrencetype& r) {
        if (r.by_week_no[0] != ICAL_RECURRENCE_ARRAY_MAX) return true;
        for (int i = 0; i < ICAL_BY_DAY_SIZE && r.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
            if (icalrecurrencetype_day_position(r.by_day[i]) != 0) return true;
        return false;
    }

    void Folgen() {
        const int64_t Vorlauf = (e.Beginn.is_date ? e.Dauer * 86400 : std::max<int64_t>(e.Dauer, 0)) + 2 * 86400;
        const int64_t ErsterTag = Abgerundet(Start, 86400);
        const int64_t Ab = r.count > 0 ? ErsterTag : std::max(ErsterTag, Abgerundet(l.ErsterTag * 86400 - Vorlauf, 86400));
        int64_t Gezaehlt = 0;
        for (int64_t Tag = Ab; Tag <= l.LetzterTag + 1 && !l.Arbeit.Genug(); ++Tag) {
            if (!TagErlaubt(Tag)) continue;
            // The day's first and last instance that no exception takes.
            int64_t Erste = -1, Letzte = -1;
            bool Ende = false;
            const auto Nimm = [&](int64_t t) {
                const icaltimetype z = AusWandsekunden(t, e.Beginn);
                if ((r.count > 0 && ++Gezaehlt > r.count) || NachBis(z, r)) {
                    Ende = true;
                    return false;
                }
                if (Ausgenommen(e, z)) return true;
                if (Erste < 0) Erste = t;
                Letzte = t;
                return r.count > 0;  // with a count every instance is counted; else the first suffices
            };
            Instanzen(Tag, true, Nimm);
            if (Erste >= 0 && r.count == 0)
                Instanzen(Tag, false, [&](int64_t t) {
                    if (NachBis(AusWandsekunden(t, e.Beginn), r) || Ausgenommen(e, AusWandsekunden(t, e.Beginn))) return true;
                    Letzte = t;
                    return false;
                });
            if (Erste >= 0) SpanneEintragen(e, AusWandsekunden(Erste, e.Beginn), l);
            if (Letzte > Erste) SpanneEintragen(e, AusWandsekunden(Letzte, e.Beginn), l);
            if (Ende) return;
        }
    }

private:
    // The values a BY part allows, sorted; without the part every value to Bis
    // (Ohne -1) or only Ohne.
    static std::vector<int> Werte(const short* Teil, int Groesse, int Bis, int Ohne) {
        std::vector<int> w;
        for (int i = 0; i < Groesse && Teil[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
            if (Teil[i] >= 0 && Teil[i] <= Bis) w.push_back(Teil[i]);
        if (Teil[0] == ICAL_RECURRENCE_ARRAY_MAX) {
            if (Ohne >= 0) return {Ohne};
            for (int v = 0; v <= Bis; ++v) w.push_back(v);
        }
        std::sort(w.begin(), w.end());
        w.erase(std::unique(w.begin(), w.end()), w.end());
        return w;
    }

    static bool Enthalten(const short* Teil, int Groesse, int Wert, int Laenge) {
        for (int i = 0; i < Groesse && Teil[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
            if (Teil[i] == Wert || (Teil[i] < 0 && Laenge + Teil[i] + 1 == Wert)) return true;
        return false;
    }

    // Whether the rule's month, day of the month, day of the year and weekday let the day through.
    bool TagErlaubt(int64_t Tag) const {
        const icaltimetype d = AusWandsekunden(Tag * 86400, icaltime_null_date());
        const bool Schalt = d.year % 4 == 0 && (d.year % 100 != 0 || d.year % 400 == 0);
        static const int Laenge[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const int Monatslaenge = Laenge[d.month - 1] + (d.month == 2 && Schalt);
        const int TagImJahr = static_cast<int>(Tag - Tagnummer(d.year, 1, 1)) + 1;
        if (r.by_month[0] != ICAL_RECURRENCE_ARRAY_MAX && !Enthalten(r.by_month, ICAL_BY_MONTH_SIZE, d.month, 12)) return false;
        if (r.by_month_day[0] != ICAL_RECURRENCE_ARRAY_MAX &&
            !Enthalten(r.by_month_day, ICAL_BY_MONTHDAY_SIZE, d.day, Monatslaenge))
            return false;
        if (r.by_year_day[0] != ICAL_RECURRENCE_ARRAY_MAX &&
            !Enthalten(r.by_year_day, ICAL_BY_YEARDAY_SIZE, TagImJahr, Schalt ? 366 : 365))
            return false;
        if (r.by_day[0] == ICAL_RECURRENCE_ARRAY_MAX) return true;
        const int Wochentag = static_cast<int>(((Tag + 4) % 7 + 7) % 7) + 1;  // libical's: 1 Sunday .. 7 Saturday
        for (int i = 0; i < ICAL_BY_DAY_SIZE && r.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
            if (static_cast<int>(icalrecurrencetype_day_day_of_week(r.by_day[i])) == Wochentag) return true;
        return false;
    }

    // The instances of a day in order (Vorwaerts) or backwards to Nimm, until it
    // says false. Whichever is fewer is walked: the points of the rule's grid in
    // the day, or the times its BY parts allow, each checked against the other.
    template <typename F>
    void Instanzen(int64_t Tag, bool Vorwaerts, F Nimm) {
        const int64_t Anfang = std::max(Tag * 86400, Start), Schluss = Tag * 86400 + 86399;
        if (Anfang > Schluss) return;
        const bool Sekundlich = Einheit == 1, Minutlich = Einheit == 60;
        // The candidate of the grid an instance at h:m:s belongs to.
        const auto Kandidat = [&](int h, int m, int s) {
            return Tag * 86400 + h * 3600 + (Minutlich || Sekundlich ? m : Minute0) * 60 + (Sekundlich ? s : Sekunde0);
        };
        const auto AufRaster = [&](int64_t k) { return k >= Start && (k - Start) % Schritt == 0; };
        // The instances of one candidate of the grid at hour h (and minute m, second s where it steps by them).
        // BYSETPOS picks among them by their place.
        const auto Erweitert = [&](int h, int m, int s) {
            const std::vector<int> Min = Einheit == 3600 ? Minuten : std::vector<int>{m};
            const std::vector<int> Sek = Sekundlich ? std::vector<int>{s} : Sekunden;
            const int Menge = static_cast<int>(Min.size() * Sek.size());
            for (int i = 0; i < Menge; ++i) {
                const int Platz = Vorwaerts ? i : Menge - 1 - i;
                if (r.by_set_pos[0] != ICAL_RECURRENCE_ARRAY_MAX && !Enthalten(r.by_set_pos, ICAL_BY_SETPOS_SIZE, Platz + 1, Menge))
                    continue;
                const int mm = Min[static_cast<std::size_t>(Platz) / Sek.size()], ss = Sek[static_cast<std::size_t>(Platz) % Sek.size()];
                const int64_t t = Tag * 86400 + h * 3600 + mm * 60 + ss;
                if (t >= Start && !Nimm(t)) return false;
            }
            return true;
        };
        const auto Teuer = [&]() { return (++Geprueft & 1023) == 0 && l.Arbeit.Genug(16); };
        const std::size_t Zeiten = Stunden.size() * (Einheit == 3600 ? 1 : Minuten.size()) * (Sekundlich ? Sekunden.size() : 1);
        if (static_cast<int64_t>(Zeiten) <= 86400 / Schritt + 1) {
            const std::vector<int> Min = Einheit == 3600 ? std::vector<int>{Minute0} : Minuten;
            const std::vector<int> Sek = Sekundlich ? Sekunden : std::vector<int>{Sekunde0};
            for (std::size_t i = 0; i < Stunden.size(); ++i)
                for (std::size_t j = 0; j < Min.size(); ++j)
                    for (std::size_t k = 0; k < Sek.size(); ++k) {
                        if (Teuer()) return;
                        const int h = Stunden[Vorwaerts ? i : Stunden.size() - 1 - i];
                        const int m = Min[Vorwaerts ? j : Min.size() - 1 - j], s = Sek[Vorwaerts ? k : Sek.size() - 1 - k];
                        if (AufRaster(Kandidat(h, m, s)) && !Erweitert(h, m, s)) return;
                    }
            return;
        }
        const auto Erlaubt = [](const std::vector<int>& w, int v) { return std::binary_search(w.begin(), w.end(), v); };
        // The grid's first and last candidate of the day: its instances stay in the day.
        const int64_t Erster = Start + (Anfang - Start + Schritt - 1) / Schritt * Schritt;
        const int64_t Letzter = Start + (Schluss - Start) / Schritt * Schritt;
        for (int64_t k = Vorwaerts ? Erster : Letzter; Vorwaerts ? k <= Letzter : k >= Erster; k += Vorwaerts ? Schritt : -Schritt) {
            if (Teuer()) return;
            const int64_t s = k - Tag * 86400;
            const int h = static_cast<int>(s / 3600), m = static_cast<int>(s / 60 % 60), sek = static_cast<int>(s % 60);
            if (!Erlaubt(Stunden, h) || ((Minutlich || Sekundlich) && !Erlaubt(Minuten, m)) ||
                (Sekundlich && !Erlaubt(Sekunden, sek)))
                continue;
            if (!Erweitert(h, m, sek)) return;
        }
    }

    Ereignis& e;
    const icalrecurrencetype& r;
    Lesung& l;
    const int64_t Einheit, Schritt, Start;
    const int Minute0, Sekunde0;
    std::vector<int> Stunden, Minuten, Sekunden;
    int64_t Geprueft = 0;
};

}  // namespace

// The instances of one rule that touch the sheet's year. A rule that steps by a
// fixed time starts at its own grid's last candidate before the year (a week's
// every BYDAY kept), the interval's phase kept; one by the hour, minute or
// second moves on after each instance to the first candidate that can touch
// another day.
Regelstand RegelFolgen(Ereignis& e, const icalrecurrencetype& r, int64_t Intervall, Lesung& l) {
    if (Unmoeglich(r)) return Regelstand::Nie;
    // libical keeps an interval up to 32767; beyond it the rule is followed here or not at all.
    const bool Weit = Intervall > 32767;
    if (UnterTagRegel::UnterTag(r) && (!OhneFilter(r) || Weit)) {
        if (UnterTagRegel::Ungueltig(r)) return Regelstand::Unlesbar;
        UnterTagRegel(e, r, Intervall, l).Folgen();
        return Regelstand::Gefolgt;
    }
    if (r.freq == ICAL_YEARLY_RECURRENCE && r.count == 0 && OhneFilter(r)) {
        JaehrlichFolgen(e, r, Intervall, l);
        return Regelstand::Gefolgt;
    }
    if (Weit && OhneFilter(r) && (r.freq == ICAL_MONTHLY_RECURRENCE || r.freq == ICAL_YEARLY_RECURRENCE)) {
        MonateFolgen(e, r, Intervall * (r.freq == ICAL_YEARLY_RECURRENCE ? 12 : 1), l);
        return Regelstand::Gefolgt;
    }
    const int64_t Schritt = Schrittweite(r, Intervall);
    // A count is kept by the grid only when every candidate is an instance.
    // (A date steps by whole days only: by the second it is walked, and bounded.)
    const bool Raster = Schritt > 0 && (r.count == 0 || OhneFilter(r)) && (!e.Beginn.is_date || Schritt % 86400 == 0);
    const int64_t Start = Wandsekunden(e.Beginn);
    IcsFolge Folge;
    // From the grid's first candidate at or after Ziel (wall seconds) on, or
    // with Davor from its last one before; false when no instance is left.
    const auto Ab = [&](int64_t Ziel, bool Davor = false) {
        const int64_t Uebersprungen = Ziel <= Start ? 0 : Davor ? (Ziel - Start) / Schritt : (Ziel - Start + Schritt - 1) / Schritt;
        icalrecurrencetype Rest = r;
        if (r.count > 0) {
            if (Uebersprungen >= r.count) return false;
            Rest.count = static_cast<int>(r.count - Uebersprungen);
        }
        Folge.reset(icalrecur_iterator_new(Rest, AusWandsekunden(Start + Uebersprungen * Schritt, e.Beginn)));
        return Folge != nullptr;
    };
    // An instance may begin this long before the year and still reach into it.
    const int64_t Vorlauf = (e.Beginn.is_date ? e.Dauer * 86400 : std::max<int64_t>(e.Dauer, 0)) + 2 * 86400;
    const int64_t Jahresbeginn = l.ErsterTag * 86400 - Vorlauf;
    if (Raster && OhneFilter(r)) {
        RasterFolgen(e, r, Schritt, Jahresbeginn, l);
        return Regelstand::Gefolgt;
    }
    if (Weit) {
        // Its start is its first instance all the same.
        if (!Ausgenommen(e, e.Beginn)) SpanneEintragen(e, e.Beginn, l);
        return Regelstand::ZuWeit;
    }
    if (Raster) {
        // The candidate before: a week begun before the year keeps its days in it.
        if (!Ab(Jahresbeginn, true)) return Regelstand::Gefolgt;
    } else {
        Folge.reset(icalrecur_iterator_new(r, e.Beginn));
        if (!Folge) return Regelstand::Unlesbar;
        // Months and years: libical keeps their phase when it starts late itself.
        if (r.count == 0 && Start < Jahresbeginn &&
            !icalrecur_iterator_set_start(Folge.get(), AusWandsekunden(Jahresbeginn, e.Beginn)))
            Folge.reset(icalrecur_iterator_new(r, e.Beginn));
        if (!Folge) return Regelstand::Unlesbar;
    }
    const int64_t Jahresende = (l.LetzterTag + 2) * 86400;
    const bool UnterTag = Raster && Schritt < 86400;
    // ... and on each new day from the first candidate that can touch it.
    while (!l.Arbeit.Genug()) {
        icaltimetype t = icalrecur_iterator_next(Folge.get());
        if (icaltime_is_null_time(t)) break;
        t.zone = e.Beginn.zone;
        t.is_date = e.Beginn.is_date;
        if (Wandsekunden(t) > Jahresende) break;
        if (!Ausgenommen(e, t)) SpanneEintragen(e, t, l);
        if (!UnterTag) continue;
        const int64_t Ziel = NeuerTagAb(e, t, l);
        if (Ziel <= Wandsekunden(t) + Schritt) continue;
        if (l.Arbeit.Genug(16) || !Ab(Ziel)) break;
    }
    return Regelstand::Gefolgt;
}

}  // namespace ics
