#include "yearsheet/JahresblattDruck.h"

#include "platform/Druckdokument.h"
#include "platform/Zwischendatei.h"
#include "platform/checked.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>

#include <stdexcept>

void JahresblattDrucken(const EinstellTyp& Einstellung, const MondSymbole& Symbole,
                        const std::vector<TerminSpanneTyp>& Termine) {
    DokumentDrucken("Jahrbogen", [&] {
        JahresblattZeichnen(DruckerLeinwand(), checked_sub(DruckerSeitenBreite(), 40),
                            checked_sub(DruckerSeitenHoehe(), 10), Einstellung, Symbole, Termine);
    });
}

void BildSchreiben(const QImage& Bild, const QString& Name, const char* Format) {
    QByteArray Bytes;
    QBuffer Puffer(&Bytes);
    if (!Puffer.open(QIODevice::WriteOnly) || !Bild.save(&Puffer, Format))
        throw EDateifehler(Name, QStringLiteral("das Bild lässt sich nicht als %1 darstellen").arg(QLatin1String(Format)));
    DateiSchreiben(Name, Bytes);
}

void BitmapSchreiben(const QImage& Bild, const QString& Name) { BildSchreiben(Bild, Name, "BMP"); }
