#include "shell/Jahresblatt.h"

#include "settings/Einstell.h"
#include "settings/Tagesdaten.h"
#include "text/l_str.h"

namespace {

constexpr ZeitTyp Mitternacht{0, 0, 0};
constexpr ZeitTyp Tagesende{59, 59, 23};
constexpr const char* OhneSonnenzeit = "--.--.--";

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
    GenauRechnenSetzen(e.AstroGenau != 0);  // the season colour of the day follows it too
    ZeitTyp PhaseZeit = Mitternacht;
    Phase = HauptMondphase(Datum, e.Zeitzone, PhaseZeit);
    const SonnenOrtTyp Ort = SonnenOrt(e);
    const std::string Name = SondertagName(SondertagSuchen(Datum, 0, e.Zeitzone));

    std::string Text;
    if (e.SonnenAufUnterGang) {
        ZeitTyp Zeit = Mitternacht;
        Text = TagesAufgang(Zeit, Datum, Ort) ? Uhrzeit(Zeit) : OhneSonnenzeit;
        if (TagesUntergang(Zeit, Datum, Ort))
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
            TagesUntergang(Ende, Tag, Ort);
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
