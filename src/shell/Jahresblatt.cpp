#include "shell/Jahresblatt.h"

#include "astro/Sonnauf2.h"
#include "settings/Einstell.h"
#include "settings/Tagesdaten.h"
#include "text/l_str.h"

bool IstFeiertag(const DatumTyp& Datum, int32_t Regionen) {
    return SondertagSuchen(Datum, Regionen, AktuelleEinstellung.Zeitzone) != 0;
}

bool TagMarkiert(const DatumTyp& Datum, int32_t Wochentag, const EinstellTyp& Einstellung) {
    return (Wochentag == 7 && Einstellung.MarkSonntage) || (Wochentag == 6 && Einstellung.MarkSamstage) ||
           (Einstellung.MarkFeiertage && IstFeiertag(Datum, Einstellung.Region));
}

void JahresblattZeichnen(Canvas& Leinwand, int32_t Breite, int32_t Hoehe, const EinstellTyp& Einstellung,
                         const MondSymbole& Symbole) {
    const int32_t MonatsBreite = Breite / 6;
    const int32_t MonatsHoehe = Hoehe / 2;
    const int32_t Zeilenhoehe = MonatsHoehe / 34;
    SonnenProtokollStart();  // the trace holds this sheet's sunsets only

    Leinwand.SetFont("Arial", Zeilenhoehe, false);
    Leinwand.SetBrushColor(FarbeWeiss);
    Leinwand.FillRect(0, 0, Breite, Hoehe);
    Leinwand.SetPenColor(FarbeSchwarz);
    Leinwand.Rectangle(0, 0, Breite, Hoehe);

    const uint16_t Jahr = BlattJahr(Einstellung.Jahr);
    for (int32_t Monat = 1; Monat <= 12; ++Monat) {
        const int32_t x0 = checked_mul(MonatsBreite, (Monat - 1) % 6);
        const int32_t x1 = checked_add(x0, MonatsBreite);
        const int32_t y0 = checked_mul(MonatsHoehe, (Monat - 1) / 6);
        const int32_t y1 = checked_add(y0, MonatsHoehe);

        Leinwand.SetPenColor(FarbeSchwarz);
        Leinwand.Rectangle(x0, y0, checked_add(x1, 1), checked_add(y1, 1));
        const std::string Kopf = Monatsnamen[Monat] + "  " + CnvIntToStr(Einstellung.Jahr);
        Leinwand.TextOut(x0 + ((x1 - x0) - Leinwand.TextWidth(Kopf)) / 2, checked_add(y0, 2), Kopf);

        const int32_t NummerLinks = x0 + checked_mul(MonatsBreite, 1) / 100;
        const int32_t WochentagLinks = x0 + checked_mul(MonatsBreite, 9) / 100;
        const int32_t InhaltLinks = x0 + checked_mul(MonatsBreite, 17) / 100;
        const int32_t InhaltRechts = x0 + checked_mul(MonatsBreite, 100) / 100;

        for (int32_t Tag = 1;; ++Tag) {
            const DatumTyp Datum{static_cast<uint8_t>(Tag), static_cast<uint8_t>(Monat), Jahr};
            if (Tag > TageImMonat(Datum)) break;
            if (Kalenderluecke(Datum)) continue;
            const int32_t Wochentag = ::Wochentag(Datum);
            const int32_t ZeileOben = checked_add(y0, checked_mul(Tag + 1, Zeilenhoehe));
            const int32_t ZeileUnten = checked_add(ZeileOben, Zeilenhoehe - 1);

            if (TagMarkiert(Datum, Wochentag, Einstellung)) {
                Leinwand.SetBrushColor(FarbeSilber);
                Leinwand.FillRect(InhaltLinks, ZeileOben, InhaltRechts, ZeileUnten);
            }
            Leinwand.SetBrushColor(FarbeWeiss);
            Leinwand.TextOut(NummerLinks, ZeileOben, CnvIntToStr(Tag) + ".");
            Leinwand.TextOut(WochentagLinks, ZeileOben, Wochentagsnamen[checked_index(Wochentag, 8)].substr(0, 2));
            TageszeileFuellen(Leinwand, Datum, Wochentag, ZeileOben, InhaltLinks, InhaltRechts, Zeilenhoehe, Einstellung,
                              Symbole);

            Leinwand.SetPenColor(FarbeSchwarz);
            Leinwand.SetBrushColor(FarbeWeiss);
            Leinwand.Line(InhaltLinks, ZeileUnten, InhaltRechts, ZeileUnten);
        }
    }
}
