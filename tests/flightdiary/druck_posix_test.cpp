// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's "Drucken" into a PDF file the system will not take whole (a file
// size limit stands in for a full disk): a German message, the earlier file as
// it was, and the next print works.
#include "Flugbuch.h"

#include "../platform/Meldungen.h"
#include "flightdiary/Preview.h"
#include "platform/Drucker.h"
#include "support/Dateigrenze.h"
#include "support/Testdateien.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

class DruckInDatei : public FlugbuchTest {};

TEST_F(DruckInDatei, AFlightDiaryTheSystemDoesNotTakeWholeIsReportedAndTheEarlierFileStays) {
    QTemporaryDir Temp;
    const QString Datei = Temp.path() + "/flugtagebuch.pdf";
    ASSERT_TRUE(TestDateiSchreiben(Datei, "alt"));
    Drucker().setOutputFormat(QPrinter::PdfFormat);
    Drucker().setOutputFileName(Datei);
    TPreviewForm Vorschau(FlugbuchDaten());
    QPrintDialog Dialog(&Drucker());
    Vorschau.DruckDialog = &Dialog;
    Bereich(1, 5, 30, 5, 2024);
    // The button as the user clicks it, the dialog accepted.
    const auto Drucken = [&] {
        QTimer Takt;
        Takt.setInterval(10);
        QObject::connect(&Takt, &QTimer::timeout, [&] {
            if (Dialog.isVisible()) Dialog.accept();
        });
        Takt.start();
        Meldungen m;
        Vorschau.DruckButton->click();
        QElapsedTimer Uhr;
        Uhr.start();
        while (m.Texte.empty() && Uhr.elapsed() < 300) QApplication::processEvents();
        return m.Texte;
    };
    std::vector<std::string> Texte;
    {
        const Dateigrenze Grenze(16384);
        ASSERT_TRUE(Grenze.Gesetzt);
        Texte = Drucken();
    }
    ASSERT_EQ(Texte.size(), 1u);
    EXPECT_EQ(Texte[0], "Die Datei \"" + Datei.toStdString() + "\" konnte nicht geschrieben werden: " +
                            std::strerror(EFBIG) + ".");
    QFile Alt(Datei);
    ASSERT_TRUE(Alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(Alt.readAll(), "alt");
    Alt.close();
    EXPECT_EQ(QDir(Temp.path()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString(), "flugtagebuch.pdf");

    EXPECT_TRUE(Drucken().empty());
    EXPECT_GT(QFile(Datei).size(), 20000);
    Drucker().setOutputFileName({});
}

}  // namespace
