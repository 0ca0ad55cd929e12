// The main window's days: the status line that names the day under the
// pointer, today's frame.
#include "shell/CalMain.h"

#include "model/Tagesdaten.h"
#include "owndates/EigeneTermine.h"
#include "platform/Bildfeld.h"
#include "platform/QtText.h"
#include "settings/Einstell.h"
#include "shell/Tagesrahmen.h"

#include <QCursor>
#include <QFrame>
#include <QLabel>

#include <algorithm>

bool TMainForm::TagAnStelle(const QPoint& Stelle, DatumTyp& Datum) const {
    return BlattTag(MainPanel->width(), MainPanel->height(), AktuelleEinstellung.Jahr, Stelle.x(), Stelle.y(), Datum);
}

std::string TMainForm::TagesText(const DatumTyp& Datum) const {
    return TagesAuskunft(Tagesdaten(Datum, AktuelleEinstellung, TermineAmTag(Termine, Datum)), AktuelleEinstellung);
}

void TMainForm::ZeigerBewegt(const QPoint& Stelle) {
    DatumTyp Datum{};
    AuskunftZeigen(TagAnStelle(Stelle, Datum) ? &Datum : nullptr);
}

void TMainForm::ZeigerWeg() { AuskunftZeigen(nullptr); }

void TMainForm::AuskunftErneuern() {
    AuskunftAn = false;
    TagesLabel->clear();
    if (!MainImage->underMouse()) return;
    ZeigerBewegt(MainImage->mapFromGlobal(QCursor::pos()));
}

void TMainForm::AuskunftZeigen(const DatumTyp* Datum) {
    if (!Datum) {
        AuskunftAn = false;
        TagesLabel->clear();
        return;
    }
    if (AuskunftAn && *Datum == AuskunftTag) return;
    AuskunftAn = true;
    AuskunftTag = *Datum;
    TagesLabel->setText(QText(TagesText(*Datum)));
}

bool TMainForm::ZeilenRechteck(const DatumTyp& Datum, QRect& Rechteck) const {
    BlattZeileTyp z{};
    if (!BlattZeile(MainPanel->width(), MainPanel->height(), AktuelleEinstellung.Jahr, Datum, z)) return false;
    Rechteck = QRect(QPoint(z.Links, z.Oben), QPoint(z.Rechts - 1, z.Unten - 1));
    return true;
}

int32_t TMainForm::RahmenStaerke() const {
    return std::max<int32_t>(2, BlattRaster(MainPanel->width(), MainPanel->height()).Zeilenhoehe / 8);
}

void TMainForm::HeuteRahmenSetzen() {
    Heute = EinstellHeute();
    // Only on the sheet that shows today, never on a day the calendar left out.
    QRect Zeile;
    const bool Sichtbar = ZeilenRechteck(Heute, Zeile);
    HeuteRahmen->Setzen(Sichtbar, Zeile, RahmenStaerke());
}
