// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fenster.h"

#include <QAction>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <string>

class Export : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        Frueher = QDir::currentPath();
        ASSERT_TRUE(QDir().mkpath(Arbeit()));
        ASSERT_TRUE(QDir::setCurrent(Arbeit()));
    }
    void TearDown() override {
        QDir::setCurrent(Frueher);
        FensterTest::TearDown();
    }
    QString Arbeit() const { return Temp.path() + "/arbeit"; }
    QString Datei() const { return Arbeit() + "/Jahrbogen.bmp"; }

    // Bits per pixel from the file header.
    int Farbtiefe() const {
        QFile f(Datei());
        if (!f.open(QIODevice::ReadOnly)) return -1;
        const QByteArray Kopf = f.read(30);
        if (Kopf.size() < 30 || !Kopf.startsWith("BM")) return -1;
        return uint8_t(Kopf[28]) | uint8_t(Kopf[29]) << 8;
    }
    QString Frueher;
};

TEST_F(Export, WritesTheImageOfTheScreenWithEveryColourIntoTheWorkingDirectory) {
    AktuelleEinstellung.MarkSamstage = true;
    auto f = StartenUndZeigen();
    f->MainMenuSichern->trigger();
    ASSERT_TRUE(QFile::exists(Datei()));
    EXPECT_EQ(Farbtiefe(), 24);
    const QImage Gelesen = QImage(Datei(), "BMP").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(Gelesen.size(), QSize(2800, 1200));
    EXPECT_EQ(Gelesen, f->MainImage->Bild());
}

TEST_F(Export, ASecondExportReplacesTheFileWithTheCurrentSheetOnWhite) {
    auto f = StartenUndZeigen();
    f->MainMenuZoomIn->trigger();
    f->MainMenuZoomIn->trigger();
    f->MainMenuSichern->trigger();
    EXPECT_EQ(QImage(Datei(), "BMP").height(), 1368) << "the larger sheet is not cut off";

    f->MainMenuZoomOut->trigger();
    f->MainMenuZoomOut->trigger();
    f->MainMenuZoomOut->trigger();
    f->MainMenuSichern->trigger();
    const QImage Gelesen = QImage(Datei(), "BMP").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(Gelesen.size(), QSize(2800, 1200));
    EXPECT_EQ(Gelesen, f->MainImage->Bild());
    EXPECT_TRUE(ZeigtDasGanzeBlatt(*f)) << "nothing of the earlier sheet stays beside or below";
    EXPECT_EQ(QDir(Arbeit()).entryList(QDir::Files), QStringList{"Jahrbogen.bmp"});
}

TEST_F(Export, AFileThatCannotBeWrittenIsReportedAndTheProgramGoesOn) {
    auto f = StartenUndZeigen();
    ASSERT_TRUE(QDir().mkdir(Datei()));  // a directory in the way
    Meldungen m;
    f->MainMenuSichern->trigger();
    ASSERT_EQ(m.Texte.size(), 1u);
    EXPECT_EQ(m.Texte[0], "Die Datei \"Jahrbogen.bmp\" konnte nicht geschrieben werden: " +
                              QString::fromLocal8Bit(std::strerror(EISDIR)).toStdString() + ".");
    f->MainMenuZoomIn->trigger();
    EXPECT_EQ(f->MainPanel->height(), 1140);
}
