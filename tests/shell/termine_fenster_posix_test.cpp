// SPDX-License-Identifier: GPL-3.0-or-later
// The own dates in the window when their files change under it: one message box
// per file, and files that are no regular files.
#include "Fenster.h"

#include "support/TerminDaten.h"

#include <QDateTime>
#include <QFile>
#include <QMessageBox>
#include <QStringList>

#include <sys/stat.h>

namespace {

class TermineFenster : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        Haupt = StartenUndZeigen();
    }
    void TearDown() override {
        Haupt.reset();
        FensterTest::TearDown();
    }
    // As the settings dialog hands the list to the window.
    void ListeZeigen(const QString& Liste) {
        AktuelleEinstellung.Quellen.push_back(DateiQuelle(Liste.toStdString(), AktuelleEinstellung.Quellen.size()));
        AktuelleEinstellung.TermineAnzeigen = true;
        AktuelleEinstellung.NeuZeichnen = true;
    }
    std::unique_ptr<TMainForm> Haupt;
};

}  // namespace

// A list saved broken again and again, replaced by a named pipe, then mended:
// never more than one box for it, its text the file's state now, and none once
// the file reads well.
TEST_F(TermineFenster, OneBoxPerFileFollowsTheFilesState) {
    const QString Liste = Temp.path() + "/liste.txt";
    ASSERT_TRUE(TestDateiSchreiben(Liste, "01.05. Maibaum\nkaputt\n"));
    ListeZeigen(Liste);
    const auto Boxen = [this] {
        QStringList Texte;
        for (QMessageBox* b : Haupt->findChildren<QMessageBox*>("TerminMeldung"))
            if (b->isVisible()) Texte << b->text();
        return Texte;
    };
    const auto Zeigt = [&](const char* Teil) {
        return Warten([&] { return Boxen().size() == 1 && Boxen()[0].contains(QString::fromUtf8(Teil)); });
    };
    ASSERT_TRUE(Zeigt("Zeile 2")) << Boxen().join('|').toStdString();
    for (int Mal = 1; Mal <= 3; ++Mal) {
        ASSERT_TRUE(TestDateiSchreiben(Liste, "01.05. Maibaum\nkaputt\n"));
        QFile f(Liste);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(Mal), QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(TestDateiSchreiben(Liste, "kaputt\n01.05. Maibaum\n"));
    ASSERT_TRUE(Zeigt("Zeile 1")) << Boxen().join('|').toStdString();
    ASSERT_TRUE(QFile::remove(Liste));
    ASSERT_EQ(mkfifo(QFile::encodeName(Liste).constData(), 0600), 0);
    ASSERT_TRUE(Zeigt("keine gewöhnliche Datei")) << Boxen().join('|').toStdString();
    EXPECT_TRUE(Haupt->EigeneTermine().empty());
    ASSERT_TRUE(QFile::remove(Liste));
    ASSERT_TRUE(TestDateiSchreiben(Liste, "01.05. Maibaum\n"));
    ASSERT_TRUE(Warten([&] { return Boxen().isEmpty() && Haupt->EigeneTermine().size() == 1; }))
        << Boxen().join('|').toStdString();
}
