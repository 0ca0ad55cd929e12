#include "settings/TerminDateien.h"

#include <libical/ical.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <set>

#include "platform/System.h"
#include "settings/Einstell.h"
#include "settings/Tagesdaten.h"
#include "text/l_str.h"

namespace {

// Enough for a daily event over a few centuries, bounded for a rule by the second.
constexpr int32_t WiederholungenHoechstens = 200000;
// An all-day event longer than a year stands on the first 366 days.
constexpr int32_t SpanneHoechstens = 366;

struct IcsFrei {
    void operator()(icalcomponent* k) const { icalcomponent_free(k); }
};
using IcsKomponente = std::unique_ptr<icalcomponent, IcsFrei>;

std::string Anzeigename(const std::string& Datei) { return "„" + Datei + "“"; }

bool GleicherMoment(const icaltimetype& a, const icaltimetype& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day &&
           (a.is_date || b.is_date || (a.hour == b.hour && a.minute == b.minute && a.second == b.second));
}

// The moment in the sheet's zone: UTC moved by the zone and the summer hour;
// other times as written.
icaltimetype Ortszeit(icaltimetype t, int32_t Zeitzone) {
    if (t.is_date || !icaltime_is_utc(t)) return t;
    t.zone = nullptr;
    icaltime_adjust(&t, 0, Zeitzone, 0, 0);
    if (t.year >= 1 && t.year <= 9999) {
        const DatumTyp d{static_cast<uint8_t>(t.day), static_cast<uint8_t>(t.month), static_cast<uint16_t>(t.year)};
        const ZeitTyp z{static_cast<uint8_t>(t.second), static_cast<uint8_t>(t.minute), static_cast<uint8_t>(t.hour)};
        if (IstSommerzeit(d, z)) icaltime_adjust(&t, 0, 1, 0, 0);
    }
    return t;
}

struct Ereignis {
    icalcomponent* Komponente;
    std::string    Text;
    int32_t        Spanne;  // days of an all-day event
    std::vector<icaltimetype> Ausnahmen;
    std::set<int32_t> Tage;  // month * 100 + day already entered: a rule by the hour names its day once
};

void TageEintragen(Ereignis& e, icaltimetype Beginn, int32_t Jahr, int32_t Zeitzone,
                   std::vector<EigenerTerminTyp>& Termine) {
    Beginn = Ortszeit(Beginn, Zeitzone);
    const int32_t Tage = Beginn.is_date ? e.Spanne : 1;
    for (int32_t k = 0; k < Tage; ++k) {
        icaltimetype t = Beginn;
        if (k > 0) icaltime_adjust(&t, k, 0, 0, 0);
        if (t.year > Jahr) break;
        if (t.year == Jahr && e.Tage.insert(t.month * 100 + t.day).second)
            Termine.push_back({static_cast<uint8_t>(t.day), static_cast<uint8_t>(t.month),
                               static_cast<uint16_t>(Jahr), e.Text});
    }
}

bool Ausgenommen(const Ereignis& e, const icaltimetype& t) {
    for (const icaltimetype& a : e.Ausnahmen) {
        if (GleicherMoment(a, t)) return true;
    }
    return false;
}

// The instances of one event from Jahr - 1 (an all-day span reaches into Jahr) to Jahr.
// False when its rule could not be followed.
bool Ausdehnen(Ereignis& e, icaltimetype Beginn, int32_t Jahr, int32_t Zeitzone,
               std::vector<EigenerTerminTyp>& Termine, const std::atomic<bool>* Abbruch) {
    bool Gut = true;
    bool Regel = false;
    for (icalproperty* p = icalcomponent_get_first_property(e.Komponente, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(e.Komponente, ICAL_RRULE_PROPERTY)) {
        Regel = true;
        const icalrecurrencetype r = icalproperty_get_rrule(p);
        icalrecur_iterator* Folge = icalrecur_iterator_new(r, Beginn);
        if (!Folge) {
            Gut = false;
            continue;
        }
        // A rule without a count may start late; one with a count must be walked from its start.
        if (r.count == 0 && Beginn.year < Jahr - 1) {
            icaltimetype Ab = Beginn;
            Ab.year = Jahr - 1;
            Ab.month = 1;
            Ab.day = 1;
            if (!icalrecur_iterator_set_start(Folge, Ab)) {
                icalrecur_iterator_free(Folge);
                Folge = icalrecur_iterator_new(r, Beginn);
            }
        }
        for (int32_t n = 0; Folge && n < WiederholungenHoechstens && !(Abbruch && *Abbruch); ++n) {
            const icaltimetype t = icalrecur_iterator_next(Folge);
            if (icaltime_is_null_time(t) || t.year > Jahr) break;
            if (t.year >= Jahr - 1 && !Ausgenommen(e, t)) TageEintragen(e, t, Jahr, Zeitzone, Termine);
        }
        if (Folge) icalrecur_iterator_free(Folge);
    }
    if (!Regel && !Ausgenommen(e, Beginn)) TageEintragen(e, Beginn, Jahr, Zeitzone, Termine);
    for (icalproperty* p = icalcomponent_get_first_property(e.Komponente, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(e.Komponente, ICAL_RDATE_PROPERTY)) {
        const icaldatetimeperiodtype d = icalproperty_get_rdate(p);
        const icaltimetype t = icaltime_is_null_time(d.time) ? d.period.start : d.time;
        if (!icaltime_is_null_time(t) && !Ausgenommen(e, t)) TageEintragen(e, t, Jahr, Zeitzone, Termine);
    }
    return Gut;
}

bool IstIcsName(const std::string& Datei) {
    return Datei.size() >= 4 && StrUpper(Datei.substr(Datei.size() - 4)) == ".ICS";
}

std::string Zeilenliste(const std::vector<int32_t>& Nummern) {
    std::string Text;
    const std::size_t Zeigen = std::min<std::size_t>(Nummern.size(), 10);
    for (std::size_t i = 0; i < Zeigen; ++i) {
        if (i > 0) Text += i + 1 == Zeigen && Zeigen == Nummern.size() ? " und " : ", ";
        Text += CnvIntToStr(Nummern[i]);
    }
    if (Zeigen < Nummern.size()) Text += " und " + CnvIntToStr(static_cast<int32_t>(Nummern.size() - Zeigen)) + " weitere";
    return Text;
}

}  // namespace

std::vector<EigenerTerminTyp> TermineAusIcs(const std::string& Inhalt, int32_t Jahr, int32_t Zeitzone,
                                            std::string& Fehler, const std::atomic<bool>* Abbruch) {
    icalerror_set_errors_are_fatal(0);
    std::vector<EigenerTerminTyp> Termine;
    Fehler.clear();
    IcsKomponente Wurzel(icalparser_parse_string(Inhalt.c_str()));
    icalcomponent* Kalender = Wurzel.get();
    if (Kalender && icalcomponent_isa(Kalender) == ICAL_XROOT_COMPONENT)
        Kalender = icalcomponent_get_first_component(Kalender, ICAL_VCALENDAR_COMPONENT);
    if (!Kalender || icalcomponent_isa(Kalender) != ICAL_VCALENDAR_COMPONENT) {
        Fehler = "ist keine vollständige iCalendar-Datei";
        return Termine;
    }
    // Instances moved by an event of their own (RECURRENCE-ID) leave the series.
    std::multimap<std::string, icaltimetype> Verschoben;
    for (icalcomponent* k = icalcomponent_get_first_component(Kalender, ICAL_VEVENT_COMPONENT); k;
         k = icalcomponent_get_next_component(Kalender, ICAL_VEVENT_COMPONENT)) {
        const icaltimetype Id = icalcomponent_get_recurrenceid(k);
        const char* Uid = icalcomponent_get_uid(k);
        if (!icaltime_is_null_time(Id) && Uid) Verschoben.emplace(Uid, Id);
    }
    int32_t Unlesbar = 0;
    for (icalcomponent* k = icalcomponent_get_first_component(Kalender, ICAL_VEVENT_COMPONENT); k && !(Abbruch && *Abbruch);
         k = icalcomponent_get_next_component(Kalender, ICAL_VEVENT_COMPONENT)) {
        if (icalcomponent_get_status(k) == ICAL_STATUS_CANCELLED) continue;
        const icaltimetype Beginn = icalcomponent_get_dtstart(k);
        const char* Titel = icalcomponent_get_summary(k);
        if (icaltime_is_null_time(Beginn) || Beginn.year < 1 || Beginn.year > 9999 || Beginn.month < 1 ||
            Beginn.month > 12 || Beginn.day < 1 || Beginn.day > 31) {
            ++Unlesbar;
            continue;
        }
        Ereignis e{k, StrTrim(GueltigesUtf8(Titel ? Titel : "")), 1, {}, {}};
        if (e.Text.empty()) continue;  // nothing to name
        if (Beginn.is_date) {
            const icaltimetype Ende = icalcomponent_get_dtend(k);
            if (!icaltime_is_null_time(Ende) && Ende.is_date) {
                const int64_t Tage = (icaltime_as_timet(Ende) - icaltime_as_timet(Beginn)) / 86400;
                e.Spanne = static_cast<int32_t>(std::clamp<int64_t>(Tage, 1, SpanneHoechstens));
            }
        }
        for (icalproperty* p = icalcomponent_get_first_property(k, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(k, ICAL_EXDATE_PROPERTY))
            e.Ausnahmen.push_back(icalproperty_get_exdate(p));
        const char* Uid = icalcomponent_get_uid(k);
        if (Uid && icaltime_is_null_time(icalcomponent_get_recurrenceid(k))) {
            const auto [a, b] = Verschoben.equal_range(Uid);
            for (auto i = a; i != b; ++i) e.Ausnahmen.push_back(i->second);
        }
        if (!Ausdehnen(e, Beginn, Jahr, Zeitzone, Termine, Abbruch)) ++Unlesbar;
    }
    if (Unlesbar > 0)
        Fehler = Unlesbar == 1 ? "ein Termin ist nicht lesbar"
                               : CnvIntToStr(Unlesbar) + " Termine sind nicht lesbar";
    return Termine;
}

TerminDateiErgebnisTyp TerminDateiLesen(const std::string& Datei, int32_t Jahr, int32_t Zeitzone,
                                        const std::atomic<bool>* Abbruch) {
    TerminDateiErgebnisTyp Ergebnis;
    const std::string Name = "Eigene Termine: " + Anzeigename(Datei);
    SystemDateiTyp Gelesen = SystemDateiLesen(Datei, TerminDateiHoechstens);
    using Stand = SystemDateiTyp::Stand;
    switch (Gelesen.Ergebnis) {
    case Stand::Gelesen: break;
    case Stand::Fehlt: Ergebnis.Meldung = Name + " gibt es nicht."; return Ergebnis;
    case Stand::Ordner: Ergebnis.Meldung = Name + " ist ein Ordner, keine Datei."; return Ergebnis;
    case Stand::KeineDatei:
        Ergebnis.Meldung = Name + " ist keine gewöhnliche Datei (etwa eine Pipe oder ein Gerät) und wird nicht gelesen.";
        return Ergebnis;
    case Stand::Zugross: Ergebnis.Meldung = Name + " ist größer als 10 MB und wird nicht gelesen."; return Ergebnis;
    case Stand::Unlesbar:
        Ergebnis.Meldung = Name + " kann nicht gelesen werden (" + Gelesen.Grund + ").";
        return Ergebnis;
    }
    const std::string Inhalt = std::move(Gelesen.Inhalt);
    if (IstIcsName(Datei)) {
        std::string Fehler;
        Ergebnis.Termine = TermineAusIcs(Inhalt, Jahr, Zeitzone, Fehler, Abbruch);
        if (!Fehler.empty()) Ergebnis.Meldung = Name + " " + Fehler + ".";
        return Ergebnis;
    }
    std::vector<int32_t> Fehlerzeilen;
    Ergebnis.Termine = TermineAusText(Inhalt, Fehlerzeilen);
    if (!Fehlerzeilen.empty()) {
        Ergebnis.Meldung = Name + (Fehlerzeilen.size() == 1 ? ", Zeile " : ", Zeilen ") + Zeilenliste(Fehlerzeilen) +
                           ": kein Termin der Form „TT.MM. Text“ oder „TT.MM.JJJJ Text“; die übrigen Zeilen gelten.";
    }
    return Ergebnis;
}

TermineGelesenTyp TermineAusDateien(const std::vector<std::string>& Dateien, int32_t Jahr, int32_t Zeitzone,
                                    const std::atomic<bool>* Abbruch) {
    TermineGelesenTyp Gelesen;
    for (const std::string& Datei : Dateien) {
        if (Datei.empty()) continue;
        TerminDateiErgebnisTyp e = TerminDateiLesen(Datei, Jahr, Zeitzone, Abbruch);
        Gelesen.Termine.insert(Gelesen.Termine.end(), std::make_move_iterator(e.Termine.begin()),
                               std::make_move_iterator(e.Termine.end()));
        Gelesen.Dateien.push_back(Datei);
        Gelesen.Meldungen.push_back(std::move(e.Meldung));
    }
    return Gelesen;
}

TermineGelesenTyp TermineDerEinstellung(const EinstellTyp& Einstellung) {
    const std::vector<std::string> Dateien = TerminDateienDerEinstellung(Einstellung);
    if (Dateien.empty()) return {};
    return TermineAusDateien(Dateien, BlattJahr(Einstellung.Jahr), Einstellung.Zeitzone);
}
