// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/Tagesliste.h"

#include <libical/ical.h>

#include <algorithm>
#include <set>
#include <utility>

#include "astro/L_AstroMoon.h"
#include "model/Tagesdaten.h"
#include "owndates/IcsKomponente.h"
#include "settings/Einstell.h"
#include "text/l_str.h"
#include "yearsheet/Jahresblatt.h"

namespace {

std::string Zweistellig(int32_t n) {
    return StrPadZeroLeft(CnvIntToStr(n), 2);
}

// «08:21»
std::string Uhrzeit(const ZeitTyp& Zeit) {
    return Zweistellig(Zeit.Stunde) + ":" + Zweistellig(Zeit.Minute);
}

// «20240125»
std::string IcsDatum(const DatumTyp& Datum) {
    return StrPadZeroLeft(CnvIntToStr(Datum.Jahr), 4) + Zweistellig(Datum.Monat) + Zweistellig(Datum.Tag);
}

// The region's holidays first, in the table's order, then the other special days.
std::vector<SondertagEintragTyp> FeiertageZuerst(std::vector<SondertagEintragTyp> Sondertage) {
    std::stable_partition(Sondertage.begin(), Sondertage.end(), [](const SondertagEintragTyp& s) { return s.Feiertag; });
    return Sondertage;
}

std::string CsvFeld(const std::string& Text) {
    if (Text.find_first_of(";\"\r\n") == std::string::npos) return Text;
    std::string Feld = "\"";
    for (const char c : Text) Feld += c == '"' ? std::string("\"\"") : std::string(1, c);
    return Feld + "\"";
}

// A date as libical's value: its time type stops at the year 3000, the text form does not.
icalproperty* Datumseigenschaft(icalproperty_kind Art, const std::string& Text) {
    icalproperty* p = icalproperty_new(Art);
    icalproperty_set_value(p, icalvalue_new_from_string(Art == ICAL_DTSTAMP_PROPERTY ? ICAL_DATETIME_VALUE : ICAL_DATE_VALUE,
                                                        Text.c_str()));
    return p;
}

// libical 3.0 counts the CR of a line's end as one of its 75 octets: a line
// that reaches it gets its fold between CR and LF ("\r" "\r\n " "\n"), which
// leaves a bare CR and a bare LF in the file. Dropping that fold gives the line
// back its end; the texts themselves hold no CR or LF.
std::string FaltungenZwischenZeilenendeWeg(std::string Text) {
    const std::string Falsch = "\r\r\n \n";
    for (std::size_t i = Text.find(Falsch); i != std::string::npos; i = Text.find(Falsch, i + 2))
        Text.replace(i, Falsch.size(), "\r\n");
    return Text;
}

// The UID of an own date's event: the span's (an occurrence's with its
// recurrence identity, "UID-20270104T080000Z"); a span without one as a date
// list's. A UID given already gets "-2", "-3" ... on.
std::string TerminEreignisUid(const TerminSpanneTyp& t, std::set<std::string>& Vergeben) {
    if (t.Uid.empty()) {
        std::string Uid = TerminUid(t.Beginn, t.Text);
        for (int32_t n = 2; !Vergeben.insert(Uid).second; ++n) Uid = TerminUid(t.Beginn, t.Text, n);
        return Uid;
    }
    std::string Uid = t.Uid;
    if (!t.Wiederholung.empty()) Uid += "-" + t.Wiederholung;
    const std::string Grund = Uid;
    for (int32_t n = 2; !Vergeben.insert(Uid).second; ++n) Uid = Grund + "-" + CnvIntToStr(n);
    return Uid;
}

}  // namespace

std::vector<TerminSpanneTyp> ZeitraeumeMitQuelle(const std::vector<TerminSpanneTyp>& Termine,
                                                 const EinstellTyp& Einstellung) {
    const std::vector<TerminQuelleTyp> Quellen = QuellenDerEinstellung(Einstellung);
    std::vector<TerminSpanneTyp> MitQuelle = Termine;
    for (TerminSpanneTyp& t : MitQuelle) {
        const std::string Quelle = IstBand(t, Quellen) ? TerminQuellenName(Quellen, t.Quelle) : "";
        if (!Quelle.empty()) t.Text += " (" + Quelle + ")";
    }
    return MitQuelle;
}

std::string TageAlsCsv(const std::vector<TagesdatenTyp>& Tage, bool MitBom) {
    // The byte-order mark tells spreadsheet programs that the text is UTF-8.
    std::string Text = MitBom ? "\xEF\xBB\xBF" : "";
    Text += "Datum;Wochentag;Sonnenaufgang;Sonnenuntergang;Sondertag;Feiertag;Mondphase;Mondphase Uhrzeit;"
            "Eigene Termine;KW\r\n";
    for (const TagesdatenTyp& Tag : Tage) {
        Text += Zweistellig(Tag.Datum.Tag) + "." + Zweistellig(Tag.Datum.Monat) + "." +
                StrPadZeroLeft(CnvIntToStr(Tag.Datum.Jahr), 4) + ";";
        Text += Wochentagsnamen[Tag.Wochentag] + ";";
        Text += (Tag.AufgangGefunden ? Uhrzeit(Tag.Aufgang) : "") + ";";
        Text += (Tag.UntergangGefunden ? Uhrzeit(Tag.Untergang) : "") + ";";
        const std::vector<SondertagEintragTyp> Sondertage = FeiertageZuerst(Tag.Sondertage);
        std::vector<std::string> Namen;
        for (const SondertagEintragTyp& s : Sondertage) Namen.push_back(s.Name);
        Text += CsvFeld(TexteVerbinden(Namen)) + ";";
        Text += CsvFeld(IstFeiertag(Tag) ? Sondertage.front().Name : "") + ";";
        Text += MondphasenName(Tag.Mondphase) + ";";
        Text += (Tag.Mondphase != 0 ? Uhrzeit(Tag.MondphaseZeit) : "") + ";";
        Text += CsvFeld(TexteVerbinden(Tag.EigeneTermine)) + ";";
        Text += (Tag.Kalenderwoche != 0 ? CnvIntToStr(Tag.Kalenderwoche) : "") + "\r\n";
    }
    return Text;
}

std::string TageAlsIcs(const std::vector<TagesdatenTyp>& Liste, const std::vector<TerminSpanneTyp>& Termine,
                       const std::string& Kalendername, const std::string& Zeitstempel) {
    icalerror_set_errors_are_fatal(0);
    const IcsKomponente Kalender(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent* k = Kalender.get();
    icalcomponent_add_property(k, icalproperty_new_version("2.0"));
    icalcomponent_add_property(k, icalproperty_new_prodid("-//Ostrelin//Jahrbogen//DE"));
    icalcomponent_add_property(k, icalproperty_new_calscale("GREGORIAN"));
    icalcomponent_add_property(k, icalproperty_new_method(ICAL_METHOD_PUBLISH));
    icalproperty* Name = icalproperty_new_x(GueltigesUtf8(Kalendername).c_str());
    icalproperty_set_x_name(Name, "X-WR-CALNAME");
    icalcomponent_add_property(k, Name);

    // Uid: with its domain. An event from Tag to its last day Bis.
    const auto Termin = [&](const TagesdatenTyp& Tag, const std::string& Uid, const std::string& Titel,
                            const char* Kategorie, const DatumTyp* Von = nullptr, const DatumTyp* Bis = nullptr) {
        icalcomponent* t = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        icalcomponent_add_property(t, icalproperty_new_uid(Uid.c_str()));
        icalcomponent_add_property(t, Datumseigenschaft(ICAL_DTSTAMP_PROPERTY, Zeitstempel));
        icalcomponent_add_property(t, Datumseigenschaft(ICAL_DTSTART_PROPERTY, IcsDatum(Von ? *Von : Tag.Datum)));
        const DatumTyp Folge = Folgetag(Bis ? *Bis : Tag.Datum);
        // The day after 31 December 9999 has no date of four digits.
        if (Folge.Jahr <= 9999)
            icalcomponent_add_property(t, Datumseigenschaft(ICAL_DTEND_PROPERTY, IcsDatum(Folge)));
        else
            icalcomponent_add_property(t, icalproperty_new_duration(icaldurationtype_from_int(checked_mul(
                86400, checked_add(Tagesnummer(Bis ? *Bis : Tag.Datum) - Tagesnummer(Von ? *Von : Tag.Datum), 1)))));
        icalcomponent_add_property(t, icalproperty_new_summary(GueltigesUtf8(Titel).c_str()));
        icalcomponent_add_property(t, icalproperty_new_categories(Kategorie));
        icalcomponent_add_property(t, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        icalcomponent_add_component(k, t);
    };
    // The own dates by day, sorted for each year of the days anew.
    std::set<std::string> Vergeben;
    int32_t Jahr = -1;
    TermineNachTagenTyp Tage;
    for (const TagesdatenTyp& Tag : Liste) {
        const std::string Datum = IcsDatum(Tag.Datum);
        const std::vector<SondertagEintragTyp> Sondertage = FeiertageZuerst(Tag.Sondertage);
        // The first keeps the identity of the one event a date had before every special day was listed.
        for (std::size_t i = 0; i < Sondertage.size(); ++i) {
            const SondertagEintragTyp& s = Sondertage[i];
            Termin(Tag, Datum + "-sondertag" + (i == 0 ? "" : "-" + CnvIntToStr(s.Nummer)) + "@jahrbogen.ostrelin",
                   s.Name, s.Feiertag ? "Feiertag" : "Sondertag");
        }
        if (Tag.Datum.Jahr != Jahr) {
            Jahr = Tag.Datum.Jahr;
            Tage = TermineNachTagen(Termine, Jahr);
        }
        for (const int32_t i : Tage.SpannenAmTag(Tag.Datum)) {
            const TerminSpanneTyp& t = Termine[static_cast<std::size_t>(i)];
            if (!IstBand(t)) {
                Termin(Tag, TerminEreignisUid(t, Vergeben), t.Text, "Eigener Termin");
                continue;
            }
            // A period once, over all its days, on the first of them the list holds.
            if (Tag.Datum != t.Beginn && &Tag != &Liste.front()) continue;
            Termin(Tag, TerminEreignisUid(t, Vergeben), t.Text, "Eigener Termin", &t.Beginn, &t.Ende);
        }
        if (Tag.Mondphase != 0) {
            Termin(Tag, Datum + "-mondphase@jahrbogen.ostrelin",
                   MondphasenName(Tag.Mondphase) + " " + Uhrzeit(Tag.MondphaseZeit), "Mondphase");
        }
    }
    char* Text = icalcomponent_as_ical_string_r(k);
    std::string Ergebnis = Text ? Text : "";
    icalmemory_free_buffer(Text);
    return FaltungenZwischenZeilenendeWeg(std::move(Ergebnis));
}
