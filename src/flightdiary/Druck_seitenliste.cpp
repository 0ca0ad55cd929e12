// SPDX-License-Identifier: GPL-3.0-or-later
// The flight diary's page list: one entry per sheet, with the day's sun times
// and flying hours, in the order the sheets are printed.
#include "flightdiary/Druck.h"

#include "flightdiary/Druck_intern.h"
#include "model/Kalendermodell.h"
#include "model/Tagesdaten.h"
#include "platform/checked.h"
#include "text/l_str.h"

#include <algorithm>
#include <cstdint>

using druck::Text;
using druck::Zeitzone;

namespace {

// The sun's centre 5/6 degree below the horizon: refraction and the sun's radius.
constexpr long double HorizontHoehe = -0.8333333333333334L;

void MindestStunde(ZeitTyp& z, uint8_t Stunde) {
    if (z.Stunde < Stunde) z = Uhr(Stunde);
}

void HoechstensZwanzig(ZeitTyp& z) {
    if (z.Stunde >= 20) z = Uhr(20);
}

std::string FlugzeitText(const ZeitTyp& Beginn, const ZeitTyp& PauseBeginn, const ZeitTyp& PauseEnde,
                         const ZeitTyp& Ende, bool MitPause) {
    if (!MitPause) return Text(Beginn) + "-" + Text(Ende);
    return Text(Beginn) + "-" + Text(PauseBeginn) + " " + Text(PauseEnde) + "-" + Text(Ende);
}

bool WirdVerdoppelt(const FlugbuchDataTyp& Job, const DatumTyp& d) {
    if (!Job.DoppelWochenende || d.Monat < 4 || d.Monat > 10) return false;
    const int32_t w = Wochentag(d);
    return w == 6 || w == 7 || SondertagSuchen(d, druck::VerdopplungRegionen, Zeitzone, Job.AstroGenau) != 0;
}

// A sheet of the page list before it is made: its day and what it continues.
struct Blattplan {
    DatumTyp Datum;
    bool     HatFortsetzung, IstFortsetzung;
};

}  // namespace

KalenderAnfrageTyp FlugbuchAnfrage(const FlugbuchDataTyp& Job, const DatumTyp& Von, const DatumTyp& Bis) {
    const SonnenOrtTyp Gelaende{false, Zeitzone, LaengeTyp(Job.GelaendeLaenge), BreiteTyp(Job.GelaendeBreite),
                                HoeheTyp(HorizontHoehe)};
    return {Von, Bis, Gelaende, druck::FeiertagRegionen, Job.AstroGenau};
}

SeiteTyp SeiteErzeugen(const FlugbuchDataTyp& Job, const DatumTyp& Datum, int32_t Nummer,
                       bool HatFortsetzung, bool IstFortsetzung, const TagesdatenTyp* Tag) {
    SeiteTyp s;
    s.SeitenDatum = Datum;
    s.Nummer = Nummer;
    const bool MitTagesdaten = Tag != nullptr;
    if (MitTagesdaten) {
        const SonnenOrtTyp Amtlich{true, Zeitzone, {}, {}, {}};
        TagesAufgang(s.AmtlAufgang, Datum, Amtlich);
        TagesUntergang(s.AmtlUntergang, Datum, Amtlich);
        s.Tagesdaten = *Tag;
    }
    s.HatFortsetzung = HatFortsetzung;
    s.IstFortsetzung = IstFortsetzung;
    if (Job.UntergangVersatz != 0) {
        DatumTyp d = Datum;
        AddMinuten(d, s.AmtlUntergang, checked_sub(0, Job.UntergangVersatz));
    }
    if (Job.AufgangVersatz != 0) {
        DatumTyp d = Datum;
        AddMinuten(d, s.AmtlAufgang, Job.AufgangVersatz);
    }
    s.ZeitzoneText = IstSommerzeit(Datum, s.AmtlUntergang) ? "MESZ (Sommerzeit)" : "MEZ  (Winterzeit)";

    const int32_t Wtag = Wochentag(Datum);
    if (Job.DatumDrucken) {
        const std::string& Name = Wochentagsnamen[checked_index(Wtag, 8)];
        s.TagText = IstFortsetzung ? "Fortsetzung (" + Name + ")" : Name;
    }
    s.SonnFeiertag = Wtag == 7 || (MitTagesdaten ? IstFeiertag(s.Tagesdaten)
                                                 : SondertagSuchen(Datum, druck::FeiertagRegionen, Zeitzone,
                                                                   Job.AstroGenau) != 0);

    s.SonneText = Job.DatumDrucken ? Text(s.AmtlAufgang) + "-" + Text(s.AmtlUntergang) : "---";
    s.SonneText = StrPadRight(s.SonneText, 11);

    const ZeitTyp PauseBeginn = Uhr(13), PauseEnde = Uhr(15);
    s.KolbenBeginn = s.AmtlAufgang;
    s.KolbenPauseBeginn = PauseBeginn;
    s.KolbenPauseEnde = PauseEnde;
    s.KolbenEnde = s.AmtlUntergang;
    const bool Vivuzezadava = StrUpper(Job.Gelaende) == "VIVUZEZADAVA";
    if (Vivuzezadava) {
        MindestStunde(s.KolbenBeginn, 8);
        if (s.SonnFeiertag) MindestStunde(s.KolbenBeginn, 9);
        HoechstensZwanzig(s.KolbenEnde);
        s.TurbineBeginn = s.KolbenBeginn;
        s.TurbinePauseBeginn = s.KolbenPauseBeginn;
        s.TurbinePauseEnde = s.KolbenPauseEnde;
        s.TurbineEnde = s.KolbenEnde;
    } else {
        MindestStunde(s.KolbenBeginn, 6);
        if (s.SonnFeiertag) MindestStunde(s.KolbenBeginn, 7);
        s.TurbineBeginn = s.AmtlAufgang;
        MindestStunde(s.TurbineBeginn, 8);
        if (s.SonnFeiertag) MindestStunde(s.TurbineBeginn, 9);
        s.TurbinePauseBeginn = PauseBeginn;
        s.TurbinePauseEnde = PauseEnde;
        s.TurbineEnde = s.AmtlUntergang;
        HoechstensZwanzig(s.TurbineEnde);
    }
    const bool KolbenPause = Vivuzezadava && s.SonnFeiertag;
    const bool TurbinePause = s.SonnFeiertag;
    s.KolbenText = FlugzeitText(s.KolbenBeginn, s.KolbenPauseBeginn, s.KolbenPauseEnde, s.KolbenEnde, KolbenPause);
    s.TurbineText = FlugzeitText(s.TurbineBeginn, s.TurbinePauseBeginn, s.TurbinePauseEnde, s.TurbineEnde,
                                 TurbinePause);
    if (!Job.DatumDrucken) s.KolbenText = s.TurbineText = "---";
    s.KolbenText = StrPadRight(s.KolbenText, 23);
    s.TurbineText = StrPadRight(s.TurbineText, 23);
    return s;
}

void SeitenErstellen(FlugbuchDataTyp& Job) {
    SeitenFreigeben(Job);
    // The sun times are those of the airfield named now, whoever changed the name.
    GelaendeKoordinatenSetzen(Job);
    const int32_t Jahr = Job.DatumVon.Jahr;
    const int32_t VonMonat = Job.DatumVon.Monat, BisMonat = Job.DatumBis.Monat;
    const int32_t VonTag = Job.DatumVon.Tag, BisTag = Job.DatumBis.Tag;
    // Ranges the walk could never finish give no sheets.
    if (VonMonat < 1 || BisMonat > 12 || VonMonat > BisMonat) return;
    if (!Job.DatumDrucken && !Job.Rueckwaerts && BisTag == 0) return;

    // The sheets in their order first, then the days they show from one model.
    std::vector<Blattplan> Plan;
    auto Nimm = [&](int32_t Tag, int32_t Monat) {
        const DatumTyp d{checked_cast<uint8_t>(Tag), checked_cast<uint8_t>(Monat), checked_cast<uint16_t>(Jahr)};
        if (WirdVerdoppelt(Job, d)) {
            Plan.push_back({d, !Job.Rueckwaerts, Job.Rueckwaerts});
            Plan.push_back({d, Job.Rueckwaerts, !Job.Rueckwaerts});
        } else {
            Plan.push_back({d, false, false});
        }
    };
    auto Genommen = [&](int32_t Tag, int32_t Monat) {
        if (Monat != VonMonat && Monat != BisMonat) return true;
        if (VonMonat != BisMonat) return Monat == VonMonat ? Tag >= VonTag : Tag <= BisTag;
        return Tag >= VonTag && Tag <= BisTag;
    };
    auto Monat = [&](int32_t m) {
        const int32_t Laenge = TageImMonat(DatumTyp{1, checked_cast<uint8_t>(m), checked_cast<uint16_t>(Jahr)});
        if (Job.Rueckwaerts) {
            for (int32_t t = Laenge; t >= 1; --t)
                if (Genommen(t, m)) Nimm(t, m);
        } else {
            const int32_t Letzter = Job.DatumDrucken ? Laenge : BisTag;
            for (int32_t t = 1; t <= Letzter; ++t)
                if (Genommen(t, m)) Nimm(t, m);
        }
    };
    if (Job.Rueckwaerts) {
        for (int32_t m = BisMonat; m >= VonMonat; --m) Monat(m);
    } else {
        for (int32_t m = VonMonat; m <= BisMonat; ++m) Monat(m);
    }

    // A counter day beyond its month's end has no record: counter sheets print
    // no sun times, and the official table knows only the days of a year.
    const auto MitTag = [&](const DatumTyp& d) { return Job.DatumDrucken || DatumGueltig(d); };
    std::vector<DatumTyp> Tage;
    for (const Blattplan& b : Plan)
        if (MitTag(b.Datum)) Tage.push_back(b.Datum);
    const auto Frueher = [](const DatumTyp& a, const DatumTyp& b) { return Datumscode(a) < Datumscode(b); };
    KalendermodellTyp Modell;
    KalenderAnfrageTyp Anfrage{};
    if (!Tage.empty()) {
        const auto [Erster, Letzter] = std::minmax_element(Tage.begin(), Tage.end(), Frueher);
        Anfrage = FlugbuchAnfrage(Job, *Erster, *Letzter);
        Modell = Kalendermodell(Anfrage);
    }
    Job.Seiten.reserve(Plan.size());
    int32_t Nummer = 1;
    for (const Blattplan& b : Plan) {
        const TagesdatenTyp* Tag = MitTag(b.Datum) ? Modell.Tag(b.Datum) : nullptr;
        // The dated sheets of October 1582 include the ten days the calendar left
        // out, which the model has not: each of them asked alone.
        TagesdatenTyp Luecke;
        if (MitTag(b.Datum) && !Tag) {
            Luecke = Tagesdaten(b.Datum, Anfrage.Ort, Anfrage.Regionen, Anfrage.Genau, {});
            Tag = &Luecke;
        }
        Job.Seiten.push_back(SeiteErzeugen(Job, b.Datum, Nummer, b.HatFortsetzung, b.IstFortsetzung, Tag));
        Nummer = checked_add(Nummer, 1);
    }
}

void SeitenFreigeben(FlugbuchDataTyp& Job) {
    Job.Seiten.clear();
    Job.Seiten.shrink_to_fit();
}

int32_t SeitenAnzahl(const FlugbuchDataTyp& Job) { return checked_cast<int32_t>(Job.Seiten.size()); }

const SeiteTyp* SeiteSuchen(const FlugbuchDataTyp& Job, int32_t Nummer) {
    // The entries are numbered in the order they were made, so the entry numbered n
    // sits at n - 1; the number itself decides.
    if (Nummer < 1 || static_cast<size_t>(Nummer) > Job.Seiten.size()) return nullptr;
    const SeiteTyp& s = Job.Seiten[static_cast<size_t>(Nummer) - 1];
    return s.Nummer == Nummer ? &s : nullptr;
}

bool SeiteGehe(FlugbuchDataTyp& Job, int32_t Nummer) {
    if (!SeiteSuchen(Job, Nummer)) return false;
    Job.AktSeite = Nummer;
    return true;
}

bool SeiteVor(FlugbuchDataTyp& Job) {
    return Job.AktSeite < INT32_MAX && SeiteGehe(Job, Job.AktSeite + 1);
}

bool SeiteZurueck(FlugbuchDataTyp& Job) {
    return Job.AktSeite > INT32_MIN && SeiteGehe(Job, Job.AktSeite - 1);
}
