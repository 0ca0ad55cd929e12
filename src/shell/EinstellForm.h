// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings dialog: edits the program-wide settings record while the main
// window stays usable. Confirming copies the controls into AktuelleEinstellung
// and sets its NeuZeichnen flag; the main window redraws at its next timer tick.
// Nothing is written to the settings store here.
#include <QDialog>
#include <cstdint>
#include <string>

#include "settings/Einstell.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QShowEvent;
class QWidget;
class TQuellenFeld;

class TEinstellForm : public QDialog {
    Q_OBJECT

public:
    explicit TEinstellForm(QWidget* Parent = nullptr);

    QGroupBox* JahrbogenTypGroupBox;
    QLabel* JahrLabel;
    QLineEdit* JahrEdit;
    QRadioButton* KeineZeitenRadioButton;
    QRadioButton* SonnenAufUnterZeitenRadioButton;
    QCheckBox* FeiertageCheckBox;
    QRadioButton* DuesenZeitenRadioButton;  // never visible
    QCheckBox* AstroGenauCheckBox;

    QGroupBox* DarstellungGroupBox;
    QCheckBox* MarkFeierCheckBox;
    QCheckBox* MarkSamsCheckBox;
    QCheckBox* MarkSonnCheckBox;
    QCheckBox* KalenderwochenCheckBox;
    QCheckBox* SchwarzweissCheckBox;
    QCheckBox* LegendeCheckBox;

    // The sheet's shape on paper: the paper in both orientations (index
    // Papier * 2 + Hochformat), the layout (Aufteilung) and the first month.
    QGroupBox* PapierGroupBox;
    QLabel* PapierLabel;
    QComboBox* PapierComboBox;
    QLabel* AufteilungLabel;
    QComboBox* AufteilungComboBox;
    QLabel* AbMonatLabel;
    QComboBox* AbMonatComboBox;

    QGroupBox* SonnenGroupBox;
    QComboBox* StandOrtComboBox;
    QLabel* BreiteLabel;
    QLineEdit* BreiteEdit;
    QLabel* LaengeLabel;
    QLineEdit* LaengeEdit;
    QRadioButton* BuergerlichRadioButton;
    QRadioButton* AstronomischRadioButton;
    QRadioButton* AmtlichRadioButton;
    QRadioButton* NautischRadioButton;
    QLabel* ZeitzoneLabel;
    QComboBox* ZeitZoneComboBox;

    QGroupBox* RegionGroupBox;
    QComboBox* RegionComboBox;

    QGroupBox* TermineGroupBox;
    QCheckBox* TermineAnzeigenCheckBox;
    // The sources: files of calendars and date lists, in their order.
    TQuellenFeld* QuellenFeld;
    // Minutes between two loadings of the calendars on the net (AbonnementMinuten).
    QLabel* AbonnementMinutenLabel;
    QLineEdit* AbonnementMinutenEdit;

    QWidget* ButtonPanel;
    QPushButton* OkBitBtn;
    QPushButton* AbbruchBitBtn;

    // Name of the highest region bit set in Maske; empty when none of bits 0..17 is set.
    std::string RegionText(int32_t Maske) const;
    // Entry Index of the place list; empty outside the list.
    std::string OrtText(int32_t Index) const;
    // Grad/1 + Min/60 + Sec/3600.
    static double CnvPositionGradMinSecToGrad(int32_t Grad, int32_t Min, double Sec);

    // Checks year, coordinates and the sheet's shape as chosen. On the first unusable one it tells
    // the user the allowed range, puts the focus there and answers false.
    bool EingabenPruefen();

public slots:
    void FormShow();
    void EinstellAnzeigen(const EinstellTyp& Einstellung);
    void EinstellUebernehmen(EinstellTyp& Einstellung);
    void OkBitBtnClick();
    void AbbruchBitBtnClick();
    void StandOrtComboBoxChange();
    void AmtlichRadioButtonClick();
    void AstronomischRadioButtonClick();
    void NautischRadioButtonClick();
    void BuergerlichRadioButtonClick();
    void AmtlichAbgleichen();

    // Esc and the close box cancel like "Abbrechen".
    void reject() override;

    void setVisible(bool Sichtbar) override;

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Objekt, QEvent* Event) override;

private:
    // The constructor's parts: each group box with its controls, then the layout
    // of the whole and the handlers.
    void JahrbogenTypBauen();
    void DarstellungBauen();
    void PapierBauen();
    void SonnenBauen();
    void RegionBauen();
    void TermineBauen();
    void ButtonPanelBauen();
    void Anordnen();
    // The tooltips of the controls whose captions need a word more.
    void HinweiseSetzen();
    void HandlerVerbinden();
    void Platzieren();
};

// Created at start-up after the main window; lives until the end of the run.
extern TEinstellForm* EinstellForm;
