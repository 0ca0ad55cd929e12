// SPDX-License-Identifier: GPL-3.0-or-later
// The setup dialog: what it shows on an empty store and on stored values, what
// "Drucken" stores, and how it deals with numbers it cannot take.
#include "Flugbuch.h"
#include "../platform/Meldungen.h"
#include "support/Kuerzel.h"

#include "flightdiary/FlugbAuswahl.h"
#include "flightdiary/Preview.h"
#include "platform/checked.h"
#include "settings/Einstell.h"
#include "settings/l_regist.h"

#include <QCheckBox>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>
#include <algorithm>

namespace {

constexpr int32_t NichtDa = 2147483647;

class AuswahlTest : public FlugbuchTest {
protected:
    void SetUp() override {
        FlugbuchTest::SetUp();
        ASSERT_TRUE(Temp.isValid());
        SpeicherLeeren();
        Form = std::make_unique<TFlugbuchSetupForm>(FlugbuchDaten());
    }
    void TearDown() override {
        Form.reset();
        StoreReset();
        FlugbuchTest::TearDown();
    }

    // An empty store of its own, in the program's identity.
    void SpeicherLeeren() {
        const QString Ort = Temp.path() + "/" + QString::number(++Speicher);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Ort + "/config");
        StoreReset();
        StoreSetMirrorRoot((Ort + "/mirror").toStdString());
        ProgrammKennungSetzen();
    }

    static int32_t Gelesen(const char* Name) { return StoreReadInt(Name, HKEY_CURRENT_USER); }
    static void Gespeichert(const char* Name, int32_t Wert) { StoreWriteInt(Name, HKEY_CURRENT_USER, Wert); }
    static std::string Text(const QLineEdit* e) { return e->text().toStdString(); }

    // The dialog as the user opens it from the menu.
    void Oeffnen() {
        Form->hide();
        Form->show();
    }

    QTemporaryDir Temp;
    int Speicher = 0;
    std::unique_ptr<TFlugbuchSetupForm> Form;
};

TEST_F(AuswahlTest, FirstStartShowsTheDefaults) {
    Oeffnen();
    TFlugbuchSetupForm& f = *Form;
    EXPECT_EQ(f.windowTitle(), "Flugbuch drucken");
    EXPECT_TRUE(f.RozuviviRadioButton->isChecked());
    EXPECT_FALSE(f.VivuzezadavaRadioButton->isChecked());
    EXPECT_TRUE(f.VorwaertsRadioButton->isChecked());
    EXPECT_FALSE(f.RueckwaertsRadioButton->isChecked());
    // The flying season of this year (the tests' clock is in 2010).
    EXPECT_EQ(Text(f.JahrEdit), "2010");
    EXPECT_EQ(Text(f.TagVonEdit), "1");
    EXPECT_EQ(Text(f.MonatVonEdit), "4");
    EXPECT_EQ(Text(f.TagBisEdit), "31");
    EXPECT_EQ(Text(f.MonatBisEdit), "10");
    EXPECT_EQ(Text(f.LinkerRandEdit), "0.5");
    EXPECT_EQ(Text(f.ObererRandEdit), "0.5");
    EXPECT_TRUE(f.DatumRadioButton->isChecked());
    EXPECT_FALSE(f.BalttNummerRadioButton->isChecked());
    EXPECT_FALSE(f.WochenendeDoppelCheckBox->isChecked());
    EXPECT_FALSE(f.DoppelseitigCheckBox->isChecked());
    EXPECT_TRUE(f.KomplettRadioButton->isChecked());
    EXPECT_FALSE(f.AusfuellenRadioButton->isChecked());
    EXPECT_FALSE(f.VorlageRadioButton->isChecked());
    // Showing reads the store but writes nothing.
    EXPECT_EQ(Gelesen("Flugbuch_DatumDrucken"), NichtDa);
}

TEST_F(AuswahlTest, CaptionsOfTheControls) {
    const TFlugbuchSetupForm& f = *Form;
    struct Case {
        QString Ist;
        const char* Soll;
    };
    const Case cases[] = {
        {f.FluggelaendeGroupBox->title(), "Fluggelände"},  {f.RozuviviRadioButton->text(), "Rozuvivi"},
        {f.VivuzezadavaRadioButton->text(), "Vivuzezadava"}, {f.DruckRichtungGroupBox->title(), "Druckrichtung"},
        {f.VorwaertsRadioButton->text(), "vorwaerts"},      {f.RueckwaertsRadioButton->text(), "rueckwaerts"},
        {f.Zeitbereich->title(), "Zeitbereich"},            {f.WochenendeDoppelCheckBox->text(), "verdopple die"},
        {f.DruckrandGroupBox->title(), "Druckrand"},        {f.DoppelseitigCheckBox->text(), "für"},
        {f.TypGroupBox->title(), "Typ"},                    {f.DatumRadioButton->text(), "Datum"},
        {f.BalttNummerRadioButton->text(), "Blattnr."},     {f.GroupBox1->title(), "Umfang"},
        {f.KomplettRadioButton->text(), "komplett drucken"}, {f.AusfuellenRadioButton->text(), "Vorlage ausfüllen"},
        {f.VorlageRadioButton->text(), "Vorlage erstellen"}, {f.DruckButton->text(), "Drucken"},
        {f.AbbruchButton->text(), "Abbruch"},
    };
    // The captions keep their words; the mnemonics are checked on their own.
    for (const Case& c : cases) EXPECT_EQ(QString(c.Ist).remove('&').toStdString(), c.Soll);
}

TEST_F(AuswahlTest, EveryControlHasAMnemonicOfItsOwn) {
    EXPECT_EQ(KuerzelFehler(*Form), "");
    Oeffnen();
    QApplication::setActiveWindow(Form.get());
    struct Case {
        Qt::Key Taste;
        QWidget* Ziel;
    };
    const Case cases[] = {{Qt::Key_J, Form->JahrEdit},     {Qt::Key_I, Form->TagBisEdit},
                          {Qt::Key_S, Form->MonatBisEdit}, {Qt::Key_O, Form->ObererRandEdit},
                          {Qt::Key_T, Form->TagVonEdit},   {Qt::Key_L, Form->LinkerRandEdit}};
    for (const Case& c : cases) EXPECT_EQ(MitAlt(c.Taste), c.Ziel) << QTest::toString(QKeySequence(c.Taste));
}

TEST_F(AuswahlTest, TheFirstFocusShowsAndEnterPrintsFromAnyField) {
    TPreviewForm Vorschau(FlugbuchDaten());
    PreviewForm = &Vorschau;
    Oeffnen();
    QApplication::setActiveWindow(Form.get());
    // On the airfield, drawn as keyboard focus from the start.
    EXPECT_EQ(QApplication::focusWidget(), Form->RozuviviRadioButton);
    EXPECT_TRUE(Form->testAttribute(Qt::WA_KeyboardFocusChange));
    EXPECT_TRUE(Form->DruckButton->isDefault());
    // Enter on a button presses that one: "Abbruch" saves nothing.
    Form->AbbruchButton->setFocus();
    QTest::keyClick(Form->AbbruchButton, Qt::Key_Return);
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(Gelesen("Flugbuch_DatumDrucken"), NichtDa);
    for (QWidget* Feld : std::vector<QWidget*>{Form->JahrEdit, Form->VorwaertsRadioButton, Form->DoppelseitigCheckBox}) {
        Oeffnen();
        QApplication::setActiveWindow(Form.get());
        Feld->setFocus();
        QTest::keyClick(Feld, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_FALSE(Form->isVisible()) << Feld->metaObject()->className();
        EXPECT_TRUE(Vorschau.isVisible());
        EXPECT_EQ(Gelesen("Flugbuch_DatumDrucken"), 1);
        Vorschau.OkButtonClick();
        SpeicherLeeren();
    }
    PreviewForm = nullptr;
}

TEST_F(AuswahlTest, AReversedRangeOrADayTheMonthLacksIsRefusedAtItsField) {
    struct Case {
        const char *TagVon, *MonatVon, *TagBis, *MonatBis;
        bool Blattnummern;
        QLineEdit* TFlugbuchSetupForm::*Feld;  // nullptr: taken
        const char* Meldung;
    };
    const Case cases[] = {
        {"10", "5", "1", "5", false, &TFlugbuchSetupForm::TagBisEdit,
         "Das Ende des Zeitbereichs (1.5.) liegt vor seinem Anfang (10.5.); bitte ein Ende nach dem Anfang eingeben."},
        {"1", "6", "30", "4", false, &TFlugbuchSetupForm::MonatBisEdit,
         "Das Ende des Zeitbereichs (30.4.) liegt vor seinem Anfang (1.6.); bitte ein Ende nach dem Anfang eingeben."},
        {"31", "2", "31", "3", false, &TFlugbuchSetupForm::TagVonEdit,
         "Anfang des Zeitbereichs: den 31.2. gibt es im Jahr 2010 nicht; bitte einen Tag von 1 bis 28 eingeben."},
        {"1", "2", "29", "2", false, &TFlugbuchSetupForm::TagBisEdit,
         "Ende des Zeitbereichs: den 29.2. gibt es im Jahr 2010 nicht; bitte einen Tag von 1 bis 28 eingeben."},
        {"0", "1", "5", "1", false, &TFlugbuchSetupForm::TagVonEdit,
         "Anfang des Zeitbereichs: den 0.1. gibt es im Jahr 2010 nicht; bitte einen Tag von 1 bis 31 eingeben."},
        {"1", "13", "5", "13", false, &TFlugbuchSetupForm::MonatVonEdit,
         "Anfang des Zeitbereichs: bitte einen Monat von 1 bis 12 eingeben."},
        {"1", "1", "5", "0", true, &TFlugbuchSetupForm::MonatBisEdit,
         "Ende des Zeitbereichs: bitte einen Monat von 1 bis 12 eingeben."},
        // With sheet numbers the end's day counts the sheets, past the month's end.
        {"1", "2", "40", "2", true, nullptr, ""},
        {"31", "12", "31", "12", false, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.TagVon) + "." + c.MonatVon + ". - " + c.TagBis + "." + c.MonatBis + ".");
        Oeffnen();
        QApplication::setActiveWindow(Form.get());
        Form->TagVonEdit->setText(c.TagVon);
        Form->MonatVonEdit->setText(c.MonatVon);
        Form->TagBisEdit->setText(c.TagBis);
        Form->MonatBisEdit->setText(c.MonatBis);
        (c.Blattnummern ? Form->BalttNummerRadioButton : Form->DatumRadioButton)->click();
        Meldungen m;
        Form->DruckButtonClick();
        if (!c.Feld) {
            EXPECT_TRUE(m.Texte.empty());
            EXPECT_FALSE(Form->isVisible());
            EXPECT_EQ(Gelesen("Flugbuch_DatumBis_Tag"), std::atoi(c.TagBis));
        } else {
            EXPECT_EQ(m.Texte, std::vector<std::string>{c.Meldung});
            EXPECT_TRUE(Form->isVisible());
            EXPECT_EQ(Form->focusWidget(), (*Form).*c.Feld);
            EXPECT_EQ(Gelesen("Flugbuch_DatumDrucken"), NichtDa) << "nothing saved";
        }
        SpeicherLeeren();
        FlugbuchVorgabe(FlugbuchDaten());
    }
}

TEST_F(AuswahlTest, MarginsAreStoredInThousandths) {
    struct Case {
        const char* Getippt;
        int32_t Gespeichert;
        const char* Angezeigt;
    };
    const Case cases[] = {
        {"0,75", 750, "0.75"}, {"0.75", 750, "0.75"}, {"0.0004", 0, "0"},   {"0.0005", 1, "0.001"},
        {"0,5", 500, "0.5"},   {"0.25", 250, "0.25"}, {"0,2345", 235, "0.235"}, {"", 0, "0"},
        {"0", 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Getippt);
        Oeffnen();
        Form->LinkerRandEdit->setText(QString::fromUtf8(c.Getippt));
        Form->ObererRandEdit->setText(QString::fromUtf8(c.Getippt));
        Form->DruckButtonClick();
        EXPECT_FALSE(Form->isVisible());
        EXPECT_EQ(Gelesen("Flugbuch_LinkerRand"), c.Gespeichert);
        EXPECT_EQ(Gelesen("Flugbuch_ObererRand"), c.Gespeichert);
        Oeffnen();
        EXPECT_EQ(Text(Form->LinkerRandEdit), c.Angezeigt);
        EXPECT_EQ(Text(Form->ObererRandEdit), c.Angezeigt);
    }
}

TEST_F(AuswahlTest, ScopeButtonsStoreTwoFlags) {
    struct Case {
        QRadioButton* TFlugbuchSetupForm::*Knopf;
        int32_t Daten, Tabelle;
    };
    const Case cases[] = {
        {&TFlugbuchSetupForm::KomplettRadioButton, 0, 0},
        {&TFlugbuchSetupForm::AusfuellenRadioButton, 1, 0},
        {&TFlugbuchSetupForm::VorlageRadioButton, 0, 1},
    };
    for (const Case& c : cases) {
        Oeffnen();
        QRadioButton* b = (*Form).*c.Knopf;
        SCOPED_TRACE(b->text().toStdString());
        b->click();
        Form->DruckButtonClick();
        EXPECT_EQ(Gelesen("Flugbuch_DatenDrucken"), c.Daten);
        EXPECT_EQ(Gelesen("Flugbuch_TabelleDrucken"), c.Tabelle);
        Oeffnen();
        EXPECT_TRUE(((*Form).*c.Knopf)->isChecked());
        int32_t Gewaehlt = 0;
        for (const Case& d : cases) Gewaehlt += ((*Form).*d.Knopf)->isChecked();
        EXPECT_EQ(Gewaehlt, 1);
    }
}

TEST_F(AuswahlTest, PrintStoresEveryControlAndTheNextShowingReadsItBack) {
    Oeffnen();
    TFlugbuchSetupForm& f = *Form;
    f.VivuzezadavaRadioButton->click();
    f.RueckwaertsRadioButton->click();
    f.JahrEdit->setText("2011");
    f.TagVonEdit->setText("15");
    f.MonatVonEdit->setText("4");
    f.TagBisEdit->setText("20");
    f.MonatBisEdit->setText("9");
    f.WochenendeDoppelCheckBox->click();
    f.DoppelseitigCheckBox->click();
    f.LinkerRandEdit->setText("0,9");
    f.ObererRandEdit->setText("0.6");
    f.BalttNummerRadioButton->click();
    f.AusfuellenRadioButton->click();
    f.DruckButton->click();
    EXPECT_FALSE(f.isVisible());

    struct Case {
        const char* Name;
        int32_t Wert;
    };
    const Case cases[] = {
        {"Flugbuch_DatumDrucken", 0},     {"Flugbuch_DatenDrucken", 1},    {"Flugbuch_TabelleDrucken", 0},
        {"Flugbuch_DatumVon_Tag", 15},    {"Flugbuch_DatumVon_Monat", 4},  {"Flugbuch_Datum_Jahr", 2011},
        {"Flugbuch_DatumBis_Tag", 20},    {"Flugbuch_DatumBis_Monat", 9},  {"Flugbuch_Rueckwaerts", 1},
        {"Flugbuch_LinkerRand", 900},     {"Flugbuch_ObererRand", 600},    {"Flugbuch_Doppelseitig", 1},
        {"Flugbuch_DoppelWochenende", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(Gelesen(c.Name), c.Wert) << c.Name;
    EXPECT_EQ(StoreReadStr("Flugbuch_Gelaende", HKEY_CURRENT_USER), "VIVUZEZADAVA");

    // The job as the preview gets it.
    const FlugbuchDataTyp& j = FlugbuchDaten();
    EXPECT_EQ(j.Gelaende, "VIVUZEZADAVA");
    EXPECT_EQ(j.DatumBis.Jahr, 2011);
    EXPECT_DOUBLE_EQ(j.GelaendeBreite, 49 + 37 / 60.0 + 26.53 / 3600);

    // A new job (as at the next program start) takes everything back from the store.
    FlugbuchVorgabe(FlugbuchDaten());
    FlugbuchDaten().AktSeite = 17;
    Oeffnen();
    EXPECT_EQ(FlugbuchDaten().AktSeite, 1);
    EXPECT_TRUE(f.VivuzezadavaRadioButton->isChecked());
    EXPECT_FALSE(f.RozuviviRadioButton->isChecked());
    EXPECT_TRUE(f.RueckwaertsRadioButton->isChecked());
    EXPECT_EQ(Text(f.JahrEdit), "2011");
    EXPECT_EQ(Text(f.TagVonEdit), "15");
    EXPECT_EQ(Text(f.MonatVonEdit), "4");
    EXPECT_EQ(Text(f.TagBisEdit), "20");
    EXPECT_EQ(Text(f.MonatBisEdit), "9");
    EXPECT_TRUE(f.WochenendeDoppelCheckBox->isChecked());
    EXPECT_TRUE(f.DoppelseitigCheckBox->isChecked());
    EXPECT_EQ(Text(f.LinkerRandEdit), "0.9");
    EXPECT_EQ(Text(f.ObererRandEdit), "0.6");
    EXPECT_TRUE(f.BalttNummerRadioButton->isChecked());
    EXPECT_TRUE(f.AusfuellenRadioButton->isChecked());
    EXPECT_FALSE(f.VorlageRadioButton->isChecked());
}

TEST_F(AuswahlTest, StoredYearHoldsForBothDates) {
    Gespeichert("Flugbuch_DatumDrucken", 1);
    Gespeichert("Flugbuch_Datum_Jahr", 1999);
    FlugbuchDaten().DatumBis.Jahr = 2222;
    Oeffnen();
    EXPECT_EQ(FlugbuchDaten().DatumVon.Jahr, 1999);
    EXPECT_EQ(FlugbuchDaten().DatumBis.Jahr, 1999);
    EXPECT_EQ(Text(Form->JahrEdit), "1999");
}

TEST_F(AuswahlTest, StoreWithoutTheFirstKeyLeavesTheJobAlone) {
    Gespeichert("Flugbuch_Datum_Jahr", 1999);
    Gespeichert("Flugbuch_Rueckwaerts", 1);
    Oeffnen();
    EXPECT_EQ(FlugbuchDaten().DatumVon.Jahr, 2010);
    EXPECT_FALSE(FlugbuchDaten().Rueckwaerts);
}

TEST_F(AuswahlTest, MissingKeysBesideTheFirstKeepTheJobsNumbers) {
    // Only the first key and the airfield: booleans read as false, numbers stay.
    Gespeichert("Flugbuch_DatumDrucken", 1);
    StoreWriteStr("Flugbuch_Gelaende", HKEY_CURRENT_USER, "ROZUVIVI");
    FlugbuchDaten().LinkerRand = 0.7;
    Oeffnen();
    const FlugbuchDataTyp& j = FlugbuchDaten();
    EXPECT_TRUE(j.DatumDrucken);
    EXPECT_FALSE(j.DatenDrucken);
    EXPECT_FALSE(j.TabelleDrucken);
    EXPECT_EQ(j.DatumVon.Tag, 1);
    EXPECT_EQ(j.DatumVon.Monat, 4);
    EXPECT_EQ(j.DatumVon.Jahr, 2010);
    EXPECT_EQ(j.DatumBis.Tag, 31);
    EXPECT_EQ(j.DatumBis.Monat, 10);
    EXPECT_EQ(j.LinkerRand, 0.7);
    EXPECT_EQ(j.ObererRand, 0.5);
    EXPECT_TRUE(Form->KomplettRadioButton->isChecked());
    EXPECT_EQ(Text(Form->LinkerRandEdit), "0.7");
}

TEST_F(AuswahlTest, UnknownStoredAirfieldSelectsVivuzezadava) {
    struct Case {
        const char* Gespeichert;
        bool Rozuvivi;
    };
    const Case cases[] = {{"ROZUVIVI", true}, {"rozuvivi", true}, {"Flugplatz Rozuvivi-Nord", true},
                          {"VIVUZEZADAVA", false}, {"", false}, {"Hahnweide", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Gespeichert);
        Gespeichert("Flugbuch_DatumDrucken", 1);
        StoreWriteStr("Flugbuch_Gelaende", HKEY_CURRENT_USER, c.Gespeichert);
        Oeffnen();
        EXPECT_EQ(Form->RozuviviRadioButton->isChecked(), c.Rozuvivi);
        EXPECT_EQ(Form->VivuzezadavaRadioButton->isChecked(), !c.Rozuvivi);
        EXPECT_EQ(FlugbuchDaten().Gelaende, c.Gespeichert);
        // The next "Drucken" replaces the name by one of the two.
        Form->DruckButtonClick();
        EXPECT_EQ(StoreReadStr("Flugbuch_Gelaende", HKEY_CURRENT_USER), c.Rozuvivi ? "ROZUVIVI" : "VIVUZEZADAVA");
    }
}

TEST_F(AuswahlTest, TypedNumberOutOfRangeSavesNothingAndKeepsTheDialogOpen) {
    struct Case {
        QLineEdit* TFlugbuchSetupForm::*Feld;
        const char* Getippt;
        const char* Richtig;
    };
    const Case cases[] = {
        {&TFlugbuchSetupForm::JahrEdit, "65536", "2030"},   {&TFlugbuchSetupForm::JahrEdit, "-1", "2030"},
        {&TFlugbuchSetupForm::TagVonEdit, "256", "3"},      {&TFlugbuchSetupForm::MonatVonEdit, "-3", "3"},
        {&TFlugbuchSetupForm::TagBisEdit, "1000", "3"},     {&TFlugbuchSetupForm::MonatBisEdit, "99999999999", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Getippt);
        Oeffnen();
        ((*Form).*c.Feld)->setText(c.Getippt);
        EXPECT_THROW(Form->DruckButtonClick(), ERangeError);
        EXPECT_TRUE(Form->isVisible());
        EXPECT_EQ(Gelesen("Flugbuch_DatumDrucken"), NichtDa);
        // Corrected, it goes through.
        ((*Form).*c.Feld)->setText(c.Richtig);
        Form->DruckButtonClick();
        EXPECT_FALSE(Form->isVisible());
        EXPECT_EQ(Gelesen("Flugbuch_DatumDrucken"), 1);
        SpeicherLeeren();
        FlugbuchVorgabe(FlugbuchDaten());
    }
}

TEST_F(AuswahlTest, MarginTooLargeForThousandthsSavesNothing) {
    Oeffnen();
    Form->ObererRandEdit->setText("3000000");
    Meldungen m;
    Form->DruckButtonClick();
    EXPECT_EQ(m.Texte.size(), 1u);
    EXPECT_TRUE(Form->isVisible());
    EXPECT_EQ(Gelesen("Flugbuch_DoppelWochenende"), NichtDa);
    EXPECT_EQ(Gelesen("Flugbuch_DatumDrucken"), NichtDa);
}

TEST_F(AuswahlTest, AMarginThatPushesTheSheetOffThePageIsRefusedWithItsLimit) {
    struct Case {
        bool Doppelseitig;
        const char *Links, *Oben;
        QLineEdit* TFlugbuchSetupForm::*Feld;
        const char* Meldung;
    };
    const char* const Danach = " eingeben, damit das ganze Blatt 4 mm vom Papierrand bleibt.";
    const std::string Links = std::string("Linker Rand: bitte 0 bis 1,1 cm") + Danach;
    const std::string Oben = std::string("Oberer Rand: bitte 0 bis 0,75 cm") + Danach;
    const Case cases[] = {
        {false, "10", "10", &TFlugbuchSetupForm::LinkerRandEdit, Links.c_str()},
        {false, "2", "0,5", &TFlugbuchSetupForm::LinkerRandEdit, Links.c_str()},
        {false, "-0.25", "0,5", &TFlugbuchSetupForm::LinkerRandEdit, Links.c_str()},
        {false, "1e9223372036854775807", "0,5", &TFlugbuchSetupForm::LinkerRandEdit, Links.c_str()},
        {false, "0,5", "1,51", &TFlugbuchSetupForm::ObererRandEdit, Oben.c_str()},
        // The old limits would leave the sheet 0.4 and 1.4 mm from the paper's edge.
        {false, "1,5", "1,5", &TFlugbuchSetupForm::LinkerRandEdit, Links.c_str()},
        {false, "1,1", "0,76", &TFlugbuchSetupForm::ObererRandEdit, Oben.c_str()},
        {true, "0,92", "0,5", &TFlugbuchSetupForm::LinkerRandEdit,
         "Linker Rand: bitte 0 bis 0,91 cm (doppelseitiger Druck) eingeben, damit das ganze Blatt 4 mm vom Papierrand "
         "bleibt."},
        {true, "0,5", "0,7", &TFlugbuchSetupForm::ObererRandEdit,
         "Oberer Rand: bitte 0 bis 0,65 cm (doppelseitiger Druck) eingeben, damit das ganze Blatt 4 mm vom Papierrand "
         "bleibt."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Links) + " / " + c.Oben);
        Oeffnen();
        Form->DoppelseitigCheckBox->setChecked(c.Doppelseitig);
        Form->LinkerRandEdit->setText(c.Links);
        Form->ObererRandEdit->setText(c.Oben);
        Meldungen m;
        Form->DruckButtonClick();
        ASSERT_EQ(m.Texte.size(), 1u);
        EXPECT_EQ(m.Texte[0], c.Meldung);
        EXPECT_TRUE(Form->isVisible());
        EXPECT_EQ(Form->focusWidget(), (*Form).*c.Feld);
        EXPECT_EQ(Gelesen("Flugbuch_LinkerRand"), NichtDa);
        EXPECT_EQ(FlugbuchDaten().LinkerRand, 0.5);
        Form->hide();
    }
}

TEST_F(AuswahlTest, StoredNumberTheJobCannotHoldReadsLikeAMissingOne) {
    struct Case {
        const char* Name;
        int32_t Wert;
        const char* Angezeigt;  // the job's value, kept
        QLineEdit* Feld;
    };
    const Case cases[] = {{"Flugbuch_DatumVon_Tag", 256, "1", Form->TagVonEdit},
                          {"Flugbuch_DatumVon_Monat", -1, "4", Form->MonatVonEdit},
                          {"Flugbuch_Datum_Jahr", 65536, "2010", Form->JahrEdit},
                          {"Flugbuch_DatumBis_Tag", 300, "31", Form->TagBisEdit},
                          {"Flugbuch_DatumBis_Monat", 1000, "10", Form->MonatBisEdit}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SpeicherLeeren();
        FlugbuchVorgabe(FlugbuchDaten());
        Gespeichert("Flugbuch_DatumDrucken", 0);
        Gespeichert("Flugbuch_LinkerRand", 1100);
        Gespeichert(c.Name, c.Wert);
        Oeffnen();
        EXPECT_TRUE(Form->BalttNummerRadioButton->isChecked());
        EXPECT_EQ(Text(c.Feld), c.Angezeigt);
        EXPECT_EQ(Text(Form->LinkerRandEdit), "1.1");
        // "Drucken" stores what the dialog shows, never zeros.
        Form->DruckButtonClick();
        EXPECT_EQ(Gelesen(c.Name), std::stoi(c.Angezeigt));
        EXPECT_EQ(Gelesen("Flugbuch_LinkerRand"), 1100);
        EXPECT_EQ(Gelesen("Flugbuch_DatumVon_Tag"), 1);
        EXPECT_EQ(Gelesen("Flugbuch_DatumBis_Monat"), 10);
    }
}

TEST_F(AuswahlTest, PrintOverAStoreThatCannotBeWrittenSaysSoAndGoesOn) {
    // A file where the configuration directory should be.
    QFile Sperre(Temp.path() + "/gesperrt");
    ASSERT_TRUE(Sperre.open(QIODevice::WriteOnly));
    Sperre.close();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Temp.path() + "/gesperrt/config");
    Oeffnen();
    Form->JahrEdit->setText("2030");
    Meldungen m;
    Form->DruckButtonClick();
    ASSERT_EQ(m.Texte.size(), 1u);
    // Why, and where.
    const std::string Ordner = (Temp.path() + "/gesperrt/config/Ostrelin").toStdString();
    EXPECT_EQ(m.Texte[0], "Die Einstellungen des Flugtagebuchs konnten nicht gespeichert werden. Die Datei \"" + Ordner +
                              "/Jahrbogen.conf\" konnte nicht geschrieben werden: der Ordner \"" + Ordner +
                              "\" lässt sich nicht anlegen (" + std::strerror(ENOTDIR) + ").");
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(FlugbuchDaten().DatumVon.Jahr, 2030);
}

TEST_F(AuswahlTest, CancelHidesAndSavesNothing) {
    Oeffnen();
    Form->JahrEdit->setText("2030");
    Form->AbbruchButton->click();
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(Gelesen("Flugbuch_Datum_Jahr"), NichtDa);
    EXPECT_EQ(FlugbuchDaten().DatumVon.Jahr, 2010);
}

TEST_F(AuswahlTest, EscapeCancelsFromAnyField) {
    Oeffnen();
    Form->JahrEdit->setText("2030");
    QKeyEvent Taste(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(Form->JahrEdit, &Taste);
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(Gelesen("Flugbuch_Datum_Jahr"), NichtDa);
}

TEST_F(AuswahlTest, RadioButtonsExcludeEachOtherWithinTheirGroup) {
    Oeffnen();
    TFlugbuchSetupForm& f = *Form;
    f.VivuzezadavaRadioButton->click();
    EXPECT_FALSE(f.RozuviviRadioButton->isChecked());
    f.KomplettRadioButton->click();
    EXPECT_FALSE(f.VorlageRadioButton->isChecked());
    EXPECT_FALSE(f.AusfuellenRadioButton->isChecked());
    // Other groups keep their choice.
    EXPECT_TRUE(f.VivuzezadavaRadioButton->isChecked());
    EXPECT_TRUE(f.VorwaertsRadioButton->isChecked());
    EXPECT_TRUE(f.DatumRadioButton->isChecked());
}

TEST_F(AuswahlTest, PrintShowsThePreviewAndDestroyingReleasesThePages) {
    TPreviewForm Vorschau(FlugbuchDaten());
    PreviewForm = &Vorschau;
    Oeffnen();
    Form->DruckButtonClick();
    EXPECT_FALSE(Form->isVisible());
    EXPECT_TRUE(Vorschau.isVisible());
    EXPECT_EQ(SeitenAnzahl(FlugbuchDaten()), 214);  // April to October
    // Opened again from the menu while the preview is still up: the new range shows.
    Vorschau.WeiterButtonClick();
    Oeffnen();
    Form->TagBisEdit->setText("10");
    Form->MonatBisEdit->setText("4");
    Form->DruckButtonClick();
    EXPECT_EQ(SeitenAnzahl(FlugbuchDaten()), 10);
    EXPECT_EQ(FlugbuchDaten().AktSeite, 1);
    EXPECT_EQ(Vorschau.PreviewStatusPanels[0]->text(), "Seite 1 von 10");
    Vorschau.OkButtonClick();
    PreviewForm = nullptr;
    Form.reset();
    EXPECT_EQ(SeitenAnzahl(FlugbuchDaten()), 0);
}

TEST_F(AuswahlTest, TabIntoARadioGroupLandsOnItsCheckedButton) {
    Oeffnen();
    TFlugbuchSetupForm& f = *Form;
    f.VivuzezadavaRadioButton->click();
    f.RueckwaertsRadioButton->click();
    f.AusfuellenRadioButton->click();
    struct Case {
        std::vector<QRadioButton*> Gruppe;
        QRadioButton* Gewaehlt;
    };
    const Case cases[] = {
        {{f.RozuviviRadioButton, f.VivuzezadavaRadioButton}, f.VivuzezadavaRadioButton},
        {{f.VorwaertsRadioButton, f.RueckwaertsRadioButton}, f.RueckwaertsRadioButton},
        {{f.DatumRadioButton, f.BalttNummerRadioButton}, f.DatumRadioButton},
        {{f.KomplettRadioButton, f.AusfuellenRadioButton, f.VorlageRadioButton}, f.AusfuellenRadioButton},
    };
    for (const Case& c : cases)
        for (QRadioButton* k : c.Gruppe)
            EXPECT_EQ((k->focusPolicy() & Qt::TabFocus) != 0, k == c.Gewaehlt) << k->text().toStdString();
    // Walking the dialog with Tab from the airfield passes each group once, on its checked button.
    QApplication::setActiveWindow(&f);
    f.VivuzezadavaRadioButton->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> Besucht;
    for (int i = 0; i < 30 && (Besucht.empty() || QApplication::focusWidget() != Besucht.front()); ++i) {
        Besucht.push_back(QApplication::focusWidget());
        QKeyEvent Tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &Tab);
    }
    for (const Case& c : cases)
        for (QRadioButton* k : c.Gruppe)
            EXPECT_EQ(std::count(Besucht.begin(), Besucht.end(), k), k == c.Gewaehlt ? 1 : 0) << k->text().toStdString();
}

}  // namespace
