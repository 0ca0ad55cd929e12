// SPDX-License-Identifier: GPL-3.0-or-later
// Where a document goes: the printer, or a PDF file of the program's own while
// one lives; Qt's dialog fields that the program adjusts.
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

void EinDokument(const char* Titel) {
    DokumentDrucken(Titel, [] { DruckerLeinwand().TextOut(100, 100, "Jahrbogen"); });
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

TEST_F(Druckziele, AFileTargetTakesTheDocumentsWhileItLivesThenThePrinterAgain) {
    {
        const PdfZiel Ziel(Pfad("datei.pdf"), QPageLayout::Portrait);
        EXPECT_LT(DruckerSeitenBreite(), DruckerSeitenHoehe());
        EinDokument("Datei");
        EXPECT_EQ(Inhalt(), QStringList{"datei.pdf"});
    }
    EXPECT_EQ(Seiten(Pfad("datei.pdf")), 1);
    EXPECT_TRUE(Werkzeug("pdfinfo", {Pfad("datei.pdf")}).contains(QRegularExpression("Title:\\s+Datei\n")));
    EXPECT_TRUE(Werkzeug("pdftotext", {Pfad("datei.pdf"), "-"}).contains("Jahrbogen"));

    EinDokument("Drucker");
    EXPECT_EQ(Inhalt(), (QStringList{"datei.pdf", "drucker.pdf"}));
    EXPECT_TRUE(Werkzeug("pdfinfo", {Pfad("drucker.pdf")}).contains(QRegularExpression("Title:\\s+Drucker\n")));
}

// A document that raised, or was still open when its file target went, leaves
// no file, and the next document goes where it should.
TEST_F(Druckziele, ADocumentGivenUpLeavesNoFileAndTheNextOneIsWhole) {
    {
        const PdfZiel Ziel(Pfad("geworfen.pdf"), QPageLayout::Landscape);
        EXPECT_THROW(DokumentDrucken("x", [] { throw std::runtime_error("halb"); }), std::runtime_error);
    }
    {
        const PdfZiel Ziel(Pfad("offen.pdf"), QPageLayout::Landscape);
        DruckBeginnen("x");
        DruckerLeinwand().TextOut(10, 10, "halb");
    }
    EXPECT_EQ(Inhalt(), QStringList{});
    EinDokument("Drucker");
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
