// SPDX-License-Identifier: GPL-3.0-or-later
// Files written beside their target and put in place only when complete.
#include "platform/Zwischendatei.h"
#include "support/Testdateien.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

// A PDF document of one page as Qt writes it.
QByteArray EinPdf() {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char Name[] = "platform_tests";
        static char* argv[] = {Name, nullptr};
        static QGuiApplication Anwendung(argc, argv);
    }
    QTemporaryDir Ordner;
    const QString Pfad = Ordner.path() + "/a.pdf";
    {
        QPdfWriter w(Pfad);
        QPainter p(&w);
        p.drawText(100, 100, "Jahrbogen");
    }
    return TestDateiLesen(Pfad);
}

class ZwischendateiTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Temp.isValid()); }
    QString Pfad(const QString& Name) const { return Temp.path() + "/" + Name; }
    // Names in the folder, hidden ones included.
    QStringList Inhalt() const {
        return QDir(Temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                           QDir::Name);
    }
    QTemporaryDir Temp;
};

TEST_F(ZwischendateiTest, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
    DateiSchreiben(Pfad("neu.csv"), "eins");
    EXPECT_EQ(TestDateiLesen(Pfad("neu.csv")), "eins");

    ASSERT_TRUE(TestDateiSchreiben(Pfad("alt.csv"), "vorher, und länger als danach"));
    const QFile::Permissions Rechte = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(Pfad("alt.csv"), Rechte));
    DateiSchreiben(Pfad("alt.csv"), "danach");
    EXPECT_EQ(TestDateiLesen(Pfad("alt.csv")), "danach");
    EXPECT_EQ(QFileInfo(Pfad("alt.csv")).permissions() & ~(QFile::ReadUser | QFile::WriteUser), Rechte);

    DateiSchreiben(Pfad("leer.ics"), QByteArray());
    EXPECT_EQ(QFileInfo(Pfad("leer.ics")).size(), 0);
    EXPECT_EQ(Inhalt(), (QStringList{"alt.csv", "leer.ics", "neu.csv"})) << "no temporary file stays";
}

TEST_F(ZwischendateiTest, ATargetThatCannotBeWrittenIsNamedWithTheReasonAndLeftAlone) {
    ASSERT_TRUE(QDir(Temp.path()).mkdir("ordner"));
    struct Case {
        QString Ziel;
        std::string Grund;
    };
    const Case cases[] = {
        {Pfad("ordner"), std::strerror(EISDIR)},
        {Pfad("fehlt/x.pdf"), std::strerror(ENOENT)},
        {QString(), std::strerror(ENOENT)},
    };
    for (const auto& c : cases) {
        try {
            DateiSchreiben(c.Ziel, "x");
            ADD_FAILURE() << c.Ziel.toStdString() << " was written";
        } catch (const EDateifehler& Fehler) {
            EXPECT_EQ(Fehler.what(), "Die Datei \"" + c.Ziel.toStdString() + "\" konnte nicht geschrieben werden: " +
                                         c.Grund + ".");
        }
    }
    EXPECT_TRUE(QFileInfo(Pfad("ordner")).isDir());
    EXPECT_EQ(Inhalt(), QStringList{"ordner"});
}

// Windows ends its reasons with a full stop ("Path not found."): the message has one.
TEST(Dateifehler, EndsWithOneFullStop) {
    for (const char* Grund : {"Path not found.", "Path not found", "Zugriff verweigert.\r\n"}) {
        const std::string Text = EDateifehler("C:/x/a.pdf", QString::fromUtf8(Grund)).what();
        EXPECT_EQ(Text.back(), '.') << Text;
        EXPECT_NE(Text[Text.size() - 2], '.') << Text;
        EXPECT_NE(Text.find("konnte nicht geschrieben werden: "), std::string::npos) << Text;
    }
}

TEST_F(ZwischendateiTest, AnIncompleteFileOfAnotherWriterNeverReplacesTheTarget) {
    ASSERT_TRUE(TestDateiSchreiben(Pfad("blatt.pdf"), "das alte Blatt"));
    const QByteArray Pdf = EinPdf();
    struct Case {
        const char* Name;
        QByteArray Geschrieben;
        bool Vollstaendig;
    };
    const Case cases[] = {
        {"nothing", "", false},
        {"cut after the first kilobyte", Pdf.left(1024), false},
        {"cut before the end mark", Pdf.left(Pdf.size() - 7), false},
        {"end mark without a table", "%PDF-1.4\n" + QByteArray(100, 'x') + "\n%%EOF\n", false},
        {"table offset beyond the end", Pdf.left(Pdf.indexOf("startxref")) + "startxref\n999999999\n%%EOF\n", false},
        {"the whole document", Pdf, true},
    };
    for (const auto& c : cases) {
        Zwischendatei Datei(Pfad("blatt.pdf"));
        Datei.Geraet().write(c.Geschrieben);
        if (c.Vollstaendig) {
            EXPECT_NO_THROW(Datei.Uebernehmen(PdfVollstaendig)) << c.Name;
            EXPECT_EQ(TestDateiLesen(Pfad("blatt.pdf")), Pdf);
        } else {
            EXPECT_THROW(Datei.Uebernehmen(PdfVollstaendig), EDateifehler) << c.Name;
            EXPECT_EQ(TestDateiLesen(Pfad("blatt.pdf")), "das alte Blatt") << c.Name;
        }
        EXPECT_EQ(Inhalt(), QStringList{"blatt.pdf"}) << c.Name;
    }
}

TEST_F(ZwischendateiTest, AJobGivenUpLeavesNothingBehind) {
    ASSERT_TRUE(TestDateiSchreiben(Pfad("f.pdf"), "alt"));
    {
        Zwischendatei Datei(Pfad("f.pdf"));
        Datei.Schreiben("halb");
        // The temporary file may have no name before the rename.
        EXPECT_EQ(TestDateiLesen(Pfad("f.pdf")), "alt");
    }
    EXPECT_EQ(TestDateiLesen(Pfad("f.pdf")), "alt");
    EXPECT_EQ(Inhalt(), QStringList{"f.pdf"});
}

}  // namespace
