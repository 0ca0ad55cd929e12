// SPDX-License-Identifier: GPL-3.0-or-later
// A CalDAV account against Debian's radicale on the loopback address: the
// calendars found by the standard discovery with their names and colours, the
// events of the sheet's range asked by a time-range query and kept like a
// subscription, and the password nowhere but in the request.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QTemporaryDir>

#include <algorithm>

#include "owndates/Abonnement.h"
#include "owndates/Konto.h"
#include "owndates/TerminDateien.h"
#include "platform/QtText.h"
#include "platform/Schluesselbund.h"
#include "settings/Einstell.h"
#include "settings/Quellen.h"
#include "support/QtAnwendung.h"
#include "support/Radicale.h"
#include "support/TestCa.h"
#include "support/Testdateien.h"

namespace {

inline auto* const Qt = AnwendungAngemeldet<QCoreApplication>;

const char* const Passwort = "Seg3lfl!ug-2027";

QByteArray Termin(const QByteArray& Uid, const QByteArray& Beginn, const QByteArray& Text, const QByteArray& Regel = "") {
    return "BEGIN:VEVENT\r\nUID:" + Uid + "\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:" + Beginn + "\r\n" +
           Regel + "SUMMARY:" + Text + "\r\nEND:VEVENT\r\n";
}

class KontoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Temp.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(Temp.filePath("cache")));
        Ca = TestCaMachen(Temp.filePath("ca"));
        ASSERT_TRUE(Ca.Fehler.isEmpty()) << Ca.Fehler.toStdString();
        Server = std::make_unique<Radicale>(Temp.filePath("radicale"), Ca, QByteArray("anna:") + Passwort + "\nbert:anders\n");
        Server->Kalender("anna", "verein", "Verein", "#1e90ff",
                         {Termin("abend@verein", "20270312", "Vereinsabend"), Termin("alt@verein", "20260312", "Voriges Jahr"),
                          Termin("fest@verein", "20200704", "Sommerfest", "RRULE:FREQ=YEARLY\r\n")});
        Server->Kalender("anna", "ferien", "Schulferien", "", {Termin("herbst@ferien", "20271102", "Herbstferien")});
        Server->Kalender("anna", "aufgaben", "Aufgaben", "#ff0000", {}, "VTODO");
        Server->Kalender("bert", "privat", "Berts Kalender", "", {Termin("b@bert", "20270101", "Geheim")});
        ASSERT_TRUE(Server->Starten()) << Server->Fehler.toStdString();
    }
    KontoTyp Konto(const char* Kennwort = Passwort) const {
        KontoTyp k;
        k.Server = StdText(Server->Adresse());
        k.Benutzer = "anna";
        k.Passwort = Kennwort;
        k.CaDatei = StdText(Ca.Ca);
        k.VerbindungMs = 5000;
        k.GesamtMs = 10000;
        return k;
    }
    // No file of the test's cache and no message holds the password.
    void OhnePasswort(const std::string& Meldung) {
        EXPECT_EQ(Meldung.find(Passwort), std::string::npos) << Meldung;
        for (QDirIterator i(Temp.filePath("cache"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); i.hasNext();)
            EXPECT_FALSE(TestDateiLesen(i.next()).contains(Passwort)) << i.filePath().toStdString();
    }

    QTemporaryDir Temp;
    TestCaTyp Ca;
    std::unique_ptr<Radicale> Server;
};

}  // namespace

TEST_F(KontoTest, TheDiscoveryFindsTheCalendarsOfEventsWithTheirNamesAndColours) {
    KontoSucheTyp s = KontoKalenderSuchen(Konto());
    ASSERT_EQ(s.Meldung, "");
    std::sort(s.Kalender.begin(), s.Kalender.end(), [](const auto& a, const auto& b) { return a.Name < b.Name; });
    ASSERT_EQ(s.Kalender.size(), 2u) << "the calendar of tasks is no source of dates, Bert's is not Anna's";
    EXPECT_EQ(s.Kalender[0].Name, "Schulferien");
    EXPECT_EQ(s.Kalender[0].Adresse, StdText(Server->Adresse()) + "anna/ferien/");
    EXPECT_FALSE(s.Kalender[0].MitFarbe);
    EXPECT_EQ(s.Kalender[1].Name, "Verein");
    EXPECT_EQ(s.Kalender[1].Adresse, StdText(Server->Adresse()) + "anna/verein/");
    EXPECT_TRUE(s.Kalender[1].MitFarbe);
    EXPECT_EQ(s.Kalender[1].Farbe, 0x1e90ffu);

    // The server's address may name the user's folder: the well-known address is asked first.
    KontoTyp k = Konto();
    k.Server += "anna/";
    EXPECT_EQ(KontoKalenderSuchen(k).Kalender.size(), 2u);
}

TEST_F(KontoTest, AWrongPasswordAnUntrustedServerAndNoServerAreSaidWithoutThePassword) {
    struct Fall {
        KontoTyp Konto;
        const char* Grund;
    };
    KontoTyp Falsch = Konto("falsch");
    KontoTyp Fremd = Konto();
    Fremd.CaDatei.clear();
    KontoTyp Offen = Konto();
    Offen.Server = "http://127.0.0.1:1/";
    KontoTyp Mit = Konto();
    Mit.Server = "https://anna:" + std::string(Passwort) + "@127.0.0.1/";
    const Fall Faelle[] = {
        {Falsch, "nimmt den Benutzernamen oder das Passwort nicht an (401)"},
        {Fremd, "keiner vertrauten Zertifizierungsstelle"},
        {Offen, "unverschlüsselt (http://) und dafür nicht bestätigt"},
        {Mit, "die Adresse ist ungültig"},
    };
    for (const Fall& f : Faelle) {
        const KontoSucheTyp s = KontoKalenderSuchen(f.Konto);
        EXPECT_TRUE(s.Kalender.empty());
        const std::string Genannt = f.Konto.Server == Mit.Server ? "https://127.0.0.1/" : f.Konto.Server;
        EXPECT_NE(s.Meldung.find("Kalenderkonto „" + Genannt + "“: "), std::string::npos) << s.Meldung;
        EXPECT_NE(s.Meldung.find(f.Grund), std::string::npos) << s.Meldung;
        OhnePasswort(s.Meldung);
    }
}

TEST_F(KontoTest, OnlyTheSheetsRangeIsAskedForAndKeptAsACopyThatOutlivesTheServer) {
    const std::string Verein = StdText(Server->Adresse()) + "anna/verein/";
    AbrufErgebnisTyp e = KontoKalenderAbrufen(Konto(), Verein, {1, 1, 2027}, {31, 12, 2027});
    ASSERT_EQ(e.Ergebnis, AbrufErgebnisTyp::Stand::Neu) << e.Meldung;
    const QByteArray Kopie = TestDateiLesen(QText(AbonnementKopie(Verein)));
    EXPECT_TRUE(Kopie.contains("SUMMARY:Vereinsabend"));
    EXPECT_TRUE(Kopie.contains("SUMMARY:Sommerfest")) << "a series that reaches the range";
    EXPECT_FALSE(Kopie.contains("Voriges Jahr")) << "outside the range asked";
    TermineGelesenTyp g = TermineAusDateien({Verein}, 2027, 1);
    EXPECT_EQ(g.Meldungen, std::vector<std::string>{""});
    std::vector<std::string> Texte;
    for (const TerminSpanneTyp& t : g.Termine) Texte.push_back(std::to_string(t.Beginn.Tag) + "." + std::to_string(t.Beginn.Monat) + " " + t.Text);
    std::sort(Texte.begin(), Texte.end());
    EXPECT_EQ(Texte, (std::vector<std::string>{"12.3 Vereinsabend", "4.7 Sommerfest"}));
    OhnePasswort(e.Meldung);

    // Another user's calendar stays closed, whatever its address.
    e = KontoKalenderAbrufen(Konto(), StdText(Server->Adresse()) + "bert/privat/", {1, 1, 2027}, {31, 12, 2027});
    EXPECT_EQ(e.Ergebnis, AbrufErgebnisTyp::Stand::Fehler);
    // The password goes to the account's server only.
    e = KontoKalenderAbrufen(Konto(), "https://127.0.0.2:1/anna/verein/", {1, 1, 2027}, {31, 12, 2027});
    EXPECT_NE(e.Meldung.find("liegt nicht auf dem Server des Kontos"), std::string::npos) << e.Meldung;

    Server->Beenden();
    e = KontoKalenderAbrufen(Konto(), Verein, {1, 1, 2027}, {31, 12, 2027});
    EXPECT_EQ(e.Ergebnis, AbrufErgebnisTyp::Stand::Fehler);
    EXPECT_NE(e.Meldung.find("„" + Verein + "“ konnte nicht geladen werden: der Server nimmt keine Verbindung an; es gilt "
                             "die Kopie vom"),
              std::string::npos)
        << e.Meldung;
    EXPECT_EQ(TestDateiLesen(QText(AbonnementKopie(Verein))), Kopie);
    OhnePasswort(e.Meldung);
}

// A system without a keychain (no session bus): nothing is stored, and the
// account's calendars are said to stand from their copies.
TEST(KontoOhneSchluesselbund, NothingIsStoredAndTheAccountSaysWhy) {
    QTemporaryDir Temp;
    qputenv("DBUS_SESSION_BUS_ADDRESS", QFile::encodeName("unix:path=" + Temp.filePath("kein-bus")));
    EXPECT_NE(SchluesselbundSchreiben("CalDAV anna https://dav.example/", Passwort).find("nicht erreichbar"),
              std::string::npos);
    EinstellTyp E;
    EinstellVorgabe(E);
    E.TermineAnzeigen = true;
    E.Quellen = {DateiQuelle("https://verein.example/kalender.ics", 0)};
    for (const char* Kalender : {"https://dav.example/anna/a/", "https://dav.example/anna/b/"}) {
        TerminQuelleTyp q = DateiQuelle(Kalender, E.Quellen.size());
        q.Art = QuellenArt::Konto;
        E.Quellen.push_back(q);
    }
    E.KontoServer = "https://dav.example/";
    E.KontoBenutzer = "anna";
    std::string Meldung;
    const std::vector<AbrufAuftragTyp> a = AbrufAuftraegeDerEinstellung(E, Meldung);
    ASSERT_EQ(a.size(), 1u) << "the subscription alone";
    EXPECT_EQ(a[0].Adresse, "https://verein.example/kalender.ics");
    EXPECT_NE(Meldung.find("Kalenderkonto „https://dav.example/“: der Schlüsselbund des Systems ist nicht erreichbar"),
              std::string::npos) << Meldung;
    EXPECT_NE(Meldung.find("; seine Kalender stehen, wie sie zuletzt geladen wurden."), std::string::npos) << Meldung;
}
