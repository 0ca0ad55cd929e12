#include "shell/JahresblattDruck.h"

#include "platform/Druckdokument.h"
#include "platform/QtText.h"
#include "platform/checked.h"

#include <QImage>
#include <QSaveFile>
#include <QString>

#include <stdexcept>

void JahresblattDrucken(const EinstellTyp& Einstellung, const MondSymbole& Symbole) {
    DruckBeginnen("Jahrbogen");
    struct Abschluss {
        ~Abschluss() { DruckBeenden(); }
    } Abschluss;
    JahresblattZeichnen(DruckerLeinwand(), checked_sub(DruckerSeitenBreite(), 40),
                        checked_sub(DruckerSeitenHoehe(), 10), Einstellung, Symbole);
}

void BitmapSchreiben(const QImage& Bild, const QString& Name) {
    QSaveFile Datei(Name);
    if (!Datei.open(QIODevice::WriteOnly) || !Bild.save(&Datei, "BMP") || !Datei.commit())
        throw std::runtime_error("Die Datei \"" + StdText(Name) + "\" konnte nicht geschrieben werden.");
}
