// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the flight diary into a PDF file: one portrait A4 page per sheet,
// the sheets' texts in order, the dialog's page range.
#include "Flugbuch.h"

#include "flightdiary/Preview.h"
#include "platform/Drucker.h"
#include "platform/checked.h"
#include "text/l_str.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

class DruckTest : public FlugbuchTest {
protected:
    void SetUp() override {
        FlugbuchTest::SetUp();
        ASSERT_TRUE(Temp.isValid());
        Datei = Temp.path() + "/flugtagebuch.pdf";
        Drucker().setOutputFormat(QPrinter::PdfFormat);
        Drucker().setOutputFileName(Datei);
        Job().Gelaende = "ROZUVIVI";
        Job().DatenDrucken = false;
        Job().TabelleDrucken = false;
    }

    static QString Programm(const QString& Name, const QStringList& Argumente) {
        QProcess p;
        p.start(Name, Argumente);
        EXPECT_TRUE(p.waitForFinished(60000)) << Name.toStdString();
        EXPECT_EQ(p.exitCode(), 0) << Name.toStdString() << ": " << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    QString Info() const { return Programm("pdfinfo", {Datei}); }
    // The text of every page, in page order.
    QStringList Seiten() const {
        QStringList s = Programm("pdftotext", {"-layout", Datei, "-"}).split('\f');
        if (!s.isEmpty() && s.back().trimmed().isEmpty()) s.pop_back();
        return s;
    }

    QTemporaryDir Temp;
    QString Datei;
};

TEST_F(DruckTest, FirstQuarterGivesNinetyPortraitA4Pages) {
    Drucker().setPageOrientation(QPageLayout::Landscape);  // as the year sheet leaves it
    FlugbuchDataTyp& j = Bereich(1, 1, 31, 3, 2010);
    // The preview's print command sets up the printer the same way before its dialog.
    Drucker().setPageOrientation(QPageLayout::Portrait);
    FlugbuchDrucken(Druckerziel(), FlugbuchDaten(), 1, SeitenAnzahl(j));
    EXPECT_EQ(j.AktSeite, 1);

    const QString i = Info();
    EXPECT_TRUE(i.contains(QRegularExpression("Pages:\\s+90\\n"))) << i.toStdString();
    EXPECT_TRUE(i.contains("595 x 842 pts (A4)")) << i.toStdString();
    EXPECT_TRUE(i.contains(QRegularExpression("Title:\\s+Flugtagebuch"))) << i.toStdString();

    const QStringList s = Seiten();
    ASSERT_EQ(s.size(), 90);
    for (int32_t n = 1; n <= 90; ++n) {
        SCOPED_TRACE(n);
        const SeiteTyp& Blatt = *SeiteSuchen(j, n);
        const QString& Text = s[n - 1];
        EXPECT_TRUE(Text.contains("FLUGTAGEBUCH ROZUVIVI"));
        EXPECT_TRUE(Text.contains(QString::fromStdString(DatumText(Blatt.SeitenDatum))));
        EXPECT_TRUE(Text.contains(QString::fromStdString(Blatt.TagText)));
        EXPECT_TRUE(Text.contains(QString::fromStdString(StrTrimRight(Blatt.KolbenText))));
        EXPECT_TRUE(Text.contains(QString::fromStdString(StrTrimRight(Blatt.TurbineText))));
        EXPECT_TRUE(Text.contains("Sonnenaufgang: " + QString::fromStdString(StrTrim(ZeitText(Blatt.Tagesdaten.Aufgang)))));
        EXPECT_TRUE(Text.contains("Fortsetzung auf Blatt Nummer:"));
    }
    EXPECT_TRUE(s[0].contains("01.01.10"));
    EXPECT_TRUE(s[0].contains("Neujahr"));
    EXPECT_TRUE(s[89].contains("31.03.10"));
    EXPECT_TRUE(s[89].contains("Mittwoch"));
}

TEST_F(DruckTest, SheetsFiveToSevenGiveThreePages) {
    FlugbuchDataTyp& j = Bereich(1, 1, 31, 3, 2010);
    j.AktSeite = 2;
    FlugbuchDrucken(Druckerziel(), FlugbuchDaten(), 5, 7);
    EXPECT_EQ(j.AktSeite, 2) << "printing does not page";
    const QStringList s = Seiten();
    ASSERT_EQ(s.size(), 3);
    EXPECT_TRUE(s[0].contains("05.01.10"));
    EXPECT_TRUE(s[1].contains("06.01.10"));
    EXPECT_TRUE(s[1].contains("Hl. drei Könige - Sonnenaufgang: ")) << s[1].toStdString();
    EXPECT_TRUE(s[2].contains("07.01.10"));
}

TEST_F(DruckTest, RangeIsBroughtIntoTheList) {
    struct Case {
        int32_t Von, Bis;
        int Seiten;
    };
    const Case cases[] = {{0, 2, 2}, {-5, 1, 1}, {89, 200, 2}, {90, 90, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Von << ".." << c.Bis);
        FlugbuchDataTyp& j = Bereich(1, 1, 31, 3, 2010);
        j.AktSeite = 1;
        FlugbuchDrucken(Druckerziel(), FlugbuchDaten(), c.Von, c.Bis);
        EXPECT_EQ(Seiten().size(), c.Seiten);
        EXPECT_EQ(j.AktSeite, 1);
    }
}

TEST_F(DruckTest, EmptyRangePrintsNothing) {
    FlugbuchDataTyp& j = Bereich(20, 3, 10, 3, 2010);
    FlugbuchDrucken(Druckerziel(), FlugbuchDaten(), 1, 1);
    FlugbuchDrucken(Druckerziel(), FlugbuchDaten(), 3, 2);
    EXPECT_EQ(SeitenAnzahl(j), 0);
    EXPECT_FALSE(QFile::exists(Datei));
}

TEST_F(DruckTest, SheetThatCannotBeDrawnEndsThePrintAndLeavesThePrinterUsable) {
    FlugbuchDataTyp& j = Bereich(1, 1, 31, 3, 2010);
    // A margin whose device units leave 32 bits.
    j.LinkerRand = 1e9;
    EXPECT_THROW(FlugbuchDrucken(Druckerziel(), FlugbuchDaten(), 1, 3), ERangeError);
    j.LinkerRand = 0.5;
    FlugbuchDrucken(Druckerziel(), FlugbuchDaten(), 1, 3);
    EXPECT_EQ(Seiten().size(), 3);
}

// ---- Through the preview's "Drucken" ------------------------------------------

// Answers the next modal dialog as a user would.
void NaechstenDialog(std::function<void(QDialog&)> Antwort) {
    QTimer::singleShot(0, [Antwort] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr) << "no dialog is open";
        Antwort(*d);
    });
}

TEST_F(DruckTest, PrintCommandRunsTheDialogPresetToAllSheets) {
    TPreviewForm Vorschau(FlugbuchDaten());
    QPrintDialog Dialog(&Drucker());
    Vorschau.DruckDialog = &Dialog;
    Dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    const auto Optionen = Dialog.options();
    const int Groesste = Dialog.maxPage();
    Bereich(1, 1, 31, 3, 2010);
    Drucker().setPageOrientation(QPageLayout::Landscape);
    int Gesehen = 0;
    NaechstenDialog([&](QDialog& d) {
        auto& p = static_cast<QPrintDialog&>(d);
        EXPECT_EQ(p.minPage(), 1);
        EXPECT_EQ(p.maxPage(), 90);
        EXPECT_EQ(p.fromPage(), 1);
        EXPECT_EQ(p.toPage(), 90);
        EXPECT_EQ(Drucker().pageLayout().orientation(), QPageLayout::Portrait);
        EXPECT_EQ(Drucker().docName(), "Flugtagebuch");
        ++Gesehen;
        d.accept();
    });
    Vorschau.DruckButtonClick();
    EXPECT_EQ(Gesehen, 1);
    EXPECT_EQ(Seiten().size(), 90);
    // The year sheet prints through the same dialog and printer, without a page range.
    EXPECT_EQ(Dialog.options(), Optionen);
    EXPECT_EQ(Dialog.maxPage(), Groesste);
    EXPECT_EQ(Drucker().printRange(), QPrinter::AllPages);
    // Printing does not page.
    EXPECT_EQ(FlugbuchDaten().AktSeite, 1);
    EXPECT_EQ(Vorschau.PreviewStatusPanels[0]->text(), "Seite 1 von 90");
}

TEST_F(DruckTest, CancelledDialogPrintsNothing) {
    TPreviewForm Vorschau(FlugbuchDaten());
    QPrintDialog Dialog(&Drucker());
    Vorschau.DruckDialog = &Dialog;
    FlugbuchDataTyp& j = Bereich(1, 1, 31, 3, 2010);
    j.AktSeite = 4;
    NaechstenDialog([](QDialog& d) { d.reject(); });
    Vorschau.DruckButtonClick();
    EXPECT_FALSE(QFile::exists(Datei));
    EXPECT_EQ(Drucker().printRange(), QPrinter::AllPages);
    EXPECT_EQ(j.AktSeite, 4);
}

TEST_F(DruckTest, EmptyListGivesAMessageInsteadOfTheDialog) {
    TPreviewForm Vorschau(FlugbuchDaten());
    Bereich(20, 3, 10, 3, 2010);
    QString Meldung;
    NaechstenDialog([&](QDialog& d) {
        auto* m = qobject_cast<QMessageBox*>(&d);
        ASSERT_NE(m, nullptr) << "a print dialog was opened";
        Meldung = m->text();
        m->accept();
    });
    Vorschau.DruckButtonClick();
    EXPECT_TRUE(Meldung.contains("nichts zu drucken")) << Meldung.toStdString();
    EXPECT_EQ(Vorschau.DruckDialog, nullptr);
    EXPECT_FALSE(QFile::exists(Datei));
}

}  // namespace
