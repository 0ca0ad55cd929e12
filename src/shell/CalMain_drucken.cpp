// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's sheet on paper and in files: printed through the print
// dialog, as a poster on smaller pages, as a PDF file and as the bitmap file.
#include "shell/CalMain.h"

#include "platform/Bildfeld.h"
#include "platform/Druckdialog.h"
#include "platform/Drucker.h"
#include "platform/PdfDatei.h"
#include "platform/QtText.h"
#include "settings/Einstell.h"
#include "yearsheet/Blattform.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>

#include <cmath>

namespace {

// The printer's paper as it was, put back when a command that proposed its
// own ends: the flight diary and a sheet without a paper of its own print on it.
class PapierZurueck {
public:
    explicit PapierZurueck(bool An) : An(An), Vorher(Drucker().pageLayout().pageSize()) {}
    ~PapierZurueck() {
        if (An) Drucker().setPageSize(Vorher);
    }
    PapierZurueck(const PapierZurueck&) = delete;
    PapierZurueck& operator=(const PapierZurueck&) = delete;

private:
    bool An;
    QPageSize Vorher;
};

}  // namespace

void TMainForm::MainMenuDruckenClick() {
    if (OhneDrucker(this, [this] { MainMenuAlsPdfClick(); })) return;
    const bool Eigene = EigeneBlattForm(AktuelleEinstellung);
    const BlattFormTyp Form = BlattForm(AktuelleEinstellung);
    // The dialog proposes the settings' paper; the one the user picks is drawn on.
    const PapierZurueck Zurueck(Eigene);
    if (Eigene) Drucker().setPageSize(Seitengroesse(Form.SeitenBreite, Form.SeitenHoehe));
    Drucker().setPageOrientation(Eigene ? Seitenlage(Form.SeitenBreite, Form.SeitenHoehe) : QPageLayout::Landscape);
    DruckdateiVorschlagen(*PrintDialog, QString("Jahrbogen-%1.pdf").arg(AktuelleEinstellung.Jahr));
    if (PrintDialog->exec() != QDialog::Accepted) return;
    std::vector<BlattGitterTyp> Seiten{BlattGitterTyp{}};
    if (Eigene) {
        const QRectF Papier = Drucker().pageLayout().fullRect(QPageLayout::Millimeter);
        BlattFormTyp Gewaehlt = Form;
        Gewaehlt.SeitenBreite = static_cast<int32_t>(std::lround(Papier.width() * 10));
        Gewaehlt.SeitenHoehe = static_cast<int32_t>(std::lround(Papier.height() * 10));
        const BlattSeitenTyp s = BlattSeiten(Gewaehlt);
        if (!s.Fehler.empty()) {
            QMessageBox::warning(this, "Drucken", QText(s.Fehler));
            return;
        }
        Seiten = s.Seiten;
    }
    JahresblattDrucken(Druckerziel(), AktuelleEinstellung, MondBilder, Termine, Seiten);
}

void TMainForm::MainMenuAlsPdfClick() {
    const BlattFormTyp Form = BlattForm(AktuelleEinstellung);
    const BlattSeitenTyp Seiten = BlattSeiten(Form);
    if (!Seiten.Fehler.empty()) {
        QMessageBox::warning(this, "Als PDF speichern", QText(Seiten.Fehler));
        return;
    }
    const QString Datei = PdfDateiFragen(this, QString("Jahrbogen-%1.pdf").arg(AktuelleEinstellung.Jahr));
    if (Datei.isEmpty()) return;
    PdfZiel Ziel(Datei, Seitenlage(Form.SeitenBreite, Form.SeitenHoehe),
                 Seitengroesse(Form.SeitenBreite, Form.SeitenHoehe));
    JahresblattDrucken(Ziel, AktuelleEinstellung, MondBilder, Termine, Seiten.Seiten);
}

void TMainForm::MainMenuPosterClick() {
    const BlattSeitenTyp Seiten = BlattSeiten(BlattForm(AktuelleEinstellung));
    if (!Seiten.Fehler.empty()) {
        QMessageBox::warning(this, "Als Poster drucken", QText(Seiten.Fehler));
        return;
    }
    bool Gewaehlt = false;
    const QString Wahl = QInputDialog::getItem(this, "Als Poster drucken", "Auf Seiten der Größe:",
                                               {QStringLiteral("A4"), QStringLiteral("Letter")}, 0, false, &Gewaehlt);
    if (!Gewaehlt) return;
    const PapierTyp Kachel = Wahl == "Letter" ? PapierTyp::Letter : PapierTyp::A4;
    if (const std::string Fehler = PosterFehler(AktuelleEinstellung, Kachel); !Fehler.empty()) {
        QMessageBox::warning(this, "Als Poster drucken", QText(Fehler));
        return;
    }
    const auto [Breite, Hoehe] = KachelSeite(Seiten.Seiten.front(), Kachel);
    if (OhneDrucker(this, [this, &Seiten, Kachel, Breite = Breite, Hoehe = Hoehe] {
            const QString Datei =
                PdfDateiFragen(this, QString("Jahrbogen-%1-Poster.pdf").arg(AktuelleEinstellung.Jahr));
            if (Datei.isEmpty()) return;
            PdfZiel Ziel(Datei, Seitenlage(Breite, Hoehe), Seitengroesse(Breite, Hoehe));
            PosterDrucken(Ziel, AktuelleEinstellung, MondBilder, Termine, Seiten.Seiten,
                          PosterName(AktuelleEinstellung, Kachel));
        }))
        return;
    const PapierZurueck Zurueck(true);
    Drucker().setPageSize(Seitengroesse(Breite, Hoehe));
    Drucker().setPageOrientation(Seitenlage(Breite, Hoehe));
    DruckdateiVorschlagen(*PrintDialog, QString("Jahrbogen-%1-Poster.pdf").arg(AktuelleEinstellung.Jahr));
    if (PrintDialog->exec() != QDialog::Accepted) return;
    PosterDrucken(Druckerziel(), AktuelleEinstellung, MondBilder, Termine, Seiten.Seiten,
                  PosterName(AktuelleEinstellung, Kachel));
}

void TMainForm::MainMenuSichernClick() { BitmapSchreiben(MainImage->Bild(), "Jahrbogen.bmp"); }
