// The main window's days: the status line that names the day under the
// pointer, today's frame, another year.
#include "shell/CalMain.h"

#include "model/Tagesdaten.h"
#include "owndates/EigeneTermine.h"
#include "platform/Bildfeld.h"
#include "platform/QtText.h"
#include "settings/Einstell.h"
#include "shell/EinstellForm.h"
#include "shell/Tagesrahmen.h"

#include <QCursor>
#include <QFrame>
#include <QInputDialog>
#include <QLineEdit>
#include <QLabel>

#include <algorithm>

namespace {

// The years a sheet can show: a stored year below 100 is a short year of 19xx or 20xx.
constexpr int32_t JahrKleinstes = 100;
constexpr int32_t JahrGroesstes = 9999;

}  // namespace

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

void TMainForm::JahrZeigen(int32_t Jahr) {
    if (Jahr < JahrKleinstes || Jahr > JahrGroesstes) return;
    AktuelleEinstellung.Jahr = Jahr;
    // An open settings dialog takes the new year with its other fields.
    if (EinstellForm && EinstellForm->isVisible()) EinstellForm->JahrEdit->setText(QString::number(Jahr));
    Neuzeichnen();
}

void TMainForm::MainMenuJahrZurueckClick() { JahrZeigen(BlattJahr(AktuelleEinstellung.Jahr) - 1); }

void TMainForm::MainMenuJahrVorClick() { JahrZeigen(BlattJahr(AktuelleEinstellung.Jahr) + 1); }

void TMainForm::MainMenuJahrWaehlenClick() {
    QInputDialog Dialog(this);
    Dialog.setObjectName("JahrDialog");
    Dialog.setWindowTitle("Jahr wählen");
    Dialog.setLabelText("&Jahr (100 bis 9999):");
    Dialog.setInputMode(QInputDialog::IntInput);
    Dialog.setIntRange(JahrKleinstes, JahrGroesstes);
    Dialog.setIntValue(std::clamp<int32_t>(BlattJahr(AktuelleEinstellung.Jahr), JahrKleinstes, JahrGroesstes));
    Dialog.setOkButtonText("OK");
    Dialog.setCancelButtonText("Abbrechen");
    if (Dialog.exec() != QDialog::Accepted) return;
    JahrZeigen(Dialog.intValue());
}
