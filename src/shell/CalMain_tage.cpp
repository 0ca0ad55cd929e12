// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's days: the status line that names the day under the
// pointer or the keyboard's day (and tells a screen reader), today's frame,
// another year, the keyboard's way through the days.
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
#include <QScrollArea>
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
    MainImage->setAccessibleName(QString("Jahresblatt %1").arg(AktuelleEinstellung.Jahr));
    if (MainImage->underMouse())
        ZeigerBewegt(MainImage->mapFromGlobal(QCursor::pos()));
    else
        AuskunftZeigen(nullptr);
}

void TMainForm::AuskunftZeigen(const DatumTyp* Datum) {
    // Off the sheet, the keyboard's day is told, if it has moved.
    if (!Datum && AuswahlAn) Datum = &Auswahl;
    if (!Datum) {
        AuskunftAn = false;
        TagesLabel->clear();
        MainImage->setAccessibleDescription(QString());
        return;
    }
    if (AuskunftAn && *Datum == AuskunftTag) return;
    AuskunftAn = true;
    AuskunftTag = *Datum;
    const QString Text = QText(TagesText(*Datum));
    TagesLabel->setText(Text);
    MainImage->setAccessibleDescription(Text);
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

DatumTyp TMainForm::AuswahlTag() const {
    const uint16_t Jahr = BlattJahr(AktuelleEinstellung.Jahr);
    if (!AuswahlAn) {
        const DatumTyp Heute = EinstellHeute();
        return Heute.Jahr == Jahr && DatumGueltig(Heute) ? Heute : DatumTyp{1, 1, Jahr};
    }
    // Another year: the same day, or the month's last where that year has fewer.
    DatumTyp d{1, Auswahl.Monat, Jahr};
    d.Tag = static_cast<uint8_t>(std::min<int32_t>(Auswahl.Tag, TageImMonat(d)));
    if (Kalenderluecke(d)) d.Tag = 15;
    return d;
}

void TMainForm::AuswahlRahmenSetzen() {
    if (AuswahlAn) Auswahl = AuswahlTag();
    QRect Zeile;
    const bool Sichtbar = AuswahlAn && ZeilenRechteck(Auswahl, Zeile);
    AuswahlRahmen->Setzen(Sichtbar, Zeile, RahmenStaerke());
}

void TMainForm::AuswahlSetzen(const DatumTyp& Datum) {
    Auswahl = Datum;
    AuswahlAn = true;
    AuswahlRahmenSetzen();
    QRect Zeile;
    if (ZeilenRechteck(Datum, Zeile))
        ScrollArea->ensureVisible(Zeile.center().x(), Zeile.center().y(), Zeile.width() / 2 + 10, Zeile.height() * 2);
    AuskunftAn = false;
    AuskunftZeigen(&Auswahl);
}

// The first key shows where the keyboard's day starts; the next ones move it,
// within the sheet's year.
void TMainForm::TagZurueckClick() {
    const DatumTyp d = AuswahlTag();
    if (!AuswahlAn || (d.Tag == 1 && d.Monat == 1)) return AuswahlSetzen(d);
    AuswahlSetzen(DatumAusTagesnummer(Tagesnummer(d) - 1));
}

void TMainForm::TagVorClick() {
    const DatumTyp d = AuswahlTag();
    if (!AuswahlAn || (d.Tag == 31 && d.Monat == 12)) return AuswahlSetzen(d);
    AuswahlSetzen(Folgetag(d));
}

void TMainForm::MonatZurueckClick() {
    DatumTyp d = AuswahlTag();
    if (AuswahlAn && d.Monat > 1) {
        d.Monat = static_cast<uint8_t>(d.Monat - 1);
        Auswahl = d;  // clamped to that month's days
        d = AuswahlTag();
    }
    AuswahlSetzen(d);
}

void TMainForm::MonatVorClick() {
    DatumTyp d = AuswahlTag();
    if (AuswahlAn && d.Monat < 12) {
        d.Monat = static_cast<uint8_t>(d.Monat + 1);
        Auswahl = d;  // clamped to that month's days
        d = AuswahlTag();
    }
    AuswahlSetzen(d);
}
