// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog, driven offscreen through its widgets as a user would.
#include "settings/EinstellTabelle.h"
#include "shell/EinstellForm.h"
#include "shell/QuellenFeld.h"
#include "support/EinstellFelder.h"
#include "support/Kuerzel.h"
#include "support/QtAnwendung.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "calendar/L_CALEND.h"
#include "platform/checked.h"

namespace {

const auto* const DialogAnwendung = AnwendungAngemeldet<QApplication>;

std::string S(const QString& Text) { return Text.toStdString(); }
QString Q(const std::string& Text) { return QString::fromStdString(Text); }

class EinstellFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        EinstellVorgabe(AktuelleEinstellung);
        Form = std::make_unique<TEinstellForm>();
    }

    void Oeffnen() {
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        QApplication::setActiveWindow(Form.get());
    }

    // Opens the list, clicks the entry.
    void Waehlen(QComboBox* Liste, const std::string& Eintrag) {
        const int i = Liste->findText(Q(Eintrag), Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(i, 0) << Eintrag;
        Liste->showPopup();
        QAbstractItemView* Ansicht = Liste->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Ansicht->window()));
        const QModelIndex Index = Ansicht->model()->index(i, Liste->modelColumn());
        Ansicht->scrollTo(Index);
        const QPoint Punkt = Ansicht->visualRect(Index).center();
        QTest::mouseClick(Ansicht->viewport(), Qt::LeftButton, {}, Punkt);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Ansicht->window()->isVisible(); }));
        ASSERT_EQ(Liste->currentIndex(), i);
    }

    // Types text as key events carrying the characters (umlauts included).
    static void Tippen(QWidget* Ziel, const std::string& Text) {
        for (const QChar c : Q(Text)) {
            QKeyEvent Druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(Ziel, &Druck);
            QKeyEvent Los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(Ziel, &Los);
        }
    }

    // Replaces an edit's text the way a user does: select all, type.
    static void Ersetzen(QLineEdit* Feld, const std::string& Text) {
        Feld->setFocus();
        QTest::keyClick(Feld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Feld, Qt::Key_Delete);
        Tippen(Feld, Text);
    }

    static void Klicken(QAbstractButton* Knopf) { QTest::mouseClick(Knopf, Qt::LeftButton); }

    // Runs Aktion and answers the message box it shows; returns the box's text
    // (empty when none appeared).
    static std::string Meldung(const std::function<void()>& Aktion) {
        std::string Text;
        QTimer Waechter;
        QObject::connect(&Waechter, &QTimer::timeout, [&] {
            if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Text = S(Box->text());
                Box->accept();
            }
        });
        Waechter.start(10);
        Aktion();
        return Text;
    }

    std::unique_ptr<TEinstellForm> Form;
};

int HeutigesJahr() {
    DatumTyp Heute;
    HeuteDatum(Heute);
    return Heute.Jahr;
}

TEST_F(EinstellFormTest, OpensOnTheDefaultRecord) {
    Oeffnen();
    EXPECT_EQ(S(Form->windowTitle()), "Einstellungen");
    EXPECT_FALSE(Form->isModal());
    EXPECT_EQ(S(Form->StandOrtComboBox->currentText()), "Nürnberg");
    EXPECT_EQ(S(Form->LaengeEdit->text()), "11.07");
    EXPECT_EQ(S(Form->BreiteEdit->text()), "49.45");
    EXPECT_FALSE(Form->LaengeEdit->isEnabled());
    EXPECT_FALSE(Form->BreiteEdit->isEnabled());
    EXPECT_TRUE(Form->StandOrtComboBox->isEnabled());
    EXPECT_TRUE(Form->BuergerlichRadioButton->isChecked());
    EXPECT_FALSE(Form->AstronomischRadioButton->isChecked());
    EXPECT_FALSE(Form->AmtlichRadioButton->isChecked());
    EXPECT_FALSE(Form->NautischRadioButton->isChecked());
    EXPECT_EQ(S(Form->ZeitZoneComboBox->currentText()), "UTC + 1    MEZ Mitteleuropäische Zeit");
    EXPECT_EQ(S(Form->RegionComboBox->currentText()), "Bayern");
    EXPECT_TRUE(Form->MarkFeierCheckBox->isChecked());
    EXPECT_FALSE(Form->MarkSamsCheckBox->isChecked());
    EXPECT_TRUE(Form->MarkSonnCheckBox->isChecked());
    EXPECT_TRUE(Form->SonnenAufUnterZeitenRadioButton->isChecked());
    EXPECT_FALSE(Form->KeineZeitenRadioButton->isChecked());
    EXPECT_FALSE(Form->DuesenZeitenRadioButton->isChecked());
    EXPECT_FALSE(Form->DuesenZeitenRadioButton->isVisible());
    EXPECT_TRUE(Form->FeiertageCheckBox->isChecked());
    EXPECT_FALSE(Form->AstroGenauCheckBox->isChecked());
    EXPECT_EQ(S(Form->JahrEdit->text()), std::to_string(HeutigesJahr()));
}

TEST_F(EinstellFormTest, OpensCentredFortyPixelsBelowTheTop) {
    Oeffnen();
    const QRect Flaeche = Form->screen()->geometry();
    EXPECT_EQ(Form->x(), Flaeche.left() + (Flaeche.width() - Form->width()) / 2);
    EXPECT_EQ(Form->y(), Flaeche.top() + 40);
}

TEST_F(EinstellFormTest, CaptionsAreTheProgramsTexts) {
    struct Case { QWidget* Control; std::string Text; };
    const Case Cases[] = {
        {Form->JahrbogenTypGroupBox, "Jahrbogentyp"},
        {Form->JahrLabel, "Jahr:"},
        {Form->KeineZeitenRadioButton, "Keine Uhrzeitangaben"},
        {Form->SonnenAufUnterZeitenRadioButton, "Sonnenauf- und -untergangszeiten"},
        {Form->FeiertageCheckBox, "Sondertage benennen"},
        {Form->DuesenZeitenRadioButton, "Zeiten für Düsenflug"},
        {Form->AstroGenauCheckBox, "Mondphasen und Jahreszeiten genau berechnen"},
        {Form->DarstellungGroupBox, "Darstellung"},
        {Form->MarkFeierCheckBox, "Feiertage hervorheben"},
        {Form->MarkSamsCheckBox, "Samstage hervorheben"},
        {Form->MarkSonnCheckBox, "Sonntage hervorheben"},
        {Form->SonnenGroupBox, "Sonnenauf- und -untergang"},
        {Form->BreiteLabel, "Breite:"},
        {Form->LaengeLabel, "Länge:"},
        {Form->BuergerlichRadioButton, "bürgerlich"},
        {Form->AstronomischRadioButton, "astronomisch"},
        {Form->AmtlichRadioButton, "amtlich (für Nürnberg)"},
        {Form->NautischRadioButton, "nautisch"},
        {Form->ZeitzoneLabel, "Zeitzone:"},
        {Form->RegionGroupBox, "Feiertagsregion"},
        {Form->KalenderwochenCheckBox, "Kalenderwochen anzeigen"},
        {Form->SchwarzweissCheckBox, "Schwarzweiß (Grautöne statt Farben)"},
        {Form->LegendeCheckBox, "Zeichenerklärung am Fuß des Blatts"},
        {Form->TermineGroupBox, "Eigene Termine"},
        {Form->TermineAnzeigenCheckBox, "Eigene Termine anzeigen"},
        {Form->QuellenFeld->HinzufuegenButton, "Datei hinzufügen…"},
        {Form->QuellenFeld->EntfernenButton, "Löschen"},
        {Form->QuellenFeld->UmbenennenLabel, "Umbenennen: F2"},
        {Form->QuellenFeld->ZeitraeumeCheckBox, "Als Balken zeichnen (Zeiträume)"},
        {Form->OkBitBtn, "OK"},
        {Form->AbbruchBitBtn, "Abbrechen"},
    };
    for (const Case& c : Cases) {
        QString Text;
        if (auto* g = qobject_cast<QGroupBox*>(c.Control)) Text = g->title();
        else if (auto* l = qobject_cast<QLabel*>(c.Control)) Text = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(c.Control)) Text = b->text();
        // The captions keep their words; the mnemonic's mark is checked on its own.
        EXPECT_EQ(S(Text.remove('&')), c.Text);
    }
    EXPECT_TRUE(Form->OkBitBtn->isDefault());
}

TEST_F(EinstellFormTest, EveryControlHasAMnemonicOfItsOwn) {
    EXPECT_EQ(KuerzelFehler(*Form), "");
    // Alt and the letter reach the control: a field's label, a group's list, a button.
    Oeffnen();
    struct Case {
        Qt::Key Taste;
        QWidget* Ziel;
    };
    const Case cases[] = {{Qt::Key_J, Form->JahrEdit},           {Qt::Key_Z, Form->ZeitZoneComboBox},
                          {Qt::Key_E, Form->StandOrtComboBox},   {Qt::Key_F, Form->RegionComboBox},
                          {Qt::Key_B, Form->BreiteEdit}};
    Form->StandOrtComboBox->setCurrentIndex(0);  // the coordinates open for typing
    Form->StandOrtComboBoxChange();
    for (const Case& c : cases) {
        QWidget* Fokus = MitAlt(c.Taste);
        EXPECT_TRUE(Fokus == c.Ziel || c.Ziel->isAncestorOf(Fokus)) << QTest::toString(QKeySequence(c.Taste));
    }
    const bool Vorher = Form->TermineAnzeigenCheckBox->isChecked();
    MitAlt(Qt::Key_G);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form->TermineAnzeigenCheckBox->isChecked() != Vorher; }, 2000));
}

TEST_F(EinstellFormTest, ListsHoldTheirEntriesExactly) {
    const char* const Orte[] = {"Positionseingabe", "Nürnberg", "Berlin", "Kassel",
                                "Rozuvivi - Modellflugplatz", "Slagnäs", "Arvidsjaur", "Sarigerme",
                                "Herzogenaurach", "Vivuzezadava - Modellflugplatz"};
    const char* const Zonen[] = {
        "UTC - 12   IDLW International Date Line West", "UTC - 11   NT   Nome Time", "UTC - 10   AHT Alaska Hawaii Standard Time",
        "UTC - 9     YST Yukon Standard Time", "UTC - 8     PST Pacific Standard Time",
        "UTC - 7     MST Mountain Standard Time", "UTC - 6     CST Central Standard Time",
        "UTC - 5     EST Eastern Standard Time", "UTC - 4     AST Atlantic Standard Time", "UTC - 3",
        "UTC - 2     AT   Azores Time", "UTC - 1", "UTC + 0    UTC Universal Coordinated Time",
        "UTC + 1    MEZ Mitteleuropäische Zeit", "UTC + 2    EET Eastern European Time",
        "UTC + 3    BT   Bagdad Time", "UTC + 4", "UTC + 5", "UTC + 6 ", "UTC + 7    WAT West Australian Time",
        "UTC + 8    CCT China Coast Time", "UTC + 9    JST Japan Standard Time",
        "UTC + 10  EAT East Australian Time", "UTC + 11", "UTC + 12  NST New Zealand Standard Time"};
    const char* const Regionen[] = {
        "Baden - Würtemberg ", "Bayern", "Bayern (katholisch)", "Berlin", "Brandenburg", "Bremen",
        "Hamburg", "Hessen", "Mecklenburg - Vorpommern", "Niedersachsen", "Nordrhein - Westfalen",
        "Rheinland - Pfalz", "Saarland", "Sachsen", "Sachsen - Anhalt", "Schleswig - Holstein",
        "Thüringen", "Thüringen (katholisch)"};
    struct Case { QComboBox* Liste; const char* const* Eintraege; int n; };
    const Case Cases[] = {
        {Form->StandOrtComboBox, Orte, 10},
        {Form->ZeitZoneComboBox, Zonen, 25},
        {Form->RegionComboBox, Regionen, 18},
    };
    for (const Case& c : Cases) {
        ASSERT_EQ(c.Liste->count(), c.n);
        EXPECT_TRUE(c.Liste->isEditable());
        for (int i = 0; i < c.n; ++i) EXPECT_EQ(S(c.Liste->itemText(i)), c.Eintraege[i]) << i;
    }
    EXPECT_EQ(Form->OrtText(9), "Vivuzezadava - Modellflugplatz");
    EXPECT_EQ(Form->OrtText(10), "");
    EXPECT_EQ(Form->OrtText(-1), "");
}

TEST_F(EinstellFormTest, RegionTextNamesTheHighestBitSet) {
    struct Case { int32_t Maske; std::string Name; };
    const Case Cases[] = {
        {0, ""}, {1, "Baden-Württemberg"}, {2, "Bayern"}, {256, "Mecklenburg-Vorpommern"},
        {1024, "Nordrhein-Westfalen"}, {2048, "Rheinland-Pfalz"}, {16384, "Sachsen-Anhalt"},
        {32768, "Schleswig-Holstein"}, {131072, "Thüringen (katholisch)"}, {1 | 8 | 4096, "Saarland"},
        {262144, ""}, {-1, "Thüringen (katholisch)"},
    };
    for (const Case& c : Cases) EXPECT_EQ(Form->RegionText(c.Maske), c.Name) << c.Maske;
}

TEST_F(EinstellFormTest, ChoosingAPresetFillsAndLocksTheCoordinates) {
    struct Case { std::string Ort; std::string Laenge, Breite; int32_t Index, GespLaenge, GespBreite; };
    const Case Cases[] = {
        {"Nürnberg", "11.0683", "49.4478", 1, 1106830, 4944780},
        {"Berlin", "13.4114", "52.5234055556", 2, 1341140, 5252340},
        {"Kassel", "9.4960111111", "51.3189277778", 3, 949601, 5131892},
        {"Rozuvivi - Modellflugplatz", "11.1030111111", "49.6726166667", 4, 1110301, 4967261},
        {"Slagnäs", "18.1626027778", "65.6057055556", 5, 1816260, 6560570},
        {"Arvidsjaur", "19.2641055556", "65.6095083333", 6, 1926410, 6560950},
        {"Sarigerme", "28.7014888889", "36.7047388889", 7, 2870148, 3670473},
        {"Herzogenaurach", "10.8940138889", "49.5673666667", 8, 1089401, 4956736},
        {"Vivuzezadava - Modellflugplatz", "11.0794638889", "49.6240361111", 9, 1107946, 4962403},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Ort);
        AktuelleEinstellung.Ort = 0;  // edits open, so choosing must lock them
        Oeffnen();
        ASSERT_TRUE(Form->LaengeEdit->isEnabled());
        Waehlen(Form->StandOrtComboBox, c.Ort);
        EXPECT_EQ(S(Form->LaengeEdit->text()), c.Laenge);
        EXPECT_EQ(S(Form->BreiteEdit->text()), c.Breite);
        EXPECT_FALSE(Form->LaengeEdit->isEnabled());
        EXPECT_FALSE(Form->BreiteEdit->isEnabled());
        Klicken(Form->OkBitBtn);
        EXPECT_FALSE(Form->isVisible());
        EXPECT_EQ(AktuelleEinstellung.Ort, c.Index);
        EXPECT_EQ(AktuelleEinstellung.Laenge, c.GespLaenge);
        EXPECT_EQ(AktuelleEinstellung.Breite, c.GespBreite);
    }
}

TEST_F(EinstellFormTest, TypingAPlaceNameChoosesIt) {
    Oeffnen();
    Form->StandOrtComboBox->lineEdit()->selectAll();
    QTest::keyClicks(Form->StandOrtComboBox->lineEdit(), "Berlin");
    EXPECT_EQ(S(Form->LaengeEdit->text()), "13.4114");
    EXPECT_EQ(S(Form->BreiteEdit->text()), "52.5234055556");
    Form->StandOrtComboBox->lineEdit()->selectAll();
    Tippen(Form->StandOrtComboBox->lineEdit(), "Kein Ort");
    // A text that names no entry gives no place: zeros, edits locked.
    EXPECT_EQ(S(Form->LaengeEdit->text()), " 0.00");
    EXPECT_EQ(S(Form->BreiteEdit->text()), " 0.00");
    EXPECT_FALSE(Form->LaengeEdit->isEnabled());
    // OK refuses it: no sheet for 0 N 0 E, nothing changes.
    const EinstellTyp Vorher = AktuelleEinstellung;
    EXPECT_EQ(Meldung([&] { Klicken(Form->OkBitBtn); }),
              "Ort: \"Kein Ort\" steht nicht in der Liste; bitte einen Ort der Liste wählen.");
    EXPECT_TRUE(Form->isVisible());
    EXPECT_EQ(Form->focusWidget(), Form->StandOrtComboBox);
    EXPECT_EQ(Felder(AktuelleEinstellung), Felder(Vorher));
}

TEST_F(EinstellFormTest, ATypedPlaceNameIsMatchedIgnoringCaseWithUmlautsSpelledOut) {
    struct Case {
        std::string Getippt;
        const char* Eintrag;
    };
    const Case cases[] = {
        {"Nuernberg", "Nürnberg"},   {"NUERNBERG", "Nürnberg"},       {"nürnberg", "Nürnberg"},
        {"NÜRNBERG", "Nürnberg"},    {"slagnaes", "Slagnäs"},         {"herzogenaurach", "Herzogenaurach"},
        {"kassel", "Kassel"},        {"rozuvivi modellflugplatz", "Rozuvivi - Modellflugplatz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Getippt);
        // What choosing the entry from the list stores ...
        EinstellVorgabe(AktuelleEinstellung);
        AktuelleEinstellung.Ort = 2;
        Oeffnen();
        Waehlen(Form->StandOrtComboBox, c.Eintrag);
        Klicken(Form->OkBitBtn);
        const EinstellTyp Gewaehlt = AktuelleEinstellung;
        // ... typing its name stores too.
        EinstellVorgabe(AktuelleEinstellung);
        AktuelleEinstellung.Ort = 2;
        Oeffnen();
        Form->StandOrtComboBox->lineEdit()->selectAll();
        Tippen(Form->StandOrtComboBox->lineEdit(), c.Getippt);
        EXPECT_EQ(Meldung([&] { Klicken(Form->OkBitBtn); }), "");
        EXPECT_FALSE(Form->isVisible());
        EXPECT_EQ(AktuelleEinstellung.Ort, Gewaehlt.Ort);
        EXPECT_EQ(AktuelleEinstellung.Laenge, Gewaehlt.Laenge);
        EXPECT_EQ(AktuelleEinstellung.Breite, Gewaehlt.Breite);
        EXPECT_NE(AktuelleEinstellung.Laenge, 0);
    }
}

TEST_F(EinstellFormTest, PositionseingabeOpensTheEditsAndRewritesThem) {
    AktuelleEinstellung.Ort = 0;
    Oeffnen();
    Ersetzen(Form->LaengeEdit, "11,5");
    Ersetzen(Form->BreiteEdit, "48");
    Waehlen(Form->StandOrtComboBox, "Positionseingabe");
    EXPECT_EQ(S(Form->LaengeEdit->text()), "11.50");
    EXPECT_EQ(S(Form->BreiteEdit->text()), "48.00");
    EXPECT_TRUE(Form->LaengeEdit->isEnabled());
    EXPECT_TRUE(Form->BreiteEdit->isEnabled());

    // From a preset the preset's values stay, now open for typing.
    Waehlen(Form->StandOrtComboBox, "Berlin");
    Waehlen(Form->StandOrtComboBox, "Positionseingabe");
    EXPECT_EQ(S(Form->LaengeEdit->text()), "13.4114");
    EXPECT_TRUE(Form->BreiteEdit->isEnabled());
    Ersetzen(Form->BreiteEdit, "-33,875");
    Klicken(Form->OkBitBtn);
    EXPECT_EQ(AktuelleEinstellung.Ort, 0);
    EXPECT_EQ(AktuelleEinstellung.Laenge, 1341140);
    EXPECT_EQ(AktuelleEinstellung.Breite, -3387500);
}

TEST_F(EinstellFormTest, AmtlichSelectsNuernbergAndLocksThePlaceList) {
    Oeffnen();
    Waehlen(Form->StandOrtComboBox, "Berlin");
    Klicken(Form->AmtlichRadioButton);
    EXPECT_EQ(S(Form->StandOrtComboBox->currentText()), "Nürnberg");
    EXPECT_FALSE(Form->StandOrtComboBox->isEnabled());
    // Selected by the program: no change event, the edits keep Berlin.
    EXPECT_EQ(S(Form->LaengeEdit->text()), "13.4114");
    EXPECT_FALSE(Form->LaengeEdit->isEnabled());

    for (QRadioButton* Andere : {Form->AstronomischRadioButton, Form->NautischRadioButton,
                                 Form->BuergerlichRadioButton}) {
        Klicken(Form->AmtlichRadioButton);
        EXPECT_FALSE(Form->StandOrtComboBox->isEnabled());
        Klicken(Andere);
        EXPECT_TRUE(Form->StandOrtComboBox->isEnabled()) << S(Andere->text());
    }
    Klicken(Form->AmtlichRadioButton);
    Klicken(Form->OkBitBtn);
    EXPECT_EQ(AktuelleEinstellung.Rechenmode, 1);
    EXPECT_EQ(AktuelleEinstellung.Ort, 1);
    EXPECT_EQ(AktuelleEinstellung.Laenge, 1341140);
}

TEST_F(EinstellFormTest, OpeningShowsTheSunModeAndItsPlaceList) {
    struct Case { int32_t Rechenmode; QRadioButton* Knopf; bool ListeFrei; };
    const Case Cases[] = {
        {0, Form->AstronomischRadioButton, true}, {1, Form->AmtlichRadioButton, false},
        {2, Form->NautischRadioButton, true}, {3, Form->BuergerlichRadioButton, true},
        {7, nullptr, true},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Rechenmode);
        AktuelleEinstellung.Rechenmode = c.Rechenmode;
        Oeffnen();
        for (QRadioButton* k : {Form->AstronomischRadioButton, Form->AmtlichRadioButton,
                                Form->NautischRadioButton, Form->BuergerlichRadioButton})
            EXPECT_EQ(k->isChecked(), k == c.Knopf) << S(k->text());
        EXPECT_EQ(Form->StandOrtComboBox->isEnabled(), c.ListeFrei);
        Klicken(Form->OkBitBtn);
        EXPECT_EQ(AktuelleEinstellung.Rechenmode, c.Knopf ? c.Rechenmode : 0);
    }
}

TEST_F(EinstellFormTest, RegionFieldShowsTheNameAndKeepsAnUnchosenRegion) {
    AktuelleEinstellung.Region = RegionBW;
    Oeffnen();
    EXPECT_EQ(S(Form->RegionComboBox->currentText()), "Baden-Württemberg");
    Klicken(Form->OkBitBtn);
    EXPECT_EQ(AktuelleEinstellung.Region, RegionBW);

    struct Case { std::string Eintrag; int32_t Region; };
    const Case Cases[] = {{"Baden - Würtemberg ", RegionBW}, {"Hessen", RegionHE}, {"Thüringen (katholisch)", RegionTHKatholisch}};
    for (const Case& c : Cases) {
        Oeffnen();
        Waehlen(Form->RegionComboBox, c.Eintrag);
        Klicken(Form->OkBitBtn);
        EXPECT_EQ(AktuelleEinstellung.Region, c.Region) << c.Eintrag;
    }
}

TEST_F(EinstellFormTest, TimeZoneFollowsTheListIndex) {
    // Every zone the store takes is in the list: the table's range, end to end.
    const EinstellZeileTyp& Zone = EinstellZeile("Zeitzone");
    EXPECT_EQ(Form->ZeitZoneComboBox->count(), Zone.Groesster - Zone.Kleinster + 1);
    struct Case {
        int32_t Zeitzone;
        const char* Eintrag;
    };
    const Case cases[] = {{-12, "UTC - 12   IDLW International Date Line West"},
                          {-11, "UTC - 11   NT   Nome Time"},
                          {1, "UTC + 1    MEZ Mitteleuropäische Zeit"},
                          {12, "UTC + 12  NST New Zealand Standard Time"}};
    for (const Case& c : cases) {
        AktuelleEinstellung.Zeitzone = 0;
        Oeffnen();
        Waehlen(Form->ZeitZoneComboBox, c.Eintrag);
        Klicken(Form->OkBitBtn);
        EXPECT_EQ(AktuelleEinstellung.Zeitzone, c.Zeitzone) << c.Eintrag;
        Oeffnen();
        EXPECT_EQ(S(Form->ZeitZoneComboBox->currentText()), c.Eintrag);
        Form->hide();
    }

    // A zone outside the list shows nothing; confirming without a choice keeps it.
    AktuelleEinstellung.Zeitzone = 2147483647;
    Oeffnen();
    EXPECT_EQ(Form->ZeitZoneComboBox->currentIndex(), -1);
    EXPECT_EQ(S(Form->ZeitZoneComboBox->currentText()), "");
    Klicken(Form->OkBitBtn);
    EXPECT_EQ(AktuelleEinstellung.Zeitzone, 2147483647);
}

TEST_F(EinstellFormTest, CalendarTypeButtons) {
    struct Case { bool Sonne, Duesen; QRadioButton* Knopf; };
    const Case Cases[] = {
        {false, false, Form->KeineZeitenRadioButton},
        {true, false, Form->SonnenAufUnterZeitenRadioButton},
        {false, true, Form->DuesenZeitenRadioButton},
        {true, true, Form->DuesenZeitenRadioButton},
    };
    for (const Case& c : Cases) {
        AktuelleEinstellung.SonnenAufUnterGang = c.Sonne;
        AktuelleEinstellung.DuesenStartEnde = c.Duesen;
        Oeffnen();
        for (QRadioButton* k : {Form->KeineZeitenRadioButton, Form->SonnenAufUnterZeitenRadioButton,
                                Form->DuesenZeitenRadioButton})
            EXPECT_EQ(k->isChecked(), k == c.Knopf) << c.Sonne << c.Duesen << S(k->text());
        Klicken(Form->OkBitBtn);
        EXPECT_EQ(AktuelleEinstellung.SonnenAufUnterGang, c.Knopf == Form->SonnenAufUnterZeitenRadioButton);
        EXPECT_EQ(AktuelleEinstellung.DuesenStartEnde, c.Knopf == Form->DuesenZeitenRadioButton);
    }
    // Once another type is picked, the jet-flying type is gone.
    Oeffnen();
    Klicken(Form->KeineZeitenRadioButton);
    Klicken(Form->OkBitBtn);
    EXPECT_FALSE(AktuelleEinstellung.SonnenAufUnterGang);
    EXPECT_FALSE(AktuelleEinstellung.DuesenStartEnde);
}

TEST_F(EinstellFormTest, OkTakesOverEveryControlAndAsksForARedraw) {
    Oeffnen();
    Ersetzen(Form->JahrEdit, "1999");
    Klicken(Form->KeineZeitenRadioButton);
    Klicken(Form->FeiertageCheckBox);
    Klicken(Form->AstroGenauCheckBox);
    Klicken(Form->MarkFeierCheckBox);
    Klicken(Form->MarkSamsCheckBox);
    Klicken(Form->MarkSonnCheckBox);
    Klicken(Form->NautischRadioButton);
    Waehlen(Form->StandOrtComboBox, "Kassel");
    Waehlen(Form->ZeitZoneComboBox, "UTC - 5     EST Eastern Standard Time");
    Waehlen(Form->RegionComboBox, "Sachsen");
    ASSERT_FALSE(AktuelleEinstellung.NeuZeichnen);
    // Enter in the year field answers the default button.
    Form->JahrEdit->setFocus();
    QTest::keyClick(Form->JahrEdit, Qt::Key_Return);
    EXPECT_FALSE(Form->isVisible());
    const EinstellTyp& e = AktuelleEinstellung;
    EXPECT_EQ(e.Jahr, 1999);
    EXPECT_FALSE(e.SonnenAufUnterGang);
    EXPECT_FALSE(e.DuesenStartEnde);
    EXPECT_FALSE(e.Tagesbezeichungen);
    EXPECT_EQ(e.AstroGenau, 1);
    EXPECT_FALSE(e.MarkFeiertage);
    EXPECT_TRUE(e.MarkSamstage);
    EXPECT_FALSE(e.MarkSonntage);
    EXPECT_EQ(e.Rechenmode, 2);
    EXPECT_EQ(e.Ort, 3);
    EXPECT_EQ(e.Laenge, 949601);
    EXPECT_EQ(e.Breite, 5131892);
    EXPECT_EQ(e.Zeitzone, -5);
    EXPECT_EQ(e.Region, RegionSN);
    EXPECT_TRUE(e.NeuZeichnen);
}

TEST_F(EinstellFormTest, UntouchedDefaultsKeepTheirCoordinates) {
    Oeffnen();
    Klicken(Form->OkBitBtn);
    EinstellTyp Erwartet;
    EinstellVorgabe(Erwartet);
    Erwartet.NeuZeichnen = true;
    EXPECT_EQ(Felder(AktuelleEinstellung), Felder(Erwartet));  // 11.07 and 49.45, not the preset
}

TEST_F(EinstellFormTest, CancellingChangesNothing) {
    struct Case { const char* Weg; std::function<void(TEinstellForm&)> Abbrechen; };
    const Case Cases[] = {
        {"Abbrechen", [](TEinstellForm& f) { Klicken(f.AbbruchBitBtn); }},
        {"Esc", [](TEinstellForm& f) {
             f.JahrEdit->setFocus();
             QTest::keyClick(f.JahrEdit, Qt::Key_Escape);
         }},
        {"Schliessfeld", [](TEinstellForm& f) { f.close(); }},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Weg);
        EinstellVorgabe(AktuelleEinstellung);
        const EinstellTyp Vorher = AktuelleEinstellung;
        Oeffnen();
        Ersetzen(Form->JahrEdit, "1700");
        Waehlen(Form->StandOrtComboBox, "Berlin");
        Klicken(Form->AmtlichRadioButton);
        Waehlen(Form->RegionComboBox, "Bremen");
        c.Abbrechen(*Form);
        EXPECT_FALSE(Form->isVisible());
        EXPECT_EQ(Felder(AktuelleEinstellung), Felder(Vorher));
        // Showing again fills the dialog from the record once more.
        Oeffnen();
        EXPECT_EQ(S(Form->JahrEdit->text()), std::to_string(Vorher.Jahr));
        EXPECT_EQ(S(Form->RegionComboBox->currentText()), "Bayern");
        EXPECT_TRUE(Form->StandOrtComboBox->isEnabled());
        Form->hide();
    }
}

TEST_F(EinstellFormTest, EnterConfirmsAndEscCancelsFromEveryField) {
    AktuelleEinstellung.Ort = 0;  // coordinate edits open
    QWidget* const Felder[] = {Form->JahrEdit, Form->BreiteEdit, Form->LaengeEdit, Form->StandOrtComboBox,
                               Form->ZeitZoneComboBox, Form->RegionComboBox};
    struct Case { Qt::Key Taste; bool Uebernommen; };
    const Case Cases[] = {{Qt::Key_Return, true}, {Qt::Key_Escape, false}};
    for (QWidget* Feld : Felder) {
        for (const Case& c : Cases) {
            SCOPED_TRACE(std::string(Feld->metaObject()->className()) + " " + std::to_string(c.Taste));
            AktuelleEinstellung.NeuZeichnen = false;
            Oeffnen();
            Feld->setFocus();
            QTest::keyClick(QApplication::focusWidget(), c.Taste);
            EXPECT_FALSE(Form->isVisible());
            EXPECT_EQ(AktuelleEinstellung.NeuZeichnen, c.Uebernommen);
        }
    }
}

TEST_F(EinstellFormTest, UnusableValuesAreRefusedWithTheirRange) {
    const std::string Jahr = "Jahr: bitte eine ganze Zahl von 0 bis 9999 eingeben.";
    const std::string Breite = "Breite: bitte eine Zahl von -90 bis 90 Grad eingeben.";
    const std::string Laenge = "Länge: bitte eine Zahl von -180 bis 180 Grad eingeben.";
    struct Case { std::string Jahr, Breite, Laenge; QLineEdit* Feld; std::string Meldung; };
    const Case Cases[] = {
        {"10000", "49", "11", Form->JahrEdit, Jahr},
        {"-1", "49", "11", Form->JahrEdit, Jahr},
        {"70000", "49", "11", Form->JahrEdit, Jahr},
        {"99999999999", "49", "11", Form->JahrEdit, Jahr},
        {"", "49", "11", Form->JahrEdit, Jahr},
        {"2024x", "49", "11", Form->JahrEdit, Jahr},
        {"20,5", "49", "11", Form->JahrEdit, Jahr},
        {"Jahr", "49", "11", Form->JahrEdit, Jahr},
        {"2024", "90,001", "11", Form->BreiteEdit, Breite},
        {"2024", "-91", "11", Form->BreiteEdit, Breite},
        {"2024", "N 49", "11", Form->BreiteEdit, Breite},
        {"2024", "", "11", Form->BreiteEdit, Breite},
        {"2024", "-", "11", Form->BreiteEdit, Breite},
        {"2024", "49,5 Grad", "11", Form->BreiteEdit, Breite},
        {"2024", "1e999", "11", Form->BreiteEdit, Breite},
        {"2024", "e5", "11", Form->BreiteEdit, Breite},  // an exponent without a number
        {"2024", "49", "500", Form->LaengeEdit, Laenge},
        {"2024", "49", "-180.5", Form->LaengeEdit, Laenge},
        {"2024", "49", "30000", Form->LaengeEdit, Laenge},
        {"2024", "49", "1,2,3", Form->LaengeEdit, Laenge},
        {"2024", "49", "ö", Form->LaengeEdit, Laenge},
        {"5000000", "4e9", "-5e9", Form->JahrEdit, Jahr},  // the first bad field is named
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Jahr + " | " + c.Breite + " | " + c.Laenge);
        EinstellVorgabe(AktuelleEinstellung);
        AktuelleEinstellung.Ort = 0;
        const EinstellTyp Vorher = AktuelleEinstellung;
        Oeffnen();
        Ersetzen(Form->JahrEdit, c.Jahr);
        Ersetzen(Form->BreiteEdit, c.Breite);
        Ersetzen(Form->LaengeEdit, c.Laenge);
        Waehlen(Form->RegionComboBox, "Bremen");
        EXPECT_EQ(Meldung([&] { Klicken(Form->OkBitBtn); }), c.Meldung);
        EXPECT_TRUE(Form->isVisible());
        EXPECT_EQ(Form->focusWidget(), c.Feld);
        EXPECT_EQ(Felder(AktuelleEinstellung), Felder(Vorher));
        Form->hide();
    }
}

TEST_F(EinstellFormTest, ValuesAtTheLimitsAreTaken) {
    struct Case { std::string Jahr, Breite, Laenge; int32_t GespJahr, GespBreite, GespLaenge; };
    const Case Cases[] = {
        {"0", "-90", "-180", 0, -9000000, -18000000},
        {" 9999 ", "90,0", "180.0", 9999, 9000000, 18000000},
        {"+99", " 1e1", "-0,000001", 99, 1000000, 0},
        {"1582", "49.45", "11,07", 1582, 4945000, 1107000},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Jahr + " | " + c.Breite + " | " + c.Laenge);
        AktuelleEinstellung.Ort = 0;
        Oeffnen();
        Ersetzen(Form->JahrEdit, c.Jahr);
        Ersetzen(Form->BreiteEdit, c.Breite);
        Ersetzen(Form->LaengeEdit, c.Laenge);
        EXPECT_EQ(Meldung([&] { Klicken(Form->OkBitBtn); }), "");
        EXPECT_FALSE(Form->isVisible());
        EXPECT_EQ(AktuelleEinstellung.Jahr, c.GespJahr);
        EXPECT_EQ(AktuelleEinstellung.Breite, c.GespBreite);
        EXPECT_EQ(AktuelleEinstellung.Laenge, c.GespLaenge);
        EXPECT_TRUE(AktuelleEinstellung.NeuZeichnen);
    }
}

TEST_F(EinstellFormTest, TakingOverAnOverflowingCoordinateIsARangeError) {
    // Without the dialog's checks the copy itself stops at the range error.
    AktuelleEinstellung.Ort = 0;
    Oeffnen();
    Ersetzen(Form->LaengeEdit, "30000");
    EinstellTyp e = AktuelleEinstellung;
    EXPECT_THROW(Form->EinstellUebernehmen(e), ERangeError);
    EXPECT_FALSE(e.NeuZeichnen);
}

TEST_F(EinstellFormTest, ACoordinateTooLongToWriteShowsHashesAndIsRefused) {
    AktuelleEinstellung.Ort = 0;
    Oeffnen();
    Ersetzen(Form->BreiteEdit, "1e300");
    Waehlen(Form->StandOrtComboBox, "Positionseingabe");
    EXPECT_EQ(S(Form->BreiteEdit->text()), std::string(20, '#'));
    EXPECT_EQ(Meldung([&] { Klicken(Form->OkBitBtn); }), "Breite: bitte eine Zahl von -90 bis 90 Grad eingeben.");
    Ersetzen(Form->BreiteEdit, "50");
    Klicken(Form->OkBitBtn);
    EXPECT_EQ(AktuelleEinstellung.Breite, 5000000);
}

TEST(CnvPositionGradMinSecToGrad, AddsMinutesAndSeconds) {
    struct Case { int32_t Grad, Min; double Sec, Ergebnis; };
    const Case Cases[] = {
        {52, 31, 24.26, 52.0 + 31.0 / 60 + 24.26 / 3600}, {0, 0, 0.0, 0.0}, {0, 30, 0.0, 0.5},
        {-10, -30, -36.0, -10.51}, {10, 0, 3600.0, 11.0},
    };
    for (const Case& c : Cases)
        EXPECT_DOUBLE_EQ(TEinstellForm::CnvPositionGradMinSecToGrad(c.Grad, c.Min, c.Sec), c.Ergebnis);
}

TEST_F(EinstellFormTest, EachShowingStartsAtTheYearAndTabLandsOnTheCheckedButton) {
    AktuelleEinstellung.SonnenAufUnterGang = true;
    AktuelleEinstellung.Rechenmode = 2;  // nautisch
    AktuelleEinstellung.Ort = 0;         // the coordinates can be typed
    Oeffnen();
    EXPECT_EQ(QApplication::focusWidget(), Form->JahrEdit);
    EXPECT_EQ(Form->JahrEdit->selectedText(), Form->JahrEdit->text());
    // Tab from the year lands on the checked calendar type, not on the first button.
    QTest::keyClick(Form->JahrEdit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form->SonnenAufUnterZeitenRadioButton);
    // From the longitude into the sun modes: the checked one.
    Form->LaengeEdit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Form->LaengeEdit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form->NautischRadioButton);
    // The next Tab leaves the group.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(qobject_cast<QRadioButton*>(QApplication::focusWidget())) << "left the group";
    Klicken(Form->AbbruchBitBtn);

    // The next showing starts at the year again, wherever the focus was.
    Oeffnen();
    Form->LaengeEdit->setFocus();
    Form->hide();
    AktuelleEinstellung.Rechenmode = 1;
    Oeffnen();
    EXPECT_EQ(QApplication::focusWidget(), Form->JahrEdit);
    Form->LaengeEdit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Form->LaengeEdit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form->AmtlichRadioButton);
}

TEST_F(EinstellFormTest, TheTimeZoneListShowsEveryEntryWholeAndTheClosedBoxZoneAndShortName) {
    Oeffnen();
    QComboBox* Box = Form->ZeitZoneComboBox;
    const QFontMetrics Schrift = Box->fontMetrics();
    // Closed: room for "UTC - 10   AHT" beside the arrow.
    QStyleOptionComboBox Art;
    Art.initFrom(Box);
    const QRect Feld = Box->style()->subControlRect(QStyle::CC_ComboBox, &Art, QStyle::SC_ComboBoxEditField, Box);
    EXPECT_GE(Feld.width(), Schrift.horizontalAdvance("UTC - 10   AHT"));
    // Open: every entry as wide as its text.
    Box->showPopup();
    QAbstractItemView* Liste = Box->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Liste->window()));
    for (int i = 0; i < Box->count(); ++i) {
        const QModelIndex Index = Liste->model()->index(i, 0);
        EXPECT_GE(Liste->viewport()->width(), Schrift.horizontalAdvance(Box->itemText(i)) + 8) << S(Box->itemText(i));
        EXPECT_GE(Liste->visualRect(Index).width(), Schrift.horizontalAdvance(Box->itemText(i)) + 8)
            << S(Box->itemText(i));
    }
    Box->hidePopup();
}

}  // namespace

TEST_F(EinstellFormTest, OwnDatesAndWeeksGoThereAndBack) {
    // Off and empty for a record without them.
    Oeffnen();
    EXPECT_FALSE(Form->TermineAnzeigenCheckBox->isChecked());
    EXPECT_FALSE(Form->KalenderwochenCheckBox->isChecked());
    EXPECT_FALSE(Form->SchwarzweissCheckBox->isChecked());
    EXPECT_FALSE(Form->LegendeCheckBox->isChecked());
    EXPECT_EQ(Form->QuellenFeld->QuellenListe->count(), 0);
    EXPECT_FALSE(Form->QuellenFeld->EntfernenButton->isEnabled());
    Form->hide();

    AktuelleEinstellung.Quellen = QuellenAusFrueher("/home/ä/Kalender.ics", "/home/ü/Geburtstage.txt");
    AktuelleEinstellung.TermineAnzeigen = true;
    Oeffnen();
    ASSERT_EQ(Form->QuellenFeld->QuellenListe->count(), 2);
    EXPECT_EQ(S(Form->QuellenFeld->QuellenListe->item(0)->text()), "Kalender.ics");
    EXPECT_EQ(S(Form->QuellenFeld->QuellenListe->item(1)->toolTip()), "/home/ü/Geburtstage.txt");
    EXPECT_TRUE(Form->TermineAnzeigenCheckBox->isChecked());
    Klicken(Form->KalenderwochenCheckBox);
    Klicken(Form->SchwarzweissCheckBox);
    Klicken(Form->LegendeCheckBox);
    Klicken(Form->TermineAnzeigenCheckBox);
    Klicken(Form->OkBitBtn);
    EXPECT_EQ(AktuelleEinstellung.Quellen, QuellenAusFrueher("/home/ä/Kalender.ics", "/home/ü/Geburtstage.txt"));
    EXPECT_TRUE(AktuelleEinstellung.Kalenderwochen);
    EXPECT_TRUE(AktuelleEinstellung.Schwarzweiss);
    EXPECT_TRUE(AktuelleEinstellung.Legende);
    EXPECT_FALSE(AktuelleEinstellung.TermineAnzeigen);
    EXPECT_TRUE(AktuelleEinstellung.NeuZeichnen);
}

TEST_F(EinstellFormTest, AddingFilesStartsInTheDocumentsThenInTheChosenSourcesFolderAndSwitchesTheDatesOn) {
    QTemporaryDir Heim;
    ASSERT_TRUE(Heim.isValid());
    const QByteArray HeimVorher = qgetenv("HOME");
    qputenv("HOME", Heim.path().toUtf8());
    const QString Dokumente = Heim.path() + "/Documents";
    ASSERT_TRUE(QDir().mkpath(Dokumente + "/Verein"));
    // A calendar in its own colour, as Apple's programs write it, and a list.
    const QString Kalender = Dokumente + "/Verein/termine.ics", Liste = Dokumente + "/Verein/geburtstage.txt";
    QFile k(Kalender);
    ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    k.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nX-APPLE-CALENDAR-COLOR:#1BADF8FF\r\nEND:VCALENDAR\r\n");
    k.close();
    QFile l(Liste);
    ASSERT_TRUE(l.open(QIODevice::WriteOnly));
    l.close();
    AktuelleEinstellung.TermineAnzeigen = false;
    Oeffnen();
    // The file dialog: answered with a file, or cancelled; where it opened.
    struct Case {
        QString Datei;  // empty: cancelled
        QString Ordner;
        int Anzahl;
        bool Angezeigt;
    };
    const Case cases[] = {
        {"", Dokumente, 0, false},
        {Kalender, Dokumente, 1, true},
        {Liste, Dokumente + "/Verein", 2, true},
    };
    for (const Case& c : cases) {
        QString Geoeffnet;
        QTimer Waechter;
        QObject::connect(&Waechter, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<QFileDialog*>(w);
                if (!d || !d->isVisible()) continue;
                Geoeffnet = d->directory().absolutePath();
                if (!c.Datei.isEmpty()) {
                    // Typed into the name field, as a user may; then "Öffnen".
                    auto* Name = d->findChild<QLineEdit*>("fileNameEdit");
                    ASSERT_NE(Name, nullptr);
                    Name->setText(c.Datei);
                    static_cast<QDialog*>(d)->accept();
                } else {
                    d->reject();
                }
            }
        });
        Waechter.start(20);
        Klicken(Form->QuellenFeld->HinzufuegenButton);
        EXPECT_EQ(Geoeffnet, c.Ordner);
        EXPECT_EQ(Form->QuellenFeld->QuellenListe->count(), c.Anzahl);
        EXPECT_EQ(Form->TermineAnzeigenCheckBox->isChecked(), c.Angezeigt);
    }
    Form->OkBitBtnClick();
    EXPECT_TRUE(AktuelleEinstellung.TermineAnzeigen);
    TerminQuelleTyp Blau = DateiQuelle(S(Kalender), 0);
    Blau.Farbe = 0x1badf8;
    EXPECT_EQ(AktuelleEinstellung.Quellen, (std::vector<TerminQuelleTyp>{Blau, DateiQuelle(S(Liste), 1)}));
    qputenv("HOME", HeimVorher);
}

TEST_F(EinstellFormTest, ThePapersShapeGoesThereAndBackAndAShapeThatCannotBeDrawnIsRefused) {
    Oeffnen();
    EXPECT_EQ(S(Form->PapierComboBox->currentText()), "A4 quer");
    EXPECT_EQ(S(Form->AufteilungComboBox->currentText()), "das Jahr auf einer Seite");
    EXPECT_EQ(S(Form->AbMonatComboBox->currentText()), "Januar");
    Waehlen(Form->PapierComboBox, "A3 hoch");
    Waehlen(Form->AufteilungComboBox, "ein halbes Jahr je Seite");
    Waehlen(Form->AbMonatComboBox, "August");
    EXPECT_EQ(Meldung([&] { Klicken(Form->OkBitBtn); }), "");
    EXPECT_EQ(AktuelleEinstellung.Papier, 1);
    EXPECT_TRUE(AktuelleEinstellung.Hochformat);
    EXPECT_EQ(AktuelleEinstellung.Aufteilung, 2);
    EXPECT_EQ(AktuelleEinstellung.AbMonat, 8);
    Oeffnen();
    EXPECT_EQ(S(Form->PapierComboBox->currentText()), "A3 hoch");
    EXPECT_EQ(S(Form->AbMonatComboBox->currentText()), "August");

    // The year on upright Letter would have smaller text than the A4 sheet.
    AktuelleEinstellung.NeuZeichnen = false;
    const EinstellTyp Vorher = AktuelleEinstellung;
    Waehlen(Form->PapierComboBox, "Letter hoch");
    Waehlen(Form->AufteilungComboBox, "das Jahr auf einer Seite");
    EXPECT_NE(Meldung([&] { Klicken(Form->OkBitBtn); }).find("kleiner als auf A4 quer"), std::string::npos);
    EXPECT_TRUE(Form->isVisible());
    EXPECT_EQ(Felder(AktuelleEinstellung), Felder(Vorher));
    EXPECT_EQ(Form->focusWidget(), Form->PapierComboBox);
    Waehlen(Form->PapierComboBox, "Letter quer");
    Ersetzen(Form->JahrEdit, "9999");
    EXPECT_NE(Meldung([&] { Klicken(Form->OkBitBtn); }).find("9999"), std::string::npos);
    EXPECT_EQ(Felder(AktuelleEinstellung), Felder(Vorher));
}

TEST_F(EinstellFormTest, TheSchoolHolidaysAreAddedOnceAsASourceOfPeriods) {
    AktuelleEinstellung.TermineAnzeigen = false;
    Oeffnen();
    QToolButton* Knopf = Form->QuellenFeld->SchulferienButton;
    EXPECT_EQ(S(Knopf->accessibleName()), "Schulferien des Landes der Region hinzufügen");
    ASSERT_TRUE(Knopf->isEnabled());
    Klicken(Knopf);
    ASSERT_EQ(Form->QuellenFeld->QuellenListe->count(), 1);
    EXPECT_EQ(S(Form->QuellenFeld->QuellenListe->item(0)->text()), "Schulferien");
    EXPECT_FALSE(Knopf->isEnabled());
    EXPECT_TRUE(Form->TermineAnzeigenCheckBox->isChecked());
    EXPECT_TRUE(Form->QuellenFeld->ZeitraeumeCheckBox->isChecked());
    Klicken(Form->OkBitBtn);
    ASSERT_EQ(AktuelleEinstellung.Quellen.size(), 1u);
    EXPECT_EQ(AktuelleEinstellung.Quellen[0], SchulferienQuelle(0));
    EXPECT_TRUE(AktuelleEinstellung.TermineAnzeigen);
    // Taken off the list, it can be added again.
    Oeffnen();
    EXPECT_FALSE(Form->QuellenFeld->SchulferienButton->isEnabled());
    Form->QuellenFeld->QuellenListe->setCurrentRow(0);
    Klicken(Form->QuellenFeld->EntfernenButton);
    EXPECT_TRUE(Form->QuellenFeld->SchulferienButton->isEnabled());
}
