#include "yearsheet/JahresblattDruck.h"

#include "platform/Druckdokument.h"
#include "platform/QtCanvas.h"
#include "platform/Streifenbild.h"
#include "platform/Zwischendatei.h"
#include "platform/checked.h"
#include "settings/Einstell.h"
#include "yearsheet/Blattform.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>

#include <algorithm>
#include <stdexcept>

void JahresblattDrucken(const EinstellTyp& Einstellung, const MondSymbole& Symbole,
                        const std::vector<TerminSpanneTyp>& Termine, const std::vector<BlattGitterTyp>& Seiten) {
    DokumentDrucken("Jahrbogen" + BlattJahreText(Einstellung.Jahr, Seiten), [&] {
        for (std::size_t i = 0; i < Seiten.size(); ++i) {
            if (i > 0) DruckNeueSeite();
            JahresblattZeichnen(DruckerLeinwand(), checked_sub(DruckerSeitenBreite(), 40),
                                checked_sub(DruckerSeitenHoehe(), 10), Einstellung, Symbole, Termine, Seiten[i]);
        }
    });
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
