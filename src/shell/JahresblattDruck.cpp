#include "shell/JahresblattDruck.h"

#include "platform/Druckdokument.h"
#include "platform/Zwischendatei.h"
#include "platform/checked.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>

#include <stdexcept>

void JahresblattDrucken(const EinstellTyp& Einstellung, const MondSymbole& Symbole) {
    DokumentDrucken("Jahrbogen", [&] {
        JahresblattZeichnen(DruckerLeinwand(), checked_sub(DruckerSeitenBreite(), 40),
                            checked_sub(DruckerSeitenHoehe(), 10), Einstellung, Symbole);
    });
}

void BitmapSchreiben(const QImage& Bild, const QString& Name) {
    QByteArray Bytes;
    QBuffer Puffer(&Bytes);
    if (!Puffer.open(QIODevice::WriteOnly) || !Bild.save(&Puffer, "BMP"))
        throw EDateifehler(Name, QStringLiteral("das Bild lässt sich nicht als BMP darstellen"));
    DateiSchreiben(Name, Bytes);
}
