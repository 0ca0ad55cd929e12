// SPDX-License-Identifier: GPL-3.0-or-later
// Where a document goes: the target it is made on, the printer or a PDF file of
// the program's own; Qt's dialog fields that the program adjusts.
#include "Fenster.h"
#include "support/PdfSeiten.h"

#include "platform/Druckdialog.h"
#include "platform/Drucker.h"
#include "platform/PdfDatei.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>

#include <stdexcept>

namespace {

void EinDokument(Druckziel& Ziel, const char* Titel) {
    Druckdokument Dokument(Ziel);
    Dokument.DruckBeginnen(Titel);
    Dokument.Leinwand().TextOut(100, 100, "Jahrbogen");
    Dokument.DruckBeenden();
}

}  // namespace

class Druckziele : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        Drucker().setOutputFormat(QPrinter::PdfFormat);
        Drucker().setOutputFileName(Pfad("drucker.pdf"));
    }
    void TearDown() override {
        Drucker().setOutputFileName({});
        FensterTest::TearDown();
    }
    QString Pfad(const char* Name) const { return Temp.path() + "/" + Name; }
    QStringList Inhalt() const {
        return QDir(Temp.path()).entryList(QStringList{"*.pdf", ".*.tmp"}, QDir::Files | QDir::Hidden, QDir::Name);
    }
};

TEST_F(Druckziele, ADocumentGoesToTheTargetItIsMadeOn) {
    {
        PdfZiel Ziel(Pfad("datei.pdf"), QPageLayout::Portrait);
        Druckdokument Masse(Ziel);
        EXPECT_LT(Masse.SeitenBreite(), Masse.SeitenHoehe());
        EinDokument(Ziel, "Datei");
        EXPECT_EQ(Inhalt(), QStringList{"datei.pdf"});
        // The printer's documents stay the printer's while a file target lives.
        EinDokument(Druckerziel(), "Drucker");
        EXPECT_EQ(Inhalt(), (QStringList{"datei.pdf", "drucker.pdf"}));
    }
    EXPECT_EQ(Seiten(Pfad("datei.pdf")), 1);
    EXPECT_TRUE(Werkzeug("pdfinfo", {Pfad("datei.pdf")}).contains(QRegularExpression("Title:\\s+Datei\n")));
    EXPECT_TRUE(Werkzeug("pdftotext", {Pfad("datei.pdf"), "-"}).contains("Jahrbogen"));

    EXPECT_TRUE(Werkzeug("pdfinfo", {Pfad("drucker.pdf")}).contains(QRegularExpression("Title:\\s+Drucker\n")));
}

// A document whose drawing raised, or that was still open when it went, leaves
// no file, on a file target and on the printer printing to a file, and the
// next document on the same target is whole.
TEST_F(Druckziele, ADocumentGivenUpLeavesNoFileAndTheNextOneIsWhole) {
    {
        PdfZiel Ziel(Pfad("geworfen.pdf"), QPageLayout::Landscape);
        const auto Halb = [&Ziel] {
            Druckdokument Dokument(Ziel);
            Dokument.DruckBeginnen("x");
            Dokument.Leinwand().TextOut(10, 10, "halb");
            throw std::runtime_error("halb");
        };
        EXPECT_THROW(Halb(), std::runtime_error);
    }
    {
        PdfZiel Ziel(Pfad("offen.pdf"), QPageLayout::Landscape);
        Druckdokument Dokument(Ziel);
        Dokument.DruckBeginnen("x");
        Dokument.Leinwand().TextOut(10, 10, "halb");
    }
    {
        Druckdokument Dokument(Druckerziel());
        Dokument.DruckBeginnen("x");
        Dokument.Leinwand().TextOut(10, 10, "halb");
    }
    EXPECT_EQ(Inhalt(), QStringList{});
    EinDokument(Druckerziel(), "Drucker");
    EXPECT_EQ(Inhalt(), QStringList{"drucker.pdf"});
    EXPECT_EQ(Seiten(Pfad("drucker.pdf")), 1);
}

// The dialog's printer list and file field are Qt's own, found by name: when
// Qt renames them, the page settings and the proposed file name go unnoticed.
TEST_F(Druckziele, QtsPrintDialogHasThePrinterListAndFileFieldThatAreAdjusted) {
    QPrintDialog Dialog(&Drucker());
    EXPECT_NE(Dialog.findChild<QComboBox*>(DruckdialogDruckerliste), nullptr);
    EXPECT_NE(Dialog.findChild<QLineEdit*>(DruckdialogDateifeld), nullptr);
}
