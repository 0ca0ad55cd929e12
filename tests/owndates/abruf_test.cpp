// SPDX-License-Identifier: GPL-3.0-or-later
// Fetching a calendar address against a real server on the loopback address:
// every answer a server gives, good or broken, and what stays of the kept copy.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <thread>

#include "owndates/Abonnement.h"
#include "owndates/AbonnementAbruf.h"
#include "platform/QtText.h"
#include "settings/Einstell.h"
#include "support/EigenerCache.h"
#include "support/QtAnwendung.h"
#include "support/TestCa.h"
#include "support/Testdateien.h"
#include "support/Testserver.h"

namespace {

inline auto* const Qt = AnwendungAngemeldet<QCoreApplication>;

using Antwort = Testserver::Antwort;
using Stand = AbrufErgebnisTyp::Stand;

class AbrufTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Temp.isValid());
        Cache = std::make_unique<EigenerCache>(Temp);
        qunsetenv("SSL_CERT_FILE");
        Ca = TestCaMachen(Temp.filePath("ca"));
        ASSERT_TRUE(Ca.Fehler.isEmpty()) << Ca.Fehler.toStdString();
    }
    void TearDown() override {
        qunsetenv("SSL_CERT_FILE");
        Cache.reset();
    }

    AbrufAuftragTyp Auftrag(const Testserver& s, const QString& Pfad = "/feed.ics") const {
        AbrufAuftragTyp a;
        a.Adresse = StdText(s.Adresse(Pfad));
        a.CaDatei = StdText(Ca.Ca);
        // Short, but long enough for a TLS handshake under wine on a loaded machine.
        a.VerbindungMs = 2000;
        a.GesamtMs = 4000;
        return a;
    }
    static QByteArray Kopie(const std::string& Adresse) { return TestDateiLesen(QText(AbonnementKopie(Adresse))); }

    QTemporaryDir Temp;
    std::unique_ptr<EigenerCache> Cache;
    TestCaTyp Ca;
};

// Every answer after a good copy was kept: what the fetch says, and that the
// copy changes only for a whole, checked calendar.
TEST_F(AbrufTest, EachAnswerOfTheServerKeepsTheLastGoodCopyUnlessANewOneCameWhole) {
    struct Fall {
        Antwort Antwort_;
        Stand Ergebnis;
        const char* Grund;  // in the message
    };
    const Fall Faelle[] = {
        {Antwort::Gut, Stand::Neu, ""},
        {Antwort::OhneValidatoren, Stand::Neu, ""},
        {Antwort::Umleitung, Stand::Neu, ""},
        {Antwort::ZuVieleUmleitungen, Stand::Fehler, "leitet öfter als fünfmal weiter"},
        {Antwort::UmleitungZuHttp, Stand::Fehler, "leitet auf die unverschlüsselte Adresse „http://127.0.0.1:"},
        {Antwort::Anmeldung, Stand::Fehler, "verlangt eine Anmeldung (401)"},
        {Antwort::Fehlt, Stand::Fehler, "gibt es auf dem Server nicht (404)"},
        {Antwort::Serverfehler, Stand::Fehler, "meldet einen Fehler (500)"},
        {Antwort::Abgeschnitten, Stand::Fehler, "vor dem Ende geschlossen"},
        {Antwort::Endlos, Stand::Fehler, "größer als 4 MB"},
        {Antwort::Langsam, Stand::Fehler, "dauerte länger als 4 s"},
        {Antwort::Riesig, Stand::Fehler, "größer als 4 MB"},
        {Antwort::Muell, Stand::Fehler, "keine iCalendar-Datei"},
        {Antwort::Stumm, Stand::Fehler, "antwortet nicht (in 2 s)"},
    };
    Testserver Server(Ca.Zertifikat, Ca.Schluessel);
    int n = 0;
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(static_cast<int>(f.Antwort_));
        AbrufAuftragTyp a = Auftrag(Server, "/feed.ics");
        a.Adresse += "?fall=" + std::to_string(n++);  // a copy of its own
        a.Hoechstens = 4 * 1024 * 1024;
        const QByteArray Alt = Beispielkalender("Alter Stand");
        Server.Kalender(Alt);
        Server.Setzen(Antwort::Gut);
        ASSERT_EQ(AbonnementAbrufen(a).Ergebnis, Stand::Neu);
        ASSERT_EQ(Kopie(a.Adresse), Alt);
        const QByteArray Neu = Beispielkalender("Neuer Stand");
        Server.Kalender(Neu);
        Server.Setzen(f.Antwort_);
        QElapsedTimer Uhr;
        Uhr.start();
        const AbrufErgebnisTyp e = AbonnementAbrufen(a);
        // Within the timeouts: a slow answer whole would take minutes (the
        // bound leaves room for a loaded machine and wine's TLS).
        EXPECT_LT(Uhr.elapsed(), 10000);
        EXPECT_EQ(e.Ergebnis, f.Ergebnis) << e.Meldung;
        if (f.Ergebnis == Stand::Neu) {
            EXPECT_EQ(Kopie(a.Adresse), Neu);
            EXPECT_EQ(e.Meldung, "");
        } else {
            EXPECT_EQ(Kopie(a.Adresse), Alt) << "the last good copy stands";
            EXPECT_NE(e.Meldung.find("„" + a.Adresse + "“ konnte nicht geladen werden: "), std::string::npos) << e.Meldung;
            EXPECT_NE(e.Meldung.find(f.Grund), std::string::npos) << e.Meldung;
            EXPECT_NE(e.Meldung.find("; es gilt die Kopie vom "), std::string::npos) << e.Meldung;
        }
        // Nothing but the copy and its state is left in the folder.
        const QStringList Reste = QDir(QText(AbonnementOrdner())).entryList(QDir::Files);
        EXPECT_EQ(Reste.filter(".ics").size(), n) << Reste.join(' ').toStdString();
        EXPECT_EQ(Reste.size(), 2 * n) << Reste.join(' ').toStdString();
    }
}

// An unchanged feed costs one short answer, by either validator.
TEST_F(AbrufTest, AnUnchangedFeedIsAskedForByItsValidatorsAndKeptAsItIs) {
    Testserver Server(Ca.Zertifikat, Ca.Schluessel);
    const AbrufAuftragTyp a = Auftrag(Server);
    EXPECT_EQ(AbonnementAbrufen(a).Ergebnis, Stand::Neu);
    EXPECT_FALSE(Server.LetzteAnfrage().contains("If-None-Match"));
    const AbonnementStandTyp Erst = AbonnementStandLesen(a.Adresse);
    EXPECT_TRUE(Erst.Da);
    EXPECT_FALSE(Erst.ETag.empty());
    EXPECT_EQ(Erst.GeaendertAm, "Mon, 04 Jan 2027 08:00:00 GMT");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(AbonnementAbrufen(a).Ergebnis, Stand::Unveraendert);
    EXPECT_TRUE(Server.LetzteAnfrage().contains("If-None-Match: " + QByteArray::fromStdString(Erst.ETag)));
    EXPECT_TRUE(Server.LetzteAnfrage().contains("If-Modified-Since: Mon, 04 Jan 2027 08:00:00 GMT"));
    EXPECT_GT(AbonnementStandLesen(a.Adresse).Geladen, Erst.Geladen) << "the copy's age is that of the answer";
    EXPECT_EQ(Kopie(a.Adresse), Beispielkalender());
    Server.Kalender(Beispielkalender("Geändert"));
    EXPECT_EQ(AbonnementAbrufen(a).Ergebnis, Stand::Neu);
    EXPECT_EQ(Kopie(a.Adresse), Beispielkalender("Geändert"));
}

// A feed of 25 MB is streamed into its copy whole.
TEST_F(AbrufTest, ALargeFeedIsStreamedIntoItsCopy) {
    Testserver Server(Ca.Zertifikat, Ca.Schluessel);
    Server.Setzen(Antwort::Gross);
    AbrufAuftragTyp a = Auftrag(Server);
    a.VerbindungMs = 30000;  // the server counts the feed's length first
    a.GesamtMs = 60000;
    const AbrufErgebnisTyp e = AbonnementAbrufen(a);
    ASSERT_EQ(e.Ergebnis, Stand::Neu) << e.Meldung;
    QFile f(QText(AbonnementKopie(a.Adresse)));
    EXPECT_EQ(f.size(), GrossLaenge());
    EXPECT_GT(f.size(), 25 * 1000 * 1000);
}

// Trust comes from the system, SSL_CERT_FILE or the source's own CA file, and
// from nothing else; a refused certificate is said with the address.
TEST_F(AbrufTest, AServersOwnAuthorityIsTrustedOnlyWhereTheUserNamesIt) {
    Testserver Server(Ca.Zertifikat, Ca.Schluessel);
    AbrufAuftragTyp a = Auftrag(Server);
    a.CaDatei.clear();
    AbrufErgebnisTyp e = AbonnementAbrufen(a);
    EXPECT_EQ(e.Ergebnis, Stand::Fehler);
    EXPECT_NE(e.Meldung.find("„" + a.Adresse + "“ konnte nicht geladen werden: das Zertifikat des Servers stammt von "
                             "keiner vertrauten Zertifizierungsstelle"),
              std::string::npos)
        << e.Meldung;
    EXPECT_NE(e.Meldung.find("es gibt noch keine Kopie"), std::string::npos) << e.Meldung;
    EXPECT_FALSE(QFile::exists(QText(AbonnementKopie(a.Adresse))));

    // Another authority, named as a user names one, is no trust in this one.
    const TestCaTyp Fremd = TestCaMachen(Temp.filePath("fremd"));
    ASSERT_TRUE(Fremd.Fehler.isEmpty()) << Fremd.Fehler.toStdString();
    a.CaDatei = StdText(Fremd.Ca);
    e = AbonnementAbrufen(a);
    EXPECT_NE(e.Meldung.find("keiner vertrauten Zertifizierungsstelle"), std::string::npos) << e.Meldung;
    qputenv("SSL_CERT_FILE", QFile::encodeName(Fremd.Ca));
    a.CaDatei.clear();
    e = AbonnementAbrufen(a);
    EXPECT_NE(e.Meldung.find("keiner vertrauten Zertifizierungsstelle"), std::string::npos) << e.Meldung;
    EXPECT_FALSE(QFile::exists(QText(AbonnementKopie(a.Adresse))));

    qputenv("SSL_CERT_FILE", QFile::encodeName(Ca.Ca));
    e = AbonnementAbrufen(a);
    EXPECT_EQ(e.Ergebnis, Stand::Neu) << e.Meldung;
    qunsetenv("SSL_CERT_FILE");

    a.CaDatei = StdText(Temp.filePath("fehlt.pem"));
    e = AbonnementAbrufen(a);
    EXPECT_NE(e.Meldung.find("die Zertifikatsdatei „" + a.CaDatei + "“ kann nicht gelesen werden"), std::string::npos)
        << e.Meldung;
    a.CaDatei = StdText(Ca.Zertifikat.left(Ca.Zertifikat.size() - 4) + ".key");
    e = AbonnementAbrufen(a);
    EXPECT_NE(e.Meldung.find("enthält kein Zertifikat"), std::string::npos) << e.Meldung;
    a.CaDatei = StdText(Ca.Ca);
    EXPECT_EQ(AbonnementAbrufen(a).Ergebnis, Stand::Unveraendert);
}

// Plain http only once confirmed for the address; webcal is https.
TEST_F(AbrufTest, PlainHttpIsAskedForOnlyWhenConfirmedAndWebcalIsHttps) {
    Testserver Offen;
    AbrufAuftragTyp a = Auftrag(Offen);
    AbrufErgebnisTyp e = AbonnementAbrufen(a);
    EXPECT_EQ(e.Ergebnis, Stand::Fehler);
    EXPECT_NE(e.Meldung.find("unverschlüsselt (http://) und dafür nicht bestätigt"), std::string::npos) << e.Meldung;
    EXPECT_EQ(Offen.Anfragen(), 0) << "nothing was sent";
    a.HttpBestaetigt = true;
    EXPECT_EQ(AbonnementAbrufen(a).Ergebnis, Stand::Neu);

    Testserver Sicher(Ca.Zertifikat, Ca.Schluessel);
    const std::string Webcal = "webcal://127.0.0.1:" + std::to_string(Sicher.Port()) + "/weiter/1";
    EXPECT_EQ(AbrufAdresse(Webcal), StdText(Sicher.Adresse("/weiter/1")));
    a = Auftrag(Sicher);
    a.Adresse = Webcal;
    e = AbonnementAbrufen(a);
    EXPECT_EQ(e.Ergebnis, Stand::Neu) << e.Meldung;
    EXPECT_EQ(AbonnementKopie(Webcal), AbonnementKopie(StdText(Sicher.Adresse("/weiter/1"))));
    for (const char* Falsch : {"https://", "https:///feed.ics", "ftp://127.0.0.1/feed.ics"}) {
        a.Adresse = Falsch;
        EXPECT_NE(AbonnementAbrufen(a).Meldung.find("die Adresse ist ungültig"), std::string::npos) << Falsch;
    }
}

// A fetch that is no longer wanted ends at once and leaves the copy.
TEST_F(AbrufTest, AFetchThatIsCalledOffEndsSoonAndLeavesTheCopy) {
    Testserver Server(Ca.Zertifikat, Ca.Schluessel);
    AbrufAuftragTyp a = Auftrag(Server);
    a.GesamtMs = 60000;
    const AbrufErgebnisTyp Erst = AbonnementAbrufen(a);
    ASSERT_EQ(Erst.Ergebnis, Stand::Neu) << Erst.Meldung;
    Server.Kalender(Beispielkalender("Anders"));
    Server.Setzen(Antwort::Langsam);
    std::atomic<bool> Abbruch{false};
    AbrufErgebnisTyp e;
    QElapsedTimer Uhr;
    Uhr.start();
    std::thread Faden([&] { e = AbonnementAbrufen(a, &Abbruch); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Abbruch = true;
    Faden.join();
    EXPECT_LT(Uhr.elapsed(), 10000) << "well before the minute the download may take";
    EXPECT_EQ(e.Ergebnis, Stand::Fehler);
    EXPECT_EQ(Kopie(a.Adresse), Beispielkalender());
}

}  // namespace

// What the settings hand the fetcher: each address with its own CA file and
// whether the user confirmed exactly it; an address named for one run (the
// export's --termine) as the stored source of that address has it.
TEST(AbrufAuftraege, EachAddressGoesWithItsCaFileAndItsConfirmation) {
    EinstellTyp E{};
    EinstellVorgabe(E);
    E.TermineAnzeigen = true;
    TerminQuelleTyp Heim = DateiQuelle("https://heim.example/k.ics", 0), Offen = DateiQuelle("http://alt.example/k.ics", 1),
                    Anders = DateiQuelle("http://alt.example/anders.ics", 2);
    Heim.CaDatei = "/k/heim.pem";
    Offen.HttpBestaetigt = Offen.Ort;
    Anders.HttpBestaetigt = Offen.Ort;  // a confirmation of another address
    E.Quellen = {Heim, Offen, Anders, DateiQuelle("/k/liste.txt", 3)};
    std::string Meldung;
    std::vector<AbrufAuftragTyp> a = AbrufAuftraegeDerEinstellung(E, Meldung);
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].CaDatei, "/k/heim.pem");
    EXPECT_FALSE(a[0].HttpBestaetigt);
    EXPECT_TRUE(a[1].HttpBestaetigt);
    EXPECT_FALSE(a[2].HttpBestaetigt);

    E.QuellenZusatz = {DateiQuelle(Offen.Ort, 0), DateiQuelle(Heim.Ort, 1), DateiQuelle("http://neu.example/", 2)};
    a = AbrufAuftraegeDerEinstellung(E, Meldung);
    ASSERT_EQ(a.size(), 3u);
    EXPECT_TRUE(a[0].HttpBestaetigt);
    EXPECT_EQ(a[1].CaDatei, "/k/heim.pem");
    EXPECT_FALSE(a[2].HttpBestaetigt);
    EXPECT_EQ(Meldung, "");
    // What decides the requests changes with a CA file or a confirmation.
    const std::string Vorher = AbrufStand(E);
    E.Quellen[0].CaDatei = "/k/neu.pem";
    EXPECT_NE(AbrufStand(E), Vorher);
}
