// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The setup dialog of the flight diary ("Flugbuch drucken"): the user edits the
// print job, "Drucken" saves it and shows the preview. The job's "Flugbuch_"
// values in the settings store are read and written here.
#include "flightdiary/Druck.h"

#include <QWidget>

class QCheckBox;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QShowEvent;

class TFlugbuchSetupForm : public QWidget {
    Q_OBJECT
public:
    // Fills, stores and hands on Auftrag (the program's windows hand it the program's job).
    explicit TFlugbuchSetupForm(FlugbuchDataTyp& Auftrag, QWidget* Parent = nullptr);
    ~TFlugbuchSetupForm() override;

    FlugbuchDataTyp& Auftrag;

    QFrame*       SetupPanel;
    QGroupBox*    FluggelaendeGroupBox;
    QRadioButton* RozuviviRadioButton;
    QRadioButton* VivuzezadavaRadioButton;
    QGroupBox*    DruckRichtungGroupBox;
    QRadioButton* VorwaertsRadioButton;
    QRadioButton* RueckwaertsRadioButton;
    QGroupBox*    Zeitbereich;
    QLineEdit*    JahrEdit;
    QLineEdit*    TagVonEdit;
    QLineEdit*    TagBisEdit;
    QLineEdit*    MonatVonEdit;
    QLineEdit*    MonatBisEdit;
    QCheckBox*    WochenendeDoppelCheckBox;
    QGroupBox*    DruckrandGroupBox;
    QLineEdit*    LinkerRandEdit;
    QLineEdit*    ObererRandEdit;
    QCheckBox*    DoppelseitigCheckBox;
    QGroupBox*    TypGroupBox;
    QRadioButton* DatumRadioButton;
    QRadioButton* BalttNummerRadioButton;
    QGroupBox*    GroupBox1;
    QRadioButton* KomplettRadioButton;
    QRadioButton* AusfuellenRadioButton;
    QRadioButton* VorlageRadioButton;
    QFrame*       ButtonPanel;
    QPushButton*  DruckButton;
    QPushButton*  AbbruchButton;

    // The job from and to the store, as flightdiary/FlugbuchSpeicher.h does it.
    static void FlugbuchLaden(FlugbuchDataTyp& Job);
    static void FlugbuchSpeichern(const FlugbuchDataTyp& Job);

    // Checks the range as typed: months 1 to 12, days that the months have (the
    // end's day with sheet numbers may count on, up to 255), the end not before
    // the start. On the first fault it says so, puts the focus there and answers false.
    bool ZeitbereichPruefen();

public slots:
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void DruckButtonClick();
    void AbbruchButtonClick();

protected:
    void showEvent(QShowEvent* Event) override;
    // Comes up over the window it belongs to (its parent's), or the screen's middle.
    void setVisible(bool Sichtbar) override;
    // Esc acts as "Abbruch", Enter as "Drucken" (on another button: that button).
    void keyPressEvent(QKeyEvent* Event) override;

private:
    // The constructor's parts: each group box with its controls, then their
    // places on the panel, and the buttons.
    void FluggelaendeBauen();
    void DruckRichtungBauen();
    void ZeitbereichBauen();
    void DruckrandBauen();
    void TypBauen();
    void UmfangBauen();
    void GruppenAnordnen();
    void ButtonPanelBauen();
    // The tooltips of the scopes, the doubling and the other controls whose captions need a word more.
    void HinweiseSetzen();
    // The stored values as this instance last read or saved them (no pages):
    // "Drucken" writes only what changed since.
    FlugbuchDataTyp Gelesen;
    void GelesenMerken(const FlugbuchDataTyp& Job);
};

extern TFlugbuchSetupForm* FlugbuchSetupForm;
