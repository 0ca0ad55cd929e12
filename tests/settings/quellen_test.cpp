// SPDX-License-Identifier: GPL-3.0-or-later
// The list of the own dates' sources in the store: the two keys of earlier
// versions as long as the list says no more than they can, and the list's own
// keys beside them once it does.
#include <gtest/gtest.h>

#include <QSettings>

#include "SpeicherUmgebung.h"
#include "settings/Einstell.h"
#include "settings/Quellen.h"
#include "settings/l_regist.h"

namespace {

class QuellenSpeicher : public SpeicherUmgebung {
protected:
    void SetUp() override {
        SpeicherUmgebung::SetUp();
        ProgrammKennungSetzen();
    }

    EinstellTyp Laden() const {
        EinstellTyp E{};
        EinstellVorgabe(E);
        EinstellLaden(E);
        return E;
    }

    QString Wert(const char* Schluessel) const {
        return QSettings(KonfigDatei(), QSettings::IniFormat).value(QString("1.0/") + Schluessel, "<fehlt>").toString();
    }
};

TerminQuelleTyp Quelle(QuellenArt Art, const char* Name, const char* Ort, uint32_t Farbe, bool An = true,
                       bool Zeitraeume = false) {
    return TerminQuelleTyp{Art, Name, Ort, Farbe, An, Zeitraeume, "", "", ""};
}

}  // namespace

TEST(Quellen, FilesBecomeSourcesNamedAndColouredByTheirPlace) {
    EXPECT_EQ(DateiQuelle("/home/ä/Ferien.ICS", 0),
              Quelle(QuellenArt::Kalender, "Ferien.ICS", "/home/ä/Ferien.ICS", QuellenVorgabeFarbe(0)));
    EXPECT_EQ(DateiQuelle("C:\\Termine\\Geburtstage.txt", 1),
              Quelle(QuellenArt::Liste, "Geburtstage.txt", "C:\\Termine\\Geburtstage.txt", QuellenVorgabeFarbe(1)));
    // The palette's colours differ from each other.
    for (std::size_t i = 0; i < 10; ++i)
        for (std::size_t j = i + 1; j < 10; ++j) EXPECT_NE(QuellenVorgabeFarbe(i), QuellenVorgabeFarbe(j)) << i << j;
}

TEST_F(QuellenSpeicher, TheEarlierTwoKeysAloneAsLongAsTheyCanSayIt) {
    DateiSchreiben(KonfigDatei().toStdString(),
                   "[1.0]\nTermineKalender=/k/Ferien.ics\nTermineListe=/k/Geburtstage.txt\nTermineAnzeigen=1\n");
    EinstellTyp E = Laden();
    const std::vector<TerminQuelleTyp> Frueher = {
        Quelle(QuellenArt::Kalender, "Ferien.ics", "/k/Ferien.ics", QuellenVorgabeFarbe(0)),
        Quelle(QuellenArt::Liste, "Geburtstage.txt", "/k/Geburtstage.txt", QuellenVorgabeFarbe(1))};
    EXPECT_EQ(E.Quellen, Frueher);
    EXPECT_EQ(TerminDateienDerEinstellung(E), (std::vector<std::string>{"/k/Ferien.ics", "/k/Geburtstage.txt"}));

    // Another list file only: still the two keys, as an earlier version wrote them.
    E.Quellen = QuellenAusFrueher("/k/Ferien.ics", "/k/Neu.txt");
    EinstellSpeichern(E);
    EXPECT_EQ(Wert("TermineListe"), "/k/Neu.txt");
    EXPECT_EQ(Wert("Quellen"), "<fehlt>");
    EXPECT_EQ(Laden().Quellen, E.Quellen);
}

TEST_F(QuellenSpeicher, AnyOtherListIsKeptInItsOwnKeysAndReadBackWhole) {
    struct Case {
        const char* Was;
        std::vector<TerminQuelleTyp> Quellen;
        const char* Kalender;  // what the earlier keys keep
        const char* Liste;
    };
    const TerminQuelleTyp Ferien = DateiQuelle("/k/Ferien.ics", 0);
    const TerminQuelleTyp Liste = DateiQuelle("/k/Geburtstage.txt", 1);
    TerminQuelleTyp Umbenannt = Ferien, Gefaerbt = Ferien, Aus = Ferien, Baender = Ferien;
    Umbenannt.Name = "Schulferien Bayern";
    Gefaerbt.Farbe = 0x40e0d0;
    Aus.An = false;
    Baender.Zeitraeume = true;
    const Case cases[] = {
        {"three files", {Ferien, Liste, DateiQuelle("/k/Verein.ics", 2)}, "/k/Ferien.ics", "/k/Geburtstage.txt"},
        {"the list first", {DateiQuelle("/k/Geburtstage.txt", 0), DateiQuelle("/k/Ferien.ics", 1)}, "/k/Ferien.ics",
         "/k/Geburtstage.txt"},
        {"renamed", {Umbenannt}, "/k/Ferien.ics", ""},
        {"another colour", {Gefaerbt, Liste}, "/k/Ferien.ics", "/k/Geburtstage.txt"},
        {"off", {Aus}, "/k/Ferien.ics", ""},
        {"periods", {Liste, Baender}, "/k/Ferien.ics", "/k/Geburtstage.txt"},
    };
    for (const Case& c : cases) {
        EinstellTyp E = Laden();
        E.TermineAnzeigen = true;
        E.Quellen = c.Quellen;
        EinstellSpeichern(E);
        EXPECT_FALSE(StoreWriteFailed()) << c.Was;
        EXPECT_EQ(Wert("Quellen"), QString::number(c.Quellen.size())) << c.Was;
        EXPECT_EQ(Wert("TermineKalender"), c.Kalender) << c.Was;
        EXPECT_EQ(Wert("TermineListe"), *c.Liste ? c.Liste : "") << c.Was;
        EXPECT_EQ(Laden().Quellen, c.Quellen) << c.Was;
    }
    // Back to what the two keys say: the number 0, and the two keys decide again.
    EinstellTyp E = Laden();
    E.Quellen = QuellenAusFrueher("", "/k/Geburtstage.txt");
    EinstellSpeichern(E);
    EXPECT_EQ(Wert("Quellen"), "0");
    EXPECT_EQ(Wert("TermineKalender"), "");
    EXPECT_EQ(Laden().Quellen, E.Quellen);
}

TEST_F(QuellenSpeicher, AnAddressKeepsItsCaFileAndItsConfirmationForThatAddressOnly) {
    TerminQuelleTyp Heim = DateiQuelle("https://heim.example/verein.ics", 0), Offen = DateiQuelle("http://alt.example/k.ics", 1);
    Heim.CaDatei = "/home/ä/Heim CA.pem";
    Offen.HttpBestaetigt = Offen.Ort;
    const TerminQuelleTyp Datei = DateiQuelle("/k/Geburtstage.txt", 2);
    EinstellTyp E = Laden();
    E.Quellen = {Heim, Offen, Datei};
    EinstellSpeichern(E);
    EXPECT_EQ(Wert("Quelle1_CaDatei"), "/home/ä/Heim CA.pem");
    EXPECT_EQ(Wert("Quelle1_HttpBestaetigt"), "<fehlt>");
    EXPECT_EQ(Wert("Quelle2_CaDatei"), "<fehlt>");
    EXPECT_EQ(Wert("Quelle2_HttpBestaetigt"), "http://alt.example/k.ics");
    EXPECT_EQ(Wert("Quelle3_CaDatei"), "<fehlt>") << "a file has no such keys";
    EXPECT_EQ(Laden().Quellen, E.Quellen);

    // Taken away again: the keys say so.
    E.Quellen[0].CaDatei.clear();
    EinstellSpeichern(E);
    EXPECT_EQ(Wert("Quelle1_CaDatei"), "");
    EXPECT_EQ(Laden().Quellen, E.Quellen);

    // A confirmation of another address (an address changed by hand) confirms nothing.
    DateiSchreiben(KonfigDatei().toStdString(),
                   "[1.0]\nQuellen=2\nQuelle1_Art=2\nQuelle1_Ort=http://neu.example/k.ics\n"
                   "Quelle1_HttpBestaetigt=http://alt.example/k.ics\nQuelle2_Art=2\nQuelle2_Ort=HTTP://alt.example/k.ics\n"
                   "Quelle2_HttpBestaetigt=HTTP://alt.example/k.ics\n");
    const std::vector<TerminQuelleTyp> Gelesen = Laden().Quellen;
    ASSERT_EQ(Gelesen.size(), 2u);
    EXPECT_EQ(Gelesen[0].HttpBestaetigt, "");
    EXPECT_FALSE(HttpErlaubt(Gelesen[0].Ort, Gelesen[0].HttpBestaetigt));
    EXPECT_EQ(Gelesen[1].HttpBestaetigt, "HTTP://alt.example/k.ics");
    EXPECT_TRUE(HttpErlaubt(Gelesen[1].Ort, Gelesen[1].HttpBestaetigt));
    EXPECT_TRUE(HttpErlaubt("https://a.example/", "")) << "encrypted needs no confirmation";
    EXPECT_TRUE(HttpErlaubt("webcal://a.example/", ""));
}

// Several CalDAV accounts: the first in the keys of one account as before, the
// others in their own; each calendar knows its account, one of an earlier
// version (no account named) is the first's.
TEST_F(QuellenSpeicher, SeveralAccountsKeepTheFirstInTheEarlierKeysAndEachCalendarItsAccount) {
    DateiSchreiben(KonfigDatei().toStdString(),
                   "[1.0]\nKontoServer=https://dav.example/\nKontoBenutzer=anna\nTermineAnzeigen=1\nQuellen=1\n"
                   "Quelle1_Art=3\nQuelle1_Ort=https://dav.example/anna/verein/\n");
    EinstellTyp E = Laden();
    std::vector<KontoEinstellTyp> Konten = KontenDerEinstellung(E);
    ASSERT_EQ(Konten.size(), 1u);
    ASSERT_EQ(E.Quellen.size(), 1u);
    EXPECT_EQ(KontoDerQuelle(Konten, E.Quellen[0]), 0) << "an earlier version's calendar is the first account's";
    // One account is stored exactly as before.
    EinstellSpeichern(E);
    EXPECT_EQ(Wert("Konten"), "<fehlt>");
    EXPECT_EQ(Wert("Quelle1_Konto"), "<fehlt>");

    const KontoEinstellTyp Bert{"http://heim.example/dav/", "bert", "/k/heim.pem", "http://heim.example/dav/"};
    Konten.push_back(Bert);
    KontenSetzen(E, Konten);
    TerminQuelleTyp Familie = DateiQuelle("http://heim.example/dav/bert/familie/", 1);
    Familie.Art = QuellenArt::Konto;
    Familie.Konto = KontoKennung(Bert);
    E.Quellen.push_back(Familie);
    EinstellSpeichern(E);
    EXPECT_EQ(Wert("KontoServer"), "https://dav.example/");
    EXPECT_EQ(Wert("Konten"), "1");
    EXPECT_EQ(Wert("Konto2_Server"), "http://heim.example/dav/");
    EXPECT_EQ(Wert("Konto2_Benutzer"), "bert");
    EXPECT_EQ(Wert("Konto2_CaDatei"), "/k/heim.pem");
    EXPECT_EQ(Wert("Quelle2_Konto"), "bert http://heim.example/dav/");
    const EinstellTyp Gelesen = Laden();
    EXPECT_EQ(KontenDerEinstellung(Gelesen), Konten);
    EXPECT_EQ(Gelesen.Quellen, E.Quellen);
    EXPECT_EQ(KontoDerQuelle(KontenDerEinstellung(Gelesen), Gelesen.Quellen[1]), 1);

    // The first account taken away: the second is the first now, its calendar still its own.
    Konten.erase(Konten.begin());
    KontenSetzen(E, Konten);
    E.Quellen.erase(E.Quellen.begin());
    EinstellSpeichern(E);
    EXPECT_EQ(Wert("KontoServer"), "http://heim.example/dav/");
    EXPECT_EQ(Wert("Konten"), "0");
    EXPECT_EQ(KontoDerQuelle(KontenDerEinstellung(Laden()), Laden().Quellen[0]), 0);
    // A calendar of an account that is gone belongs to none.
    Familie.Konto = "carla https://fort.example/";
    EXPECT_EQ(KontoDerQuelle(Konten, Familie), -1);
}

TEST_F(QuellenSpeicher, UnusableValuesOfTheListAreLeftOutOrGiveTheDefaults) {
    DateiSchreiben(KonfigDatei().toStdString(),
                   "[1.0]\nTermineListe=/k/Alt.txt\nQuellen=4\n"
                   "Quelle1_Art=7\nQuelle1_Ort=/k/Zukunft\n"          // a kind of a later version
                   "Quelle2_Art=1\nQuelle2_Ort=\n"                    // no place
                   "Quelle3_Art=0\nQuelle3_Ort=/k/a.txt\nQuelle3_Farbe=-5\nQuelle3_An=2\nQuelle3_Zeitraeume=x\n"
                   "Quelle4_Art=1\nQuelle4_Ort=/k/b.ics\nQuelle4_Name=B\nQuelle4_Farbe=255\nQuelle4_An=0\n"
                   "Quelle4_Zeitraeume=1\n");
    EXPECT_EQ(Laden().Quellen, (std::vector<TerminQuelleTyp>{DateiQuelle("/k/a.txt", 0),
                                                              Quelle(QuellenArt::Kalender, "B", "/k/b.ics", 255, false, true)}));
    for (const char* Anzahl : {"0", "1000", "zwei"}) {
        DateiSchreiben(KonfigDatei().toStdString(),
                       QByteArray("[1.0]\nTermineListe=/k/Alt.txt\nQuelle1_Art=0\nQuelle1_Ort=/k/a.txt\nQuellen=") + Anzahl +
                           "\n");
        EXPECT_EQ(Laden().Quellen, QuellenAusFrueher("", "/k/Alt.txt")) << Anzahl;
    }
}

TEST(Quellen, TheSheetShowsTheSourcesThatAreOnOrThoseOfTheRun) {
    EinstellTyp E{};
    EinstellVorgabe(E);
    TerminQuelleTyp Aus = DateiQuelle("/k/aus.txt", 1);
    Aus.An = false;
    E.Quellen = {DateiQuelle("/k/a.ics", 0), Aus, DateiQuelle("/k/c.txt", 2)};
    EXPECT_TRUE(QuellenDerEinstellung(E).empty()) << "own dates off";
    E.TermineAnzeigen = true;
    EXPECT_EQ(QuellenDerEinstellung(E), (std::vector<TerminQuelleTyp>{E.Quellen[0], E.Quellen[2]}));
    EXPECT_EQ(TerminDateienDerEinstellung(E), (std::vector<std::string>{"/k/a.ics", "/k/c.txt"}));
    E.QuellenZusatz = {DateiQuelle("/k/lauf.ics", 0)};
    EXPECT_EQ(TerminDateienDerEinstellung(E), (std::vector<std::string>{"/k/lauf.ics"}));
}
