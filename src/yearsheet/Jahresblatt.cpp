// SPDX-License-Identifier: GPL-3.0-or-later
#include "yearsheet/Jahresblatt.h"

#include "model/Tagesdaten.h"
#include "settings/Einstell.h"
#include "text/l_str.h"

#include <algorithm>
#include <vector>

namespace {

// The window at its default size, the 1386 x 950 sheet: text of 11 pixels in
// month boxes 231 wide.
constexpr int32_t FensterSchrift = 11;
constexpr int32_t FensterMonatsBreite = 231;

// The cell height of the day lines' font: the row's on a screen or picture. On
// paper, where text is laid out by the font's design, the text takes no more of
// a box's width than in the window at its default size, so that a line the
// window shows whole is whole on paper too.
int32_t ZeilenSchrift(Canvas& Leinwand, int32_t MonatsBreite, int32_t Zeilenhoehe) {
    if (!Leinwand.TextNachEntwurf()) return Zeilenhoehe;
    Leinwand.SetFont("Arial", -std::max<int32_t>(1, checked_mul(MonatsBreite, FensterSchrift) / FensterMonatsBreite),
                     false);
    return std::min(Zeilenhoehe, Leinwand.TextHeight());
}

}  // namespace

TagesnummerSchriftTyp TagesnummerSchrift(Canvas& Leinwand, int32_t Spaltenbreite, int32_t Zellenhoehe) {
    // Where the widest number ends when it starts at the column's left, but at
    // least an eighth of the cell before the weekday column.
    const std::string Breiteste = "00.";
    const int32_t Breite = Leinwand.TextWidth(Breiteste);
    TagesnummerSchriftTyp Schrift{std::min(Breite, checked_sub(Spaltenbreite, std::max<int32_t>(1, Zellenhoehe / 8))),
                                  Zellenhoehe, 0};
    if (Breite <= Schrift.Ende || Zellenhoehe <= 1) return Schrift;
    // Too narrow a column (odd aspects, tiny sheets, paper): a smaller font that
    // fits, its cell ending at the bottom of the lines' cell.
    do {
        --Schrift.Hoehe;
        Leinwand.SetFont("Arial", Schrift.Hoehe, false);
    } while (Schrift.Hoehe > 1 && Leinwand.TextWidth(Breiteste) > Schrift.Ende);
    Schrift.Oben = Zellenhoehe - Leinwand.TextHeight();
    Leinwand.SetFont("Arial", Zellenhoehe, false);
    return Schrift;
}

void TagesnummerZeichnen(Canvas& Leinwand, const std::string& Nummer, int32_t Links, int32_t ZeileOben,
                         int32_t Zellenhoehe, const TagesnummerSchriftTyp& Schrift) {
    const bool Kleiner = Schrift.Hoehe != Zellenhoehe;
    if (Kleiner) Leinwand.SetFont("Arial", Schrift.Hoehe, false);
    const int32_t Ende = checked_add(Links, Schrift.Ende);
    Leinwand.TextOut(std::max(Links, Ende - Leinwand.TextWidth(Nummer)), checked_add(ZeileOben, Schrift.Oben), Nummer);
    if (Kleiner) Leinwand.SetFont("Arial", Zellenhoehe, false);
}

bool TagMarkiert(const TagesdatenTyp& Tag, const EinstellTyp& Einstellung) {
    return (Tag.Wochentag == 7 && Einstellung.MarkSonntage) || (Tag.Wochentag == 6 && Einstellung.MarkSamstage) ||
           (Einstellung.MarkFeiertage && IstFeiertag(Tag));
}

KalenderAnfrageTyp BlattAnfrage(const EinstellTyp& Einstellung, const BlattGitterTyp& Gitter) {
    KalenderAnfrageTyp Anfrage = JahresAnfrage(Einstellung);
    const int32_t Jahr = Anfrage.Von.Jahr;
    // A first box of the next year (the second page of a half year) counts on.
    const int32_t Erste = Gitter.ErsterMonat - 1;
    const int32_t Letzte = Erste + checked_mul(Gitter.MonateQuer, Gitter.MonateHoch) - 1;
    Anfrage.Von = {1, checked_cast<uint8_t>(Erste % 12 + 1), checked_cast<uint16_t>(checked_add(Jahr, Erste / 12))};
    Anfrage.Bis = {1, checked_cast<uint8_t>(Letzte % 12 + 1), checked_cast<uint16_t>(checked_add(Jahr, Letzte / 12))};
    Anfrage.Bis.Tag = checked_cast<uint8_t>(TageImMonat(Anfrage.Bis));
    return Anfrage;
}

BlattInhaltTyp BlattInhalt(const EinstellTyp& Einstellung, const std::vector<TerminSpanneTyp>& Termine,
                           const BlattGitterTyp& Gitter) {
    // Dates of two days or more are bands; the lines keep the dates of one day
    // and the bands' texts.
    const KalenderAnfrageTyp Anfrage = BlattAnfrage(Einstellung, Gitter);
    BlattTermineTyp BlattTermin =
        BlattTermine(Termine, Anfrage.Von, Anfrage.Bis, Termine.empty() ? std::vector<TerminQuelleTyp>{}
                                                                        : QuellenDerEinstellung(Einstellung));
    return {Kalendermodell(Anfrage, BlattTermin.Zeilen), std::move(BlattTermin.Baender)};
}

void JahresblattZeichnen(Canvas& Leinwand, int32_t Breite, int32_t Hoehe, const EinstellTyp& Einstellung,
                         const MondSymbole& Symbole, const std::vector<TerminSpanneTyp>& Termine,
                         const BlattGitterTyp& Gitter) {
    const BlattInhaltTyp Inhalt = BlattInhalt(Einstellung, Termine, Gitter);
    JahresblattZeichnenAusModell(Leinwand, Breite, Hoehe, Einstellung, Symbole, Inhalt.Modell, Gitter, Inhalt.Baender);
}

void JahresblattZeichnenAusModell(Canvas& Leinwand, int32_t Breite, int32_t Hoehe, const EinstellTyp& Einstellung,
                                  const MondSymbole& Symbole, const KalendermodellTyp& Modell,
                                  const BlattGitterTyp& Gitter, const std::vector<BandTyp>& Baender) {
    const BlattRasterTyp Raster = BlattRaster(Breite, Hoehe, Gitter);
    const int32_t MonatsBreite = Raster.MonatsBreite;
    const int32_t MonatsHoehe = Raster.MonatsHoehe;
    const int32_t Zeilenhoehe = Raster.Zeilenhoehe;
    // Every line of the grid is at least this wide: one pixel on screen, a quarter
    // point on paper, times the grid's factor on large paper. A line at x covers
    // x .. x + Strich - 1 (rows likewise), and the lines at the sheet's right and
    // bottom edge are moved inside it, so that every box is closed on a surface
    // of exactly Breite x Hoehe.
    const int32_t Strich = checked_mul(Leinwand.ThinnestLine(), Gitter.Strichfaktor);
    const auto Spalte = [&](int32_t x) { return std::max<int32_t>(std::min(x, checked_sub(Breite, Strich)), 0); };
    const auto Reihe = [&](int32_t y) { return std::max<int32_t>(std::min(y, checked_sub(Hoehe, Strich)), 0); };

    // The headings in the row's font, the day lines in theirs.
    const int32_t Zeilenschrift = ZeilenSchrift(Leinwand, MonatsBreite, Zeilenhoehe);
    Leinwand.SetFont("Arial", Zeilenschrift, false);
    // The columns' offsets within a month box, the same for every box.
    // The day numbers keep a visible gap from the box's left border.
    const int32_t NummerAbstand =
        std::max(checked_mul(MonatsBreite, 1) / 100, checked_add(Strich, std::max<int32_t>(2, Zeilenhoehe / 6)));
    const int32_t WochentagAbstand = checked_mul(MonatsBreite, 9) / 100;
    const int32_t InhaltAbstand = checked_mul(MonatsBreite, 17) / 100;
    const TagesnummerSchriftTyp Nummernschrift =
        TagesnummerSchrift(Leinwand, WochentagAbstand - NummerAbstand, Zeilenschrift);
    Leinwand.SetBrushColor(FarbeWeiss);
    Leinwand.FillRect(0, 0, Breite, Hoehe);
    Leinwand.SetPenColor(FarbeSchwarz);
    const int32_t PenVorher = Leinwand.PenWidth();
    Leinwand.SetPenWidth(Strich);

    struct Zeilenlinie {
        int32_t Links, Rechts, y;
    };
    std::vector<Zeilenlinie> Zeilenlinien;
    const int32_t Boxen = checked_mul(Gitter.MonateQuer, Gitter.MonateHoch);
    Zeilenlinien.reserve(static_cast<size_t>(Boxen) * 31);
    const int32_t Tageszeile = ErsteTageszeile(Gitter);
    // A sheet from a month after January reaches into the next year.
    const uint16_t Jahr = BlattJahr(Einstellung.Jahr);
    std::size_t Naechster = 0;  // the model's days come in order, month by month
    // The bands in lanes at the right end of the lines.
    const int32_t Erster = Modell.Tage.empty() ? 0 : Tagesnummer(Modell.Tage.front().Datum);
    const int32_t Letzter = Modell.Tage.empty() ? -1 : Tagesnummer(Modell.Tage.back().Datum);
    const BandbelegungTyp Belegung(Baender, Erster, Letzter);
    const int32_t Streifen = Baender.empty() ? 0 : BandStreifenBreite(Zeilenhoehe);
    for (int32_t Box = 0; Box < Boxen; ++Box) {
        const int32_t Folge = Gitter.ErsterMonat - 1 + Box;
        const int32_t Monat = Folge % 12 + 1;
        const int32_t JahrVersatz = Folge / 12;
        const uint16_t JahrDerBox = checked_cast<uint16_t>(checked_add(int32_t{Jahr}, JahrVersatz));
        const int32_t x0 = checked_mul(MonatsBreite, Box % Gitter.MonateQuer);
        const int32_t x1 = checked_add(x0, MonatsBreite);
        const int32_t y0 = checked_mul(MonatsHoehe, Box / Gitter.MonateQuer);

        const std::string Kopf = Monatsnamen[Monat] + "  " + CnvIntToStr(checked_add(Einstellung.Jahr, JahrVersatz));
        if (Zeilenschrift != Zeilenhoehe) Leinwand.SetFont("Arial", Zeilenhoehe, false);
        Leinwand.TextOut(x0 + ((x1 - x0) - Leinwand.TextWidth(Kopf)) / 2, checked_add(y0, 2), Kopf);
        if (Zeilenschrift != Zeilenhoehe) Leinwand.SetFont("Arial", Zeilenschrift, false);

        const int32_t NummerLinks = x0 + NummerAbstand;
        const int32_t WochentagLinks = x0 + WochentagAbstand;
        const int32_t InhaltLinks = x0 + InhaltAbstand;
        // The content ends where the box's right border begins.
        const int32_t InhaltRechts = std::max(InhaltLinks, std::min(x0 + checked_mul(MonatsBreite, 100) / 100, Spalte(x1)));

        for (; Naechster < Modell.Tage.size() && Modell.Tage[Naechster].Datum.Monat == Monat &&
               Modell.Tage[Naechster].Datum.Jahr == JahrDerBox;
             ++Naechster) {
            const TagesdatenTyp& Daten = Modell.Tage[Naechster];
            const int32_t Tag = Daten.Datum.Tag;
            const int32_t ZeileOben = checked_add(y0, checked_mul(Tag + Tageszeile - 1, Zeilenhoehe));
            const int32_t ZeileUnten = checked_add(ZeileOben, Zeilenhoehe - 1);

            const TageszeilenTeileTyp Teile = TageszeilenTeile(Daten, Einstellung);
            if (TagMarkiert(Daten, Einstellung)) {
                Leinwand.SetBrushColor(MarkierFarbe(Einstellung));
                Leinwand.FillRect(InhaltLinks, ZeileOben, InhaltRechts, ZeileUnten);
            }
            Leinwand.SetBrushColor(FarbeWeiss);
            TagesnummerZeichnen(Leinwand, Teile.Nummer, NummerLinks, ZeileOben, Zeilenschrift, Nummernschrift);
            Leinwand.TextOut(WochentagLinks, ZeileOben, Teile.Wochentag);
            // The lanes take the line's right end, its text and icon stand before them.
            const int32_t ZeileRechts = std::max(InhaltLinks, checked_sub(InhaltRechts, Streifen));
            TageszeileFuellen(Leinwand, Daten, Teile, ZeileOben, InhaltLinks, ZeileRechts, Zeilenhoehe, Einstellung,
                              Symbole);
            if (Streifen > 0) {
                const bool Zeiten = Einstellung.SonnenAufUnterGang || Einstellung.DuesenStartEnde;
                const Farbe Grund = TagMarkiert(Daten, Einstellung) || Zeiten ? TageszeileHintergrund(Daten, Einstellung)
                                                                               : FarbeWeiss;
                const int32_t Nummer = Tagesnummer(Daten.Datum);
                BaenderZeichnen(Leinwand, Baender, Belegung.AmTag(Nummer), Nummer, ZeileRechts, ZeileOben,
                                Zeilenhoehe, Grund, Einstellung);
            }

            // The row line is the line's last rows, over its content; drawn last (a
            // viewer that rounds the next row's fill to its pixels could cover it).
            Leinwand.SetBrushColor(FarbeWeiss);
            Zeilenlinien.push_back({InhaltLinks, InhaltRechts, checked_add(checked_sub(ZeileUnten, Strich - 1), Strich / 2)});
        }
    }

    Leinwand.SetPenColor(FarbeSchwarz);
    Leinwand.SetBrushColor(FarbeWeiss);
    for (const Zeilenlinie& z : Zeilenlinien) Leinwand.Line(z.Links, z.y, z.Rechts, z.y);
    const int32_t Rechts =
        std::min(checked_add(Spalte(checked_mul(MonatsBreite, Gitter.MonateQuer)), Strich), Breite);
    const int32_t Unten = std::min(checked_add(Reihe(checked_mul(MonatsHoehe, Gitter.MonateHoch)), Strich), Hoehe);
    // The legend takes the last line of the lowest boxes when it lies below
    // every month's last day, across the whole sheet: the boxes end above it.
    // A grid without that blank line has no room for it.
    int32_t BoxenUnten = Unten;
    const int32_t LetzteZeile = Gitter.ZeilenJeMonat - 1;
    if (Einstellung.Legende && Zeilenhoehe > 0 && LetzteZeile > Tageszeile + 30) {
        const int32_t LinieOben = Reihe(checked_add(checked_mul(MonatsHoehe, Gitter.MonateHoch - 1),
                                                    checked_mul(Zeilenhoehe, LetzteZeile)));
        const int32_t TextOben = checked_add(LinieOben, Strich);
        const int32_t Raum = checked_sub(Reihe(checked_mul(MonatsHoehe, Gitter.MonateHoch)), TextOben);
        LegendeZeichnen(Leinwand, NummerAbstand, checked_add(TextOben, std::max<int32_t>(0, (Raum - Zeilenhoehe) / 2)),
                        checked_sub(Spalte(checked_mul(MonatsBreite, Gitter.MonateQuer)), NummerAbstand),
                        Zeilenhoehe, Einstellung, Symbole, BlattQuellen(Baender));
        Leinwand.Line(0, checked_add(LinieOben, Strich / 2), Rechts, checked_add(LinieOben, Strich / 2));
        BoxenUnten = TextOben;
    }
    // The boxes' borders come last, so that no text or fill of a box lies over
    // them; neighbouring boxes share theirs, and the outer ones frame the sheet.
    for (int32_t k = 0; k <= Gitter.MonateQuer; ++k) {
        const int32_t x = checked_add(Spalte(checked_mul(MonatsBreite, k)), Strich / 2);
        Leinwand.Line(x, 0, x, k == 0 || k == Gitter.MonateQuer ? Unten : BoxenUnten);
    }
    for (int32_t k = 0; k <= Gitter.MonateHoch; ++k) {
        const int32_t y = checked_add(Reihe(checked_mul(MonatsHoehe, k)), Strich / 2);
        Leinwand.Line(0, y, Rechts, y);
    }
    Leinwand.SetPenWidth(PenVorher);
}
