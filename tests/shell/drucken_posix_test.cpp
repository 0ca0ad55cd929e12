// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the year sheet into a PDF file the system will not take whole (a file
// size limit stands in for a full disk) or that is a link to a device: a German
// message, and the earlier file of that name as it was.
#include "Fenster.h"

#include "platform/Drucker.h"
#include "support/Dateigrenze.h"
#include "support/Testdateien.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

class DruckenInDatei : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        Drucker().setOutputFormat(QPrinter::PdfFormat);
        Drucker().setPageSize(QPageSize(QPageSize::A4));
    }
    void TearDown() override {
        Drucker().setOutputFileName({});
        FensterTest::TearDown();
    }
    QString Pfad(const QString& Name) const { return Temp.path() + "/" + Name; }

    // The menu's print command with the dialog accepted; the messages it gave.
    static std::vector<std::string> Drucken(TMainForm& f) {
        QTimer Takt;
        Takt.setInterval(10);
        QObject::connect(&Takt, &QTimer::timeout, [&] {
            if (f.PrintDialog->isVisible()) f.PrintDialog->accept();
        });
        Takt.start();
        Meldungen m;
        f.MainMenuDrucken->trigger();
        Warten([&] { return !m.Texte.empty(); }, 300);
        return m.Texte;
    }
};

TEST_F(DruckenInDatei, APdfTheSystemDoesNotTakeWholeIsReportedAndTheEarlierFileStays) {
    ASSERT_TRUE(TestDateiSchreiben(Pfad("jahrbogen.pdf"), "das Blatt von gestern"));
    // Before the window makes its dialog, which takes the file from the printer.
    Drucker().setOutputFileName(Pfad("jahrbogen.pdf"));
    auto f = StartenUndZeigen();
    std::vector<std::string> Texte;
    {
        const Dateigrenze Grenze(16384);  // the sheet takes about 60 KB
        ASSERT_TRUE(Grenze.Gesetzt);
        Texte = Drucken(*f);
    }
    ASSERT_EQ(Texte.size(), 1u);
    EXPECT_EQ(Texte[0], "Die Datei \"" + Pfad("jahrbogen.pdf").toStdString() +
                            "\" konnte nicht geschrieben werden: " + std::strerror(EFBIG) + ".");
    QFile Alt(Pfad("jahrbogen.pdf"));
    ASSERT_TRUE(Alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(Alt.readAll(), "das Blatt von gestern");
    EXPECT_EQ(QDir(Temp.path()).entryList(QDir::Files | QDir::Hidden).filter(".pdf").join(' ').toStdString(),
              "jahrbogen.pdf");
    // The dialog shows the user's file again, and the next print writes it.
    EXPECT_EQ(Drucker().outputFileName().toStdString(), Pfad("jahrbogen.pdf").toStdString());
    const std::vector<std::string> Danach = Drucken(*f);
    EXPECT_TRUE(Danach.empty()) << Danach.front();
    EXPECT_GT(QFileInfo(Pfad("jahrbogen.pdf")).size(), 16384);
}

TEST_F(DruckenInDatei, ALinkToADeviceIsRefusedAndStaysALink) {
    // /dev/full only as the link's target; nothing is written to it.
    ASSERT_TRUE(QFile::link("/dev/full", Pfad("voll.pdf")));
    Drucker().setOutputFileName(Pfad("voll.pdf"));
    auto f = StartenUndZeigen();
    const std::vector<std::string> Texte = Drucken(*f);
    ASSERT_EQ(Texte.size(), 1u);
    EXPECT_EQ(Texte[0], "Die Datei \"" + Pfad("voll.pdf").toStdString() +
                            "\" konnte nicht geschrieben werden: das ist keine gewöhnliche Datei.");
    EXPECT_EQ(QFileInfo(Pfad("voll.pdf")).symLinkTarget().toStdString(), "/dev/full");
}

}  // namespace
