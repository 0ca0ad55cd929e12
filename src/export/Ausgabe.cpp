// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/Ausgabe.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "export/Aufruf.h"
#include "export/Tagesliste.h"
#include "flightdiary/Druck.h"
#include "flightdiary/FlugbuchDruck.h"
#include "flightdiary/FlugbuchSpeicher.h"
#include "platform/PdfDatei.h"
#include "platform/QtCanvas.h"
#include "platform/QtText.h"
#include "platform/Streifenbild.h"
#include "platform/Zwischendatei.h"
#include "settings/Einstell.h"
#include "text/l_str.h"
#include "yearsheet/Jahresblatt.h"
#include "yearsheet/Blattform.h"
#include "yearsheet/JahresblattDruck.h"

namespace {

void TextSchreiben(const std::string& Datei, const std::string& Inhalt) {
    DateiSchreiben(QText(Datei), QByteArray(Inhalt.data(), static_cast<qsizetype>(Inhalt.size())));
}

// The file of page i (from 0) of n: the name itself for one page, else with
// "-1", "-2" ... before its ending.
std::string SeitenDatei(const std::string& Datei, std::size_t i, std::size_t n) {
    if (n <= 1) return Datei;
    const std::size_t Punkt = Datei.rfind('.');
    const std::size_t Trenner = Datei.find_last_of("/\\");
    const bool MitEndung = Punkt != std::string::npos && (Trenner == std::string::npos || Punkt > Trenner);
    const std::string Nummer = "-" + CnvIntToStr(static_cast<int32_t>(i + 1));
    return MitEndung ? Datei.substr(0, Punkt) + Nummer + Datei.substr(Punkt) : Datei + Nummer;
}

}  // namespace

void TageSchreiben(const AufrufTyp& Aufruf, const EinstellTyp& Einstellung,
                   const std::vector<TerminSpanneTyp>& Termine) {
    if (Aufruf.Art == DateiArt::Csv) {
        const KalendermodellTyp Modell =
            Kalendermodell(JahresAnfrage(Einstellung), ZeitraeumeMitQuelle(Termine, Einstellung));
        TextSchreiben(Aufruf.Datei, TageAlsCsv(Modell.Tage, !Aufruf.OhneBom));
        return;
    }
    const KalendermodellTyp Modell = Kalendermodell(JahresAnfrage(Einstellung), Termine);
    const std::vector<TagesdatenTyp>& Tage = Modell.Tage;
    const std::string Name = "Jahrbogen " + CnvIntToStr(Tage.front().Datum.Jahr) + " " + RegionText(Einstellung.Region);
    const std::string Stempel =
        StdText(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")));
    TextSchreiben(Aufruf.Datei, TageAlsIcs(Tage, Termine, StrTrim(Name), Stempel));
}

void JahresblattSchreiben(const AufrufTyp& Aufruf, const EinstellTyp& Einstellung,
                          const std::vector<TerminSpanneTyp>& Termine) {
    const BlattFormTyp Form = BlattForm(Einstellung);
    const BlattSeitenTyp Seiten = BlattSeiten(Form);
    if (!Seiten.Fehler.empty()) throw std::runtime_error(Seiten.Fehler);
    if (!BlattJahreText(Einstellung.Jahr, Seiten.Seiten).empty() && BlattJahr(Einstellung.Jahr) >= 9999)
        throw std::runtime_error("ein Blatt ab einem späteren Monat als Januar reicht ins Jahr nach 9999");
    const MondSymbole Symbole;
    if (Aufruf.Kacheln) {
        const PapierTyp Kachel = static_cast<PapierTyp>(*Aufruf.Kacheln);
        if (const std::string Fehler = PosterFehler(Einstellung, Kachel); !Fehler.empty())
            throw std::runtime_error(Fehler);
        const auto [Breite, Hoehe] = KachelSeite(Seiten.Seiten.front(), Kachel);
        PdfZiel Ziel(QText(Aufruf.Datei), Seitenlage(Breite, Hoehe), Seitengroesse(Breite, Hoehe));
        PosterDrucken(Ziel, Einstellung, Symbole, Termine, Seiten.Seiten, PosterName(Einstellung, Kachel));
        return;
    }
    if (Aufruf.Art == DateiArt::Pdf) {
        PdfZiel Ziel(QText(Aufruf.Datei), Seitenlage(Form.SeitenBreite, Form.SeitenHoehe),
                     Seitengroesse(Form.SeitenBreite, Form.SeitenHoehe));
        JahresblattDrucken(Ziel, Einstellung, Symbole, Termine, Seiten.Seiten);
        return;
    }
    // The paper at the resolution asked for, rounded to whole pixels.
    const auto Pixel = [&](int32_t Zehntelmm) {
        return static_cast<int32_t>((int64_t{Zehntelmm} * Aufruf.Dpi * 2 + 254) / 508);
    };
    const int32_t Breite = Aufruf.PixelGegeben ? Aufruf.PixelBreite : Pixel(Form.SeitenBreite);
    const int32_t Hoehe = Aufruf.PixelGegeben ? Aufruf.PixelHoehe : Pixel(Form.SeitenHoehe);
    const char* Format = Aufruf.Art == DateiArt::Bmp ? "BMP" : "PNG";
    // Too large for its kind: said before anything is drawn.
    if (const std::string Fehler = BildGroesseFehler(Breite, Hoehe, Format); !Fehler.empty())
        throw std::runtime_error(Fehler);
    for (std::size_t i = 0; i < Seiten.Seiten.size(); ++i) {
        BlattGitterTyp Gitter = Seiten.Seiten[i];
        // A pixel is the thinnest line at 300 dpi; the lines keep their width on the paper.
        Gitter.Strichfaktor = std::max<int32_t>(
            1, static_cast<int32_t>(std::lround(Gitter.Strichfaktor * (Hoehe * 254.0) / (Form.SeitenHoehe * 300.0))));
        // The model and the bands once for the page; a picture in strips draws them for each strip.
        const BlattInhaltTyp Inhalt = BlattInhalt(Einstellung, Termine, Gitter);
        BlattBildSchreiben(QText(SeitenDatei(Aufruf.Datei, i, Seiten.Seiten.size())), Format, Breite, Hoehe,
                           [&](Canvas& Leinwand) {
                               JahresblattZeichnenAusModell(Leinwand, Breite, Hoehe, Einstellung, Symbole,
                                                            Inhalt.Modell, Gitter, Inhalt.Baender);
                           });
    }
}

int32_t FlugtagebuchSchreiben(const AufrufTyp& Aufruf, const EinstellTyp& Einstellung,
                              const std::function<void(int32_t, int32_t)>& Fortschritt) {
    FlugbuchDataTyp Job;
    FlugbuchVorgabe(Job);
    FlugbuchLaden(Job);
    FlugbuchOptionenAnwenden(Aufruf.Flugbuch, Job);
    // Margins from the settings may not fit a double-sided print given here.
    const auto Rand = [&](const char* Name, double Wert, double Grenze) {
        if (!(Wert >= 0 && Wert <= Grenze))
            throw std::runtime_error(std::string(Name) + " von " + RandText(Wert) + " passt nicht: " +
                                     RandBereichText(Grenze) + ", " + RandGrundText());
    };
    Rand("der linke Rand", Job.LinkerRand, RandLinksHoechstens(Job.Doppelseitig));
    Rand("der obere Rand", Job.ObererRand, RandObenHoechstens(Job.Doppelseitig));
    Job.AstroGenau = Einstellung.AstroGenau != 0;
    SeitenErstellen(Job);
    const int32_t Anzahl = SeitenAnzahl(Job);
    if (Anzahl == 0) throw std::runtime_error("der Zeitraum ergibt kein Blatt");

    int32_t Gedruckt = 0;
    const VorschauHakenLeihe Haken({nullptr, [&](int32_t) { Fortschritt(++Gedruckt, Anzahl); }});
    PdfZiel Ziel(QText(Aufruf.Datei), QPageLayout::Portrait);
    FlugbuchDrucken(Ziel, Job, 1, Anzahl);
    return Anzahl;
}
