// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store on Windows: the real registry key of the current user and
// the mirror files at the root of the current drive. Both are the machine's own,
// so these tests run only in a wine prefix (made for the test run) and work on
// the prefix's drive C:, never on the drive that maps the host's file system.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>
#include <string>
#include <vector>

#include "Registry.h"
#include "settings/Einstell.h"
#include "settings/L_FILE.h"
#include "settings/l_regist.h"
#include "support/EinstellFelder.h"
#include "support/Testdateien.h"

namespace {

const wchar_t* const Firma = L"Software\\Ostrelin";
const wchar_t* const Programm = L"Software\\Ostrelin\\Jahrbogen";
const wchar_t* const Version = L"Software\\Ostrelin\\Jahrbogen\\1.0";

std::vector<unsigned char> Bytes(const void* Daten, std::size_t Groesse) {
    const auto* Anfang = static_cast<const unsigned char*>(Daten);
    return std::vector<unsigned char>(Anfang, Anfang + Groesse);
}

RegWert Lesen(const std::wstring& Name) { return RegLesen(Version, Name); }

class Registry : public ::testing::Test {
protected:
    void SetUp() override {
        if (!RegSchluesselDa(L"Software\\Wine"))
            GTEST_SKIP() << "uses the current user's registry and drive: only in a wine prefix of its own";
        ASSERT_TRUE(Temp.isValid());
        Vorher = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(Temp.path()));
        Laufwerk = QDir::currentPath().left(2);
        ASSERT_EQ(Laufwerk, "C:") << "the prefix's own drive";
        Aufraeumen();
        StoreReset();
    }

    void TearDown() override {
        if (Vorher.isEmpty()) return;
        StoreReset();
        Aufraeumen();
        QDir::setCurrent(Vorher);
    }

    void Aufraeumen() {
        RegSchluesselLoeschen(Firma);
        QDir(Laufwerk + "/HKEY_CURRENT_USER").removeRecursively();
    }

    // The mirror file of a value: "\HKEY_CURRENT_USER\Software\Ostrelin\Jahrbogen\10\<Name>.txt"
    // on the current drive.
    QString SpiegelDatei(const QString& Name) const {
        return Laufwerk + "/HKEY_CURRENT_USER/Software/Ostrelin/Jahrbogen/10/" + Name + ".txt";
    }

    QTemporaryDir Temp;
    QString Vorher;
    QString Laufwerk;
};

}  // namespace

TEST_F(Registry, TheFirstReadMakesTheVersionsKey) {
    ProgrammKennungSetzen();
    ASSERT_FALSE(RegSchluesselDa(Programm));
    EXPECT_EQ(StoreReadInt("Zoom", HKEY_CURRENT_USER), StoreNotFound);
    EXPECT_TRUE(RegSchluesselDa(Version));
    EXPECT_EQ(StoreReadStr("Flugbuch_Gelaende", HKEY_CURRENT_USER), "");
    EXPECT_EQ(Lesen(L"Zoom").Typ, RegTyp::Keiner) << "a read writes no value";
}

TEST_F(Registry, ReadOnlyMakesNoVersionKey) {
    ProgrammKennungSetzen();
    StoreSetReadOnly();
    EXPECT_EQ(StoreReadInt("Zoom", HKEY_CURRENT_USER), StoreNotFound);
    EXPECT_FALSE(RegSchluesselDa(Version));
    StoreWriteInt("Zoom", HKEY_CURRENT_USER, 3);
    EXPECT_TRUE(StoreWriteFailed());
    EXPECT_FALSE(RegSchluesselDa(Version));
}

TEST_F(Registry, IntegersAreDwordsAndTextsStrings) {
    ProgrammKennungSetzen();
    struct Case { const char* Name; int32_t Wert; };
    const Case cases[] = {{"Zoom", 3}, {"Jahr", 2031}, {"Laenge", -1234567}, {"Region", -2147483647 - 1},
                          {"Ort", 2147483646}, {"MarkSonntage", 0}};
    for (const auto& c : cases) {
        StoreWriteInt(c.Name, HKEY_CURRENT_USER, c.Wert);
        const RegWert Wert = Lesen(std::wstring(c.Name, c.Name + strlen(c.Name)));
        EXPECT_EQ(Wert.Typ, RegTyp::Doppelwort) << c.Name;
        EXPECT_EQ(Wert.Doppelwort(), static_cast<uint32_t>(c.Wert)) << c.Name;
        EXPECT_EQ(StoreReadInt(c.Name, HKEY_CURRENT_USER), c.Wert) << c.Name;
    }
    StoreWriteStr("Flugbuch_Gelaende", HKEY_CURRENT_USER, "Nürnberg, \"Süd\"");
    const RegWert Wert = Lesen(L"Flugbuch_Gelaende");
    EXPECT_EQ(Wert.Typ, RegTyp::Zeichenkette);
    EXPECT_EQ(Wert.Zeichenkette(), L"N\u00fcrnberg, \"S\u00fcd\"");
    EXPECT_EQ(StoreReadStr("Flugbuch_Gelaende", HKEY_CURRENT_USER), "Nürnberg, \"Süd\"");
    EXPECT_FALSE(StoreWriteFailed());
    EXPECT_FALSE(QFileInfo::exists(Laufwerk + "/HKEY_CURRENT_USER")) << "registry mode writes no files";
}

TEST_F(Registry, AValueOfTheOtherTypeReadsAsNotFound) {
    ProgrammKennungSetzen();
    StoreReadInt("Zoom", HKEY_CURRENT_USER);
    const wchar_t Sieben[] = L"7";
    const uint32_t Zwei = 2;
    const unsigned char Binaer[4] = {1, 0, 0, 0};
    ASSERT_TRUE(RegSetzen(Version, L"Zoom", RegTyp::Zeichenkette, Bytes(Sieben, sizeof Sieben)));
    ASSERT_TRUE(RegSetzen(Version, L"Jahr", RegTyp::Binaer, Bytes(Binaer, sizeof Binaer)));
    ASSERT_TRUE(RegSetzen(Version, L"Flugbuch_Gelaende", RegTyp::Doppelwort, Bytes(&Zwei, sizeof Zwei)));
    EXPECT_EQ(StoreReadInt("Zoom", HKEY_CURRENT_USER), StoreNotFound);
    EXPECT_EQ(StoreReadInt("Jahr", HKEY_CURRENT_USER), StoreNotFound);
    EXPECT_EQ(StoreReadStr("Flugbuch_Gelaende", HKEY_CURRENT_USER), "");
}

TEST_F(Registry, TheMirrorFileOnTheDriveHoldsWhenTheValueIsMissing) {
    ProgrammKennungSetzen();
    ASSERT_TRUE(TestDateiSchreiben(SpiegelDatei("Jahr"), "2031\r\n"));
    ASSERT_TRUE(TestDateiSchreiben(SpiegelDatei("Flugbuch_Gelaende"), "Wasserkuppe\r\n"));
    EXPECT_EQ(StoreReadInt("Jahr", HKEY_CURRENT_USER), 2031);
    EXPECT_EQ(StoreReadStr("Flugbuch_Gelaende", HKEY_CURRENT_USER), "Wasserkuppe");
    StoreWriteInt("Jahr", HKEY_CURRENT_USER, 1999);
    StoreWriteStr("Flugbuch_Gelaende", HKEY_CURRENT_USER, "Nürnberg");
    EXPECT_EQ(StoreReadInt("Jahr", HKEY_CURRENT_USER), 1999);
    EXPECT_EQ(StoreReadStr("Flugbuch_Gelaende", HKEY_CURRENT_USER), "Nürnberg");
    EXPECT_EQ(TestDateiLesen(SpiegelDatei("Jahr")), "2031\r\n") << "registry mode leaves the files alone";
}

TEST_F(Registry, TextFileModeWritesBelowTheDriveRoot) {
    // Before an identity is set: the mirror of the current-user root, with its empty names.
    const QString Datei = Laufwerk + "/HKEY_CURRENT_USER/Software/Zoom.txt";
    StoreWriteInt("Zoom", HKEY_CURRENT_USER, 42);
    EXPECT_EQ(TestDateiLesen(Datei), "42\r\n");
    StoreWriteInt("Zoom", HKEY_CURRENT_USER, -7);
    EXPECT_EQ(TestDateiLesen(Datei), "-7\r\n");
    EXPECT_EQ(StoreReadInt("Zoom", HKEY_CURRENT_USER), -7);
    EXPECT_FALSE(StoreWriteFailed());
    EXPECT_FALSE(RegSchluesselDa(Programm)) << "text-file mode leaves the registry alone";
}

TEST_F(Registry, SettingsSurviveSavingAndLoading) {
    ProgrammKennungSetzen();
    EinstellTyp Gespeichert{};
    EinstellVorgabe(Gespeichert);
    Gespeichert.Jahr = 2031;
    Gespeichert.Region = 9;
    Gespeichert.MarkSonntage = !Gespeichert.MarkSonntage;
    EinstellSpeichern(Gespeichert);
    EXPECT_FALSE(StoreWriteFailed());
    EinstellTyp Geladen{};
    EinstellVorgabe(Geladen);
    EinstellLaden(Geladen);
    EXPECT_EQ(Felder(Geladen), Felder(Gespeichert));
    EXPECT_EQ(Lesen(L"Jahr").Doppelwort(), 2031u);
    EXPECT_EQ(Lesen(L"MarkSonntage").Typ, RegTyp::Doppelwort);
}

TEST(DateiWindows, PathsWithDriveAndBackslash) {
    struct Case { std::string Pfad; std::string Ergebnis; };
    const Case cases[] = {{"C:\\", "C:\\"}, {" C:\\\t", "C:\\"}, {"C:\\A\\", "C:\\A"}, {"\\A\\B\\", "\\A\\B"},
                          {"C:\\A", "C:\\A"}, {"\\", "\\"}};
    for (const auto& c : cases) EXPECT_EQ(FilePathNoBackslash(c.Pfad), c.Ergebnis) << c.Pfad;
}

TEST_F(Registry, FileMakePathMakesEveryLevelButNeverTheDrive) {
    const std::string Wurzel = QDir::toNativeSeparators(Temp.path()).toStdString();
    EXPECT_TRUE(FileMakePath(Wurzel + "\\A\\B\\"));
    EXPECT_TRUE(QFileInfo(Temp.path() + "/A/B").isDir());
    EXPECT_TRUE(FileMakePath(Wurzel + "\\A\\B\\")) << "already there";
    EXPECT_TRUE(FileMakePath("C:\\"));
}
