// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog: its fields built and laid out, their hints, its handlers
// joined, and where it stands on the screen.
#include "shell/EinstellForm.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <cstddef>

#include "platform/Anwendung.h"
#include "platform/Knoepfe.h"
#include "platform/QtText.h"
#include "settings/EinstellTabelle.h"
#include "shell/QuellenFeld.h"
#include "text/l_str.h"
#include "yearsheet/Blattform.h"

TEinstellForm* EinstellForm = nullptr;

namespace {

// Index = EinstellTyp::Zeitzone less the least the settings table allows (-12);
// the blanks line the abbreviations up.
const char* const Zeitzonen[] = {
    "UTC - 12   IDLW International Date Line West",
    "UTC - 11   NT   Nome Time",
    "UTC - 10   AHT Alaska Hawaii Standard Time",
    "UTC - 9     YST Yukon Standard Time",
    "UTC - 8     PST Pacific Standard Time",
    "UTC - 7     MST Mountain Standard Time",
    "UTC - 6     CST Central Standard Time",
    "UTC - 5     EST Eastern Standard Time",
    "UTC - 4     AST Atlantic Standard Time",
    "UTC - 3",
    "UTC - 2     AT   Azores Time",
    "UTC - 1",
    "UTC + 0    UTC Universal Coordinated Time",
    "UTC + 1    MEZ Mitteleuropäische Zeit",
    "UTC + 2    EET Eastern European Time",
    "UTC + 3    BT   Bagdad Time",
    "UTC + 4",
    "UTC + 5",
    "UTC + 6 ",
    "UTC + 7    WAT West Australian Time",
    "UTC + 8    CCT China Coast Time",
    "UTC + 9    JST Japan Standard Time",
    "UTC + 10  EAT East Australian Time",
    "UTC + 11",
    "UTC + 12  NST New Zealand Standard Time",
};

// Index = region bit: what the user picks from. The names that the field
// shows when the dialog opens are RegionText's.
const char* const RegionEintraege[] = {
    "Baden - Würtemberg ", "Bayern", "Bayern (katholisch)", "Berlin", "Brandenburg", "Bremen",
    "Hamburg", "Hessen", "Mecklenburg - Vorpommern", "Niedersachsen", "Nordrhein - Westfalen",
    "Rheinland - Pfalz", "Saarland", "Sachsen", "Sachsen - Anhalt", "Schleswig - Holstein",
    "Thüringen", "Thüringen (katholisch)",
};

template <typename Eintraege, typename Text>
QComboBox* Auswahlliste(QWidget* Eltern, const Eintraege& Inhalt, Text EintragText) {
    auto* Liste = new QComboBox(Eltern);
    Liste->setEditable(true);
    // Typed text picks an entry; it never becomes one.
    Liste->setInsertPolicy(QComboBox::NoInsert);
    for (const auto& e : Inhalt) Liste->addItem(QString::fromUtf8(EintragText(e)));
    // The open list shows its entries whole, even where the field is narrower.
    QAbstractItemView* Ansicht = Liste->view();
    Ansicht->setMinimumWidth(Ansicht->sizeHintForColumn(0) +
                             Ansicht->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
    // A chosen entry longer than the field shows its start, not its end.
    QObject::connect(Liste, &QComboBox::currentIndexChanged, Liste, [Liste] { Liste->lineEdit()->home(false); });
    return Liste;
}

}  // namespace

double TEinstellForm::CnvPositionGradMinSecToGrad(int32_t Grad, int32_t Min, double Sec) {
    return ::CnvPositionGradMinSecToGrad(Grad, Min, Sec);
}

TEinstellForm::TEinstellForm(QWidget* Parent) : QDialog(Parent) {
    setObjectName("EinstellForm");
    setWindowTitle("Einstellungen");
    setModal(false);

    // Left column: calendar type over display; right column: sun over holiday region.
    JahrbogenTypBauen();
    DarstellungBauen();
    PapierBauen();
    SonnenBauen();
    RegionBauen();
    TermineBauen();
    ButtonPanelBauen();
    Anordnen();
    resize(516, 283);
    HinweiseSetzen();
    HandlerVerbinden();
    TabZumGewaehlten({KeineZeitenRadioButton, SonnenAufUnterZeitenRadioButton, DuesenZeitenRadioButton});
    TabZumGewaehlten({BuergerlichRadioButton, AstronomischRadioButton, AmtlichRadioButton, NautischRadioButton});
}

void TEinstellForm::JahrbogenTypBauen() {
    JahrbogenTypGroupBox = new QGroupBox("Jahrbogentyp", this);
    JahrLabel = new QLabel("&Jahr:", JahrbogenTypGroupBox);
    JahrEdit = new QLineEdit(JahrbogenTypGroupBox);
    JahrEdit->setObjectName("JahrEdit");
    JahrLabel->setBuddy(JahrEdit);
    KeineZeitenRadioButton = new QRadioButton("Keine &Uhrzeitangaben", JahrbogenTypGroupBox);
    SonnenAufUnterZeitenRadioButton =
        new QRadioButton("&Sonnenauf- und -untergangszeiten", JahrbogenTypGroupBox);
    FeiertageCheckBox = new QCheckBox("Sonde&rtage benennen", JahrbogenTypGroupBox);
    DuesenZeitenRadioButton = new QRadioButton("Zeiten für Düsenflug", JahrbogenTypGroupBox);
    DuesenZeitenRadioButton->setVisible(false);
    AstroGenauCheckBox = new QCheckBox("Mond&phasen und Jahreszeiten genau berechnen", JahrbogenTypGroupBox);
    auto* g = new QGridLayout(JahrbogenTypGroupBox);
    g->addWidget(JahrLabel, 0, 0);
    g->addWidget(JahrEdit, 0, 1);
    // Each button as wide as its caption: a click beside the caption misses it.
    g->addWidget(KeineZeitenRadioButton, 1, 0, 1, 2, Qt::AlignLeft);
    g->addWidget(SonnenAufUnterZeitenRadioButton, 2, 0, 1, 2, Qt::AlignLeft);
    g->addWidget(FeiertageCheckBox, 3, 0, 1, 2, Qt::AlignLeft);
    g->addWidget(DuesenZeitenRadioButton, 4, 0, 1, 2, Qt::AlignLeft);
    g->addWidget(AstroGenauCheckBox, 5, 0, 1, 2, Qt::AlignLeft);
    g->setColumnStretch(1, 1);
    g->setVerticalSpacing(3);
}

void TEinstellForm::DarstellungBauen() {
    DarstellungGroupBox = new QGroupBox("Darstellung", this);
    MarkFeierCheckBox = new QCheckBox("Fe&iertage hervorheben", DarstellungGroupBox);
    MarkSamsCheckBox = new QCheckBox("Samstage her&vorheben", DarstellungGroupBox);
    MarkSonnCheckBox = new QCheckBox("Sonntage &hervorheben", DarstellungGroupBox);
    KalenderwochenCheckBox = new QCheckBox("Kalender&wochen anzeigen", DarstellungGroupBox);
    SchwarzweissCheckBox = new QCheckBox("Schwarzweiß (Graut&öne statt Farben)", DarstellungGroupBox);
    LegendeCheckBox = new QCheckBox("Zeichenerkl&ärung am Fuß des Blatts", DarstellungGroupBox);
    auto* v = new QVBoxLayout(DarstellungGroupBox);
    v->addWidget(MarkFeierCheckBox);
    v->addWidget(MarkSamsCheckBox);
    v->addWidget(MarkSonnCheckBox);
    v->addWidget(KalenderwochenCheckBox);
    v->addWidget(SchwarzweissCheckBox);
    v->addWidget(LegendeCheckBox);
    v->setSpacing(3);
}

void TEinstellForm::PapierBauen() {
    PapierGroupBox = new QGroupBox("Papier", this);
    PapierComboBox = new QComboBox(PapierGroupBox);
    PapierComboBox->setObjectName("PapierComboBox");
    for (int32_t p = 0; p < PapierAnzahl; ++p)
        for (const char* Lage : {" quer", " hoch"})
            PapierComboBox->addItem(QString::fromUtf8(PapierMass(static_cast<PapierTyp>(p)).Name) + Lage);
    PapierLabel = new QLabel("Format (&quer/hoch):", PapierGroupBox);
    PapierLabel->setBuddy(PapierComboBox);
    AufteilungComboBox = new QComboBox(PapierGroupBox);
    AufteilungComboBox->setObjectName("AufteilungComboBox");
    AufteilungComboBox->addItems({QString::fromUtf8("das Jahr auf einer Seite"),
                                  QString::fromUtf8("das Jahr in 3 × 4 Monaten (hoch)"),
                                  QString::fromUtf8("ein halbes Jahr je Seite")});
    AufteilungLabel = new QLabel("La&yout:", PapierGroupBox);
    AufteilungLabel->setBuddy(AufteilungComboBox);
    AbMonatComboBox = new QComboBox(PapierGroupBox);
    AbMonatComboBox->setObjectName("AbMonatComboBox");
    for (int32_t m = 1; m <= 12; ++m) AbMonatComboBox->addItem(QText(Monatsnamen[m]));
    AbMonatLabel = new QLabel("&1. Monat:", PapierGroupBox);
    AbMonatLabel->setBuddy(AbMonatComboBox);
    // Below the own dates, two short rows, so that the dialog keeps its width.
    auto* g = new QGridLayout(PapierGroupBox);
    g->addWidget(PapierLabel, 0, 0);
    g->addWidget(PapierComboBox, 0, 1);
    g->addWidget(AbMonatLabel, 0, 2);
    g->addWidget(AbMonatComboBox, 0, 3);
    g->addWidget(AufteilungLabel, 1, 0);
    g->addWidget(AufteilungComboBox, 1, 1, 1, 3);
    g->setColumnStretch(4, 1);
    g->setSpacing(3);
}

void TEinstellForm::SonnenBauen() {
    SonnenGroupBox = new QGroupBox("Sonn&enauf- und -untergang", this);
    StandOrtComboBox = Auswahlliste(SonnenGroupBox, OrtVorgaben, [](const OrtVorgabeTyp& o) { return o.Name; });
    BreiteLabel = new QLabel("&Breite:", SonnenGroupBox);
    BreiteEdit = new QLineEdit(SonnenGroupBox);
    BreiteEdit->setObjectName("BreiteEdit");
    BreiteLabel->setBuddy(BreiteEdit);
    LaengeLabel = new QLabel("&Länge:", SonnenGroupBox);
    LaengeEdit = new QLineEdit(SonnenGroupBox);
    LaengeEdit->setObjectName("LaengeEdit");
    LaengeLabel->setBuddy(LaengeEdit);
    BuergerlichRadioButton = new QRadioButton("b&ürgerlich", SonnenGroupBox);
    AstronomischRadioButton = new QRadioButton("as&tronomisch", SonnenGroupBox);
    AmtlichRadioButton = new QRadioButton("a&mtlich (für Nürnberg)", SonnenGroupBox);
    NautischRadioButton = new QRadioButton("&nautisch", SonnenGroupBox);
    ZeitzoneLabel = new QLabel("&Zeitzone:", SonnenGroupBox);
    ZeitZoneComboBox = Auswahlliste(SonnenGroupBox, Zeitzonen, [](const char* z) { return z; });
    ZeitzoneLabel->setBuddy(ZeitZoneComboBox);
    // Room for a preset's coordinate with all its decimals, such as 52.5234055556.
    const int Breite = BreiteEdit->fontMetrics().horizontalAdvance("52.5234055556") + 12;
    BreiteEdit->setMinimumWidth(Breite);
    LaengeEdit->setMinimumWidth(Breite);
    // The zone list takes the group's width; its entries are longer than any other line.
    ZeitZoneComboBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The two coordinates side by side in equal halves, the sun modes below them.
    auto* Koordinaten = new QGridLayout;
    Koordinaten->addWidget(BreiteLabel, 0, 0);
    Koordinaten->addWidget(LaengeLabel, 0, 1);
    Koordinaten->addWidget(BreiteEdit, 1, 0);
    Koordinaten->addWidget(LaengeEdit, 1, 1);
    Koordinaten->setColumnStretch(0, 1);
    Koordinaten->setColumnStretch(1, 1);
    Koordinaten->setVerticalSpacing(1);
    auto* Modi = new QGridLayout;
    Modi->addWidget(BuergerlichRadioButton, 0, 0);
    Modi->addWidget(AstronomischRadioButton, 0, 1);
    Modi->addWidget(AmtlichRadioButton, 1, 0);
    Modi->addWidget(NautischRadioButton, 1, 1);
    Modi->setVerticalSpacing(3);
    auto* Zone = new QVBoxLayout;
    Zone->addWidget(ZeitzoneLabel);
    Zone->addWidget(ZeitZoneComboBox);
    Zone->setSpacing(1);
    auto* v = new QVBoxLayout(SonnenGroupBox);
    v->addWidget(StandOrtComboBox);
    v->addLayout(Koordinaten);
    v->addLayout(Modi);
    v->addLayout(Zone);
    v->setSpacing(4);
    // The group's mnemonic is the place list's, which has no label of its own
    // (Qt would go to the checked sun mode).
    SonnenGroupBox->installEventFilter(this);
}

bool TEinstellForm::eventFilter(QObject* Objekt, QEvent* Event) {
    if (Objekt == SonnenGroupBox && Event->type() == QEvent::Shortcut && StandOrtComboBox->isEnabled()) {
        StandOrtComboBox->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QDialog::eventFilter(Objekt, Event);
}

void TEinstellForm::RegionBauen() {
    RegionGroupBox = new QGroupBox("&Feiertagsregion", this);
    RegionComboBox = Auswahlliste(RegionGroupBox, RegionEintraege, [](const char* e) { return e; });
    (new QVBoxLayout(RegionGroupBox))->addWidget(RegionComboBox);
}

void TEinstellForm::TermineBauen() {
    TermineGroupBox = new QGroupBox("Eigene Termine", this);
    TermineAnzeigenCheckBox = new QCheckBox("Ei&gene Termine anzeigen", TermineGroupBox);
    QuellenFeld = new TQuellenFeld(TermineGroupBox);
    AbonnementMinutenLabel = new QLabel("Kalender im Netz regelmä&ßig laden, alle", TermineGroupBox);
    AbonnementMinutenEdit = new QLineEdit(TermineGroupBox);
    AbonnementMinutenEdit->setObjectName(EinstellZeile("AbonnementMinuten").Feld);
    AbonnementMinutenLabel->setBuddy(AbonnementMinutenEdit);
    AbonnementMinutenEdit->setMaximumWidth(AbonnementMinutenEdit->fontMetrics().horizontalAdvance("00000") + 12);
    // Beside the switch, so that the dialog keeps its height.
    auto* Kopf = new QHBoxLayout;
    Kopf->addWidget(TermineAnzeigenCheckBox);
    Kopf->addStretch(1);
    Kopf->addWidget(AbonnementMinutenLabel);
    Kopf->addWidget(AbonnementMinutenEdit);
    Kopf->addWidget(new QLabel("Minuten", TermineGroupBox));
    auto* v = new QVBoxLayout(TermineGroupBox);
    v->addLayout(Kopf);
    v->addWidget(QuellenFeld);
    v->setSpacing(3);
    // A file added is a file to show.
    connect(QuellenFeld, &TQuellenFeld::DateienHinzugefuegt, TermineAnzeigenCheckBox,
            [this] { TermineAnzeigenCheckBox->setChecked(true); });
}

void TEinstellForm::ButtonPanelBauen() {
    ButtonPanel = new QWidget(this);
    OkBitBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "&OK", ButtonPanel);
    OkBitBtn->setDefault(true);
    AbbruchBitBtn =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "&Abbrechen", ButtonPanel);
    auto* h = new QHBoxLayout(ButtonPanel);
    h->setContentsMargins(0, 0, 0, 0);
    h->addStretch();
    h->addWidget(OkBitBtn);
    h->addWidget(AbbruchBitBtn);
    h->addStretch();
}

void TEinstellForm::Anordnen() {
    auto* Links = new QVBoxLayout;
    Links->addWidget(JahrbogenTypGroupBox);
    Links->addWidget(DarstellungGroupBox);
    auto* Rechts = new QVBoxLayout;
    Rechts->addWidget(SonnenGroupBox);
    Rechts->addWidget(RegionGroupBox);
    auto* Spalten = new QHBoxLayout;
    Spalten->addLayout(Links);
    Spalten->addLayout(Rechts, 1);
    auto* Haupt = new QVBoxLayout(this);
    Haupt->addLayout(Spalten);
    Haupt->addWidget(TermineGroupBox);
    Haupt->addWidget(PapierGroupBox);
    Haupt->addWidget(ButtonPanel);
}

void TEinstellForm::HinweiseSetzen() {
    // Names for a screen reader where no label names the control, or two would share one.
    StandOrtComboBox->setAccessibleName("Ort");
    RegionComboBox->setAccessibleName("Feiertagsregion");
    // What a caption alone does not say.
    const auto Hinweis = [](QWidget* Feld, const char* Text) { Feld->setToolTip(QString::fromUtf8(Text)); };
    Hinweis(BuergerlichRadioButton,
            "Auf- und Untergang, wenn der obere Rand der Sonne den Horizont berührt (ihre Mitte 50′ "
            "darunter, mit der Lichtbrechung): die Zeiten der Kalender und Wetterberichte.");
    Hinweis(AstronomischRadioButton,
            "Auf- und Untergang, wenn die Mitte der Sonne im Horizont steht (0°, ohne Lichtbrechung): "
            "einige Minuten später auf und früher unter als bürgerlich.");
    Hinweis(AmtlichRadioButton,
            "Die amtlichen Zeiten für Nürnberg aus der eingebauten Tabelle; Ort und Koordinaten gelten "
            "dann nicht.");
    Hinweis(NautischRadioButton,
            "Auf- und Untergang, wenn die Mitte der Sonne 70′ unter dem Horizont steht: etwas früher auf "
            "und später unter als bürgerlich.");
    Hinweis(ZeitZoneComboBox,
            "Die Normalzeit (Winterzeit) des Ortes als Abstand zu UTC. Die mitteleuropäische Sommerzeit "
            "(letzter Sonntag im März bis letzter Sonntag im Oktober) rechnet das Programm selbst hinzu.");
    Hinweis(StandOrtComboBox,
            "Einer der Orte der Liste, oder \"Positionseingabe\" für eigene Koordinaten.");
    Hinweis(BreiteEdit, "Geographische Breite in Grad, Norden positiv (Positionseingabe).");
    Hinweis(LaengeEdit, "Geographische Länge in Grad, Osten positiv (Positionseingabe).");
    Hinweis(AstroGenauCheckBox,
            "An: Mondphasen und Jahreszeitenanfänge zu ihren wahren Zeitpunkten. Aus: wie das Programm sie "
            "immer berechnet hat, von bekannten Zeitpunkten aus weitergezählt.");
    Hinweis(RegionComboBox, "Das Bundesland, dessen gesetzliche Feiertage grau hinterlegt werden.");
    Hinweis(KalenderwochenCheckBox, "Die Kalenderwoche nach ISO 8601 am Ende jeder Montagszeile.");
    const EinstellZeileTyp& Minuten = EinstellZeile("AbonnementMinuten");
    AbonnementMinutenEdit->setToolTip(QText("Wie oft das offene Fenster die Kalender im Netz und die Kalender des "
                                            "Kontos neu lädt (beim Start immer): " + CnvIntToStr(Minuten.Kleinster) +
                                            " bis " + CnvIntToStr(Minuten.Groesster) + " Minuten."));
}

void TEinstellForm::HandlerVerbinden() {
    // Handlers run under the program's error handler: an error ends the handler
    // and is shown, and never crosses Qt's signal code.
    const auto Handler = [this](void (TEinstellForm::*h)()) { return AbgefangenerSlot(this, h); };
    connect(OkBitBtn, &QPushButton::clicked, this, Handler(&TEinstellForm::OkBitBtnClick));
    connect(AbbruchBitBtn, &QPushButton::clicked, this, Handler(&TEinstellForm::AbbruchBitBtnClick));
    // The change event is the user's: picking an entry or typing in the field.
    // Selections made by the program do not raise it.
    connect(StandOrtComboBox, &QComboBox::activated, this, Handler(&TEinstellForm::StandOrtComboBoxChange));
    connect(StandOrtComboBox->lineEdit(), &QLineEdit::textEdited, this,
            Handler(&TEinstellForm::StandOrtComboBoxChange));
    // A sun-mode button clicks whenever it becomes checked, by the user or by the program.
    const auto BeiMarkierung = [this, Handler](QRadioButton* Knopf, void (TEinstellForm::*Klick)()) {
        connect(Knopf, &QRadioButton::toggled, this, [Klick = Handler(Klick)](bool An) {
            if (An) Klick();
        });
    };
    BeiMarkierung(AmtlichRadioButton, &TEinstellForm::AmtlichRadioButtonClick);
    BeiMarkierung(AstronomischRadioButton, &TEinstellForm::AstronomischRadioButtonClick);
    BeiMarkierung(NautischRadioButton, &TEinstellForm::NautischRadioButtonClick);
    BeiMarkierung(BuergerlichRadioButton, &TEinstellForm::BuergerlichRadioButtonClick);
}

void TEinstellForm::showEvent(QShowEvent* Event) {
    // A window restored by the window system is not a new showing.
    if (!Event->spontaneous()) FormShow();
    QDialog::showEvent(Event);
}

void TEinstellForm::setVisible(bool Sichtbar) {
    // Placed before the first showing, so that the frame (not the inside)
    // stands 40 pixels below the top as at every later showing.
    if (Sichtbar && !isVisible()) Platzieren();
    QDialog::setVisible(Sichtbar);
}

void TEinstellForm::Platzieren() {
    // The layout may still widen the window for its font; centre the final width.
    if (layout()) layout()->activate();
    const QScreen* Bildschirm = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!Bildschirm) return;
    const QRect Flaeche = Bildschirm->geometry();
    move(Flaeche.left() + (Flaeche.width() - width()) / 2, Flaeche.top() + 40);
}
