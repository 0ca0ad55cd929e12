// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Einstell.h"

#include <gtest/gtest.h>

#include <QSettings>

#include <ctime>
#include <iomanip>
#include <utility>
#include <vector>

#include "SpeicherUmgebung.h"
#include "calendar/L_CALEND.h"
#include "settings/l_regist.h"
#include "support/EinstellFelder.h"
#include "text/l_str.h"

namespace {

uint16_t UhrJahr = 2024;
void TestUhr(DatumTyp& Datum) {
    Datum = DatumTyp{21, 12, UhrJahr};
}

EinstellTyp Vorgabe() {
    EinstellTyp E{};
    EinstellVorgabe(E);
    return E;
}

class EinstellUhr : public ::testing::Test {
protected:
    void SetUp() override { EinstellUhrSetzen(TestUhr); }
    void TearDown() override { EinstellUhrSetzen(HeuteDatum); }
};

}  // namespace

TEST_F(EinstellUhr, DefaultsFillEveryFieldWithItsDefault) {
    UhrJahr = 2024;
    EinstellTyp E{4, 0, -1, -2, 0, -11, false, true, false, false, true, false, 1582, true, 1, QuellenAusFrueher("a.ics", "b.txt"), true, true, true, true, 5, 4, true, 2, 8, "https://s/", "anna", "/k/ca.pem", "http://s/", {{"https://t/", "bert", "", ""}}, {DateiQuelle("c.txt", 0)}};
    EinstellVorgabe(E);
    const EinstellTyp Erwartet{2, 1, 1107000, 4945000, 3, 1, true, false, true, true, false, true, 2024, false, 0, {}, false, false, false, false, 60, 0, false, 0, 1, "", "", "", "", {}, {}};
    EXPECT_EQ(Felder(E), Felder(Erwartet));
}

TEST_F(EinstellUhr, DefaultYearTakesTwoDigitClockYearsAs19xxOr20xx) {
    struct Case { uint16_t Uhr; int32_t Jahr; };
    const Case cases[] = {{99, 1999}, {5, 2005}, {0, 2000}, {1975, 2075}, {1979, 2079},
                          {1980, 1980}, {2024, 2024}, {65535, 65535}};
    for (const auto& c : cases) {
        UhrJahr = c.Uhr;
        EXPECT_EQ(Vorgabe().Jahr, c.Jahr) << "Uhr " << c.Uhr;
    }
}

TEST(Einstell, TheSheetsYearIsTheStoredYearReadAsAShortYear) {
    struct Case { int32_t Gespeichert; uint16_t Jahr; };
    const Case cases[] = {
        {0, 2000}, {24, 2024}, {79, 2079}, {80, 1980}, {99, 1999}, {100, 100},
        {1582, 1582}, {2024, 2024}, {9999, 9999}, {65536 + 2024, 2024}, {65535, 65535},
    };
    for (const auto& c : cases) EXPECT_EQ(BlattJahr(c.Gespeichert), c.Jahr) << c.Gespeichert;
}

TEST(Einstell, DefaultYearIsTheYearOfTheSystemClock) {
    const std::time_t Jetzt = std::time(nullptr);
    std::tm Ortszeit{};
    localtime_r(&Jetzt, &Ortszeit);
    EXPECT_EQ(Vorgabe().Jahr, Ortszeit.tm_year + 1900);
}

// The export turns degrees into the stored value as the settings dialog does
// through the text it shows; the two agree on every place, every five-decimal
// value, long fractions and the decimals that lie half way.
TEST(Einstell, CoordinatesFromDegreesAreWhatTheDialogStores) {
    std::vector<double> Werte;
    for (const OrtVorgabeTyp& Ort : OrtVorgaben) {
        Werte.push_back(Ort.Breite);
        Werte.push_back(Ort.Laenge);
    }
    for (int32_t k = -18000000; k <= 18000000; k += 37) Werte.push_back(k / 100000.0);
    uint64_t Zufall = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 300000; ++i) {
        Zufall = Zufall * 6364136223846793005ull + 1442695040888963407ull;
        const double Bruch = static_cast<double>(Zufall >> 11) / 9007199254740992.0;
        Werte.push_back(-180.0 + 360.0 * Bruch);
        Werte.push_back((static_cast<int64_t>(Zufall >> 23) % 3600000000001 - 1800000000000 + 0.5) / 1e10);
        Werte.push_back(CnvStrToReal("49.45" + std::to_string(Zufall % 100000000)));
    }
    int32_t Fehler = 0;
    for (const double Grad : Werte) {
        if (KoordinateAusGrad(Grad) != KoordinateWert(KoordinateText(Grad)) && ++Fehler <= 5)
            ADD_FAILURE() << std::setprecision(17) << Grad << ": " << KoordinateAusGrad(Grad) << " against "
                          << KoordinateWert(KoordinateText(Grad));
    }
    EXPECT_EQ(Fehler, 0);
    EXPECT_EQ(KoordinateAusGrad(11.07), 1107000);
    EXPECT_EQ(KoordinateAusGrad(-0.000001), 0);
}

TEST(Einstell, SunAltitudePerSunMode) {
    struct Case { int32_t Rechenmode; double Hoehe; };
    const Case cases[] = {{0, 0.0}, {1, -50.0 / 60.0}, {2, -70.0 / 60.0}, {3, -50.0 / 60.0},
                          {7, -50.0 / 60.0}, {-1, -50.0 / 60.0}};
    for (const auto& c : cases) {
        EinstellTyp E = Vorgabe();
        E.Rechenmode = c.Rechenmode;
        EXPECT_DOUBLE_EQ(SonnenHoehe(E), c.Hoehe) << "Rechenmode " << c.Rechenmode;
    }
}

// ---- Loading and saving ----------------------------------------------------

class EinstellSpeicher : public SpeicherUmgebung {
protected:
    void SetUp() override {
        SpeicherUmgebung::SetUp();
        ProgrammKennungSetzen();
    }
};

TEST_F(EinstellSpeicher, AnEmptyStoreGivesTheDefaults) {
    EinstellTyp E = Vorgabe();
    EinstellLaden(E);
    EXPECT_EQ(Felder(E), Felder(Vorgabe()));
}

TEST_F(EinstellSpeicher, SavingAndLoadingGivesTheSameRecord) {
    const EinstellTyp cases[] = {
        Vorgabe(),
        {131072, 0, -1234567, -3300000, 2, -11, false, true, false, false, true, false, 1582, false, 1,
         QuellenAusFrueher("/home/x/Kalender.ics", "/home/x/Geburtstage.txt"), true, true, true, false, 1440, 7, true, 1, 12, "http://dav.example/", "anna", "/home/x/Heimserver ä.pem", "http://dav.example/", {{"https://zwei.example/", "bert", "/k/zwei.pem", ""}, {"http://drei.example/", "anna", "", "http://drei.example/"}}, {}},
        {1, 9, 18000000, 9000000, 0, 12, true, true, true, false, false, false, 0, false, 0, QuellenAusFrueher("", "Termine ä.txt"), false, true, false, true, 60, 3, false, 2, 9, "", "", "", "", {}, {}},
        {-2147483647 - 1, 2147483646, 0, 0, 7, 0, false, false, false, true, true, true, 9999, false, 1, QuellenAusFrueher("k.ics", ""), true, false, true, true, 1, 0, false, 0, 1, "", "", "", "", {}, {}},
    };
    for (const auto& Gespeichert : cases) {
        EinstellSpeichern(Gespeichert);
        EinstellTyp Geladen = Vorgabe();
        EinstellLaden(Geladen);
        EXPECT_EQ(Felder(Geladen), Felder(Gespeichert)) << "Jahr " << Gespeichert.Jahr;
    }
    EXPECT_FALSE(StoreWriteFailed());
}

TEST_F(EinstellSpeicher, SavingWritesThirteenIntegersAndNeverNeuZeichnen) {
    EinstellTyp E = Vorgabe();
    E.NeuZeichnen = true;
    E.MarkSamstage = true;
    EinstellSpeichern(E);

    QSettings Datei(KonfigDatei(), QSettings::IniFormat);
    Datei.beginGroup("1.0");
    const QStringList Erwartet = {"Breite", "DuesenStartEnde", "Jahr", "Laenge", "MarkFeiertage",
                                  "MarkSamstage", "MarkSonntage", "Ort", "Rechenmode", "Region",
                                  "SonnenAufUnterGang", "Tagesbezeichungen", "Zeitzone"};
    EXPECT_EQ(Datei.childKeys(), Erwartet);
    EXPECT_EQ(Datei.value("MarkSamstage").toString(), "1");
    EXPECT_EQ(Datei.value("DuesenStartEnde").toString(), "0");
    EXPECT_EQ(Datei.value("Laenge").toString(), "1107000");

    for (const bool Vorher : {false, true}) {
        EinstellTyp Geladen = Vorgabe();
        Geladen.NeuZeichnen = Vorher;
        EinstellLaden(Geladen);
        EXPECT_EQ(Geladen.NeuZeichnen, Vorher);
    }
}

TEST_F(EinstellSpeicher, AstroGenauIsStoredOnlyOnceItWasOn) {
    EinstellTyp E = Vorgabe();
    EinstellSpeichern(E);
    QSettings Datei(KonfigDatei(), QSettings::IniFormat);
    Datei.beginGroup("1.0");
    EXPECT_FALSE(Datei.contains("AstroGenau"));
    E.AstroGenau = 1;
    EinstellSpeichern(E);
    Datei.sync();
    EXPECT_EQ(Datei.value("AstroGenau").toString(), "1");
    E.AstroGenau = 0;
    EinstellSpeichern(E);
    Datei.sync();
    EXPECT_EQ(Datei.value("AstroGenau").toString(), "0");

    // Anything but 0 or 1, or nothing, reads as 0, whatever the record held.
    struct Case { int32_t Gespeichert; int32_t Nachher; };
    const Case cases[] = {{1, 1}, {0, 0}, {2, 0}, {-1, 0}, {2147483647, 0}};
    for (const auto& c : cases) {
        StoreWriteInt("AstroGenau", HKEY_CURRENT_USER, c.Gespeichert);
        EinstellTyp Geladen = Vorgabe();
        Geladen.AstroGenau = 1;
        EinstellLaden(Geladen);
        EXPECT_EQ(Geladen.AstroGenau, c.Nachher) << "gespeichert " << c.Gespeichert;
    }
}

// A store from before the own dates and week numbers reads as before and gets their
// keys only once the user has used them; then switching off is stored too.
TEST_F(EinstellSpeicher, OwnDatesAndWeekKeysReachTheStoreOnlyOnceUsed) {
    const auto Schluessel = [this] {
        QSettings Datei(KonfigDatei(), QSettings::IniFormat);
        Datei.beginGroup("1.0");
        return Datei.childKeys();
    };
    EinstellTyp E = Vorgabe();
    EinstellSpeichern(E);
    EXPECT_EQ(Schluessel().size(), 13);
    EinstellTyp Geladen = Vorgabe();
    EinstellLaden(Geladen);
    EXPECT_EQ(Felder(Geladen), Felder(Vorgabe()));

    E.Kalenderwochen = true;
    E.Schwarzweiss = true;
    E.Legende = true;
    E.Quellen = QuellenAusFrueher("", "/tmp/Geburtstage.txt");
    EinstellSpeichern(E);
    EXPECT_TRUE(Schluessel().contains("Kalenderwochen"));
    EXPECT_TRUE(Schluessel().contains("Schwarzweiss"));
    EXPECT_TRUE(Schluessel().contains("Legende"));
    EXPECT_TRUE(Schluessel().contains("TermineListe"));
    EXPECT_FALSE(Schluessel().contains("TermineAnzeigen"));

    E.Kalenderwochen = false;
    E.Schwarzweiss = false;
    E.Legende = false;
    E.Quellen.clear();
    EinstellSpeichern(E);
    Geladen = Vorgabe();
    Geladen.Kalenderwochen = true;
    Geladen.Schwarzweiss = true;
    Geladen.Legende = true;
    Geladen.Quellen = QuellenAusFrueher("", "alt");
    EinstellLaden(Geladen);
    EXPECT_FALSE(Geladen.Kalenderwochen);
    EXPECT_FALSE(Geladen.Schwarzweiss);
    EXPECT_FALSE(Geladen.Legende);
    EXPECT_EQ(Geladen.Quellen, QuellenAusFrueher("", "alt")) << "an emptied path reads as none stored, keeping the field";

    // The sheet's shape: a key once it differs from its default (January is 1),
    // and back to the default stored as such; out of range reads as not stored.
    E.AbMonat = 8;
    EinstellSpeichern(E);
    EXPECT_TRUE(Schluessel().contains("AbMonat"));
    EXPECT_FALSE(Schluessel().contains("Papier"));
    EXPECT_FALSE(Schluessel().contains("Hochformat"));
    E.AbMonat = 1;
    E.Papier = 4;
    EinstellSpeichern(E);
    Geladen = Vorgabe();
    Geladen.AbMonat = 5;
    EinstellLaden(Geladen);
    EXPECT_EQ(Geladen.AbMonat, 1);
    EXPECT_EQ(Geladen.Papier, 4);
    for (const auto& [Monat, Papier] : {std::pair{0, 8}, std::pair{13, -1}, std::pair{-1, 100}}) {
        StoreWriteInt("AbMonat", HKEY_CURRENT_USER, Monat);
        StoreWriteInt("Papier", HKEY_CURRENT_USER, Papier);
        Geladen = Vorgabe();
        EinstellLaden(Geladen);
        EXPECT_EQ(Geladen.AbMonat, 1) << Monat;
        EXPECT_EQ(Geladen.Papier, 0) << Papier;
    }
}

TEST_F(EinstellSpeicher, AStoredSwitchCountsOnlyAs0Or1) {
    struct Case { int32_t Gespeichert; bool Vorher; bool Nachher; };
    const Case cases[] = {{1, false, true}, {0, true, false}, {2, false, false}, {2, true, true},
                          {-1, true, true}, {2147483647, false, false}, {256, false, false}};
    for (const auto& c : cases) {
        StoreWriteInt("MarkSamstage", HKEY_CURRENT_USER, c.Gespeichert);
        EinstellTyp E = Vorgabe();
        E.MarkSamstage = c.Vorher;
        EinstellLaden(E);
        EXPECT_EQ(E.MarkSamstage, c.Nachher) << "gespeichert " << c.Gespeichert;
    }
}

TEST_F(EinstellSpeicher, IntegersAreTakenOnlyNotFoundIsNot) {
    struct Case { const char* Name; int32_t EinstellTyp::*Feld; int32_t Gespeichert; };
    const Case cases[] = {{"Jahr", &EinstellTyp::Jahr, 0},         {"Region", &EinstellTyp::Region, -5},
                          {"Region", &EinstellTyp::Region, 99999}, {"Ort", &EinstellTyp::Ort, 77},
                          {"Rechenmode", &EinstellTyp::Rechenmode, 42}};
    for (const auto& c : cases) {
        StoreWriteInt(c.Name, HKEY_CURRENT_USER, c.Gespeichert);
        EinstellTyp E = Vorgabe();
        EinstellLaden(E);
        EXPECT_EQ(E.*c.Feld, c.Gespeichert) << c.Name;
        StoreWriteInt(c.Name, HKEY_CURRENT_USER, 2147483647);  // reads as not found again
        EinstellTyp F = Vorgabe();
        EinstellLaden(F);
        EXPECT_EQ(Felder(F), Felder(Vorgabe())) << c.Name << " not found";
    }
}

// Values the dialog can never write and the sheet cannot be drawn with keep the field's value.
TEST_F(EinstellSpeicher, UnusableYearsPlacesAndTimeZonesKeepTheOldValue) {
    struct Case { const char* Name; int32_t EinstellTyp::*Feld; int32_t Gespeichert; bool Genommen; };
    const Case cases[] = {
        {"Jahr", &EinstellTyp::Jahr, 9999, true},            {"Jahr", &EinstellTyp::Jahr, 10000, false},
        {"Jahr", &EinstellTyp::Jahr, -5, false},             {"Zeitzone", &EinstellTyp::Zeitzone, -12, true},
        {"Zeitzone", &EinstellTyp::Zeitzone, 12, true},      {"Zeitzone", &EinstellTyp::Zeitzone, 77, false},
        {"Zeitzone", &EinstellTyp::Zeitzone, -13, false},    {"Breite", &EinstellTyp::Breite, 9000000, true},
        {"Breite", &EinstellTyp::Breite, 9000001, false},    {"Laenge", &EinstellTyp::Laenge, -18000000, true},
        {"Laenge", &EinstellTyp::Laenge, 50000000, false},   {"Laenge", &EinstellTyp::Laenge, -18000001, false},
    };
    for (const auto& c : cases) {
        StoreWriteInt(c.Name, HKEY_CURRENT_USER, c.Gespeichert);
        const EinstellTyp Vorher = Vorgabe();
        EinstellTyp E = Vorher;
        EinstellLaden(E);
        EXPECT_EQ(E.*c.Feld, c.Genommen ? c.Gespeichert : Vorher.*c.Feld) << c.Name << " " << c.Gespeichert;
        StoreWriteInt(c.Name, HKEY_CURRENT_USER, 2147483647);
    }
}
