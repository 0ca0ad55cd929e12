// SPDX-License-Identifier: GPL-3.0-or-later
// The CalDAV account as a user sets it up, against radicale on the loopback
// address, with a keychain of the test's own (mit_schluesselbund.sh): the
// calendars found in the dialog with their names and colours, the password in
// the keychain and nowhere else, the chosen calendar on the window's sheet and
// in the export.
#include "CaFenster.h"

#include "../export/Prozess.h"
#include "owndates/Abonnement.h"
#include "owndates/AbonnementAbgleich.h"
#include "owndates/Konto.h"
#include "platform/QtText.h"
#include "platform/Schluesselbund.h"
#include "shell/KontoForm.h"
#include "support/Radicale.h"
#include "support/Testdateien.h"

#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

const char* const Passwort = "Seg3lfl!ug-2027";

QByteArray Termin(const QByteArray& Uid, const QByteArray& Beginn, const QByteArray& Text) {
    return "BEGIN:VEVENT\r\nUID:" + Uid + "\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:" + Beginn +
           "\r\nSUMMARY:" + Text + "\r\nEND:VEVENT\r\n";
}

// Every file below Ordner that holds Text.
QStringList DateienMit(const QString& Ordner, const QByteArray& Text) {
    QStringList Gefunden;
    for (QDirIterator i(Ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); i.hasNext();)
        if (TestDateiLesen(i.next()).contains(Text)) Gefunden << i.filePath();
    return Gefunden;
}

class KontoFenster : public CaFensterTest {
protected:
    // The program's files (the settings, the mirror, the cache, what it wrote)
    // that hold Text; the server's own user file aside.
    QString ProgrammdateienMit(const QByteArray& Text) const {
        QStringList f;
        for (const char* Ordner : {"/config", "/cache", "/mirror"}) f += DateienMit(Temp.path() + Ordner, Text);
        if (TestDateiLesen(Temp.path() + "/tage.csv").contains(Text)) f << "tage.csv";
        return f.join(' ');
    }
};

}  // namespace

TEST_F(KontoFenster, TheKeychainKeepsAPasswordEncryptedAndGivesItBack) {
    const std::string Name = "CalDAV test https://dav.example/";
    EXPECT_EQ(SchluesselbundLoeschen(Name), "");
    SchluesselbundTyp s = SchluesselbundLesen(Name);
    EXPECT_FALSE(s.Da);
    EXPECT_EQ(s.Fehler, "");
    ASSERT_EQ(SchluesselbundSchreiben(Name, Passwort), "");
    s = SchluesselbundLesen(Name);
    EXPECT_TRUE(s.Da);
    EXPECT_EQ(s.Passwort, Passwort);
    EXPECT_EQ(DateienMit(qEnvironmentVariable("XDG_DATA_HOME"), Passwort).join(' '), "") << "never in the clear";
    EXPECT_EQ(SchluesselbundLoeschen(Name), "");
    EXPECT_FALSE(SchluesselbundLesen(Name).Da);
}

TEST_F(KontoFenster, AnAccountSetUpInTheDialogShowsItsCalendarOnTheSheetAndInTheExport) {
    Radicale Server(Temp.path() + "/radicale", Ca, QByteArray("anna:") + Passwort + "\n");
    Server.Kalender("anna", "verein", "Verein", "#1e90ff", {Termin("abend@verein", "20270312", "Vereinsabend")});
    Server.Kalender("anna", "ferien", "Schulferien", "", {Termin("herbst@ferien", "20271102", "Herbstferien")});
    ASSERT_TRUE(Server.Starten()) << Server.Fehler.toStdString();
    Haupt = StartenUndZeigen();
    AktuelleEinstellung.Jahr = 2027;

    // The user types the account and searches.
    Haupt->MainMenuKontoClick();
    TKontoForm* f = Haupt->findChild<TKontoForm*>();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    f->ServerEdit->setText(Server.Adresse());
    f->BenutzerEdit->setText("anna");
    f->PasswortEdit->setText("falsch");
    QTest::mouseClick(f->SuchenButton, Qt::LeftButton);
    ASSERT_TRUE(Warten([&] { return !f->Sucht(); }, 15000));
    EXPECT_TRUE(f->StandLabel->text().contains("(401)")) << f->StandLabel->text().toStdString();
    f->PasswortEdit->setText(Passwort);
    QTest::mouseClick(f->SuchenButton, Qt::LeftButton);
    ASSERT_TRUE(Warten([&] { return !f->Sucht() && f->KalenderListe->count() == 2; }, 15000))
        << f->StandLabel->text().toStdString();
    QListWidgetItem* Verein = f->KalenderListe->findItems("Verein", Qt::MatchExactly).value(0);
    ASSERT_NE(Verein, nullptr);
    EXPECT_EQ(Verein->icon().pixmap(14, 14).toImage().pixelColor(7, 7), QColor(0x1e, 0x90, 0xff)) << "the server's colour";
    EXPECT_EQ(Verein->checkState(), Qt::Unchecked);
    Verein->setCheckState(Qt::Checked);
    QTest::mouseClick(f->OkBitBtn, Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    const std::string Adresse = StdText(Server.Adresse()) + "anna/verein/";
    ASSERT_EQ(AktuelleEinstellung.Quellen.size(), 1u);
    const TerminQuelleTyp& Quelle = AktuelleEinstellung.Quellen[0];
    EXPECT_EQ(Quelle.Art, QuellenArt::Konto);
    EXPECT_EQ(Quelle.Name, "Verein");
    EXPECT_EQ(Quelle.Ort, Adresse);
    EXPECT_EQ(Quelle.Farbe, 0x1e90ffu) << "a source in the server's colour";
    EXPECT_TRUE(AktuelleEinstellung.TermineAnzeigen);
    EXPECT_EQ(SchluesselbundLesen(KontoPasswortName(StdText(Server.Adresse()), "anna")).Passwort, Passwort);

    // The window fetches the chosen calendar in the background.
    ASSERT_TRUE(Warten([&] {
        for (const TerminSpanneTyp& t : Haupt->EigeneTermine())
            if (t.Text == "Vereinsabend") return true;
        return false;
    }, 15000));
    ASSERT_TRUE(Warten([&] { return Haupt->AbonnementStand && Haupt->AbonnementStand->text().contains("Stand vom"); }));

    // Saved as the program saves at its end: the password in no file.
    EinstellSpeichern(AktuelleEinstellung);
    EXPECT_TRUE(TestDateiLesen(KonfigDatei()).contains("KontoServer"));
    Haupt.reset();
    EXPECT_EQ(ProgrammdateienMit(Passwort), "");

    // The export asks the keychain too and says nothing of the password.
    QProcess p;
    QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
    u.insert("XDG_CONFIG_HOME", Temp.path() + "/config");
    u.remove("QT_QPA_PLATFORM");
    p.setProcessEnvironment(u);
    p.setWorkingDirectory(Temp.path());
    QFile::remove(QText(AbonnementKopie(Adresse)));
    p.start(JAHRBOGEN_BINARY_DIR "/src/export/jahrbogen-export",
            {"tage", "--jahr", "2027", "-o", Temp.path() + "/tage.csv"});
    const Lauf l = Abwarten(p, "jahrbogen-export", 60);
    EXPECT_EQ(l.Code, 0) << l.Fehler.toStdString();
    EXPECT_EQ(l.Fehler, "");
    EXPECT_TRUE(TestDateiLesen(Temp.path() + "/tage.csv").contains("Vereinsabend"));
    EXPECT_FALSE((l.Aus + l.Fehler).contains(Passwort));
    EXPECT_EQ(ProgrammdateienMit(Passwort), "");
}

// Two accounts, each with its own user and password: each found and chosen in
// the dialog's own view of it, both accounts' calendars on the sheet; the first
// account removed with its calendars and its password, the second's standing.
TEST_F(KontoFenster, TwoAccountsEachWithItsPasswordShowTheirCalendarsAndOneIsRemovedAlone) {
    const QByteArray Zweites = "Fam1lie-Kal!";
    Radicale Server(Temp.path() + "/radicale", Ca, QByteArray("anna:") + Passwort + "\nbert:" + Zweites + "\n");
    Server.Kalender("anna", "verein", "Verein", "", {Termin("abend@verein", "20270312", "Vereinsabend")});
    Server.Kalender("bert", "familie", "Familie", "", {Termin("oma@familie", "20270520", "Omas Geburtstag")});
    ASSERT_TRUE(Server.Starten()) << Server.Fehler.toStdString();
    Haupt = StartenUndZeigen();
    AktuelleEinstellung.Jahr = 2027;
    const std::string Adresse = StdText(Server.Adresse());
    const auto Einrichten = [&](int Konto, const char* Benutzer, const QByteArray& Wort, const char* Kalender) {
        Haupt->MainMenuKontoClick();
        TKontoForm* f = Haupt->findChild<TKontoForm*>();
        ASSERT_NE(f, nullptr);
        f->KontoComboBox->setCurrentIndex(Konto);
        f->KontoComboBoxChange();
        EXPECT_EQ(f->ServerEdit->text(), "") << "a new account starts empty";
        f->ServerEdit->setText(Server.Adresse());
        f->BenutzerEdit->setText(Benutzer);
        f->PasswortEdit->setText(Wort);
        QTest::mouseClick(f->SuchenButton, Qt::LeftButton);
        ASSERT_TRUE(Warten([&] { return !f->Sucht() && f->KalenderListe->count() == 1; }, 15000))
            << f->StandLabel->text().toStdString();
        QListWidgetItem* e = f->KalenderListe->item(0);
        EXPECT_EQ(e->text(), Kalender) << "only the account's own calendars";
        e->setCheckState(Qt::Checked);
        QTest::mouseClick(f->OkBitBtn, Qt::LeftButton);
        EXPECT_FALSE(f->isVisible());
    };
    Einrichten(0, "anna", Passwort, "Verein");
    Einrichten(1, "bert", Zweites, "Familie");
    const std::vector<KontoEinstellTyp> Konten = KontenDerEinstellung(AktuelleEinstellung);
    ASSERT_EQ(Konten.size(), 2u);
    EXPECT_EQ(Konten[1].Benutzer, "bert");
    ASSERT_EQ(AktuelleEinstellung.Quellen.size(), 2u);
    EXPECT_EQ(KontoDerQuelle(Konten, AktuelleEinstellung.Quellen[0]), 0);
    EXPECT_EQ(KontoDerQuelle(Konten, AktuelleEinstellung.Quellen[1]), 1);
    EXPECT_EQ(SchluesselbundLesen(KontoPasswortName(Adresse, "bert")).Passwort, StdText(QString::fromUtf8(Zweites)));
    const auto Zeigt = [&](const char* Text) {
        return Warten([&] {
            for (const TerminSpanneTyp& t : Haupt->EigeneTermine())
                if (t.Text == Text) return true;
            return false;
        }, 15000);
    };
    EXPECT_TRUE(Zeigt("Vereinsabend"));
    EXPECT_TRUE(Zeigt("Omas Geburtstag"));

    // The dialog again: each account with its own calendar; the first one's server emptied and OK: removed.
    Haupt->MainMenuKontoClick();
    TKontoForm* f = Haupt->findChild<TKontoForm*>();
    ASSERT_EQ(f->KontoComboBox->count(), 3);
    EXPECT_EQ(f->KontoComboBox->itemText(2), "Neues Konto");
    EXPECT_EQ(f->KalenderListe->count(), 1);
    EXPECT_EQ(f->KalenderListe->item(0)->text(), "Verein");
    f->KontoComboBox->setCurrentIndex(1);
    f->KontoComboBoxChange();
    EXPECT_EQ(f->BenutzerEdit->text(), "bert");
    EXPECT_EQ(f->KalenderListe->item(0)->text(), "Familie");
    f->KontoComboBox->setCurrentIndex(0);
    f->KontoComboBoxChange();
    f->ServerEdit->clear();
    QTest::mouseClick(f->OkBitBtn, Qt::LeftButton);
    ASSERT_EQ(KontenDerEinstellung(AktuelleEinstellung).size(), 1u);
    EXPECT_EQ(AktuelleEinstellung.KontoBenutzer, "bert");
    ASSERT_EQ(AktuelleEinstellung.Quellen.size(), 1u);
    EXPECT_EQ(AktuelleEinstellung.Quellen[0].Name, "Familie");
    EXPECT_FALSE(SchluesselbundLesen(KontoPasswortName(Adresse, "anna")).Da) << "its password gone";

    // Read again from the store as at the next start: bert's calendar is still his.
    EinstellSpeichern(AktuelleEinstellung);
    Haupt.reset();
    EinstellVorgabe(AktuelleEinstellung);
    EinstellLaden(AktuelleEinstellung);
    QFile::remove(QText(AbonnementKopie(AktuelleEinstellung.Quellen[0].Ort)));
    Haupt = StartenUndZeigen();
    EXPECT_TRUE(Zeigt("Omas Geburtstag"));
    EXPECT_EQ(ProgrammdateienMit(Zweites), "");
}
