// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/l_regist.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSettings>

#include <iterator>
#include <string>

#include "SpeicherUmgebung.h"
#include "settings/Einstell.h"

namespace {

constexpr int32_t NichtGefunden = 2147483647;

// Registry mode, as the program always runs.
class Speicher : public SpeicherUmgebung {
protected:
    void SetUp() override {
        SpeicherUmgebung::SetUp();
        ProgrammKennungSetzen();
    }
};

// Text-file mode, the store's state before an identity is set.
using TextdateiSpeicher = SpeicherUmgebung;

}  // namespace

TEST_F(Speicher, TheFirstReadLeavesTheEmptyStoreBehind) {
    ASSERT_FALSE(QFileInfo::exists(KonfigDatei()));
    EXPECT_EQ(StoreReadInt("Zoom", HKEY_CURRENT_USER), NichtGefunden);
    EXPECT_TRUE(QFileInfo(KonfigDatei()).isFile());
    EXPECT_EQ(StoreReadStr("Flugbuch_Gelaende", HKEY_CURRENT_USER), "");
}

TEST_F(Speicher, ValuesLieInTheNativeStoreUnderTheVersion) {
    StoreWriteInt("Zoom", HKEY_CURRENT_USER, -42);
    StoreWriteStr("Flugbuch_Gelaende", HKEY_CURRENT_USER, "Nürnberg, \"Süd\"");
    EXPECT_EQ(StoreReadInt("Zoom", HKEY_CURRENT_USER), -42);
    EXPECT_EQ(StoreReadStr("Flugbuch_Gelaende", HKEY_CURRENT_USER), "Nürnberg, \"Süd\"");

    QSettings Datei(KonfigDatei(), QSettings::IniFormat);
    EXPECT_EQ(Datei.childGroups(), QStringList{"1.0"});
    EXPECT_EQ(Datei.value("1.0/Zoom").toString(), "-42");
    EXPECT_EQ(Datei.value("1.0/Flugbuch_Gelaende").toString(), QString::fromUtf8("Nürnberg, \"Süd\""));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Spiegel()))) << "registry mode writes no files";
    EXPECT_FALSE(StoreWriteFailed());
}

TEST_F(Speicher, AnIntegerFromTheFileOnlyWhenTheStoreLacksIt) {
    struct Case { const char* Gespeichert; QByteArray Datei; int32_t Ergebnis; };
    const Case cases[] = {
        {nullptr, "2031\r\n", 2031},
        {"7", "2031\r\n", 7},
        {"0", "2031\r\n", 0},
        {nullptr, "", NichtGefunden},
        {nullptr, "12x\r\n99\r\n", 12},
        {nullptr, "Jahr 2031", 0},
        {nullptr, "\r\n", 0},
        {nullptr, " -17\n", -17},
        {"abc", "2031\r\n", 2031},
    };
    for (const auto& c : cases) {
        QSettings Datei(KonfigDatei(), QSettings::IniFormat);
        Datei.remove("1.0/Jahr");
        if (c.Gespeichert) Datei.setValue("1.0/Jahr", c.Gespeichert);
        Datei.sync();
        DateiSchreiben(SpiegelDatei("Jahr"), c.Datei);
        EXPECT_EQ(StoreReadInt("Jahr", HKEY_CURRENT_USER), c.Ergebnis)
            << (c.Gespeichert ? c.Gespeichert : "-") << " / " << c.Datei.toStdString();
    }
    QFile::remove(QString::fromStdString(SpiegelDatei("Jahr")));
    QSettings(KonfigDatei(), QSettings::IniFormat).remove("1.0/Jahr");
    EXPECT_EQ(StoreReadInt("Jahr", HKEY_CURRENT_USER), NichtGefunden);
}

TEST_F(Speicher, ATextFromTheFileWhenTheStoreLacksItOrItIsEmpty) {
    struct Case { const char* Gespeichert; const char* Datei; std::string Ergebnis; };
    const Case cases[] = {
        {nullptr, "Nürnberg\r\nRest\r\n", "Nürnberg"},
        {"", "Nürnberg\r\n", "Nürnberg"},
        {"Positionseingabe", "Nürnberg\r\n", "Positionseingabe"},
        {nullptr, nullptr, ""},
        {"", nullptr, ""},
        {nullptr, "", ""},
    };
    for (const auto& c : cases) {
        {
            QSettings Datei(KonfigDatei(), QSettings::IniFormat);
            Datei.remove("1.0/Flugbuch_Gelaende");
            if (c.Gespeichert) Datei.setValue("1.0/Flugbuch_Gelaende", QString::fromUtf8(c.Gespeichert));
        }
        QFile::remove(QString::fromStdString(SpiegelDatei("Flugbuch_Gelaende")));
        if (c.Datei) DateiSchreiben(SpiegelDatei("Flugbuch_Gelaende"), c.Datei);
        EXPECT_EQ(StoreReadStr("Flugbuch_Gelaende", HKEY_CURRENT_USER), c.Ergebnis)
            << (c.Gespeichert ? c.Gespeichert : "-") << " / " << (c.Datei ? c.Datei : "-");
    }
}

TEST_F(Speicher, TheMirrorDirectoryHasNoDotBelowTheRoot) {
    StoreSetMirrorRoot(Pfad("spie.gel/"));
    StoreSetIdentity({"Jahr.bogen", "Ost.relin", "2.1.3"});
    DateiSchreiben(Pfad("spie.gel/HKEY_USERS/Software/Ostrelin/Jahrbogen/213/Zoom.txt"), "5\r\n");
    EXPECT_EQ(StoreReadInt("Zoom", HKEY_USERS), 5);
}

TEST(StoreRootKeyName, NamesEveryRootAndHkeyNoneForOthers) {
    struct Case { uint32_t Root; const char* Name; };
    const Case cases[] = {
        {HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},     {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
        {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"},   {HKEY_USERS, "HKEY_USERS"},
        {HKEY_PERFORMANCE_DATA, "HKEY_PERFORMANCE_DATA"}, {HKEY_CURRENT_CONFIG, "HKEY_CURRENT_CONFIG"},
        {HKEY_DYN_DATA, "HKEY_DYN_DATA"},             {0, "HKEY_NONE"},
        {0x80000007, "HKEY_NONE"},                    {0x7FFFFFFF, "HKEY_NONE"},
        {0xFFFFFFFF, "HKEY_NONE"},
    };
    for (const auto& c : cases) EXPECT_EQ(StoreRootKeyName(c.Root), c.Name) << std::hex << c.Root;
}

TEST_F(Speicher, LocalMachineIsTheSystemWideStore) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, Temp.path() + "/system");
    StoreWriteInt("Zoom", HKEY_LOCAL_MACHINE, 3);
    EXPECT_EQ(StoreReadInt("Zoom", HKEY_LOCAL_MACHINE), 3);
    EXPECT_EQ(StoreReadInt("Zoom", HKEY_CURRENT_USER), NichtGefunden);
    EXPECT_EQ(QSettings(Temp.path() + "/system/Ostrelin/Jahrbogen.conf", QSettings::IniFormat).value("1.0/Zoom"), "3");
    EXPECT_FALSE(StoreWriteFailed());
}

TEST_F(Speicher, OtherRootsTakeNothingAndReadOnlyTheirFiles) {
    for (const uint32_t Root : {uint32_t(HKEY_CLASSES_ROOT), uint32_t(HKEY_USERS), uint32_t(HKEY_DYN_DATA), 0u}) {
        StoreClearWriteFailed();
        StoreWriteInt("Zoom", Root, 3);
        EXPECT_TRUE(StoreWriteFailed()) << std::hex << Root;
        EXPECT_EQ(StoreReadInt("Zoom", Root), NichtGefunden);
    }
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Spiegel())));
    DateiSchreiben(Spiegel() + "/HKEY_NONE/Software/Ostrelin/Jahrbogen/10/Zoom.txt", "8\r\n");
    EXPECT_EQ(StoreReadInt("Zoom", 0), 8);
}

TEST_F(TextdateiSpeicher, WritesOneLineWithCrLfAndReplacesIt) {
    const std::string Datei = Spiegel() + "/HKEY_CURRENT_USER/Software/Zoom.txt";
    StoreWriteInt("Zoom", HKEY_CURRENT_USER, 42);
    EXPECT_EQ(DateiLesen(Datei), "42\r\n");
    StoreWriteInt("Zoom", HKEY_CURRENT_USER, -7);
    EXPECT_EQ(DateiLesen(Datei), "-7\r\n");
    EXPECT_EQ(StoreReadInt("Zoom", HKEY_CURRENT_USER), -7);

    StoreWriteStr("Flugbuch_Gelaende", HKEY_CURRENT_USER, "Nürnberg");
    EXPECT_EQ(DateiLesen(Spiegel() + "/HKEY_CURRENT_USER/Software/Flugbuch_Gelaende.txt"), "Nürnberg\r\n");
    EXPECT_EQ(StoreReadStr("Flugbuch_Gelaende", HKEY_CURRENT_USER), "Nürnberg");

    EXPECT_FALSE(QFileInfo::exists(Temp.path() + "/config")) << "text-file mode leaves the native store alone";
    EXPECT_FALSE(StoreWriteFailed());
}

TEST_F(TextdateiSpeicher, ADirectoryThatCannotBeMadeReportsTheFailure) {
    DateiSchreiben(Pfad("datei"), "x");
    StoreSetMirrorRoot(Pfad("datei"));
    StoreWriteInt("Zoom", HKEY_CURRENT_USER, 42);
    EXPECT_TRUE(StoreWriteFailed());
    EXPECT_EQ(StoreReadInt("Zoom", HKEY_CURRENT_USER), NichtGefunden);
}

// ---- Bad input -------------------------------------------------------------

TEST_F(Speicher, UnusableValuesReadAsNotFoundTheRestIsRead) {
    DateiSchreiben(KonfigDatei().toStdString(),
                   "[1.0]\n"
                   "Jahr=2031\n"
                   "das ist keine Zeile\n"
                   "\x01\x02\xff\xfe\n"
                   "Region=99999999999\n"
                   "Zeitzone=2147483648\n"
                   "Ort=1,2\n"
                   "Laenge=@ByteArray(1107000)\n"
                   "Breite=49.45\n"
                   "Rechenmode=-5\n"
                   "MarkSamstage=1\n"
                   "MarkSonntage=wahr\n"
                   "Flugbuch_Gelaende=a, b\n"
                   "[kaputt\n"
                   "Zoom=3\n");
    EinstellTyp Vorgabe{};
    EinstellVorgabe(Vorgabe);
    EinstellTyp E = Vorgabe;
    EinstellLaden(E);
    EXPECT_EQ(E.Jahr, 2031);
    EXPECT_EQ(E.Rechenmode, -5);
    EXPECT_TRUE(E.MarkSamstage);
    EXPECT_EQ(E.Region, Vorgabe.Region);
    EXPECT_EQ(E.Zeitzone, Vorgabe.Zeitzone);
    EXPECT_EQ(E.Ort, Vorgabe.Ort);
    EXPECT_EQ(E.Laenge, Vorgabe.Laenge);
    EXPECT_EQ(E.Breite, Vorgabe.Breite);
    EXPECT_EQ(E.MarkSonntage, Vorgabe.MarkSonntage);
    EXPECT_EQ(StoreReadStr("Flugbuch_Gelaende", HKEY_CURRENT_USER), "");

    // Saving over such a file works and is not taken for a failure.
    E.Region = RegionBE;
    EinstellSpeichern(E);
    EXPECT_FALSE(StoreWriteFailed());
    EinstellTyp Geladen = Vorgabe;
    EinstellLaden(Geladen);
    EXPECT_EQ(Geladen.Region, RegionBE);
    EXPECT_EQ(Geladen.Jahr, 2031);
}

// A stored integer is the whole value, ASCII white space around it aside, within 32 bits.
TEST_F(Speicher, AStoredIntegerIsTheWholeValueWithinThirtyTwoBits) {
    struct Case { const char* Zeile; int32_t Wert; };
    const Case cases[] = {
        {"\" 5\t\"", 5},      {"+7", 7},              {"-0", 0},              {"0042", 42},
        {"2147483647", 2147483647},                     {"-2147483648", -2147483647 - 1},
        {"\"5\\n\"", 5},     {"2147483648", NichtGefunden}, {"1e3", NichtGefunden}, {"0x10", NichtGefunden},
        {"5 5", NichtGefunden}, {"\"\xC2\xA0" "5\"", NichtGefunden}, {"\"\"", NichtGefunden},
    };
    // One file with a key per case: Qt reads a file once it has changed, and
    // two writes within a second may look alike to it.
    QByteArray Inhalt = "[1.0]\n";
    for (std::size_t i = 0; i < std::size(cases); ++i)
        Inhalt += "Wert" + QByteArray::number(static_cast<int>(i)) + "=" + cases[i].Zeile + "\n";
    DateiSchreiben(KonfigDatei().toStdString(), Inhalt);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(StoreReadInt("Wert" + std::to_string(i), HKEY_CURRENT_USER), cases[i].Wert) << cases[i].Zeile;
}

TEST_F(Speicher, AFileOfGarbageGivesTheDefaults) {
    QByteArray Muell;
    for (int i = 0; i < 4096; ++i) Muell.append(static_cast<char>((i * 131 + 7) % 256));
    DateiSchreiben(KonfigDatei().toStdString(), Muell);
    EinstellTyp Vorgabe{};
    EinstellVorgabe(Vorgabe);
    EinstellTyp E = Vorgabe;
    EinstellLaden(E);
    EXPECT_EQ(E.Region, Vorgabe.Region);
    EXPECT_EQ(E.Jahr, Vorgabe.Jahr);
    EXPECT_EQ(E.Laenge, Vorgabe.Laenge);
}

TEST_F(Speicher, AnUnreadableStoreReadsNothingAndReportsTheWriteFailure) {
    struct Case { const char* Fall; std::string Konfiguration; };
    const Case cases[] = {
        // The configuration directory cannot be made: a file stands where its parent should be.
        {"Datei statt Verzeichnis", "blockiert/config"},
        // The settings file cannot be read or replaced: it is a directory.
        {"Verzeichnis statt Datei", "verzeichnis"},
    };
    DateiSchreiben(Pfad("blockiert"), "x");
    QDir().mkpath(QString::fromStdString(Pfad("verzeichnis/Ostrelin/Jahrbogen.conf/1.0")));
    for (const auto& c : cases) {
        KonfigurationNach(QString::fromStdString(Pfad(c.Konfiguration)));
        StoreClearWriteFailed();
        EinstellTyp Vorgabe{};
        EinstellVorgabe(Vorgabe);
        EinstellTyp E = Vorgabe;
        E.Region = RegionHH;
        EinstellSpeichern(E);
        EXPECT_TRUE(StoreWriteFailed()) << c.Fall;
        EinstellTyp Geladen = Vorgabe;
        EinstellLaden(Geladen);
        EXPECT_EQ(Geladen.Region, Vorgabe.Region) << c.Fall;
    }
    // A later batch that goes through starts without the old failure.
    KonfigurationNach(Temp.path() + "/config");
    StoreClearWriteFailed();
    StoreWriteInt("Zoom", HKEY_CURRENT_USER, 1);
    EXPECT_FALSE(StoreWriteFailed());
}

TEST_F(Speicher, UnusableMirrorFilesBreakNothing) {
    struct Case { const char* Fall; QByteArray Inhalt; int32_t Ergebnis; };
    const Case cases[] = {
        {"zu grosse Zahl", "99999999999999999999\r\n", 999999999},
        {"Binaerdaten", QByteArray("\0\x01\xff", 3), 0},
        {"sehr lange Zeile", QByteArray(1 << 20, '7'), 777777777},
    };
    for (const auto& c : cases) {
        DateiSchreiben(SpiegelDatei("Zoom"), c.Inhalt);
        EXPECT_EQ(StoreReadInt("Zoom", HKEY_CURRENT_USER), c.Ergebnis) << c.Fall;
    }
    QFile::remove(QString::fromStdString(SpiegelDatei("Zoom")));
    QDir().mkpath(QString::fromStdString(SpiegelDatei("Zoom")));
    EXPECT_EQ(StoreReadInt("Zoom", HKEY_CURRENT_USER), NichtGefunden) << "a directory is no value file";
}

// ---- Read-only use ---------------------------------------------------------

TEST_F(Speicher, ReadOnlyCreatesNothingAndTakesNoValue) {
    StoreSetReadOnly();
    EXPECT_EQ(StoreReadInt("Zoom", HKEY_CURRENT_USER), NichtGefunden);
    EXPECT_EQ(StoreReadStr("Flugbuch_Gelaende", HKEY_CURRENT_USER), "");
    EXPECT_FALSE(QFileInfo::exists(KonfigDatei())) << "a read-only read creates no key";

    StoreWriteInt("Zoom", HKEY_CURRENT_USER, 42);
    StoreWriteStr("Flugbuch_Gelaende", HKEY_CURRENT_USER, "ROZUVIVI");
    EXPECT_TRUE(StoreWriteFailed());
    EXPECT_FALSE(QFileInfo::exists(KonfigDatei()));
    EXPECT_EQ(StoreReadInt("Zoom", HKEY_CURRENT_USER), NichtGefunden);
}

TEST_F(Speicher, ReadOnlyReadsStoreAndMirrorAsAlways) {
    StoreWriteInt("Jahr", HKEY_CURRENT_USER, 2031);
    DateiSchreiben(SpiegelDatei("Region"), "8\r\n");
    const QByteArray Vorher = DateiLesen(KonfigDatei().toStdString());
    StoreSetReadOnly();
    EXPECT_EQ(StoreReadInt("Jahr", HKEY_CURRENT_USER), 2031);
    EXPECT_EQ(StoreReadInt("Region", HKEY_CURRENT_USER), 8);
    StoreWriteInt("Jahr", HKEY_CURRENT_USER, 1999);
    EXPECT_EQ(DateiLesen(KonfigDatei().toStdString()), Vorher);
    EXPECT_EQ(DateiLesen(SpiegelDatei("Region")), "8\r\n");
}

TEST_F(TextdateiSpeicher, ReadOnlyWritesNoMirrorFileEither) {
    StoreSetReadOnly();
    StoreWriteInt("Zoom", HKEY_CURRENT_USER, 42);
    EXPECT_TRUE(StoreWriteFailed());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Spiegel())));
}

// ---- Batches ---------------------------------------------------------------

TEST_F(Speicher, ABatchWritesAtOnceAtItsEndAndReadsItsValuesBefore) {
    StoreWriteInt("Jahr", HKEY_CURRENT_USER, 2031);
    const QByteArray Vorher = DateiLesen(KonfigDatei().toStdString());
    StoreBeginBatch();
    StoreWriteInt("Jahr", HKEY_CURRENT_USER, 2032);
    StoreBeginBatch();
    StoreWriteStr("Flugbuch_Gelaende", HKEY_CURRENT_USER, "ROZUVIVI");
    StoreWriteInt("Zoom", HKEY_CURRENT_USER, 5);
    StoreWriteInt("Zoom", HKEY_CURRENT_USER, 6);
    StoreEndBatch();
    EXPECT_EQ(DateiLesen(KonfigDatei().toStdString()), Vorher) << "an inner end writes nothing";
    EXPECT_EQ(StoreReadInt("Jahr", HKEY_CURRENT_USER), 2032);
    EXPECT_EQ(StoreReadInt("Zoom", HKEY_CURRENT_USER), 6);
    StoreEndBatch();
    EXPECT_FALSE(StoreWriteFailed());
    QSettings Datei(KonfigDatei(), QSettings::IniFormat);
    EXPECT_EQ(Datei.value("1.0/Jahr").toString(), "2032");
    EXPECT_EQ(Datei.value("1.0/Zoom").toString(), "6");
    EXPECT_EQ(Datei.value("1.0/Flugbuch_Gelaende").toString(), "ROZUVIVI");
}

TEST_F(Speicher, WhatTheStoreAlreadyHoldsIsNotWrittenAgain) {
    // Bytes that are no UTF-8 survive as long as nothing has to be written.
    const QByteArray Inhalt = "[1.0]\nJahr=2031\nRegion = 8\nFlugbuch_Gelaende=ROZUVIVI\n\n[Fremd]\nOrt=N\xfcrnberg\n";
    DateiSchreiben(KonfigDatei().toStdString(), Inhalt);
    StoreWriteInt("Jahr", HKEY_CURRENT_USER, 2031);
    StoreWriteInt("Region", HKEY_CURRENT_USER, 8);
    StoreWriteStr("Flugbuch_Gelaende", HKEY_CURRENT_USER, "ROZUVIVI");
    EXPECT_FALSE(StoreWriteFailed());
    EXPECT_EQ(DateiLesen(KonfigDatei().toStdString()), Inhalt);
    StoreWriteInt("Jahr", HKEY_CURRENT_USER, 2032);
    EXPECT_EQ(StoreReadInt("Jahr", HKEY_CURRENT_USER), 2032);
    EXPECT_EQ(StoreReadInt("Region", HKEY_CURRENT_USER), 8);
}

TEST_F(Speicher, SavingOverAnyContentSucceeds) {
    // Whatever Qt makes of a file, the file read back must agree with it.
    const QByteArray Stuecke[] = {"[1.0]\n", "[", "]", "=", "\\", "\"", ",", ";", "@", "@Variant(", "@ByteArray(",
                                  "%", "%E4", "\xff", "\xc3\xa4", "\r", "\n", " ", "\t", "Jahr", "1.0/Zoom",
                                  "@Invalid()", "a, b", "\x01", "[General]\n", "[1.0]\\x\n", "@Rect(1 2 3 4)"};
    uint32_t Zufall = 12345;
    for (int Datei = 0; Datei < 60; ++Datei) {
        QByteArray Inhalt;
        for (int i = 0; i < 200; ++i) {
            Zufall = Zufall * 1103515245u + 12345u;
            Inhalt += Stuecke[(Zufall >> 16) % std::size(Stuecke)];
        }
        DateiSchreiben(KonfigDatei().toStdString(), Inhalt);
        StoreClearWriteFailed();
        EinstellTyp E{};
        EinstellVorgabe(E);
        E.Jahr = 2000 + Datei;
        EinstellSpeichern(E);
        EXPECT_FALSE(StoreWriteFailed()) << Inhalt.toPercentEncoding().toStdString();
        EXPECT_EQ(StoreReadInt("Jahr", HKEY_CURRENT_USER), 2000 + Datei);
        EXPECT_EQ(QDir(Temp.path() + "/config/Ostrelin").entryList(QDir::Files | QDir::Hidden),
                  QStringList{"Jahrbogen.conf"});
    }
}
