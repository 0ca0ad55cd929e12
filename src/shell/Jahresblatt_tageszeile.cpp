#include "shell/Jahresblatt.h"

#include "astro/L_AstroMoon.h"
#include "astro/SONNAUF3.h"
#include "astro/Sonnauf2.h"
#include "settings/Einstell.h"
#include "text/l_str.h"

namespace {

constexpr ZeitTyp Mitternacht{0, 0, 0};
constexpr ZeitTyp Tagesende{59, 59, 23};
constexpr const char* OhneSonnenzeit = "--.--.--";

bool Aufgang(ZeitTyp& Zeit, const DatumTyp& Datum, const EinstellTyp& e) {
    if (e.Rechenmode == 1) {
        DatumTyp d = Datum;
        AmtlichSonnenaufgang(Zeit, d);
        return true;
    }
    return Sonnenaufgang(Zeit, Datum, e.Zeitzone, e.Laenge / 100000.0L, e.Breite / 100000.0L, SonnenHoehe(e));
}

bool Untergang(ZeitTyp& Zeit, const DatumTyp& Datum, const EinstellTyp& e) {
    if (e.Rechenmode == 1) {
        DatumTyp d = Datum;
        AmtlichSonnenuntergang(Zeit, d);
        return true;
    }
    return Sonnenuntergang(Zeit, Datum, e.Zeitzone, e.Laenge / 100000.0L, e.Breite / 100000.0L, SonnenHoehe(e));
}

std::string Uhrzeit(const ZeitTyp& Zeit) { return StrTrim(ZeitText(Zeit)); }

ZeitTyp Fest(const char* Text) {
    ZeitTyp z = Mitternacht;
    TextZuZeit(z, Text);
    return z;
}

}  // namespace

Farbe JahreszeitFarbe(int32_t Jahreszeit) {
    switch (Jahreszeit) {
        case 0: return Farbe{221, 255, 221};
        case 1: return Farbe{255, 255, 221};
        case 2: return Farbe{255, 221, 221};
        case 3: return FarbeWeiss;
        default: return FarbeRot;
    }
}

std::string TageszeileText(const DatumTyp& Datum, int32_t Wochentag, const EinstellTyp& Einstellung, int32_t& Phase) {
    const EinstellTyp& e = Einstellung;
    Phase = 0;
    ZeitTyp PhaseZeit = Mitternacht;
    for (int32_t k = 1; k <= 4; ++k) {
        DatumTyp Tag{};
        ZeitTyp Zeit{};
        MondphaseSuchen(Datum, Mitternacht, e.Zeitzone, k, Tag, Zeit);
        if (Tag.Tag == Datum.Tag && Tag.Monat == Datum.Monat && Tag.Jahr == Datum.Jahr) {
            Phase = k;
            PhaseZeit = Zeit;
        }
    }
    const std::string Name = SondertagName(SondertagSuchen(Datum, 0, e.Zeitzone));

    std::string Text;
    if (e.SonnenAufUnterGang) {
        ZeitTyp Zeit = Mitternacht;
        Text = Aufgang(Zeit, Datum, e) ? Uhrzeit(Zeit) : OhneSonnenzeit;
        if (Untergang(Zeit, Datum, e))
            Text += "-" + Uhrzeit(Zeit);
        else
            Text = OhneSonnenzeit;
        if (Name.empty() && Phase != 0) Text += std::string(17, ' ') + ZeitText(PhaseZeit);
        if (e.Tagesbezeichungen) Text += " " + Name;
    } else if (e.DuesenStartEnde) {
        ZeitTyp Start = Fest("13:00"), Ende = Fest("19:00");
        if (Datum.Monat < 4 || Datum.Monat > 8) {
            // The sunset serves even where there is none: then it is the sun's transit.
            DatumTyp Tag = Datum;
            Untergang(Ende, Tag, e);
            AddMinuten(Tag, Ende, -30);
            Start = Ende;
            AddStunden(Tag, Start, -6);
        }
        if (Wochentag == 7 || IstFeiertag(Datum, e.Region)) Start = Fest("15:00");
        Text = StrPadLeft(Uhrzeit(Start), 5) + "-" + Uhrzeit(Ende);
        if (e.Tagesbezeichungen) Text += " " + Name;
    } else if (e.Tagesbezeichungen) {
        Text = Name;
    }
    return " " + Text + " ";
}

void TageszeileFuellen(Canvas& Leinwand, const DatumTyp& Datum, int32_t Wochentag, int32_t ZeileOben,
                       int32_t InhaltLinks, int32_t InhaltRechts, int32_t Zeilenhoehe, const EinstellTyp& Einstellung,
                       const MondSymbole& Symbole) {
    int32_t Phase = 0;
    const std::string Text = TageszeileText(Datum, Wochentag, Einstellung, Phase);
    // The season in which the day ends.
    Leinwand.SetBrushColor(TagMarkiert(Datum, Wochentag, Einstellung)
                               ? FarbeSilber
                               : JahreszeitFarbe(Jahreszeit(Tagesende, Datum, Einstellung.Zeitzone)));
    const int32_t Unten = checked_add(ZeileOben, Zeilenhoehe - 1);
    if (Einstellung.SonnenAufUnterGang || Einstellung.DuesenStartEnde) {
        Leinwand.FillRect(InhaltLinks, ZeileOben, InhaltRechts, Unten);
        Leinwand.TextRect(InhaltLinks, ZeileOben, InhaltRechts, Unten, InhaltLinks, ZeileOben, Text);
    } else if (!StrTrim(Text).empty()) {
        const int32_t x = InhaltLinks + (checked_sub(InhaltRechts, InhaltLinks) - Leinwand.TextWidth(Text)) / 2;
        Leinwand.TextOut(x, ZeileOben, Text);
    }
    if (Phase > 0 && Zeilenhoehe >= 1)
        Leinwand.DrawImage(checked_sub(InhaltRechts, Zeilenhoehe), ZeileOben, MondBild(Symbole.Phase(Phase), Zeilenhoehe));
}
