// SPDX-License-Identifier: GPL-3.0-or-later
// The window with a calendar address among its own dates: the kept copy at
// once, the loading in the background while the window stays usable, and the
// copy's age in the status bar.
#include "CaFenster.h"

#include "owndates/Abonnement.h"
#include "owndates/AbonnementAbgleich.h"
#include "platform/QtText.h"
#include "support/Testdateien.h"
#include "support/Testserver.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>

namespace {

using Antwort = Testserver::Antwort;

class AbonnementFenster : public CaFensterTest {
protected:
    // As the settings dialog hands a calendar to the window.
    static void KalenderZeigen(const QString& Ort) {
        AktuelleEinstellung.Quellen.push_back(DateiQuelle(Ort.toStdString(), AktuelleEinstellung.Quellen.size()));
        AktuelleEinstellung.TermineAnzeigen = true;
        AktuelleEinstellung.NeuZeichnen = true;
    }
    bool Zeigt(const char* Text) const {
        for (const TerminSpanneTyp& t : Haupt->EigeneTermine())
            if (t.Text == Text) return true;
        return false;
    }
    QString Stand() const { return Haupt->AbonnementStand ? Haupt->AbonnementStand->text() : "<keiner>"; }
    QString Meldung() const { return Haupt->AbonnementStand ? Haupt->AbonnementStand->toolTip() : "<keiner>"; }

};

}  // namespace

TEST_F(AbonnementFenster, TheAddressJoinsTheSheetFromTheBackgroundAndTheKeptCopyStandsOffline) {
    auto Server = std::make_unique<Testserver>(Ca.Zertifikat, Ca.Schluessel);
    Haupt = StartenUndZeigen();
    KalenderZeigen(Server->Adresse());
    ASSERT_TRUE(Warten([&] { return Zeigt("Vereinsabend"); }, 10000)) << Stand().toStdString();
    ASSERT_TRUE(Warten([&] { return Stand().contains("Stand vom"); })) << Stand().toStdString();
    EXPECT_TRUE(Stand().startsWith("Kalender im Netz – „" + Server->Adresse() + "“: Stand vom ")) << Stand().toStdString();
    EXPECT_EQ(Haupt->Abgleich()->Abstand(), 60 * 60 * 1000) << "every hour";
    EXPECT_TRUE(ZeigtDasGanzeBlatt(*Haupt));

    // The server fails at the next loading: said in the status bar, the copy stands.
    Server->Setzen(Antwort::Serverfehler);
    AktuelleEinstellung.AbonnementMinuten = 2;
    AktuelleEinstellung.NeuZeichnen = true;
    ASSERT_TRUE(Warten([&] { return Stand().contains("(nicht erreichbar)"); }, 10000)) << Stand().toStdString();
    EXPECT_EQ(Haupt->Abgleich()->Abstand(), 2 * 60 * 1000);
    EXPECT_TRUE(Meldung().contains("der Server meldet einen Fehler (500); es gilt die Kopie vom")) << Meldung().toStdString();
    EXPECT_TRUE(Zeigt("Vereinsabend"));
    EXPECT_TRUE(Haupt->findChildren<QMessageBox*>("TerminMeldung").isEmpty());

    // Without the server, the program started again: the sheet from the kept copy.
    Haupt.reset();
    Server.reset();
    Haupt = StartenUndZeigen();
    ASSERT_TRUE(Warten([&] { return Zeigt("Vereinsabend"); }, 10000));
    ASSERT_TRUE(Warten([&] { return Stand().contains("(nicht erreichbar)"); }, 10000)) << Stand().toStdString();
    EXPECT_TRUE(Stand().contains("Stand vom ")) << Stand().toStdString();
    EXPECT_TRUE(Meldung().contains("nimmt keine Verbindung an")) << Meldung().toStdString();
}

// A server that takes the connection and never answers: the window zooms,
// opens its menus and ends at once, and no half copy is left.
TEST_F(AbonnementFenster, TheWindowStaysUsableWhileAServerNeverAnswers) {
    for (const Antwort a : {Antwort::Stumm, Antwort::Langsam}) {
        SCOPED_TRACE(static_cast<int>(a));
        Testserver Server(Ca.Zertifikat, Ca.Schluessel);
        Server.Setzen(a);
        Haupt = StartenUndZeigen();
        KalenderZeigen(Server.Adresse());
        ASSERT_TRUE(Warten([&] { return Haupt->Abgleich() && Haupt->Abgleich()->Laedt() && Server.Anfragen() > 0; }));
        EXPECT_TRUE(Stand().contains("noch nicht geladen") || Stand().contains("wird geladen")) << Stand().toStdString();
        const int Hoehe = Haupt->MainPanel->height();
        Haupt->MainMenuZoomInClick();
        EXPECT_GT(Haupt->MainPanel->height(), Hoehe);
        Haupt->N1->popup(Haupt->mapToGlobal(QPoint(0, 0)));
        EXPECT_TRUE(Warten([&] { return Haupt->N1->isVisible(); }));
        Haupt->N1->close();
        EXPECT_TRUE(Haupt->Abgleich()->Laedt());
        QElapsedTimer Uhr;
        Uhr.start();
        Haupt.reset();
        EXPECT_LT(Uhr.elapsed(), 1000) << "the loading is called off";
        EXPECT_EQ(QDir(QText(AbonnementOrdner())).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
}

// A user without addresses: nothing is loaded and the status line names no address.
TEST_F(AbonnementFenster, WithoutAddressesNothingIsLoadedAndTheWindowIsAsBefore) {
    ASSERT_TRUE(TestDateiSchreiben(Temp.path() + "/liste.txt", "12.03. Vereinsabend\n"));
    Haupt = StartenUndZeigen();
    AktuelleEinstellung.Quellen.push_back(DateiQuelle((Temp.path() + "/liste.txt").toStdString(), AktuelleEinstellung.Quellen.size()));
    AktuelleEinstellung.TermineAnzeigen = true;
    AktuelleEinstellung.NeuZeichnen = true;
    ASSERT_TRUE(Warten([&] { return Zeigt("Vereinsabend"); }));
    EXPECT_EQ(Haupt->Abgleich(), nullptr);
    EXPECT_EQ(Haupt->AbonnementStand, nullptr);
}

// A server with an authority of its own, trusted through the CA file the user
// chose for that source alone (no SSL_CERT_FILE): with the authority's file the
// window loads it; with another authority's file, or for the same server
// without a file, the status bar's message names the address and why.
TEST_F(AbonnementFenster, TheSourcesOwnCaFileTrustsItsServerAndAWrongOneIsSaid) {
    qunsetenv("SSL_CERT_FILE");
    const TestCaTyp Andere = TestCaMachen(Temp.path() + "/andere");
    ASSERT_TRUE(Andere.Fehler.isEmpty()) << Andere.Fehler.toStdString();
    Testserver Server(Ca.Zertifikat, Ca.Schluessel);
    Haupt = StartenUndZeigen();
    KalenderZeigen(Server.Adresse());
    AktuelleEinstellung.Quellen.back().CaDatei = Andere.Ca.toStdString();
    ASSERT_TRUE(Warten([&] { return Stand().contains("(nicht erreichbar)"); }, 10000)) << Stand().toStdString();
    EXPECT_TRUE(Meldung().contains("„" + Server.Adresse() + "“ konnte nicht geladen werden: das Zertifikat des Servers "
                                   "stammt von keiner vertrauten Zertifizierungsstelle"))
        << Meldung().toStdString();
    EXPECT_FALSE(Zeigt("Vereinsabend"));

    // The authority's own file, chosen for the source: loaded (a changed file is a new request).
    AktuelleEinstellung.Quellen.back().CaDatei = Ca.Ca.toStdString();
    AktuelleEinstellung.NeuZeichnen = true;
    ASSERT_TRUE(Warten([&] { return Zeigt("Vereinsabend"); }, 10000)) << Meldung().toStdString();
    EXPECT_FALSE(Stand().contains("(nicht erreichbar)")) << Stand().toStdString();

    // Another source of the same server without the file: not trusted.
    Testserver Zweiter(Ca.Zertifikat, Ca.Schluessel);
    KalenderZeigen(Zweiter.Adresse());
    ASSERT_TRUE(Warten([&] { return Meldung().contains(Zweiter.Adresse().toStdString().c_str()); }, 10000))
        << Meldung().toStdString();
    EXPECT_TRUE(Meldung().contains("„" + Zweiter.Adresse() + "“ konnte nicht geladen werden: das Zertifikat des Servers "
                                   "stammt von keiner vertrauten Zertifizierungsstelle"))
        << Meldung().toStdString();
    EXPECT_TRUE(Zeigt("Vereinsabend"));
}
