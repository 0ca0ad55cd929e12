// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/L_FILE.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>

namespace {

class Dateien : public ::testing::Test {
protected:
    std::string Pfad(const std::string& Relativ) const { return Temp.path().toStdString() + "/" + Relativ; }
    bool IstVerzeichnis(const std::string& Relativ) const {
        return QFileInfo(QString::fromStdString(Pfad(Relativ))).isDir();
    }
    void DateiAnlegen(const std::string& Relativ) const {
        QFile Datei(QString::fromStdString(Pfad(Relativ)));
        ASSERT_TRUE(Datei.open(QIODevice::WriteOnly));
    }
    QTemporaryDir Temp;
};

}  // namespace

TEST(FilePathNoBackslash, WithoutBlanksAroundAndWithoutTheLastSeparatorExceptAtTheRoot) {
    struct Case { std::string Pfad; std::string Ergebnis; };
    const Case cases[] = {
        {"/", "/"},           {" /\t", "/"},       {"//", "/"},     {"/a/", "/a"},
        {"/tmp/x/", "/tmp/x"}, {" \t/tmp/x/ ", "/tmp/x"}, {"a/", "a"}, {"a//", "a/"},
        {"/tmp/x", "/tmp/x"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FilePathNoBackslash(c.Pfad), c.Ergebnis) << "«" << c.Pfad << "»";
}

TEST_F(Dateien, FileMakePathMakesEveryLevel) {
    struct Case { std::string Pfad; const char* Tiefste; };
    const Case cases[] = {
        {"A/B/", "A/B"},
        {"C/D/E", "C/D/E"},
        {"F//G/", "F/G"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(FileMakePath("  " + Pfad(c.Pfad) + "\t")) << c.Pfad;
        EXPECT_TRUE(IstVerzeichnis(c.Tiefste)) << c.Pfad;
    }
}

TEST_F(Dateien, FileMakePathSucceedsWhenThePathExists) {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Pfad("A/B"))));
    EXPECT_TRUE(FileMakePath(Pfad("A/B/")));
    EXPECT_TRUE(FileMakePath(Pfad("A")));
    EXPECT_TRUE(FileMakePath("/"));
}

TEST_F(Dateien, FileMakePathFailsWhereAFileIsInTheWay) {
    DateiAnlegen("datei");
    struct Case { std::string Pfad; };
    const Case cases[] = {{"datei/A/B/"}, {"datei/"}, {"datei"}};
    for (const auto& c : cases) EXPECT_FALSE(FileMakePath(Pfad(c.Pfad))) << c.Pfad;
    EXPECT_FALSE(IstVerzeichnis("datei"));
}

TEST_F(Dateien, FileCheckExistsOnlyForFiles) {
    DateiAnlegen("datei.txt");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Pfad("ordner.txt"))));
    EXPECT_TRUE(FileCheckExists(Pfad("datei.txt")));
    EXPECT_FALSE(FileCheckExists(Pfad("ordner.txt")));
    EXPECT_FALSE(FileCheckExists(Pfad("fehlt.txt")));
    EXPECT_FALSE(FileCheckExists(Pfad("datei.txt/unter.txt")));
}

TEST_F(Dateien, FileEraseQuietErasesFilesAndIsSilentOtherwise) {
    DateiAnlegen("datei.txt");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Pfad("ordner.txt"))));
    FileEraseQuiet(Pfad("datei.txt"));
    FileEraseQuiet(Pfad("fehlt.txt"));
    FileEraseQuiet(Pfad("datei.txt/unter.txt"));
    FileEraseQuiet(Pfad("ordner.txt"));
    FileEraseQuiet("");
    EXPECT_FALSE(FileCheckExists(Pfad("datei.txt")));
    EXPECT_TRUE(IstVerzeichnis("ordner.txt"));
}
