// SPDX-License-Identifier: GPL-3.0-or-later
// The export with a calendar address among its own dates: fetched first into
// its kept copy (unless --offline), the copy read like a file, a failure said
// with the address while the last good copy stands.
#include "Prozess.h"

#include <QFile>

#include "support/TestCa.h"
#include "support/Testdateien.h"
#include "support/Testserver.h"

namespace {

using Antwort = Testserver::Antwort;

class AbonnementExport : public ProzessTest {
protected:
    void SetUp() override {
        ProzessTest::SetUp();
        Ca = TestCaMachen(Pfad("ca"));
        ASSERT_TRUE(Ca.Fehler.isEmpty()) << Ca.Fehler.toStdString();
    }
    // The export of the days of 2027 with Adresse as its own dates, the CA trusted as a user would.
    Lauf Tage(const QString& Adresse, const QStringList& Weiter = {}) {
        QProcess p;
        QProcessEnvironment u = Umgebung();
        u.insert("XDG_CACHE_HOME", Pfad("cache"));
        u.insert("SSL_CERT_FILE", Ca.Ca);
        p.setProcessEnvironment(u);
        p.setWorkingDirectory(Temp.path());
        QFile::remove(Pfad("tage.csv"));
        p.start(EXPORT_PROGRAMM, QStringList{"tage", "--jahr", "2027", "--termine", Adresse, "-o", "tage.csv"} + Weiter);
        return Abwarten(p, "jahrbogen-export tage " + Adresse, 60);
    }
    QString Maerz12() const {
        for (const QString& z : QString::fromUtf8(TestDateiLesen(Pfad("tage.csv"))).split('\n'))
            if (z.startsWith("12.03.2027")) return z;
        return "<keine Zeile>";
    }
    TestCaTyp Ca;
};

}  // namespace

TEST_F(AbonnementExport, TheExportFetchesFirstAndFallsBackOnTheKeptCopy) {
    auto Server = std::make_unique<Testserver>(Ca.Zertifikat, Ca.Schluessel);
    const QString Adresse = Server->Adresse();
    Lauf l = Tage(Adresse);
    ASSERT_EQ(l.Code, 0) << l.Fehler.toStdString();
    EXPECT_EQ(l.Fehler, "");
    EXPECT_TRUE(Maerz12().contains("Vereinsabend")) << Maerz12().toStdString();

    // A new feed is fetched; an unchanged one costs one short answer.
    Server->Kalender(Beispielkalender("Jahreshauptversammlung"));
    l = Tage(Adresse);
    EXPECT_TRUE(Maerz12().contains("Jahreshauptversammlung")) << Maerz12().toStdString();
    l = Tage(Adresse);
    EXPECT_TRUE(Server->LetzteAnfrage().contains("If-None-Match"));
    EXPECT_TRUE(Maerz12().contains("Jahreshauptversammlung"));
    EXPECT_EQ(l.Fehler, "");

    // The server fails: said, and the copy stands.
    Server->Setzen(Antwort::Serverfehler);
    l = Tage(Adresse);
    EXPECT_EQ(l.Code, 0);
    EXPECT_TRUE(l.Fehler.contains("„" + Adresse + "“ konnte nicht geladen werden: der Server meldet einen Fehler (500); "
                                  "es gilt die Kopie vom "))
        << l.Fehler.toStdString();
    EXPECT_TRUE(Maerz12().contains("Jahreshauptversammlung"));

    // --offline asks nothing; without the server the copy stands too.
    const int Vorher = Server->Anfragen();
    l = Tage(Adresse, {"--offline"});
    EXPECT_EQ(Server->Anfragen(), Vorher);
    EXPECT_EQ(l.Fehler, "");
    EXPECT_TRUE(Maerz12().contains("Jahreshauptversammlung"));
    Server.reset();
    l = Tage(Adresse);
    EXPECT_EQ(l.Code, 0);
    EXPECT_TRUE(l.Fehler.contains("nimmt keine Verbindung an; es gilt die Kopie vom")) << l.Fehler.toStdString();
    EXPECT_TRUE(Maerz12().contains("Jahreshauptversammlung"));
}

TEST_F(AbonnementExport, AnAddressNeverFetchedIsSaidAndTheExportGoesOnWithoutIt) {
    Testserver Server(Ca.Zertifikat, Ca.Schluessel);
    Server.Setzen(Antwort::Fehlt);
    Lauf l = Tage(Server.Adresse());
    EXPECT_EQ(l.Code, 0);
    EXPECT_TRUE(l.Fehler.contains("(404); es gibt noch keine Kopie.")) << l.Fehler.toStdString();
    EXPECT_TRUE(l.Fehler.contains("„" + Server.Adresse() + "“ ist noch nicht geladen.")) << l.Fehler.toStdString();
    EXPECT_TRUE(Maerz12().startsWith("12.03.2027")) << Maerz12().toStdString();
    EXPECT_FALSE(Maerz12().contains("Vereinsabend"));
}

// The export cannot ask the user: an http:// address is fetched only when the
// settings hold the user's confirmation of exactly that address.
TEST_F(AbonnementExport, PlainHttpIsFetchedOnlyWithTheStoredConfirmationOfThatAddress) {
    Testserver Offen;
    const QString Adresse = Offen.Adresse();
    struct Case {
        const char* Was;
        QString Bestaetigt;  // the address confirmed in the settings; empty: no settings
        bool Geladen;
    };
    const Case cases[] = {
        {"no settings", "", false},
        {"another address of the server confirmed", Offen.Adresse("/anders.ics"), false},
        {"this address confirmed", Adresse, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Was);
        QFile::remove(KonfigDatei());
        if (!c.Bestaetigt.isEmpty()) {
            ASSERT_TRUE(TestDateiSchreiben(KonfigDatei(), ("[1.0]\nQuellen=1\nQuelle1_Art=2\nQuelle1_Ort=" + c.Bestaetigt +
                                                           "\nQuelle1_HttpBestaetigt=" + c.Bestaetigt + "\n")
                                                              .toUtf8()));
        }
        const int Vorher = Offen.Anfragen();
        const Lauf l = Tage(Adresse);
        EXPECT_EQ(l.Code, 0) << l.Fehler.toStdString();
        if (c.Geladen) {
            EXPECT_EQ(l.Fehler, "");
            EXPECT_TRUE(Maerz12().contains("Vereinsabend")) << Maerz12().toStdString();
        } else {
            EXPECT_TRUE(l.Fehler.contains("„" + Adresse + "“ konnte nicht geladen werden: die Adresse ist unverschlüsselt "
                                          "(http://) und dafür nicht bestätigt; bestätigen lässt sie sich im Fenster unter "
                                          "Einstellungen › Einstellungen › Eigene Termine mit „Kalender im Netz hinzufügen…“"))
                << l.Fehler.toStdString();
            EXPECT_EQ(Offen.Anfragen(), Vorher) << "nothing sent unencrypted";
        }
    }
}

// A user without addresses: the export opens no network socket at all.
TEST_F(AbonnementExport, WithoutAddressesTheExportOpensNoNetworkSocket) {
    ASSERT_TRUE(TestDateiSchreiben(Pfad("liste.txt"), "12.03. Vereinsabend\n"));
    QProcess p;
    QProcessEnvironment u = Umgebung();
    u.insert("ASAN_OPTIONS", "detect_leaks=0");  // LeakSanitizer cannot run under ptrace
    p.setProcessEnvironment(u);
    p.setWorkingDirectory(Temp.path());
    p.start("strace", {"-f", "-qq", "-e", "trace=socket", "-o", Pfad("strace.txt"), EXPORT_PROGRAMM, "jahresblatt",
                       "--termine", Pfad("liste.txt"), "--pixel", "800x600", "-o", "blatt.png"});
    const Lauf l = Abwarten(p, "strace jahrbogen-export", 120);
    if (l.Code != 0 && l.Fehler.contains("ptrace")) GTEST_SKIP() << "no tracing here: " << l.Fehler.toStdString();
    ASSERT_EQ(l.Code, 0) << l.Fehler.toStdString();
    const QByteArray Spur = TestDateiLesen(Pfad("strace.txt"));
    ASSERT_NE(Spur, "<fehlt>");
    EXPECT_FALSE(Spur.contains("AF_INET")) << Spur.toStdString();
}
