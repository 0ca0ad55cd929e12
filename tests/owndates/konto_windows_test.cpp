// SPDX-License-Identifier: GPL-3.0-or-later
// A CalDAV account's calendars fetched as the program fetches them, with the
// password from Windows' Credential Manager and TLS through Schannel trusting
// the test's authority by SSL_CERT_FILE.
#include "KontoServer.h"

#include <algorithm>
#include <vector>

#include "owndates/Abonnement.h"
#include "owndates/AbonnementAbruf.h"
#include "owndates/TerminDateien.h"
#include "platform/Schluesselbund.h"
#include "settings/Einstell.h"
#include "settings/Quellen.h"

TEST_F(KontoTest, TheAccountsCalendarsAreFetchedWithThePasswordFromTheCredentialManager) {
    const std::string Adresse = StdText(Server->Adresse());
    const std::string Name = KontoPasswortName(Adresse, "anna");
    ASSERT_EQ(SchluesselbundSchreiben(Name, Passwort), "");
    qputenv("SSL_CERT_FILE", QFile::encodeName(Ca.Ca));
    EinstellTyp E;
    EinstellVorgabe(E);
    E.Jahr = 2027;
    E.TermineAnzeigen = true;
    E.KontoServer = Adresse;
    E.KontoBenutzer = "anna";
    const std::vector<std::string> Kalender = {Adresse + "anna/verein/", Adresse + "anna/ferien/"};
    for (const std::string& k : Kalender) {
        TerminQuelleTyp q = DateiQuelle(k, E.Quellen.size());
        q.Art = QuellenArt::Konto;
        E.Quellen.push_back(q);
    }
    const auto Laden = [&] {
        std::string Meldung;
        std::vector<AbrufErgebnisTyp> e;
        for (const AbrufAuftragTyp& a : AbrufAuftraegeDerEinstellung(E, Meldung)) e.push_back(AbonnementAbrufen(a));
        EXPECT_EQ(Meldung, "");
        return e;
    };
    for (const AbrufErgebnisTyp& e : Laden()) {
        EXPECT_EQ(e.Ergebnis, AbrufErgebnisTyp::Stand::Neu) << e.Meldung;
        OhnePasswort(e.Meldung);
    }
    TermineGelesenTyp g = TermineAusDateien(Kalender, 2027, 1);
    std::vector<std::string> Texte;
    for (const TerminSpanneTyp& t : g.Termine) Texte.push_back(t.Text);
    std::sort(Texte.begin(), Texte.end());
    EXPECT_EQ(Texte, (std::vector<std::string>{"Herbstferien", "Sommerfest", "Vereinsabend"}));

    // Another password in the Credential Manager: the server's refusal, the copies stand.
    ASSERT_EQ(SchluesselbundSchreiben(Name, "falsch"), "");
    for (const AbrufErgebnisTyp& e : Laden()) {
        EXPECT_EQ(e.Ergebnis, AbrufErgebnisTyp::Stand::Fehler);
        EXPECT_NE(e.Meldung.find("(401); es gilt die Kopie vom"), std::string::npos) << e.Meldung;
    }
    EXPECT_EQ(TermineAusDateien(Kalender, 2027, 1).Termine.size(), g.Termine.size());
    EXPECT_EQ(SchluesselbundLoeschen(Name), "");
    qunsetenv("SSL_CERT_FILE");
}
