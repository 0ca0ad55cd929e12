// SPDX-License-Identifier: GPL-3.0-or-later
// The job's "Flugbuch_" values: one table gives the keys, the defaults, what is
// read and what is written.
#include <gtest/gtest.h>

#include <QSettings>
#include <QStringList>

#include "flightdiary/Druck.h"
#include "flightdiary/FlugbuchSpeicher.h"
#include "settings/Einstell.h"
#include "../settings/SpeicherUmgebung.h"

namespace {

class FlugbuchSpeicherTest : public SpeicherUmgebung {
protected:
    void SetUp() override {
        SpeicherUmgebung::SetUp();
        ProgrammKennungSetzen();
    }
};

// The stored fields of a job, to compare as a whole.
std::string Gespeicherte(const FlugbuchDataTyp& j) {
    return std::to_string(j.DatumDrucken) + std::to_string(j.DatenDrucken) + std::to_string(j.TabelleDrucken) +
           std::to_string(j.Doppelseitig) + std::to_string(j.DoppelWochenende) + std::to_string(j.Rueckwaerts) + " " +
           j.Gelaende + " " + std::to_string(j.DatumVon.Tag) + "." + std::to_string(j.DatumVon.Monat) + "." +
           std::to_string(j.DatumVon.Jahr) + "-" + std::to_string(j.DatumBis.Tag) + "." +
           std::to_string(j.DatumBis.Monat) + "." + std::to_string(j.DatumBis.Jahr) + " " +
           std::to_string(j.LinkerRand) + " " + std::to_string(j.ObererRand);
}

// Clocks of the defaults.
void Juni2010(DatumTyp& Datum) { Datum = DatumTyp{15, 6, 2010}; }
void Silvester2027(DatumTyp& Datum) { Datum = DatumTyp{31, 12, 2027}; }
void ZweistelligNeujahr27(DatumTyp& Datum) { Datum = DatumTyp{1, 1, 27}; }

}  // namespace

// With nothing stored a new user prints whole sheets of this year's flying season.
TEST_F(FlugbuchSpeicherTest, TheDefaultsAreTheWholeSheetsOfThisYearsFlyingSeason) {
    struct Case {
        void (*Uhr)(DatumTyp&);
        const char* Gespeichert;
    };
    const Case cases[] = {
        {Juni2010, "100000 rozuvivi 1.4.2010-31.10.2010 0.500000 0.500000"},
        {Silvester2027, "100000 rozuvivi 1.4.2027-31.10.2027 0.500000 0.500000"},
        {ZweistelligNeujahr27, "100000 rozuvivi 1.4.2027-31.10.2027 0.500000 0.500000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Gespeichert);
        EinstellUhrSetzen(c.Uhr);
        FlugbuchDataTyp Vorgabe;
        FlugbuchVorgabe(Vorgabe);
        EXPECT_EQ(Gespeicherte(Vorgabe), c.Gespeichert);
    }
    EinstellUhrSetzen(HeuteDatum);
}

TEST_F(FlugbuchSpeicherTest, TheDefaultsAreSavedUnderTheirKeysAndReadBack) {
    EinstellUhrSetzen(Juni2010);
    FlugbuchDataTyp Vorgabe;
    FlugbuchVorgabe(Vorgabe);
    EinstellUhrSetzen(HeuteDatum);
    FlugbuchSpeichern(Vorgabe);

    QSettings Datei(KonfigDatei(), QSettings::IniFormat);
    Datei.beginGroup("1.0");
    const QStringList Erwartet = {
        "Flugbuch_DatenDrucken",   "Flugbuch_DatumBis_Monat",   "Flugbuch_DatumBis_Tag", "Flugbuch_DatumDrucken",
        "Flugbuch_DatumVon_Monat", "Flugbuch_DatumVon_Tag",     "Flugbuch_Datum_Jahr",   "Flugbuch_DoppelWochenende",
        "Flugbuch_Doppelseitig",   "Flugbuch_Gelaende",         "Flugbuch_LinkerRand",   "Flugbuch_ObererRand",
        "Flugbuch_Rueckwaerts",    "Flugbuch_TabelleDrucken"};
    EXPECT_EQ(Datei.childKeys(), Erwartet);
    EXPECT_EQ(Datei.value("Flugbuch_LinkerRand").toString(), "500");
    EXPECT_EQ(Datei.value("Flugbuch_Datum_Jahr").toString(), "2010");

    FlugbuchDataTyp Anders;
    Anders.DatumDrucken = false;
    Anders.TabelleDrucken = true;
    Anders.Doppelseitig = true;
    Anders.Gelaende = "VIVUZEZADAVA";
    Anders.DatumVon = {7, 5, 2031};
    Anders.DatumBis = {9, 6, 1999};
    Anders.LinkerRand = 1.25;
    FlugbuchLaden(Anders);
    EXPECT_EQ(Gespeicherte(Anders), Gespeicherte(Vorgabe));
}

TEST_F(FlugbuchSpeicherTest, EveryStoredFieldGoesAndComesBack) {
    FlugbuchDataTyp Job;
    FlugbuchVorgabe(Job);
    Job.DatumDrucken = false;
    Job.DatenDrucken = false;
    Job.Doppelseitig = true;
    Job.DoppelWochenende = true;
    Job.Rueckwaerts = true;
    Job.Gelaende = "VIVUZEZADAVA";
    Job.DatumVon = {255, 12, 65535};
    Job.DatumBis = {0, 255, 65535};
    Job.LinkerRand = 1.234;
    Job.ObererRand = 0.0;
    FlugbuchSpeichern(Job);
    FlugbuchDataTyp Geladen;
    FlugbuchVorgabe(Geladen);
    FlugbuchLaden(Geladen);
    EXPECT_EQ(Gespeicherte(Geladen), Gespeicherte(Job));
}
