// SPDX-License-Identifier: GPL-3.0-or-later
// The reading of an iCalendar file's events: times on the wall clock's seconds
// and in the sheet's clock, and each instance entered as a span.
#include "owndates/IcsLesung.h"

#include <algorithm>

#include "calendar/L_CALEND.h"

namespace ics {

int64_t Tagnummer(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    const int64_t Aera = (y >= 0 ? y : y - 399) / 400;
    const int64_t Jahr = y - Aera * 400;
    const int64_t TagImJahr = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    return Aera * 146097 + Jahr * 365 + Jahr / 4 - Jahr / 100 + TagImJahr - 719468;
}

int64_t Abgerundet(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

bool Zoniert(const icaltimetype& t) { return !t.is_date && t.zone != nullptr; }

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

int64_t Utc(const icaltimetype& t) {
    return Wandsekunden(icaltime_convert_to_zone(t, icaltimezone_get_utc_timezone()));
}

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

bool GleicherMoment(const icaltimetype& a, const icaltimetype& b) {
    if (a.is_date || b.is_date) return a.year == b.year && a.month == b.month && a.day == b.day;
    if (Zoniert(a) && Zoniert(b)) return Utc(a) == Utc(b);
    return Wandsekunden(a) == Wandsekunden(b);
}

bool Ausgenommen(const Ereignis& e, const icaltimetype& t) {
    for (const icaltimetype& a : e.Ausnahmen)
        if (GleicherMoment(a, t)) return true;
    return false;
}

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

std::string Kennzeichen(const icaltimetype& t) {
    // Written by hand: a long series makes one per occurrence.
    std::string Text;
    Text.reserve(16);
    const auto Ziffern = [&](int Wert, int Stellen) {
        const std::string z = std::to_string(Wert);
        if (static_cast<int>(z.size()) < Stellen) Text.append(static_cast<std::size_t>(Stellen) - z.size(), '0');
        Text += z;
    };
    const icaltimetype u = Zoniert(t) ? AusWandsekunden(Utc(t), t) : t;
    Ziffern(u.year, 4);
    Ziffern(u.month, 2);
    Ziffern(u.day, 2);
    if (t.is_date) return Text;
    Text += 'T';
    Ziffern(u.hour, 2);
    Ziffern(u.minute, 2);
    Ziffern(u.second, 2);
    if (Zoniert(t)) Text += 'Z';
    return Text;
}

namespace {

DatumTyp DatumAusTagnummer(int64_t Tag) {
    const int64_t Erster = Tagnummer(1, 1, 1), Letzter = Tagnummer(9999, 12, 31);
    const icaltimetype t = AusWandsekunden(std::clamp(Tag, Erster, Letzter) * 86400, icaltime_null_date());
    return {static_cast<uint8_t>(t.day), static_cast<uint8_t>(t.month), static_cast<uint16_t>(t.year)};
}

// Seconds of a day as a time; 86400 is 24:00.
ZeitTyp Tageszeit(int64_t s) {
    return Uhr(static_cast<uint8_t>(s / 3600), static_cast<uint8_t>(s / 60 % 60), static_cast<uint8_t>(s % 60));
}

}  // namespace

void SpanneEintragen(Ereignis& e, const icaltimetype& Beginn, Lesung& l) {
    if (l.Arbeit.Genug()) return;
    const Lage g = LageDerInstanz(e, Beginn, l.Zeitzone);
    if (g.Letzter < l.ErsterTag || g.Erster > l.LetzterTag) return;
    if (e.Mehrfach && !e.Instanzen.insert(Zoniert(Beginn) ? Utc(Beginn) : Wandsekunden(Beginn)).second) return;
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

}  // namespace ics
