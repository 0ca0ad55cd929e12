// SPDX-License-Identifier: GPL-3.0-or-later
// The settings the dialog shows and takes back: its fields filled from a
// settings record, checked and read into one, and the handlers that keep its
// fields in step with each other.
#include "shell/EinstellForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>

#include "platform/Knoepfe.h"
#include "platform/QtText.h"
#include "settings/EinstellTabelle.h"
#include "shell/QuellenFeld.h"
#include "text/l_str.h"
#include "yearsheet/Blattform.h"

namespace {

// The entry the field's text names, as the user picked or typed it; -1 when
// the text is none of the entries.
int GewaehlterEintrag(const QComboBox* Liste) {
    return Liste->findText(Liste->currentText(), Qt::MatchFixedString);
}

// The place a typed name means: an entry's name ignoring case, with ae, oe, ue
// and ss for the umlauts and ß ("nuernberg" is Nürnberg); -1 for none.
int GewaehlterOrt(const QComboBox* Liste) {
    const std::string Name = StrVergleichsform(StdText(Liste->currentText()));
    for (int i = 0; i < OrtAnzahl; ++i)
        if (StrVergleichsform(OrtVorgaben[i].Name) == Name) return i;
    return -1;
}

// Shows Text in an editable list, selecting the entry of that name if there is one.
void FeldTextSetzen(QComboBox* Liste, const std::string& Text) {
    const int i = Liste->findText(QText(Text), Qt::MatchFixedString);
    Liste->setCurrentIndex(i);
    if (i < 0) Liste->setEditText(QText(Text));
}

}  // namespace

std::string TEinstellForm::RegionText(int32_t Maske) const { return ::RegionText(Maske); }

std::string TEinstellForm::OrtText(int32_t Index) const { return ::OrtText(Index); }

void TEinstellForm::FormShow() {
    Platzieren();
    EinstellAnzeigen(AktuelleEinstellung);
    // Every showing starts at the year, its text selected for typing over.
    JahrEdit->setFocus(Qt::TabFocusReason);
    JahrEdit->selectAll();
}

void TEinstellForm::EinstellAnzeigen(const EinstellTyp& Einstellung) {
    FeldTextSetzen(RegionComboBox, RegionText(Einstellung.Region));
    FeldTextSetzen(StandOrtComboBox, OrtText(Einstellung.Ort));
    LaengeEdit->setText(QText(KoordinateText(Einstellung.Laenge / 100000.0)));
    BreiteEdit->setText(QText(KoordinateText(Einstellung.Breite / 100000.0)));

    for (QRadioButton* Knopf :
         {AstronomischRadioButton, AmtlichRadioButton, NautischRadioButton, BuergerlichRadioButton})
        KnopfSetzen(Knopf, false);
    LaengeEdit->setEnabled(Einstellung.Ort == 0);
    BreiteEdit->setEnabled(Einstellung.Ort == 0);
    switch (Einstellung.Rechenmode) {
        case 0: KnopfSetzen(AstronomischRadioButton, true); break;
        case 1: KnopfSetzen(AmtlichRadioButton, true); break;
        case 2: KnopfSetzen(NautischRadioButton, true); break;
        case 3: KnopfSetzen(BuergerlichRadioButton, true); break;
        default: break;
    }

    // A zone outside the list selects nothing.
    const EinstellZeileTyp& Zone = EinstellZeile("Zeitzone");
    const bool ZoneBekannt = Einstellung.Zeitzone >= Zone.Kleinster && Einstellung.Zeitzone <= Zone.Groesster;
    ZeitZoneComboBox->setCurrentIndex(ZoneBekannt ? Einstellung.Zeitzone - Zone.Kleinster : -1);

    MarkFeierCheckBox->setChecked(Einstellung.MarkFeiertage);
    MarkSamsCheckBox->setChecked(Einstellung.MarkSamstage);
    MarkSonnCheckBox->setChecked(Einstellung.MarkSonntage);

    KnopfSetzen(KeineZeitenRadioButton, !Einstellung.SonnenAufUnterGang && !Einstellung.DuesenStartEnde);
    KnopfSetzen(SonnenAufUnterZeitenRadioButton, Einstellung.SonnenAufUnterGang);
    KnopfSetzen(DuesenZeitenRadioButton, Einstellung.DuesenStartEnde);
    FeiertageCheckBox->setChecked(Einstellung.Tagesbezeichungen);
    AstroGenauCheckBox->setChecked(Einstellung.AstroGenau != 0);

    JahrEdit->setText(QText(CnvIntToStr(Einstellung.Jahr)));

    KalenderwochenCheckBox->setChecked(Einstellung.Kalenderwochen);
    SchwarzweissCheckBox->setChecked(Einstellung.Schwarzweiss);
    LegendeCheckBox->setChecked(Einstellung.Legende);
    PapierComboBox->setCurrentIndex(Einstellung.Papier * 2 + (Einstellung.Hochformat ? 1 : 0));
    AufteilungComboBox->setCurrentIndex(Einstellung.Aufteilung);
    AbMonatComboBox->setCurrentIndex(Einstellung.AbMonat - 1);
    TermineAnzeigenCheckBox->setChecked(Einstellung.TermineAnzeigen);
    QuellenFeld->Setzen(Einstellung.Quellen);
    AbonnementMinutenEdit->setText(QText(CnvIntToStr(Einstellung.AbonnementMinuten)));
}

void TEinstellForm::EinstellUebernehmen(EinstellTyp& Einstellung) {
    const int Region = GewaehlterEintrag(RegionComboBox);
    if (Region >= 0) Einstellung.Region = int32_t{1} << Region;
    const int Ort = GewaehlterOrt(StandOrtComboBox);
    if (Ort >= 0) Einstellung.Ort = Ort;

    Einstellung.Laenge = KoordinateWert(StdText(LaengeEdit->text()));
    Einstellung.Breite = KoordinateWert(StdText(BreiteEdit->text()));

    Einstellung.Rechenmode = 0;
    if (AmtlichRadioButton->isChecked()) Einstellung.Rechenmode = 1;
    if (NautischRadioButton->isChecked()) Einstellung.Rechenmode = 2;
    if (BuergerlichRadioButton->isChecked()) Einstellung.Rechenmode = 3;

    // A zone typed that is none of the list keeps the one before.
    if (const int Zone = GewaehlterEintrag(ZeitZoneComboBox); Zone >= 0)
        Einstellung.Zeitzone = Zone + EinstellZeile("Zeitzone").Kleinster;

    Einstellung.MarkFeiertage = MarkFeierCheckBox->isChecked();
    Einstellung.MarkSamstage = MarkSamsCheckBox->isChecked();
    Einstellung.MarkSonntage = MarkSonnCheckBox->isChecked();
    Einstellung.SonnenAufUnterGang = SonnenAufUnterZeitenRadioButton->isChecked();
    Einstellung.DuesenStartEnde = DuesenZeitenRadioButton->isChecked();
    Einstellung.Tagesbezeichungen = FeiertageCheckBox->isChecked();
    Einstellung.AstroGenau = AstroGenauCheckBox->isChecked() ? 1 : 0;

    Einstellung.Jahr = CnvStrToInt(StdText(JahrEdit->text()));
    Einstellung.Kalenderwochen = KalenderwochenCheckBox->isChecked();
    Einstellung.Schwarzweiss = SchwarzweissCheckBox->isChecked();
    Einstellung.Legende = LegendeCheckBox->isChecked();
    Einstellung.Papier = PapierComboBox->currentIndex() / 2;
    Einstellung.Hochformat = PapierComboBox->currentIndex() % 2 == 1;
    Einstellung.Aufteilung = AufteilungComboBox->currentIndex();
    Einstellung.AbMonat = AbMonatComboBox->currentIndex() + 1;
    Einstellung.TermineAnzeigen = TermineAnzeigenCheckBox->isChecked();
    Einstellung.Quellen = QuellenFeld->Quellen();
    Einstellung.AbonnementMinuten = CnvStrToInt(StdText(AbonnementMinutenEdit->text()));
    Einstellung.NeuZeichnen = true;
}

bool TEinstellForm::EingabenPruefen() {
    // A typed place that is none of the list would give no coordinates.
    const QString Ort = StandOrtComboBox->currentText();
    if (!Ort.trimmed().isEmpty() && GewaehlterOrt(StandOrtComboBox) < 0) {
        QMessageBox::warning(this, windowTitle(),
                             "Ort: \"" + Ort + "\" steht nicht in der Liste; bitte einen Ort der Liste wählen.");
        StandOrtComboBox->setFocus();
        StandOrtComboBox->lineEdit()->selectAll();
        return false;
    }
    // The typed numbers, in the order of the dialog, by the ranges of the settings table.
    for (const char* Schluessel : {"Jahr", "Breite", "Laenge", "AbonnementMinuten"}) {
        const EinstellZeileTyp& z = EinstellZeile(Schluessel);
        auto* Feld = findChild<QLineEdit*>(z.Feld);
        const std::string Text = StdText(Feld->text());
        const double Min = z.Kleinster / double(z.Massstab), Max = z.Groesster / double(z.Massstab);
        bool Gut;
        if (z.Massstab == 1) {
            // Decimal digits with an optional sign, blanks around them aside.
            const std::optional<int64_t> n = GanzeZahl(Text, " ");
            Gut = n && *n >= Min && *n <= Max;
        } else {
            Gut = StrIsNumber(Text);
            if (Gut) {
                const double x = CnvStrToReal(Text);
                Gut = x >= Min && x <= Max;
            }
        }
        if (!Gut) {
            QMessageBox::warning(this, windowTitle(), QText(EinstellFeldMeldung(z)));
            Feld->setFocus();
            Feld->selectAll();
            return false;
        }
    }
    // A shape the sheet cannot be drawn in, or that reaches past the year 9999.
    EinstellTyp Form = AktuelleEinstellung;
    EinstellUebernehmen(Form);
    std::string Fehler = BlattSeiten(BlattForm(Form)).Fehler;
    if (Fehler.empty() && BlattJahre(Form) > 1 && BlattJahr(Form.Jahr) >= 9999)
        Fehler = "Ein Blatt ab einem späteren Monat als Januar reicht ins Jahr nach 9999; bitte Januar wählen.";
    if (!Fehler.empty()) {
        QMessageBox::warning(this, windowTitle(), QText(Fehler));
        (Fehler.find("9999") != std::string::npos ? AbMonatComboBox : PapierComboBox)->setFocus();
        return false;
    }
    return true;
}

void TEinstellForm::OkBitBtnClick() {
    if (!EingabenPruefen()) return;
    EinstellUebernehmen(AktuelleEinstellung);
    hide();
}

void TEinstellForm::AbbruchBitBtnClick() { hide(); }

void TEinstellForm::reject() { AbbruchBitBtnClick(); }

void TEinstellForm::StandOrtComboBoxChange() {
    const int i = GewaehlterOrt(StandOrtComboBox);
    LaengeEdit->setEnabled(i == 0);
    BreiteEdit->setEnabled(i == 0);
    double Breite = 0.0;
    double Laenge = 0.0;
    if (i == 0) {
        Breite = CnvStrToReal(StdText(BreiteEdit->text()));
        Laenge = CnvStrToReal(StdText(LaengeEdit->text()));
    } else if (i >= 1 && i <= 9) {
        Breite = OrtVorgaben[i].Breite;
        Laenge = OrtVorgaben[i].Laenge;
    }
    LaengeEdit->setText(QText(KoordinateText(Laenge)));
    BreiteEdit->setText(QText(KoordinateText(Breite)));
}

void TEinstellForm::AmtlichRadioButtonClick() { AmtlichAbgleichen(); }
void TEinstellForm::AstronomischRadioButtonClick() { AmtlichAbgleichen(); }
void TEinstellForm::NautischRadioButtonClick() { AmtlichAbgleichen(); }
void TEinstellForm::BuergerlichRadioButtonClick() { AmtlichAbgleichen(); }

void TEinstellForm::AmtlichAbgleichen() {
    // Selected by the program: the coordinate edits keep their text and state.
    if (AmtlichRadioButton->isChecked()) StandOrtComboBox->setCurrentIndex(1);
    StandOrtComboBox->setEnabled(!AmtlichRadioButton->isChecked());
}
