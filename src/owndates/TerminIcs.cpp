// SPDX-License-Identifier: GPL-3.0-or-later
// The iCalendar side of the own dates: every VCALENDAR of a file, each event's
// instances of one year placed on the days of the sheet's clock, within one
// bound of work for the whole file.
#include "owndates/TerminDateien.h"

#include <libical/ical.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "calendar/L_CALEND.h"
#include "owndates/IcsKomponente.h"
#include "owndates/IcsLesung.h"
#include "text/l_str.h"

namespace {

using namespace ics;

// libical keeps a rule's INTERVAL in 16 bits: a larger one is handed on beside
// the rule in this parameter, the rule's own set to 1.
const char* const IntervallParameter = "X-JAHRBOGEN-INTERVALL";

// A rule's INTERVAL, also one beyond what libical keeps.
int64_t Intervall(icalproperty* p) {
    for (icalparameter* a = icalproperty_get_first_parameter(p, ICAL_X_PARAMETER); a;
         a = icalproperty_get_next_parameter(p, ICAL_X_PARAMETER))
        if (icalparameter_get_xname(a) && std::strcmp(icalparameter_get_xname(a), IntervallParameter) == 0 &&
            icalparameter_get_xvalue(a))
            return std::atoll(icalparameter_get_xvalue(a));
    return icalproperty_get_rrule(p).interval;
}

// Every instance of the event that touches the sheet's year; what came of its
// rules: the worst of them.
Regelstand Ausdehnen(Ereignis& e, Lesung& l) {
    Regelstand Stand = Regelstand::Gefolgt;
    bool Regel = false;
    for (icalproperty* p = icalcomponent_get_first_property(e.Komponente, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(e.Komponente, ICAL_RRULE_PROPERTY)) {
        Regel = true;
        const Regelstand r = RegelFolgen(e, icalproperty_get_rrule(p), Intervall(p), l);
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

// The line from Anfang to Ende with its folds taken out, without its CR.
std::string Entfaltet(const std::string& Inhalt, std::size_t Anfang, std::size_t Ende) {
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
    return Zeile;
}

bool Beginnt(const std::string& Zeile, const char* Name) {
    const std::size_t n = std::strlen(Name);
    return Zeile.size() > n && StrUpper(Zeile.substr(0, n)) == Name && (Zeile[n] == ':' || Zeile[n] == ';');
}

// Where the digits of an INTERVAL beyond 32767 stand in a rule's line, and how many.
std::pair<std::size_t, std::size_t> GrossesIntervall(const std::string& Zeile) {
    const std::string Gross = StrUpper(Zeile);
    for (std::size_t i = Gross.find("INTERVAL="); i != std::string::npos; i = Gross.find("INTERVAL=", i + 1)) {
        const std::size_t Anfang = i + 9;
        std::size_t Ende = Anfang;
        while (Ende < Zeile.size() && Zeile[Ende] >= '0' && Zeile[Ende] <= '9') ++Ende;
        const std::string Ziffern = Zeile.substr(Anfang, Ende - Anfang);
        if (Ziffern.size() > 5 || (Ziffern.size() == 5 && Ziffern > "32767")) return {Anfang, Ende - Anfang};
    }
    return {std::string::npos, 0};
}

// The line written anew: cut when too long, a rule's large interval moved into
// the parameter.
std::string Neugeschrieben(std::string Zeile, bool& ListeGekuerzt) {
    if (Beginnt(Zeile, "RRULE")) {
        const auto [Stelle, Laenge] = GrossesIntervall(Zeile);
        if (Stelle != std::string::npos) {
            // At most 18 digits: more than any calendar reaches either.
            const std::string Wert = Zeile.substr(Stelle, std::min<std::size_t>(Laenge, 18));
            Zeile.replace(Stelle, Laenge, "1");
            Zeile.insert(5, std::string(";") + IntervallParameter + "=" + Wert);
        }
    }
    const bool Liste = Beginnt(Zeile, "EXDATE") || Beginnt(Zeile, "RDATE");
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
    return Zeile;
}

// Inhalt as libical can read it in its time and with every interval, or empty
// when nothing had to change (then nothing was copied). ListeGekuerzt: a list
// of dates was cut.
std::string Vorbereitet(const std::string& Inhalt, bool& ListeGekuerzt) {
    // The lines to write anew as [Anfang, Ende) of the text, folds within.
    std::vector<std::pair<std::size_t, std::size_t>> Neu;
    for (std::size_t Anfang = 0, i = 0; i <= Inhalt.size(); ++i) {
        if (i < Inhalt.size() && (Inhalt[i] != '\n' || IstFaltung(Inhalt, i))) continue;
        const bool Regel = i - Anfang > 5 && (Inhalt[Anfang] == 'R' || Inhalt[Anfang] == 'r');
        if (i - Anfang > ZeileHoechstens ||
            (Regel && GrossesIntervall(Entfaltet(Inhalt, Anfang, i)).first != std::string::npos &&
             Beginnt(Entfaltet(Inhalt, Anfang, i), "RRULE")))
            Neu.push_back({Anfang, i});
        Anfang = i + 1;
    }
    if (Neu.empty()) return {};
    std::string Text;
    Text.reserve(Inhalt.size());
    std::size_t Bisher = 0;
    for (const auto& [Anfang, Ende] : Neu) {
        Text.append(Inhalt, Bisher, Anfang - Bisher);
        Text += Neugeschrieben(Entfaltet(Inhalt, Anfang, Ende), ListeGekuerzt) + "\r";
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
    const std::string Gekuerzt = Vorbereitet(Inhalt, ListeGekuerzt);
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
    int32_t Nie = 0;   // rules on a day that no year has
    int32_t Weit = 0;  // rules in an interval that is not followed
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
        Ereignis e{k, Beginn, TerminText(Titel ? Titel : ""), {}, 0, {}, false, {}, false, {}};
        if (e.Text.empty()) continue;  // nothing to name
        const char* Uid = icalcomponent_get_uid(k);
        // Without a UID of its own: its place in the file, the same when the file is read again.
        e.Uid = Uid && *Uid ? std::string(Uid) : "ohne-uid-" + CnvIntToStr(Nummer) + "@jahrbogen.ostrelin";
        const icaltimetype Id = Wiederholungsid(k);
        if (!icaltime_is_null_time(Id)) {
            e.Wiederholung = Kennzeichen(Id);
            if (Uid && Gilt[{Uid, e.Wiederholung}] != k) continue;  // replaced by a later version
        }
        const int Regeln = icalcomponent_count_properties(k, ICAL_RRULE_PROPERTY) +
                           icalcomponent_count_properties(k, ICAL_RDATE_PROPERTY);
        e.Serie = Regeln > 0;
        e.Mehrfach = Regeln > 1;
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
        case Regelstand::ZuWeit: ++Weit; break;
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
    if (Weit > 0)
        Gruende.push_back(Weit == 1 ? "die Regel eines Termins mit einem Abstand über 32767 (INTERVAL) und weiteren "
                                      "Teilen wird nicht befolgt; es fehlen seine Wiederholungen"
                                    : "die Regeln von " + CnvIntToStr(Weit) +
                                          " Terminen mit einem Abstand über 32767 (INTERVAL) und weiteren Teilen werden "
                                          "nicht befolgt; es fehlen ihre Wiederholungen");
    if (ListeGekuerzt)
        Gruende.push_back("hat Ausnahmen oder weitere Tage in einer Zeile über 1 MB, von der nur der Anfang gilt");
    if (l.Arbeit.Abgeschnitten)
        Gruende.push_back("wiederholt Termine öfter, als sich für ein Blatt lesen lässt; es fehlen Termine des Jahres");
    for (const std::string& g : Gruende) Fehler += (Fehler.empty() ? "" : "; ") + g;
    return std::move(l.Termine);
}
