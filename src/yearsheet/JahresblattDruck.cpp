// SPDX-License-Identifier: GPL-3.0-or-later
#include "yearsheet/JahresblattDruck.h"

#include "platform/Druckdokument.h"
#include "platform/QtCanvas.h"
#include "platform/Streifenbild.h"
#include "platform/Zwischendatei.h"
#include "platform/checked.h"
#include "settings/Einstell.h"
#include "text/l_str.h"
#include "yearsheet/Blattform.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>

#include <algorithm>
#include <stdexcept>

void JahresblattDrucken(Druckziel& Ziel, const EinstellTyp& Einstellung, const MondSymbole& Symbole,
                        const std::vector<TerminSpanneTyp>& Termine, const std::vector<BlattGitterTyp>& Seiten) {
    Druckdokument Dokument(Ziel);
    Dokument.DruckBeginnen("Jahrbogen" + BlattJahreText(Einstellung.Jahr, Seiten));
    // From the printable area's corner, less a strip of 40 device pixels at the
    // right and 10 at the bottom; moved in where the device's margin leaves less
    // than the paper's edge that every side keeps.
    const DruckEinzugTyp Einzug = Dokument.Einzug(PapierrandZentimeter);
    const int32_t Breite = checked_sub(checked_sub(Dokument.SeitenBreite(), Einzug.Links), std::max(40, Einzug.Rechts));
    const int32_t Hoehe = checked_sub(checked_sub(Dokument.SeitenHoehe(), Einzug.Oben), std::max(10, Einzug.Unten));
    for (std::size_t i = 0; i < Seiten.size(); ++i) {
        if (i > 0) Dokument.NeueSeite();
        Dokument.Verschieben(Einzug.Links, Einzug.Oben);
        JahresblattZeichnen(Dokument.Leinwand(), Breite, Hoehe, Einstellung, Symbole, Termine, Seiten[i]);
    }
    Dokument.DruckBeenden();
}

void PosterDrucken(Druckziel& Ziel, const EinstellTyp& Einstellung, const MondSymbole& Symbole,
                   const std::vector<TerminSpanneTyp>& Termine, const std::vector<BlattGitterTyp>& Seiten,
                   const std::string& Name) {
    Druckdokument Dokument(Ziel);
    Dokument.DruckBeginnen("Jahrbogen" + BlattJahreText(Einstellung.Jahr, Seiten));
    const int32_t Dpi = Dokument.Dpi();
    const auto Pixel = [Dpi](int32_t Zehntelmm) { return static_cast<int32_t>(int64_t{Zehntelmm} * Dpi / 254); };
    // The page's part of the poster, and below it a line for its name.
    const int32_t Fuss = Pixel(60);
    const int32_t Breite = Dokument.SeitenBreite(), Hoehe = checked_sub(Dokument.SeitenHoehe(), Fuss);
    const int32_t Ueber = Pixel(PosterUeberlappung), Marke = Pixel(50);
    bool Erste = true;
    for (std::size_t n = 0; n < Seiten.size(); ++n) {
        const BlattGitterTyp& Gitter = Seiten[n];
        const int32_t PosterBreite = Pixel(Gitter.SeitenBreite), PosterHoehe = Pixel(Gitter.SeitenHoehe);
        const KachelnTyp Plan = Kacheln(PosterBreite, PosterHoehe, Breite, Hoehe, Ueber);
        if (Plan.Seiten.size() < 2) throw std::runtime_error("das Poster passt auf eine Seite; dafür genügt Drucken");
        const BlattInhaltTyp Inhalt = BlattInhalt(Einstellung, Termine, Gitter);
        for (const KachelTyp& k : Plan.Seiten) {
            if (!Erste) Dokument.NeueSeite();
            Erste = false;
            Canvas& c = Dokument.Leinwand();
            {
                Ausschnittleinwand Teil(c, k.Links, k.Oben, Breite, Hoehe);
                JahresblattZeichnenAusModell(Teil, PosterBreite, PosterHoehe, Einstellung, Symbole, Inhalt.Modell, Gitter,
                                             Inhalt.Baender);
            }
            // Cut along the left and top edge after the first column and
            // row; the next page's edge is laid on the inner marks.
            c.SetPenColor(FarbeSchwarz);
            c.SetPenWidth(c.ThinnestLine());
            const auto Senkrecht = [&](int32_t x) {
                c.Line(x, 0, x, Marke);
                c.Line(x, Hoehe - Marke, x, Hoehe);
            };
            const auto Waagrecht = [&](int32_t y) {
                c.Line(0, y, Marke, y);
                c.Line(Breite - Marke, y, Breite, y);
            };
            if (k.Spalte > 0) Senkrecht(0);
            if (k.Spalte + 1 < Plan.Spalten) Senkrecht(Breite - Ueber);
            if (k.Zeile > 0) Waagrecht(0);
            if (k.Zeile + 1 < Plan.Zeilen) Waagrecht(Hoehe - Ueber);
            c.SetFont("Arial", Pixel(35), false);
            c.SetBrushColor(FarbeWeiss);
            const std::string Seite = Seiten.size() > 1 ? "Seite " + CnvIntToStr(static_cast<int32_t>(n + 1)) + ", " : "";
            c.TextOut(0, checked_add(Hoehe, Pixel(15)),
                      Name + ": " + Seite + "Zeile " + CnvIntToStr(k.Zeile + 1) + ", Spalte " + CnvIntToStr(k.Spalte + 1) +
                          " von " + CnvIntToStr(Plan.Zeilen) + " × " + CnvIntToStr(Plan.Spalten) +
                          (k.Spalte > 0 || k.Zeile > 0 ? "; am Rand schneiden, auf die Nachbarn kleben" : ""));
        }
    }
    Dokument.DruckBeenden();
}

QPageSize Seitengroesse(int32_t Breite, int32_t Hoehe) {
    const QSizeF Aufrecht(std::min(Breite, Hoehe) / 10.0, std::max(Breite, Hoehe) / 10.0);
    const QPageSize::PageSizeId Id = QPageSize::id(Aufrecht, QPageSize::Millimeter, QPageSize::FuzzyMatch);
    return Id != QPageSize::Custom ? QPageSize(Id) : QPageSize(Aufrecht, QPageSize::Millimeter);
}

QPageLayout::Orientation Seitenlage(int32_t Breite, int32_t Hoehe) {
    return Breite > Hoehe ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void BlattBildSchreiben(const QString& Name, const char* Format, int32_t Breite, int32_t Hoehe,
                        const std::function<void(Canvas&)>& Zeichnen, int64_t GanzHoechstens, int64_t StreifenBytes) {
    const std::string Fehler = BildGroesseFehler(Breite, Hoehe, Format);
    if (!Fehler.empty()) throw std::runtime_error(Fehler);
    const int64_t Zeile = int64_t{Breite} * 4;
    if (Zeile * Hoehe <= GanzHoechstens) {
        QImage Bild(Breite, Hoehe, QImage::Format_RGB32);
        if (Bild.isNull()) throw std::runtime_error("für ein Bild dieser Größe reicht der Speicher nicht");
        {
            QtCanvas Leinwand(Bild);
            Zeichnen(Leinwand);
        }
        BildSchreiben(Bild, Name, Format);
        return;
    }
    Streifenbild Datei(Name, Format, Breite, Hoehe);
    const int32_t Streifen = static_cast<int32_t>(std::clamp<int64_t>(StreifenBytes / Zeile, 1, Hoehe));
    const int32_t Anzahl = (Hoehe + Streifen - 1) / Streifen;
    QImage Teil(Breite, Streifen, QImage::Format_RGB32);
    if (Teil.isNull()) throw std::runtime_error("für ein Bild dieser Größe reicht der Speicher nicht");
    for (int32_t i = 0; i < Anzahl; ++i) {
        const int32_t k = Datei.VonUnten() ? Anzahl - 1 - i : i;
        const int32_t Oben = k * Streifen, Hoch = std::min(Streifen, Hoehe - Oben);
        {
            QtCanvas Leinwand(Teil, Oben);
            Zeichnen(Leinwand);
        }
        Datei.Streifen(Hoch == Streifen ? Teil : Teil.copy(0, 0, Breite, Hoch));
    }
    Datei.Fertig();
}

void BildSchreiben(const QImage& Bild, const QString& Name, const char* Format) {
    QByteArray Bytes;
    QBuffer Puffer(&Bytes);
    if (!Puffer.open(QIODevice::WriteOnly) || !Bild.save(&Puffer, Format))
        throw EDateifehler(Name, QStringLiteral("das Bild lässt sich nicht als %1 darstellen").arg(QLatin1String(Format)));
    DateiSchreiben(Name, Bytes);
}

void BitmapSchreiben(const QImage& Bild, const QString& Name) { BildSchreiben(Bild, Name, "BMP"); }
