#include "yearsheet/JahresblattDruck.h"

#include "platform/Druckdokument.h"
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

void BildSchreiben(const QImage& Bild, const QString& Name, const char* Format) {
    QByteArray Bytes;
    QBuffer Puffer(&Bytes);
    if (!Puffer.open(QIODevice::WriteOnly) || !Bild.save(&Puffer, Format))
        throw EDateifehler(Name, QStringLiteral("das Bild lässt sich nicht als %1 darstellen").arg(QLatin1String(Format)));
    DateiSchreiben(Name, Bytes);
}

void BitmapSchreiben(const QImage& Bild, const QString& Name) { BildSchreiben(Bild, Name, "BMP"); }
