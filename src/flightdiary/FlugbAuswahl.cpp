// SPDX-License-Identifier: GPL-3.0-or-later
#include "flightdiary/FlugbAuswahl.h"

#include "flightdiary/FlugbuchSpeicher.h"
#include "flightdiary/Preview.h"
#include "platform/Anwendung.h"
#include "platform/Knoepfe.h"
#include "platform/QtText.h"
#include "platform/checked.h"
#include "settings/l_regist.h"
#include "text/l_str.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

TFlugbuchSetupForm* FlugbuchSetupForm = nullptr;

namespace {

std::string Text(const QLineEdit* e) { return StdText(e->text()); }

// Named as the stored values' table names its field.
QLineEdit* Feld(QWidget* Eltern, int Breite, const char* Name = nullptr) {
    auto* e = new QLineEdit(Eltern);
    e->setFixedWidth(Breite);
    if (Name) e->setObjectName(Name);
    return e;
}

// The text beside a check box, which ticks it when clicked as the box's own does.
class KnopfBeschriftung : public QLabel {
public:
    KnopfBeschriftung(const char* Text, QAbstractButton* Knopf, QWidget* Eltern)
        : QLabel(QString::fromUtf8(Text), Eltern), Knopf(Knopf) {}

protected:
    void mouseReleaseEvent(QMouseEvent* Event) override {
        if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint())) Knopf->click();
        QLabel::mouseReleaseEvent(Event);
    }

private:
    QAbstractButton* Knopf;
};

// A field's label, whose mnemonic puts the focus into the field.
QLabel* Beschriftung(const char* Text, QWidget* Feld, QWidget* Eltern) {
    auto* l = new QLabel(QString::fromUtf8(Text), Eltern);
    l->setBuddy(Feld);
    return l;
}

// Whether the job can hold a number typed for a stored value.
bool ImBereich(const char* Schluessel, int32_t Wert) {
    const SpeicherZeileTyp<FlugbuchDataTyp>& z = FlugbuchZeile(Schluessel);
    return Wert >= z.Kleinster && Wert <= z.Groesster;
}

}  // namespace

TFlugbuchSetupForm::TFlugbuchSetupForm(FlugbuchDataTyp& Job, QWidget* Parent)
    : QWidget(Parent, Qt::Window), Auftrag(Job) {
    setWindowTitle(QStringLiteral("Flugbuch drucken"));

    auto* Haupt = new QVBoxLayout(this);
    Haupt->setContentsMargins(0, 0, 0, 0);
    Haupt->setSpacing(0);
    Haupt->setSizeConstraint(QLayout::SetFixedSize);

    SetupPanel = new QFrame(this);
    SetupPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SetupPanel->setLineWidth(2);
    FluggelaendeBauen();
    DruckRichtungBauen();
    ZeitbereichBauen();
    DruckrandBauen();
    TypBauen();
    UmfangBauen();
    GruppenAnordnen();
    Haupt->addWidget(SetupPanel);
    ButtonPanelBauen();
    Haupt->addWidget(ButtonPanel);

    HinweiseSetzen();
    AbgefangenVerbinden(DruckButton, &QPushButton::clicked, this, &TFlugbuchSetupForm::DruckButtonClick);
    AbgefangenVerbinden(AbbruchButton, &QPushButton::clicked, this, &TFlugbuchSetupForm::AbbruchButtonClick);
    TabZumGewaehlten({RozuviviRadioButton, VivuzezadavaRadioButton});
    TabZumGewaehlten({VorwaertsRadioButton, RueckwaertsRadioButton});
    TabZumGewaehlten({DatumRadioButton, BalttNummerRadioButton});
    TabZumGewaehlten({KomplettRadioButton, AusfuellenRadioButton, VorlageRadioButton});
    FormCreate();
}

void TFlugbuchSetupForm::FluggelaendeBauen() {
    FluggelaendeGroupBox = new QGroupBox(QStringLiteral("Fluggelände"), SetupPanel);
    RozuviviRadioButton = new QRadioButton(QStringLiteral("&Rozuvivi"), FluggelaendeGroupBox);
    VivuzezadavaRadioButton = new QRadioButton(QStringLiteral("Vivu&zezadava"), FluggelaendeGroupBox);
    auto* g = new QVBoxLayout(FluggelaendeGroupBox);
    g->addWidget(RozuviviRadioButton);
    g->addWidget(VivuzezadavaRadioButton);
}

void TFlugbuchSetupForm::DruckRichtungBauen() {
    DruckRichtungGroupBox = new QGroupBox(QStringLiteral("Druckrichtung"), SetupPanel);
    VorwaertsRadioButton = new QRadioButton(QStringLiteral("vor&waerts"), DruckRichtungGroupBox);
    RueckwaertsRadioButton = new QRadioButton(QStringLiteral("rue&ckwaerts"), DruckRichtungGroupBox);
    auto* g = new QVBoxLayout(DruckRichtungGroupBox);
    g->addWidget(VorwaertsRadioButton);
    g->addWidget(RueckwaertsRadioButton);
}

void TFlugbuchSetupForm::ZeitbereichBauen() {
    Zeitbereich = new QGroupBox(QStringLiteral("Zeitbereich"), SetupPanel);
    JahrEdit = Feld(Zeitbereich, 56);
    TagVonEdit = Feld(Zeitbereich, 40);
    TagBisEdit = Feld(Zeitbereich, 40);
    MonatVonEdit = Feld(Zeitbereich, 40);
    MonatBisEdit = Feld(Zeitbereich, 40);
    WochenendeDoppelCheckBox = new QCheckBox(QStringLiteral("v&erdopple die"), Zeitbereich);
    auto* z = new QGridLayout(Zeitbereich);
    z->addWidget(Beschriftung("&Jahr:", JahrEdit, Zeitbereich), 0, 0);
    z->addWidget(JahrEdit, 0, 1, 1, 2);
    z->addWidget(Beschriftung("&Tag von:", TagVonEdit, Zeitbereich), 1, 0);
    z->addWidget(TagVonEdit, 1, 1);
    z->addWidget(Beschriftung("b&is:", TagBisEdit, Zeitbereich), 1, 2, Qt::AlignRight);
    z->addWidget(TagBisEdit, 1, 3);
    z->addWidget(Beschriftung("&Monat von:", MonatVonEdit, Zeitbereich), 2, 0);
    z->addWidget(MonatVonEdit, 2, 1);
    z->addWidget(Beschriftung("bi&s:", MonatBisEdit, Zeitbereich), 2, 2, Qt::AlignRight);
    z->addWidget(MonatBisEdit, 2, 3);
    z->setColumnMinimumWidth(4, 16);
    // The label goes on with the box's caption, as one line of text.
    auto* Doppel = new QHBoxLayout;
    Doppel->setSpacing(0);
    Doppel->addWidget(WochenendeDoppelCheckBox);
    Doppel->addWidget(new KnopfBeschriftung("Wochenenden", WochenendeDoppelCheckBox, Zeitbereich));
    z->addLayout(Doppel, 1, 5);
    z->setColumnStretch(6, 1);
}

void TFlugbuchSetupForm::DruckrandBauen() {
    DruckrandGroupBox = new QGroupBox(QStringLiteral("Druckrand"), SetupPanel);
    LinkerRandEdit = Feld(DruckrandGroupBox, 56, "LinkerRandEdit");
    ObererRandEdit = Feld(DruckrandGroupBox, 56, "ObererRandEdit");
    DoppelseitigCheckBox = new QCheckBox(QStringLiteral("&für"), DruckrandGroupBox);
    auto* d = new QGridLayout(DruckrandGroupBox);
    d->addWidget(Beschriftung("&Linker Rand:", LinkerRandEdit, DruckrandGroupBox), 0, 0);
    d->addWidget(LinkerRandEdit, 0, 1);
    d->addWidget(new QLabel(QStringLiteral("cm"), DruckrandGroupBox), 0, 2);
    d->addWidget(Beschriftung("&Oberer Rand:", ObererRandEdit, DruckrandGroupBox), 1, 0);
    d->addWidget(ObererRandEdit, 1, 1);
    d->addWidget(new QLabel(QStringLiteral("cm"), DruckrandGroupBox), 1, 2);
    d->setColumnMinimumWidth(3, 16);
    auto* Stapel = new QVBoxLayout;
    Stapel->setSpacing(0);
    Stapel->addWidget(DoppelseitigCheckBox);
    // The three lines go on under the box's caption, aligned with its text.
    QStyleOptionButton Knopf;
    Knopf.initFrom(DoppelseitigCheckBox);
    Knopf.text = DoppelseitigCheckBox->text();
    const int Einzug =
        DoppelseitigCheckBox->style()->subElementRect(QStyle::SE_CheckBoxContents, &Knopf, DoppelseitigCheckBox).left();
    for (const char* Zeile : {"doppelseit-", "igen Druck", "verschieben"}) {
        auto* l = new KnopfBeschriftung(Zeile, DoppelseitigCheckBox, DruckrandGroupBox);
        l->setContentsMargins(Einzug, 0, 0, 0);
        Stapel->addWidget(l);
    }
    d->addLayout(Stapel, 0, 4, 2, 1);
    d->setColumnStretch(5, 1);
}

void TFlugbuchSetupForm::TypBauen() {
    TypGroupBox = new QGroupBox(QStringLiteral("Typ"), SetupPanel);
    DatumRadioButton = new QRadioButton(QStringLiteral("Dat&um"), TypGroupBox);
    BalttNummerRadioButton = new QRadioButton(QStringLiteral("&Blattnr."), TypGroupBox);
    auto* g = new QVBoxLayout(TypGroupBox);
    g->addWidget(DatumRadioButton);
    g->addWidget(BalttNummerRadioButton);
    g->addStretch();
}

void TFlugbuchSetupForm::UmfangBauen() {
    GroupBox1 = new QGroupBox(QStringLiteral("Umfang"), SetupPanel);
    KomplettRadioButton = new QRadioButton(QStringLiteral("&komplett drucken"), GroupBox1);
    AusfuellenRadioButton = new QRadioButton(QStringLiteral("&Vorlage ausfüllen"), GroupBox1);
    VorlageRadioButton = new QRadioButton(QStringLiteral("Vorla&ge erstellen"), GroupBox1);
    auto* g = new QVBoxLayout(GroupBox1);
    g->addWidget(KomplettRadioButton);
    g->addWidget(AusfuellenRadioButton);
    g->addWidget(VorlageRadioButton);
}

void TFlugbuchSetupForm::GruppenAnordnen() {
    auto* Baender = new QGridLayout(SetupPanel);
    Baender->setContentsMargins(8, 8, 8, 8);
    Baender->setSpacing(6);
    Baender->addWidget(FluggelaendeGroupBox, 0, 0);
    Baender->addWidget(DruckRichtungGroupBox, 0, 1);
    Baender->addWidget(Zeitbereich, 1, 0, 1, 2);
    Baender->addWidget(DruckrandGroupBox, 2, 0, 1, 2);
    Baender->addWidget(TypGroupBox, 3, 0);
    Baender->addWidget(GroupBox1, 3, 1);
    Baender->setColumnStretch(0, 1);
    Baender->setColumnStretch(1, 1);
}

void TFlugbuchSetupForm::ButtonPanelBauen() {
    ButtonPanel = new QFrame(this);
    DruckButton = new QPushButton(QStringLiteral("&Drucken"), ButtonPanel);
    AbbruchButton = new QPushButton(QStringLiteral("&Abbruch"), ButtonPanel);
    auto* k = new QHBoxLayout(ButtonPanel);
    k->setContentsMargins(8, 6, 8, 6);
    // Enter anywhere in the dialog is "Drucken" (keyPressEvent); drawn as the default.
    DruckButton->setDefault(true);
    k->addWidget(DruckButton);
    k->addStretch();
    k->addWidget(AbbruchButton);
}

void TFlugbuchSetupForm::HinweiseSetzen() {
    // Names for a screen reader where the caption is half of its words or two labels read the same.
    TagVonEdit->setAccessibleName("Tag von");
    TagBisEdit->setAccessibleName("Tag bis");
    MonatVonEdit->setAccessibleName("Monat von");
    MonatBisEdit->setAccessibleName("Monat bis");
    WochenendeDoppelCheckBox->setAccessibleName("verdopple die Wochenenden");
    DoppelseitigCheckBox->setAccessibleName("für doppelseitigen Druck verschieben");
    LinkerRandEdit->setAccessibleName("Linker Rand in cm");
    ObererRandEdit->setAccessibleName("Oberer Rand in cm");
    const auto Hinweis = [](QWidget* Feld, const char* Text) { Feld->setToolTip(QString::fromUtf8(Text)); };
    Hinweis(KomplettRadioButton, "Das ganze Blatt: das Formular mit seinen Tabellen und die Daten des Tages.");
    Hinweis(AusfuellenRadioButton,
            "Nur die Daten des Tages (Datum, Wochentag, Flugzeiten), auf Formulare, die schon gedruckt "
            "sind.");
    Hinweis(VorlageRadioButton, "Nur das Formular, ohne Datum, Wochentag und Flugzeiten: eine Vorlage für später.");
    Hinweis(WochenendeDoppelCheckBox,
            "Für jeden Samstag, Sonntag und Feiertag von April bis Oktober ein zweites Blatt, das "
            "Fortsetzungsblatt.");
    Hinweis(DoppelseitigCheckBox,
            "Verschiebt den Druckbereich von Blatt zu Blatt, so dass Vorder- und Rückseite übereinander "
            "passen; der linke Rand gilt dann nur für die ungeraden Blätter.");
    Hinweis(RueckwaertsRadioButton, "Das letzte Blatt des Zeitbereichs kommt zuerst.");
    Hinweis(DatumRadioButton, "In der Ecke jedes Blattes steht sein Datum.");
    Hinweis(BalttNummerRadioButton, "In der Ecke jedes Blattes steht eine fortlaufende Nummer statt des Datums.");
}

TFlugbuchSetupForm::~TFlugbuchSetupForm() {
    FormDestroy();
    if (FlugbuchSetupForm == this) FlugbuchSetupForm = nullptr;
}

void TFlugbuchSetupForm::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    if (!Event->spontaneous()) Abgefangen([this] { FormShow(); });
}

void TFlugbuchSetupForm::setVisible(bool Sichtbar) {
    // Placed before it shows, so that the window system puts the frame there at
    // once; a dialog already open stays where the user moved it.
    if (Sichtbar && !isVisible()) {
        layout()->activate();
        const QWidget* Fenster = parentWidget() ? parentWidget()->window() : nullptr;
        const QScreen* Schirm = screen() ? screen() : QGuiApplication::primaryScreen();
        const QRect Ueber = Fenster && Fenster->isVisible() ? Fenster->frameGeometry()
                            : Schirm                        ? Schirm->availableGeometry()
                                                            : QRect();
        if (!Ueber.isNull()) move(Ueber.center() - QPoint(width() / 2, height() / 2));
    }
    QWidget::setVisible(Sichtbar);
}

void TFlugbuchSetupForm::keyPressEvent(QKeyEvent* Event) {
    const bool Eingabe = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        AbbruchButtonClick();
    } else if (Eingabe && (Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // A window is no dialog to Qt: Enter comes here from the fields. On a
        // button with the focus it presses that one, elsewhere "Drucken".
        auto* Knopf = qobject_cast<QPushButton*>(focusWidget());
        if (Knopf && Knopf != DruckButton)
            Knopf->click();
        else
            Abgefangen([this] { DruckButtonClick(); });
    } else {
        QWidget::keyPressEvent(Event);
    }
}

void TFlugbuchSetupForm::FormCreate() { FlugbuchVorgabe(Auftrag); }

void TFlugbuchSetupForm::FormShow() {
    FlugbuchDataTyp& Job = Auftrag;
    Job.AktSeite = 1;
    FlugbuchLaden(Job);
    GelesenMerken(Job);

    const bool Rozuvivi = GelaendeName(Job.Gelaende) == "ROZUVIVI";
    KnopfSetzen(RozuviviRadioButton, Rozuvivi);
    KnopfSetzen(VivuzezadavaRadioButton, !Rozuvivi);
    KnopfSetzen(VorwaertsRadioButton, !Job.Rueckwaerts);
    KnopfSetzen(RueckwaertsRadioButton, Job.Rueckwaerts);
    JahrEdit->setText(QText(JahrText(Job.DatumVon)));
    TagVonEdit->setText(QText(CnvIntToStr(Job.DatumVon.Tag)));
    MonatVonEdit->setText(QText(CnvIntToStr(Job.DatumVon.Monat)));
    TagBisEdit->setText(QText(CnvIntToStr(Job.DatumBis.Tag)));
    MonatBisEdit->setText(QText(CnvIntToStr(Job.DatumBis.Monat)));
    LinkerRandEdit->setText(QText(CnvRealToStr(Job.LinkerRand, 1, 12, 0, 10)));
    ObererRandEdit->setText(QText(CnvRealToStr(Job.ObererRand, 1, 12, 0, 10)));
    KnopfSetzen(DatumRadioButton, Job.DatumDrucken);
    KnopfSetzen(BalttNummerRadioButton, !Job.DatumDrucken);
    DoppelseitigCheckBox->setChecked(Job.Doppelseitig);
    WochenendeDoppelCheckBox->setChecked(Job.DoppelWochenende);
    // In this order: with both flags set (a job no dialog wrote) "Vorlage erstellen" ends up checked.
    KnopfSetzen(KomplettRadioButton, !Job.DatenDrucken && !Job.TabelleDrucken);
    KnopfSetzen(AusfuellenRadioButton, Job.DatenDrucken);
    KnopfSetzen(VorlageRadioButton, Job.TabelleDrucken);
    // The focus starts on the airfield, drawn as keyboard focus from the first
    // moment (the style shows it only once the keyboard has moved it).
    (Rozuvivi ? RozuviviRadioButton : VivuzezadavaRadioButton)->setFocus(Qt::TabFocusReason);
    setAttribute(Qt::WA_KeyboardFocusChange);
}

bool TFlugbuchSetupForm::ZeitbereichPruefen() {
    const int32_t Jahr = CnvStrToInt(Text(JahrEdit));
    struct Grenze {
        QLineEdit* Tag;
        QLineEdit* Monat;
        const char* Name;
        const char* TagSchluessel;
        const char* MonatSchluessel;
        int32_t t, m;
    };
    Grenze Grenzen[] = {
        {TagVonEdit, MonatVonEdit, "Anfang", "Flugbuch_DatumVon_Tag", "Flugbuch_DatumVon_Monat", 0, 0},
        {TagBisEdit, MonatBisEdit, "Ende", "Flugbuch_DatumBis_Tag", "Flugbuch_DatumBis_Monat", 0, 0}};
    const auto Ablehnen = [this](QLineEdit* Feld, const std::string& Meldung) {
        QMessageBox::warning(this, windowTitle(), QText(Meldung));
        Feld->setFocus();
        Feld->selectAll();
        return false;
    };
    for (Grenze& g : Grenzen) {
        g.t = CnvStrToInt(Text(g.Tag));
        g.m = CnvStrToInt(Text(g.Monat));
        // Numbers beyond what the job holds are refused when they are taken over.
        if (!ImBereich("Flugbuch_Datum_Jahr", Jahr) || !ImBereich(g.TagSchluessel, g.t) ||
            !ImBereich(g.MonatSchluessel, g.m))
            return true;
        if (g.m < 1 || g.m > 12)
            return Ablehnen(g.Monat, std::string(g.Name) + " des Zeitbereichs: bitte einen Monat von 1 bis 12 eingeben.");
        // With sheet numbers the end's day counts the sheets and may pass the month's end.
        const int32_t Tage = TageImMonat(DatumTyp{1, static_cast<uint8_t>(g.m), static_cast<uint16_t>(Jahr)});
        const bool Zaehler = !DatumRadioButton->isChecked() && &g == &Grenzen[1];
        if (g.t < 1 || (!Zaehler && g.t > Tage)) {
            const std::string Datum = CnvIntToStr(g.t) + "." + CnvIntToStr(g.m) + ".";
            return Ablehnen(g.Tag, std::string(g.Name) + " des Zeitbereichs: den " + Datum + " gibt es im Jahr " +
                                       CnvIntToStr(Jahr) + " nicht; bitte einen Tag von 1 bis " + CnvIntToStr(Tage) +
                                       " eingeben.");
        }
    }
    const Grenze& Von = Grenzen[0];
    const Grenze& Bis = Grenzen[1];
    if (Bis.m < Von.m || (Bis.m == Von.m && Bis.t < Von.t))
        return Ablehnen(Bis.m < Von.m ? MonatBisEdit : TagBisEdit,
                        "Das Ende des Zeitbereichs (" + CnvIntToStr(Bis.t) + "." + CnvIntToStr(Bis.m) +
                            ".) liegt vor seinem Anfang (" + CnvIntToStr(Von.t) + "." + CnvIntToStr(Von.m) +
                            ".); bitte ein Ende nach dem Anfang eingeben.");
    return true;
}

void TFlugbuchSetupForm::DruckButtonClick() {
    // A typed number outside its row's range for the job as the dialog shows it
    // (a margin that would push the sheet into the paper's unprintable edge) is refused; nothing changes.
    FlugbuchDataTyp Getippt;
    Getippt.Doppelseitig = DoppelseitigCheckBox->isChecked();
    for (const SpeicherZeileTyp<FlugbuchDataTyp>& z : FlugbuchTabelle()) {
        if (!z.Feld) continue;
        auto* Feld = findChild<QLineEdit*>(z.Feld);
        const double Wert = CnvStrToReal(Text(Feld));
        if (Wert >= z.Kleinster / double(z.Massstab) && Wert <= SpeicherGroesster(z, Getippt) / double(z.Massstab))
            continue;
        QMessageBox::warning(this, windowTitle(), QText(FlugbuchFeldMeldung(z, Getippt)));
        Feld->setFocus();
        Feld->selectAll();
        return;
    }
    if (!ZeitbereichPruefen()) return;
    FlugbuchDataTyp& Job = Auftrag;
    Job.Gelaende = RozuviviRadioButton->isChecked() ? "ROZUVIVI" : "VIVUZEZADAVA";
    Job.Rueckwaerts = !VorwaertsRadioButton->isChecked();
    const uint16_t Jahr = checked_cast<uint16_t>(CnvStrToInt(Text(JahrEdit)));
    Job.DatumVon.Jahr = Jahr;
    Job.DatumBis.Jahr = Jahr;
    Job.DatumVon.Tag = checked_cast<uint8_t>(CnvStrToInt(Text(TagVonEdit)));
    Job.DatumVon.Monat = checked_cast<uint8_t>(CnvStrToInt(Text(MonatVonEdit)));
    Job.DatumBis.Tag = checked_cast<uint8_t>(CnvStrToInt(Text(TagBisEdit)));
    Job.DatumBis.Monat = checked_cast<uint8_t>(CnvStrToInt(Text(MonatBisEdit)));
    Job.LinkerRand = CnvStrToReal(Text(LinkerRandEdit));
    Job.ObererRand = CnvStrToReal(Text(ObererRandEdit));
    Job.DatumDrucken = DatumRadioButton->isChecked();
    Job.Doppelseitig = DoppelseitigCheckBox->isChecked();
    Job.DoppelWochenende = WochenendeDoppelCheckBox->isChecked();
    Job.DatenDrucken = AusfuellenRadioButton->isChecked();
    Job.TabelleDrucken = VorlageRadioButton->isChecked();
    StoreClearWriteFailed();
    ::FlugbuchSpeichern(Job, Gelesen);
    // The print goes on with the job as it is; only the next run would miss it.
    if (StoreWriteFailed())
        QMessageBox::warning(this, windowTitle(),
                             QText("Die Einstellungen des Flugtagebuchs konnten nicht gespeichert werden. " +
                                   StoreWriteError()));
    else
        GelesenMerken(Job);
    hide();
    if (PreviewForm) {
        // A preview still open from the last print shows the new job all the same.
        if (PreviewForm->isVisible())
            PreviewForm->FormShow();
        else
            PreviewForm->show();
        PreviewForm->raise();
        PreviewForm->activateWindow();
    }
}

void TFlugbuchSetupForm::AbbruchButtonClick() { hide(); }

void TFlugbuchSetupForm::FormDestroy() { SeitenFreigeben(Auftrag); }

void TFlugbuchSetupForm::GelesenMerken(const FlugbuchDataTyp& Job) {
    Gelesen = Job;
    Gelesen.Seiten.clear();
}

void TFlugbuchSetupForm::FlugbuchLaden(FlugbuchDataTyp& Job) { ::FlugbuchLaden(Job); }

void TFlugbuchSetupForm::FlugbuchSpeichern(const FlugbuchDataTyp& Job) { ::FlugbuchSpeichern(Job); }
