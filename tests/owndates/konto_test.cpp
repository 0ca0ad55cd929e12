// SPDX-License-Identifier: GPL-3.0-or-later
// A CalDAV account against Debian's radicale on the loopback address: the
// calendars found by the standard discovery with their names and colours, the
// events of the sheet's range asked by a time-range query and kept like a
// subscription, and the password nowhere but in the request.
#include "KontoServer.h"

#include <algorithm>
#include <vector>

#include "owndates/Abonnement.h"
#include "owndates/TerminDateien.h"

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
