// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print preview of the flight diary ("Ausdruck von Modellspeicherdaten"):
// one sheet at a time, paging forward and backward (also by the keys of a
// viewer), and printing a range of sheets through the print dialog.
#include "flightdiary/Druck.h"
#include "flightdiary/FlugbuchDruck.h"

#include <QImage>
#include <QWidget>

#include <cstdint>

class QFrame;
class QLabel;
class QPrintDialog;
class QPushButton;
class QShowEvent;
class QStatusBar;

// The sheet image of the preview: shows the top-left part of its drawing
// surface, which is as large as the largest sheet drawn on it and at least
// 3000 x 1500 (in the window's coordinates; its pixels are the screen's, more
// of them on a dense screen).
class TVorschauBild : public QWidget {
    Q_OBJECT
public:
    explicit TVorschauBild(QWidget* Parent);
    // The surface, grown to hold a page of the given size first.
    QImage& Oberflaeche(int32_t Breite, int32_t Hoehe);
    const QImage& Oberflaeche() const { return Bild; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QImage Bild;
};

class TPreviewForm : public QWidget {
    Q_OBJECT
public:
    // Shows and prints Auftrag (the program's windows hand it the setup dialog's job).
    explicit TPreviewForm(FlugbuchDataTyp& Auftrag, QWidget* Parent = nullptr);
    ~TPreviewForm() override;

    FlugbuchDataTyp& Auftrag;

    QFrame*        PreviewPanel;
    TVorschauBild* PreviewImage;
    QFrame*        ButtonPanel;
    QPushButton*   ZurueckButton;
    QPushButton*   WeiterButton;
    QPushButton*   OkButton;
    QPushButton*   DruckButton;
    QPushButton*   PdfButton;
    QStatusBar*    PreviewStatusBar;
    QLabel*        PreviewStatusPanels[2];

    // The print dialog to run (the main window's); without one the window makes
    // its own on Drucker() when it first prints.
    QPrintDialog*  DruckDialog = nullptr;

    // True from the first drawing after showing until "Ende".
    bool VorschauAktiv = false;

    int32_t VorschauBildHoehe() const;
    int32_t VorschauBildBreite() const;
    // Builds the page list and draws the current sheet.
    void    VorschauErneuern();

public slots:
    void FormShow();
    void FormResize();
    void WeiterButtonClick();
    void ZurueckButtonClick();
    // Home and End: the first and the last sheet.
    void ErsteSeiteClick();
    void LetzteSeiteClick();
    void OkButtonClick();
    void DruckButtonClick();
    // Every sheet as a PDF file the user names, through the export's checked writer.
    void PdfButtonClick();
    void AlleButtonClick();
    void KeineButtonClick();
    void GeaenderteButtonClick();

    void setVisible(bool Sichtbar) override;

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Objekt, QEvent* Event) override;

private:
    void Platzieren();
    void BildZeichnen();
    void BildAnordnen();
    void SeiteAnzeigen(int32_t Nummer);
    void SeiteGehen(int32_t Nummer);
    // Sheets Von to Bis as one document on Ziel; the sheet on view stays.
    void SeitenDrucken(Druckziel& Ziel, int32_t Von, int32_t Bis);
    // The number of sheets, or 0 after saying that there is nothing to print.
    int32_t DruckbareSeiten();
};

extern TPreviewForm* PreviewForm;
