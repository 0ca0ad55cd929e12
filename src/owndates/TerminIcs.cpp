// The iCalendar side of the own dates: every VCALENDAR of a file, each event's
// instances of one year placed on the days of the sheet's clock, within one
// bound of work for the whole file.
#include "owndates/TerminDateien.h"

#include <libical/ical.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "calendar/L_CALEND.h"
#include "owndates/IcsKomponente.h"
#include "text/l_str.h"

namespace {

// The work for one file: steps of its rules and days entered, and a time that
// no file outlasts however long one step of libical takes.
constexpr int64_t SchritteHoechstens = 3000000;
constexpr std::chrono::milliseconds ZeitHoechstens{800};

struct FolgeFrei {
    void operator()(icalrecur_iterator* i) const { icalrecur_iterator_free(i); }
};
using IcsFolge = std::unique_ptr<icalrecur_iterator, FolgeFrei>;

class Aufwand {
public:
    explicit Aufwand(const std::atomic<bool>* Abbruch_) : Beginn(std::chrono::steady_clock::now()), Abbruch(Abbruch_) {}
    // Counts n steps; true once the bound is reached or the reading is no longer wanted.
    bool Genug(int64_t n = 1) {
        if (Abgeschnitten) return true;
        Schritte += n;
        if (Schritte > SchritteHoechstens) Abgeschnitten = true;
        if (++Seit >= 256 || n > 1) {
            Seit = 0;
            if (std::chrono::steady_clock::now() - Beginn > ZeitHoechstens || (Abbruch && *Abbruch))
                Abgeschnitten = true;
        }
        return Abgeschnitten;
    }
    bool Abgeschnitten = false;

private:
    int64_t Schritte = 0;
    int32_t Seit = 0;  // steps since the clock was read
    std::chrono::steady_clock::time_point Beginn;
    const std::atomic<bool>* Abbruch;
};

// Days from 1 January 1970 of the proleptic Gregorian calendar (libical's),
// for any year: libical's own conversions stop before 1902.
int64_t Tagnummer(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    const int64_t Aera = (y >= 0 ? y : y - 399) / 400;
    const int64_t Jahr = y - Aera * 400;
    const int64_t TagImJahr = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    return Aera * 146097 + Jahr * 365 + Jahr / 4 - Jahr / 100 + TagImJahr - 719468;
}

int64_t Abgerundet(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

bool Zoniert(const icaltimetype& t) { return !t.is_date && t.zone != nullptr; }

// Seconds of the time's own wall clock counted as if it were UTC: the grid a
// rule by the hour, minute or second steps on.
int64_t Wandsekunden(const icaltimetype& t) {
    const int64_t Tag = Tagnummer(t.year, t.month, t.day) * 86400;
    return t.is_date ? Tag : Tag + t.hour * 3600 + t.minute * 60 + t.second;
}

icaltimetype AusWandsekunden(int64_t s, const icaltimetype& Muster) {
    int64_t z = Abgerundet(s, 86400) + 719468;
    const int64_t Rest = s - Abgerundet(s, 86400) * 86400;
    const int64_t Aera = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t TagDerAera = z - Aera * 146097;
    const int64_t JahrDerAera = (TagDerAera - TagDerAera / 1460 + TagDerAera / 36524 - TagDerAera / 146096) / 365;
    const int64_t TagImJahr = TagDerAera - (365 * JahrDerAera + JahrDerAera / 4 - JahrDerAera / 100);
    const int64_t mp = (5 * TagImJahr + 2) / 153;
    icaltimetype t = Muster;
    t.day = static_cast<int>(TagImJahr - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(JahrDerAera + Aera * 400 + (t.month <= 2));
    t.hour = t.is_date ? 0 : static_cast<int>(Rest / 3600);
    t.minute = t.is_date ? 0 : static_cast<int>(Rest / 60 % 60);
    t.second = t.is_date ? 0 : static_cast<int>(Rest % 60);
    return t;
}

// The moment of a time with a zone, in seconds of UTC.
int64_t Utc(const icaltimetype& t) {
    return Wandsekunden(icaltime_convert_to_zone(t, icaltimezone_get_utc_timezone()));
}

// A moment in the sheet's clock (UTC moved by the zone and the summer hour of
// the sheet's rule): a time with a zone (UTC, or a TZID the file or libical
// knows) is converted; floating times and dates stay as written.
icaltimetype Blattzeit(const icaltimetype& t, int32_t Zeitzone) {
    if (!Zoniert(t)) return t;
    icaltimetype Muster = icaltime_null_time();
    icaltimetype b = AusWandsekunden(Utc(t) + int64_t{Zeitzone} * 3600, Muster);
    if (b.year >= 1 && b.year <= 9999) {
        const DatumTyp d{static_cast<uint8_t>(b.day), static_cast<uint8_t>(b.month), static_cast<uint16_t>(b.year)};
        const ZeitTyp z = Uhr(static_cast<uint8_t>(b.hour), static_cast<uint8_t>(b.minute), static_cast<uint8_t>(b.second));
        if (IstSommerzeit(d, z)) b = AusWandsekunden(Wandsekunden(b) + 3600, Muster);
    }
    return b;
}

// The zone of a property's TZID as libical finds it for DTSTART: a VTIMEZONE of
// the file, else one of libical's own; none leaves the time floating.
icaltimetype MitZone(icaltimetype t, icalproperty* p, icalcomponent* Komponente) {
    if (t.is_date || icaltime_is_utc(t)) return t;
    icalparameter* Tzid = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER);
    if (!Tzid || !icalparameter_get_tzid(Tzid)) return t;
    const char* Name = icalparameter_get_tzid(Tzid);
    icaltimezone* Zone = nullptr;
    for (icalcomponent* c = Komponente; c && !Zone; c = icalcomponent_get_parent(c)) Zone = icalcomponent_get_timezone(c, Name);
    if (!Zone) Zone = icaltimezone_get_builtin_timezone_from_tzid(Name);
    if (!Zone) Zone = icaltimezone_get_builtin_timezone(Name);
    t.zone = Zone;
    return t;
}

// An exception and an instance name the same one: as moments when both have a
// zone, by their date when either is a date, else as written.
bool GleicherMoment(const icaltimetype& a, const icaltimetype& b) {
    if (a.is_date || b.is_date) return a.year == b.year && a.month == b.month && a.day == b.day;
    if (Zoniert(a) && Zoniert(b)) return Utc(a) == Utc(b);
    return Wandsekunden(a) == Wandsekunden(b);
}

struct Ereignis {
    icalcomponent* Komponente;
    icaltimetype Beginn;  // DTSTART
    std::string Text;
    std::string Uid;
    int64_t Dauer = 0;    // seconds of a timed event, days of an all-day one
    std::vector<icaltimetype> Ausnahmen;
    bool Serie = false;          // its spans are occurrences: each carries its recurrence identity
    std::string Wiederholung;    // a moved occurrence's RECURRENCE-ID
    std::set<int64_t> Instanzen;  // the starts entered: RDATE and RRULE may name one twice
};

struct Lesung {
    int32_t VonJahr, BisJahr;
    int32_t Zeitzone;
    int64_t ErsterTag, LetzterTag;  // the range asked for as day numbers
    Aufwand Arbeit;
    std::vector<TerminSpanneTyp> Termine;
};

bool Ausgenommen(const Ereignis& e, const icaltimetype& t) {
    for (const icaltimetype& a : e.Ausnahmen)
        if (GleicherMoment(a, t)) return true;
    return false;
}

// The instance from Beginn in the sheet's clock: the first and the last day it
// touches, its end excluded, and a timed one's start and end in seconds of that clock.
struct Lage {
    int64_t Erster, Letzter;
    int64_t Von = 0, Bis = 0;
};

Lage LageDerInstanz(const Ereignis& e, const icaltimetype& Beginn, int32_t Zeitzone) {
    const int64_t Von = Wandsekunden(Blattzeit(Beginn, Zeitzone));
    const int64_t Erster = Abgerundet(Von, 86400);
    if (Beginn.is_date) return {Erster, Erster + std::max<int64_t>(e.Dauer, 1) - 1};
    if (e.Dauer <= 0) return {Erster, Erster, Von, Von};
    const int64_t Bis = Zoniert(Beginn) ? Wandsekunden(Blattzeit(AusWandsekunden(Utc(Beginn) + e.Dauer, icaltime_from_timet_with_zone(
                                                                       0, 0, icaltimezone_get_utc_timezone())),
                                                                  Zeitzone))
                                        : Wandsekunden(Beginn) + e.Dauer;
    return {Erster, Abgerundet(Bis - 1, 86400), Von, Bis};
}

// The recurrence identity of an instance as RECURRENCE-ID writes it: a date, a
// floating time, or a time with a zone as its moment in UTC.
std::string Kennzeichen(const icaltimetype& t) {
    char Text[32];
    if (t.is_date) {
        std::snprintf(Text, sizeof Text, "%04d%02d%02d", t.year, t.month, t.day);
        return Text;
    }
    const icaltimetype u = Zoniert(t) ? AusWandsekunden(Utc(t), t) : t;
    std::snprintf(Text, sizeof Text, "%04d%02d%02dT%02d%02d%02d%s", u.year, u.month, u.day, u.hour, u.minute, u.second,
                  Zoniert(t) ? "Z" : "");
    return Text;
}

DatumTyp DatumAusTagnummer(int64_t Tag) {
    const int64_t Erster = Tagnummer(1, 1, 1), Letzter = Tagnummer(9999, 12, 31);
    const icaltimetype t = AusWandsekunden(std::clamp(Tag, Erster, Letzter) * 86400, icaltime_null_date());
    return {static_cast<uint8_t>(t.day), static_cast<uint8_t>(t.month), static_cast<uint16_t>(t.year)};
}

// Seconds of a day as a time; 86400 is 24:00.
ZeitTyp Tageszeit(int64_t s) {
    return {static_cast<uint8_t>(s % 60), static_cast<uint8_t>(s / 60 % 60), static_cast<uint8_t>(s / 3600)};
}

// The instance from Beginn as a span, when it touches the range.
void SpanneEintragen(Ereignis& e, const icaltimetype& Beginn, Lesung& l) {
    if (l.Arbeit.Genug()) return;
    const Lage g = LageDerInstanz(e, Beginn, l.Zeitzone);
    if (g.Letzter < l.ErsterTag || g.Erster > l.LetzterTag) return;
    if (!e.Instanzen.insert(Zoniert(Beginn) ? Utc(Beginn) : Wandsekunden(Beginn)).second) return;
    TerminSpanneTyp t;
    t.Beginn = DatumAusTagnummer(g.Erster);
    t.Ende = DatumAusTagnummer(g.Letzter);
    t.Ganztaegig = Beginn.is_date;
    if (!t.Ganztaegig) {
        t.BeginnZeit = Tageszeit(g.Von - g.Erster * 86400);
        t.EndeZeit = Tageszeit(g.Bis - g.Letzter * 86400);
    }
    t.Text = e.Text;
    t.Uid = e.Uid;
    t.Wiederholung = !e.Wiederholung.empty() ? e.Wiederholung : e.Serie ? Kennzeichen(Beginn) : std::string();
    l.Termine.push_back(std::move(t));
}

// Seconds between two candidates of a rule that steps by a fixed time on the
// wall clock; 0 for months and years.
int64_t Schrittweite(const icalrecurrencetype& r) {
    const int64_t n = std::max<int64_t>(r.interval, 1);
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
void JaehrlichFolgen(Ereignis& e, const icalrecurrencetype& r, Lesung& l) {
    const int64_t Tage = e.Beginn.is_date ? e.Dauer : std::max<int64_t>(e.Dauer, 0) / 86400;
    const int64_t Intervall = std::max<int64_t>(r.interval, 1);
    for (int64_t Jahr = l.VonJahr - 1 - Tage / 365; Jahr <= l.BisJahr && !l.Arbeit.Genug(); ++Jahr) {
        if (Jahr < e.Beginn.year || (Jahr - e.Beginn.year) % Intervall != 0) continue;
        icaltimetype t = e.Beginn;
        t.year = static_cast<int>(Jahr);
        if (t.month == 2 && t.day == 29 && !(Jahr % 4 == 0 && (Jahr % 100 != 0 || Jahr % 400 == 0))) continue;
        if (NachBis(t, r)) return;
        if (!Ausgenommen(e, t)) SpanneEintragen(e, t, l);
    }
}

// What came of following a rule.
enum class Regelstand { Gefolgt, Unlesbar, Nie };

// The instances of one rule that touch the sheet's year. A rule that steps by a
// fixed time starts at its own grid's last candidate before the year (a week's
// every BYDAY kept), the interval's phase kept; one by the hour, minute or
// second moves on after each instance to the first candidate that can touch
// another day.
Regelstand RegelFolgen(Ereignis& e, const icalrecurrencetype& r, Lesung& l) {
    if (Unmoeglich(r)) return Regelstand::Nie;
    if (r.freq == ICAL_YEARLY_RECURRENCE && r.count == 0 && OhneFilter(r)) {
        JaehrlichFolgen(e, r, l);
        return Regelstand::Gefolgt;
    }
    const int64_t Schritt = Schrittweite(r);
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

// Every instance of the event that touches the sheet's year; what came of its
// rules: the worst of them.
Regelstand Ausdehnen(Ereignis& e, Lesung& l) {
    Regelstand Stand = Regelstand::Gefolgt;
    bool Regel = false;
    for (icalproperty* p = icalcomponent_get_first_property(e.Komponente, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(e.Komponente, ICAL_RRULE_PROPERTY)) {
        Regel = true;
        const Regelstand r = RegelFolgen(e, icalproperty_get_rrule(p), l);
        if (r == Regelstand::Unlesbar || Stand == Regelstand::Gefolgt) Stand = r;
    }
    if (!Regel && !Ausgenommen(e, e.Beginn)) SpanneEintragen(e, e.Beginn, l);
    for (icalproperty* p = icalcomponent_get_first_property(e.Komponente, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(e.Komponente, ICAL_RDATE_PROPERTY)) {
        const icaldatetimeperiodtype d = icalproperty_get_rdate(p);
        const icaltimetype t = MitZone(icaltime_is_null_time(d.time) ? d.period.start : d.time, p, e.Komponente);
        if (!icaltime_is_null_time(t) && !Ausgenommen(e, t)) SpanneEintragen(e, t, l);
    }
    return Stand;
}

bool Lesbar(const icaltimetype& t) {
    return !icaltime_is_null_time(t) && t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 &&
           t.day >= 1 && t.day <= 31;
}

// The events of every calendar of the file.
std::vector<icalcomponent*> EreignisseAllerKalender(icalcomponent* Wurzel) {
    std::vector<icalcomponent*> Kalender;
    if (Wurzel && icalcomponent_isa(Wurzel) == ICAL_VCALENDAR_COMPONENT) Kalender.push_back(Wurzel);
    if (Wurzel && icalcomponent_isa(Wurzel) == ICAL_XROOT_COMPONENT)
        for (icalcomponent* k = icalcomponent_get_first_component(Wurzel, ICAL_VCALENDAR_COMPONENT); k;
             k = icalcomponent_get_next_component(Wurzel, ICAL_VCALENDAR_COMPONENT))
            Kalender.push_back(k);
    std::vector<icalcomponent*> Ereignisse;
    for (icalcomponent* Kal : Kalender)
        for (icalcomponent* k = icalcomponent_get_first_component(Kal, ICAL_VEVENT_COMPONENT); k;
             k = icalcomponent_get_next_component(Kal, ICAL_VEVENT_COMPONENT))
            Ereignisse.push_back(k);
    return Ereignisse;
}

icaltimetype Wiederholungsid(icalcomponent* k) {
    icalproperty* p = icalcomponent_get_first_property(k, ICAL_RECURRENCEID_PROPERTY);
    return p ? MitZone(icalproperty_get_recurrenceid(p), p, k) : icaltime_null_time();
}

// libical's parser takes time by the square of a line's length: a line (with
// its folds) longer than anything the sheet reads of it is cut before parsing.
// Lists of exceptions and extra dates keep more, cut after a whole date.
constexpr std::size_t ZeileHoechstens = 64 * 1024;
constexpr std::size_t ListeHoechstens = 1024 * 1024;

bool IstFaltung(const std::string& Text, std::size_t i) {
    return i + 1 < Text.size() && Text[i] == '\n' && (Text[i + 1] == ' ' || Text[i + 1] == '\t');
}

// Inhalt with each too long line cut, or empty when none is (then nothing was
// copied). ListeGekuerzt: a list of dates was cut.
std::string LangeZeilenGekuerzt(const std::string& Inhalt, bool& ListeGekuerzt) {
    // The lines as [Anfang, Ende) of the text, folds within.
    std::vector<std::pair<std::size_t, std::size_t>> Lang;
    for (std::size_t Anfang = 0, i = 0; i <= Inhalt.size(); ++i) {
        if (i < Inhalt.size() && (Inhalt[i] != '\n' || IstFaltung(Inhalt, i))) continue;
        if (i - Anfang > ZeileHoechstens) Lang.push_back({Anfang, i});
        Anfang = i + 1;
    }
    if (Lang.empty()) return {};
    std::string Text;
    Text.reserve(Inhalt.size());
    std::size_t Bisher = 0;
    for (const auto& [Anfang, Ende] : Lang) {
        Text.append(Inhalt, Bisher, Anfang - Bisher);
        std::string Zeile;
        for (std::size_t i = Anfang; i < Ende; ++i) {
            if (Inhalt[i] == '\r' && IstFaltung(Inhalt, i + 1)) continue;
            if (IstFaltung(Inhalt, i)) {
                ++i;
                continue;
            }
            Zeile += Inhalt[i];
        }
        if (!Zeile.empty() && Zeile.back() == '\r') Zeile.pop_back();
        const bool Liste = StrUpper(Zeile.substr(0, 6)) == "EXDATE" || StrUpper(Zeile.substr(0, 5)) == "RDATE";
        const std::size_t Grenze = Liste ? ListeHoechstens : ZeileHoechstens;
        if (Zeile.size() > Grenze) {
            std::size_t Schnitt = Grenze;
            if (Liste) {
                Schnitt = Zeile.rfind(',', Grenze);
                ListeGekuerzt = true;
            } else {
                // after a whole character, and not inside an escape
                while (Schnitt > 0 && (static_cast<unsigned char>(Zeile[Schnitt]) & 0xC0) == 0x80) --Schnitt;
                while (Schnitt > 0 && Zeile[Schnitt - 1] == '\\') --Schnitt;
            }
            Zeile.resize(Schnitt == std::string::npos ? 0 : Schnitt);
        }
        Text += Zeile + "\r";
        Bisher = Ende;
    }
    Text.append(Inhalt, Bisher, std::string::npos);
    return Text;
}

// Whether a is a later version of the same event than b: a higher SEQUENCE,
// or as high and a later DTSTAMP.
bool NeuereFassung(icalcomponent* a, icalcomponent* b) {
    const int Sa = icalcomponent_get_sequence(a), Sb = icalcomponent_get_sequence(b);
    if (Sa != Sb) return Sa > Sb;
    const icaltimetype Da = icalcomponent_get_dtstamp(a), Db = icalcomponent_get_dtstamp(b);
    if (icaltime_is_null_time(Da) || icaltime_is_null_time(Db)) return false;
    return icaltime_compare(Da, Db) > 0;
}

}  // namespace

std::vector<TerminSpanneTyp> TermineAusIcs(const std::string& Inhalt, const DatumTyp& Von, const DatumTyp& Bis,
                                           int32_t Zeitzone, std::string& Fehler, const std::atomic<bool>* Abbruch) {
    icalerror_set_errors_are_fatal(0);
    Fehler.clear();
    bool ListeGekuerzt = false;
    const std::string Gekuerzt = LangeZeilenGekuerzt(Inhalt, ListeGekuerzt);
    IcsKomponente Wurzel(icalparser_parse_string(Gekuerzt.empty() ? Inhalt.c_str() : Gekuerzt.c_str()));
    if (Abbruch && *Abbruch) return {};
    const bool Kalender = Wurzel && (icalcomponent_isa(Wurzel.get()) == ICAL_VCALENDAR_COMPONENT ||
                                     icalcomponent_get_first_component(Wurzel.get(), ICAL_VCALENDAR_COMPONENT));
    if (!Kalender) {
        Fehler = "ist keine vollständige iCalendar-Datei";
        return {};
    }
    const std::vector<icalcomponent*> Ereignisse = EreignisseAllerKalender(Wurzel.get());
    Lesung l{Von.Jahr,   Bis.Jahr, Zeitzone, Tagnummer(Von.Jahr, Von.Monat, Von.Tag), Tagnummer(Bis.Jahr, Bis.Monat, Bis.Tag),
             Aufwand(Abbruch), {}};
    // Instances moved by an event of their own (RECURRENCE-ID) leave the series.
    std::multimap<std::string, icaltimetype> Verschoben;
    // Of two that move one instance, the later version (SEQUENCE, then DTSTAMP,
    // then the later in the file) replaces the other.
    std::map<std::pair<std::string, std::string>, icalcomponent*> Gilt;
    for (icalcomponent* k : Ereignisse) {
        const icaltimetype Id = Wiederholungsid(k);
        const char* Uid = icalcomponent_get_uid(k);
        if (icaltime_is_null_time(Id) || !Uid) continue;
        Verschoben.emplace(Uid, Id);
        icalcomponent*& Bisher = Gilt[{Uid, Kennzeichen(Id)}];
        if (!Bisher || !NeuereFassung(Bisher, k)) Bisher = k;
    }
    int32_t Unlesbar = 0;
    int32_t Nie = 0;  // rules on a day that no year has
    int32_t Nummer = 0;
    for (icalcomponent* k : Ereignisse) {
        ++Nummer;
        if (l.Arbeit.Genug()) break;
        if (icalcomponent_get_status(k) == ICAL_STATUS_CANCELLED) continue;
        const icaltimetype Beginn = icalcomponent_get_dtstart(k);
        if (!Lesbar(Beginn)) {
            ++Unlesbar;
            continue;
        }
        const char* Titel = icalcomponent_get_summary(k);
        Ereignis e{k, Beginn, TerminText(Titel ? Titel : ""), {}, 0, {}, false, {}, {}};
        if (e.Text.empty()) continue;  // nothing to name
        const char* Uid = icalcomponent_get_uid(k);
        // Without a UID of its own: its place in the file, the same when the file is read again.
        e.Uid = Uid && *Uid ? std::string(Uid) : "ohne-uid-" + CnvIntToStr(Nummer) + "@jahrbogen.ostrelin";
        const icaltimetype Id = Wiederholungsid(k);
        if (!icaltime_is_null_time(Id)) {
            e.Wiederholung = Kennzeichen(Id);
            if (Uid && Gilt[{Uid, e.Wiederholung}] != k) continue;  // replaced by a later version
        }
        e.Serie = icalcomponent_get_first_property(k, ICAL_RRULE_PROPERTY) ||
                  icalcomponent_get_first_property(k, ICAL_RDATE_PROPERTY);
        const icaltimetype Ende = icalcomponent_get_dtend(k);
        if (Beginn.is_date) {
            e.Dauer = Lesbar(Ende) && Ende.is_date ? Tagnummer(Ende.year, Ende.month, Ende.day) -
                                                         Tagnummer(Beginn.year, Beginn.month, Beginn.day)
                                                   : 1;
        } else if (Lesbar(Ende) && !Ende.is_date) {
            e.Dauer = Zoniert(Beginn) && Zoniert(Ende) ? Utc(Ende) - Utc(Beginn) : Wandsekunden(Ende) - Wandsekunden(Beginn);
        }
        for (icalproperty* p = icalcomponent_get_first_property(k, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(k, ICAL_EXDATE_PROPERTY))
            e.Ausnahmen.push_back(MitZone(icalproperty_get_exdate(p), p, k));
        if (Uid && icaltime_is_null_time(Id)) {
            const auto [a, b] = Verschoben.equal_range(Uid);
            for (auto i = a; i != b; ++i) e.Ausnahmen.push_back(i->second);
        }
        switch (Ausdehnen(e, l)) {
        case Regelstand::Gefolgt: break;
        case Regelstand::Unlesbar: ++Unlesbar; break;
        case Regelstand::Nie: ++Nie; break;
        }
    }
    std::vector<std::string> Gruende;
    if (Unlesbar > 0)
        Gruende.push_back(Unlesbar == 1 ? "ein Termin ist nicht lesbar"
                                        : CnvIntToStr(Unlesbar) + " Termine sind nicht lesbar");
    if (Nie > 0)
        Gruende.push_back(Nie == 1 ? "ein Termin wiederholt sich an einem Tag, den es nie gibt (etwa dem 30. Februar)"
                                   : CnvIntToStr(Nie) +
                                         " Termine wiederholen sich an Tagen, die es nie gibt (etwa dem 30. Februar)");
    if (ListeGekuerzt)
        Gruende.push_back("hat Ausnahmen oder weitere Tage in einer Zeile über 1 MB, von der nur der Anfang gilt");
    if (l.Arbeit.Abgeschnitten)
        Gruende.push_back("wiederholt Termine öfter, als sich für ein Blatt lesen lässt; es fehlen Termine des Jahres");
    for (const std::string& g : Gruende) Fehler += (Fehler.empty() ? "" : "; ") + g;
    return std::move(l.Termine);
}
