// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/Aufruf.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "flightdiary/Druck.h"
#include "settings/Einstell.h"
#include "settings/EinstellTabelle.h"
#include "text/l_str.h"
#include "support/EinstellFelder.h"

namespace {

using Argumente = std::vector<std::string>;

std::string Fehler(const Argumente& a) {
    try {
        AufrufLesen(a);
    } catch (const EAufruf& e) {
        return e.what();
    }
    return "<kein Fehler>";
}

}  // namespace

TEST(AufrufLesen, EveryErrorIsOneLineNamingTheProblem) {
    struct Case {
        Argumente a;
        const char* Enthaelt;
    };
    const Case cases[] = {
        {{}, "Befehl"},
        {{"drucken"}, "unbekannter Befehl \"drucken\""},
        {{"jahresblatt"}, "Ausgabedatei"},
        {{"jahresblatt", "-o"}, "fehlt ihr Wert"},
        {{"jahresblatt", "-o", "blatt.jpg"}, ".pdf, .png oder .bmp"},
        {{"jahresblatt", "-o", "blatt"}, ".pdf, .png oder .bmp"},
        {{"jahresblatt", "--jahr", "zwei", "-o", "a.pdf"}, "--jahr: \"zwei\" ist keine ganze Zahl von 0 bis 9999"},
        {{"jahresblatt", "--jahr", "10000", "-o", "a.pdf"}, "0 bis 9999"},
        {{"jahresblatt", "--jahr", "2024x", "-o", "a.pdf"}, "--jahr"},
        {{"jahresblatt", "--region", "Bayren", "-o", "a.pdf"}, "Bayern (katholisch), Berlin"},
        {{"jahresblatt", "--region", "18", "-o", "a.pdf"}, "0 bis 17"},
        {{"jahresblatt", "--ort", "Paris", "-o", "a.pdf"}, "2 Berlin, 3 Kassel, 4 Rozuvivi"},
        {{"jahresblatt", "--ort", "10", "-o", "a.pdf"}, "1 bis 9"},
        {{"jahresblatt", "--ort", "0", "-o", "a.pdf"}, "--breitengrad"},
        {{"jahresblatt", "--breitengrad", "49.5", "-o", "a.pdf"}, "gehören zusammen"},
        {{"jahresblatt", "--breitengrad", "91", "--laengengrad", "11", "-o", "a.pdf"}, "-90 bis 90"},
        {{"jahresblatt", "--breitengrad", "4x", "--laengengrad", "11", "-o", "a.pdf"}, "--breitengrad"},
        {{"jahresblatt", "--breitengrad", "e5", "--laengengrad", "11", "-o", "a.pdf"}, "ist keine Zahl von -90 bis 90"},
        {{"jahresblatt", "--breitengrad", "49", "--laengengrad", "500", "-o", "a.pdf"}, "-180 bis 180"},
        {{"jahresblatt", "--ort", "2", "--breitengrad", "49", "--laengengrad", "11", "-o", "a.pdf"}, "schließen"},
        {{"jahresblatt", "--rechenmode", "4", "-o", "a.pdf"}, "0 bis 3"},
        {{"jahresblatt", "--zeitzone", "13", "-o", "a.pdf"}, "-12 bis 12"},
        {{"jahresblatt", "--zeitzone", "-13", "-o", "a.pdf"}, "-12 bis 12"},
        {{"jahresblatt", "--kalender", "mond", "-o", "a.pdf"}, "sonne, duesen und keine"},
        {{"jahresblatt", "--pixel", "800", "-o", "a.png"}, "BREITExHOEHE"},
        {{"jahresblatt", "--pixel", "20000x100", "-o", "a.png"}, "BREITExHOEHE"},
        {{"jahresblatt", "--pixel", "800x600", "-o", "a.pdf"}, "nur für PNG und BMP"},
        {{"jahresblatt", "--samstage=ja", "-o", "a.pdf"}, "nimmt keinen Wert"},
        {{"jahresblatt", "--von", "1.1.2024", "-o", "a.pdf"}, "--von gibt es bei jahresblatt nicht"},
        {{"jahresblatt", "--farbe", "rot", "-o", "a.pdf"}, "unbekannte Option \"--farbe\""},
        {{"tage", "-o", "a.csv"}, "--jahr"},
        {{"tage", "--jahr", "2024", "-o", "a.pdf"}, ".csv oder .ics"},
        {{"tage", "--jahr", "1500", "-o", "a.ics"}, "ab 1583"},
        {{"tage", "--jahr", "2024", "--pixel", "10x10", "-o", "a.csv"}, "--pixel gibt es bei tage nicht"},
        {{"flugtagebuch", "-o", "f.pdf"}, "Zeitraum"},
        {{"flugtagebuch", "--von", "1.4.2024", "-o", "f.pdf"}, "Zeitraum"},
        {{"flugtagebuch", "--von", "1.4.2024", "--bis", "31.3.2025", "-o", "f.pdf"}, "selben Jahr"},
        {{"flugtagebuch", "--von", "2.4.2024", "--bis", "1.4.2024", "-o", "f.pdf"}, "nach --bis"},
        {{"flugtagebuch", "--von", "31.4.2024", "--bis", "1.5.2024", "-o", "f.pdf"}, "den 31.4.2024 gibt es nicht"},
        {{"flugtagebuch", "--von", "1.13.2024", "--bis", "1.5.2024", "-o", "f.pdf"}, "kein Datum"},
        {{"flugtagebuch", "--von", "2024-04-01", "--bis", "1.5.2024", "-o", "f.pdf"}, "kein Datum T.M.JJJJ"},
        {{"flugtagebuch", "--von", "1.4.24", "--bis", "1.5.2024", "-o", "f.pdf"}, "kein Datum"},
        {{"flugtagebuch", "--von", "1.4.2024", "--bis", "1.5.2024", "--gelaende", "x", "-o", "f.pdf"},
         "rozuvivi und vivuzezadava"},
        {{"flugtagebuch", "--von", "1.4.2024", "--bis", "1.5.2024", "--umfang", "halb", "-o", "f.pdf"},
         "komplett, ausfuellen und vorlage"},
        {{"flugtagebuch", "--von", "1.4.2024", "--bis", "1.5.2024", "--rand-links", "-1", "-o", "f.pdf"},
         "von 0 bis 1,1 cm, damit das ganze Blatt 4 mm vom Papierrand bleibt"},
        {{"flugtagebuch", "--von", "1.4.2024", "--bis", "1.5.2024", "--rand-links", "10", "--rand-oben", "10", "-o",
          "f.pdf"},
         "--rand-links: \"10\" ist keine Zahl von 0 bis 1,1 cm"},
        {{"flugtagebuch", "--von", "1.4.2024", "--bis", "1.5.2024", "--rand-oben", "0,76", "-o", "f.pdf"},
         "--rand-oben: \"0,76\" ist keine Zahl von 0 bis 0,75 cm"},
        {{"flugtagebuch", "--von", "1.4.2024", "--bis", "1.5.2024", "--doppelseitig", "--rand-links", "0,92", "-o",
          "f.pdf"},
         "--rand-links: beim doppelseitigen Druck 0 bis 0,91 cm, damit das ganze Blatt 4 mm vom Papierrand bleibt"},
        {{"flugtagebuch", "--von", "1.4.2024", "--bis", "1.5.2024", "--rand-oben", "0.66", "--doppelseitig", "-o",
          "f.pdf"},
         "--rand-oben: beim doppelseitigen Druck 0 bis 0,65 cm"},
        {{"flugtagebuch", "--von", "1.4.2024", "--bis", "1.5.2024", "--rand-links", "1e9223372036854775807", "-o",
          "f.pdf"},
         "--rand-links"},
        {{"jahresblatt", "-o", "x.p-d-f"}, ".pdf, .png oder .bmp"},
        {{"jahresblatt", "-o", "x.P_N_G"}, ".pdf, .png oder .bmp"},
        {{"jahresblatt", "-o", "x.(bmp)"}, ".pdf, .png oder .bmp"},
        {{"tage", "--jahr", "2024", "-o", "x.c s v"}, ".csv oder .ics"},
        {{"flugtagebuch", "--von", "1.4.2024", "--bis", "1.5.2024", "-o", "f.pd.f"}, "auf .pdf enden"},
        {{"flugtagebuch", "--von", "1.4.2024", "--bis", "1.5.2024", "-o", "f.png"}, "auf .pdf enden"},
    };
    for (const Case& c : cases) {
        std::string Aufruf;
        for (const std::string& a : c.a) Aufruf += a + " ";
        const std::string Text = Fehler(c.a);
        EXPECT_NE(Text.find(c.Enthaelt), std::string::npos) << Aufruf << "-> " << Text;
        EXPECT_EQ(Text.find('\n'), std::string::npos) << Aufruf;
    }
}

TEST(AufrufLesen, HelpAndVersionNeedNothingElse) {
    EXPECT_EQ(AufrufLesen({"--help"}).Befehl, ExportBefehl::Hilfe);
    EXPECT_EQ(AufrufLesen({"-h"}).Befehl, ExportBefehl::Hilfe);
    EXPECT_EQ(AufrufLesen({"jahresblatt", "--help"}).Befehl, ExportBefehl::Hilfe);
    EXPECT_EQ(AufrufLesen({"--version"}).Befehl, ExportBefehl::Version);
    EXPECT_NE(VersionText().find("jahrbogen-export 1."), std::string::npos);
}

TEST(AufrufLesen, EverySettingsOptionOfTheTableIsTakenByItsCommandsAndNamedInTheHelp) {
    const std::string Hilfe = HilfeText();
    struct Befehl {
        uint8_t Art;
        Argumente a;
    };
    const Befehl Befehle[] = {{FuerBlatt, {"jahresblatt", "-o", "a.pdf"}},
                              {FuerTage, {"tage", "--jahr", "2027", "-o", "a.csv"}},
                              {FuerFlugbuch, {"flugtagebuch", "--von", "1.5.2027", "--bis", "2.5.2027", "-o", "a.pdf"}}};
    // A value each row takes: its least.
    const auto Wert = [](const EinstellZeileTyp& z) {
        const std::string k = z.Schluessel;
        return !z.Wahl.empty()     ? std::string(z.Wahl.back().Name)
               : k == "Region"     ? std::string("Bayern")
               : k == "Ort"        ? std::string("2")
               : k == "Papier"     ? std::string("A3")
               : k == "Rechenmode" ? std::string("amtlich")
                                   : CnvIntToStr(z.Kleinster / z.Massstab);
    };
    int Optionen = 0;
    for (const EinstellZeileTyp& z : EinstellTabelle()) {
        if (!z.Option) continue;
        ++Optionen;
        EXPECT_NE(Hilfe.find(z.Option), std::string::npos) << z.Option;
        if (z.Gegenoption) {
            EXPECT_NE(Hilfe.find(z.Gegenoption), std::string::npos) << z.Gegenoption;
        }
        for (const Befehl& b : Befehle) {
            if (std::string(z.Schluessel) == "Jahr" && b.Art == FuerTage) continue;  // given already
            Argumente a = b.a;
            if (z.Gegenoption) {
                a.insert(a.begin() + 1, z.Option);
            } else {
                a.insert(a.begin() + 1, {z.Option, Wert(z)});
                if (std::string(z.Schluessel) == "Breite") a.insert(a.begin() + 1, {"--laengengrad", "0"});
                if (std::string(z.Schluessel) == "Laenge") a.insert(a.begin() + 1, {"--breitengrad", "0"});
            }
            const bool Erlaubt = (z.Befehle & b.Art) != 0;
            EXPECT_EQ(Fehler(a) == "<kein Fehler>", Erlaubt) << z.Option << " bei " << b.a[0] << ": " << Fehler(a);
        }
    }
    EXPECT_EQ(Optionen, 20);
    // The range of the help is the table's.
    EXPECT_NE(Hilfe.find("--zeitzone Z             Winterzeit in Stunden östlich von UTC, -12 bis 12"), std::string::npos)
        << Hilfe;
    for (const char* Option :
         {"jahresblatt", "flugtagebuch", "tage", "--jahr", "--region", "--ort", "--breitengrad", "--laengengrad",
          "--rechenmode", "--zeitzone", "--kalender", "--keine-namen", "--samstage", "--keine-sonntage",
          "--keine-feiertage", "--pixel", "--von", "--bis", "--gelaende", "--rueckwaerts", "--blattnummern",
          "--doppelte-wochenenden", "--keine-doppelten-wochenenden", "--doppelseitig", "--einseitig", "--umfang", "--rand-links", "--rand-oben", "-o", "--help",
          "--version", "--termine", "--keine-termine", "--kalenderwochen", "--keine-kalenderwochen", "--schwarzweiss", "--farbig", "--legende", "--keine-legende"}) {
        EXPECT_NE(Hilfe.find(Option), std::string::npos) << Option;
    }
}

TEST(AufrufLesen, RegionsByNameSpellingOrNumber) {
    struct Case {
        const char* Text;
        int32_t Maske;
    };
    const Case cases[] = {
        {"Bayern", RegionBY},   {"bayern", RegionBY},  {"0", RegionBW},
        {"17", RegionTHKatholisch}, {"Baden-Württemberg", RegionBW}, {"baden-wuerttemberg", RegionBW},
        {"Thüringen (katholisch)", RegionTHKatholisch}, {"thueringen-katholisch", RegionTHKatholisch},
        {"Sachsen", RegionSN},  {"Sachsen-Anhalt", RegionST},
    };
    for (const Case& c : cases) {
        const AufrufTyp a = AufrufLesen({"jahresblatt", "--region", c.Text, "-o", "a.pdf"});
        EXPECT_EQ(a.Blatt.Wert("Region").value_or(-1), c.Maske) << c.Text;
    }
}

TEST(AufrufLesen, PlacesSetTheCoordinatesTheDialogStores) {
    struct Case {
        Argumente a;
        int32_t Ort, Breite, Laenge;
    };
    const Case cases[] = {
        {{"--ort", "2"}, 2, 5252340, 1341140},
        {{"--ort", "Berlin"}, 2, 5252340, 1341140},
        {{"--ort", "1"}, 1, 4944780, 1106830},
        {{"--ort", "rozuvivi"}, 4, 4967261, 1110301},
        {{"--ort", "Slagnäs"}, 5, 6560570, 1816260},
        {{"--ort", "Vivuzezadava - Modellflugplatz"}, 9, 4962403, 1107946},
        {{"--breitengrad", "52,5", "--laengengrad", "-13.25"}, 0, 5250000, -1325000},
        // Whatever the dialog takes as a number.
        {{"--breitengrad", " 49.5", "--laengengrad", "4.95e1 "}, 0, 4950000, 4950000},
        // Truncated like the dialog's value: 151.2 * 100000 lies just below 15120000.
        {{"--breitengrad=-33.9", "--laengengrad=151.2"}, 0, -3390000, 15119999},
    };
    for (const Case& c : cases) {
        Argumente a = {"jahresblatt"};
        a.insert(a.end(), c.a.begin(), c.a.end());
        a.insert(a.end(), {"-o", "a.png"});
        const AufrufTyp r = AufrufLesen(a);
        EXPECT_EQ(r.Blatt.Wert("Ort").value_or(-1), c.Ort) << c.a[1];
        EXPECT_EQ(r.Blatt.Wert("Breite").value_or(0), c.Breite) << c.a[1];
        EXPECT_EQ(r.Blatt.Wert("Laenge").value_or(0), c.Laenge) << c.a[1];
    }
}

TEST(AufrufLesen, OnlyTheNamedSettingsChangeTheRecord) {
    EinstellTyp Vorher{};
    EinstellVorgabe(Vorher);
    Vorher.MarkSamstage = true;  // as stored by the user
    EinstellTyp e = Vorher;
    BlattOptionenAnwenden(AufrufLesen({"jahresblatt", "-o", "a.pdf"}).Blatt, e);
    EXPECT_EQ(Felder(e), Felder(Vorher));

    const AufrufTyp a = AufrufLesen({"jahresblatt", "--jahr", "1999", "--region", "Sachsen", "--rechenmode",
                                     "amtlich", "--zeitzone", "+2", "--kalender", "duesen", "--keine-namen",
                                     "--keine-samstage", "--keine-sonntage", "--keine-feiertage", "--pixel",
                                     "1386x950", "--ausgabe=blatt.BMP"});
    BlattOptionenAnwenden(a.Blatt, e);
    EXPECT_EQ(e.Jahr, 1999);
    EXPECT_EQ(e.Region, RegionSN);
    EXPECT_EQ(e.Rechenmode, 1);
    EXPECT_EQ(e.Zeitzone, 2);
    EXPECT_FALSE(e.SonnenAufUnterGang);
    EXPECT_TRUE(e.DuesenStartEnde);
    EXPECT_FALSE(e.Tagesbezeichungen);
    EXPECT_FALSE(e.MarkSamstage);
    EXPECT_FALSE(e.MarkSonntage);
    EXPECT_FALSE(e.MarkFeiertage);
    EXPECT_EQ(e.Ort, Vorher.Ort);
    EXPECT_EQ(e.Breite, Vorher.Breite);
    EXPECT_EQ(a.Art, DateiArt::Bmp);
    EXPECT_EQ(a.Datei, "blatt.BMP");
    EXPECT_EQ(a.PixelBreite, 1386);
    EXPECT_EQ(a.PixelHoehe, 950);
}

TEST(AufrufLesen, ExactModeHoldsForEveryCommand) {
    struct Case { Argumente a; int32_t AstroGenau; };
    const Case cases[] = {
        {{"jahresblatt", "--genau", "-o", "a.pdf"}, 1},
        {{"tage", "--jahr", "2024", "--genau", "-o", "a.ics"}, 1},
        {{"flugtagebuch", "--von", "1.4.2024", "--bis", "2.4.2024", "--genau", "-o", "f.pdf"}, 1},
        {{"jahresblatt", "--nicht-genau", "-o", "a.pdf"}, 0},
        {{"tage", "--jahr", "2024", "--nicht-genau", "-o", "a.csv"}, 0},
        {{"jahresblatt", "-o", "a.pdf"}, -1},
    };
    for (const Case& c : cases) {
        EinstellTyp e{};
        EinstellVorgabe(e);
        e.AstroGenau = -1;  // unchanged unless named
        BlattOptionenAnwenden(AufrufLesen(c.a).Blatt, e);
        EXPECT_EQ(e.AstroGenau, c.AstroGenau) << c.a[0] << " " << c.a.size();
    }
}

TEST(AufrufLesen, FlightDiaryOptions) {
    const AufrufTyp a = AufrufLesen({"flugtagebuch", "--von", "1.4.2024", "--bis", "31.10.2024", "--gelaende",
                                     "Vivuzezadava", "--rueckwaerts", "--blattnummern", "--doppelte-wochenenden",
                                     "--doppelseitig", "--umfang", "ausfuellen", "--rand-links", "0,75",
                                     "--rand-oben", "0.6", "-o", "f.pdf"});
    const FlugbuchOptionenTyp& f = a.Flugbuch;
    EXPECT_EQ(f.Von.Tag, 1);
    EXPECT_EQ(f.Von.Monat, 4);
    EXPECT_EQ(f.Von.Jahr, 2024);
    EXPECT_EQ(f.Bis.Tag, 31);
    EXPECT_EQ(f.Bis.Monat, 10);
    // The job as the store would keep it.
    FlugbuchDataTyp j;
    FlugbuchVorgabe(j);
    FlugbuchOptionenAnwenden(f, j);
    EXPECT_EQ(j.DatumVon, (DatumTyp{1, 4, 2024}));
    EXPECT_EQ(j.DatumBis, (DatumTyp{31, 10, 2024}));
    EXPECT_EQ(j.Gelaende, "VIVUZEZADAVA");
    EXPECT_TRUE(j.Rueckwaerts);
    EXPECT_FALSE(j.DatumDrucken);
    EXPECT_TRUE(j.DoppelWochenende);
    EXPECT_TRUE(j.Doppelseitig);
    EXPECT_TRUE(j.DatenDrucken);
    EXPECT_FALSE(j.TabelleDrucken);
    EXPECT_DOUBLE_EQ(j.LinkerRand, 0.75);
    EXPECT_DOUBLE_EQ(j.ObererRand, 0.6);

    // Nothing named changes nothing but the range; the airfield becomes one of its two names.
    const AufrufTyp b = AufrufLesen({"flugtagebuch", "--von", "1.1.2010", "--bis", "31.3.2010", "-o", "f.pdf"});
    EXPECT_TRUE(b.Flugbuch.Werte.empty());
    EXPECT_TRUE(b.Flugbuch.Texte.empty());
    FlugbuchDataTyp k;
    FlugbuchVorgabe(k);
    k.Rueckwaerts = true;
    k.LinkerRand = 0.3;
    k.Gelaende = "rozuvivi";
    FlugbuchOptionenAnwenden(b.Flugbuch, k);
    EXPECT_TRUE(k.Rueckwaerts);
    EXPECT_DOUBLE_EQ(k.LinkerRand, 0.3);
    EXPECT_EQ(k.Gelaende, "ROZUVIVI");
    EXPECT_EQ(k.DatumBis, (DatumTyp{31, 3, 2010}));

    // Each scope sets both of its switches.
    for (const auto& [Umfang, Daten, Tabelle] :
         {std::tuple{"komplett", 0, 0}, std::tuple{"Ausfuellen", 1, 0}, std::tuple{"VORLAGE", 0, 1}}) {
        const AufrufTyp u =
            AufrufLesen({"flugtagebuch", "--von", "1.1.2010", "--bis", "3.1.2010", "--umfang", Umfang, "-o", "f.pdf"});
        EXPECT_EQ(u.Flugbuch.Wert("Flugbuch_DatenDrucken"), Daten) << Umfang;
        EXPECT_EQ(u.Flugbuch.Wert("Flugbuch_TabelleDrucken"), Tabelle) << Umfang;
    }
}

TEST(AufrufLesen, JederSchalterHatSeineGegenformUndBeideZusammenSindEinFehler) {
    const Argumente Flug = {"flugtagebuch", "--von", "1.4.2024", "--bis", "1.5.2024", "-o", "f.pdf"};
    const Argumente Blatt = {"jahresblatt", "-o", "a.pdf"};
    struct Case {
        const Argumente* Befehl;
        const char *Eine, *Andere;
    };
    const Case cases[] = {
        {&Flug, "--vorwaerts", "--rueckwaerts"},
        {&Flug, "--datum", "--blattnummern"},
        {&Flug, "--doppelte-wochenenden", "--keine-doppelten-wochenenden"},
        {&Flug, "--doppelseitig", "--einseitig"},
        {&Blatt, "--namen", "--keine-namen"},
        {&Blatt, "--samstage", "--keine-samstage"},
        {&Blatt, "--sonntage", "--keine-sonntage"},
        {&Blatt, "--feiertage", "--keine-feiertage"},
        {&Blatt, "--genau", "--nicht-genau"},
        {&Flug, "--nicht-genau", "--genau"},
        {&Blatt, "--kalenderwochen", "--keine-kalenderwochen"},
        {&Blatt, "--schwarzweiss", "--farbig"},
        {&Blatt, "--legende", "--keine-legende"},
    };
    for (const Case& c : cases) {
        for (const auto& [Erst, Dann] : {std::pair{c.Eine, c.Andere}, std::pair{c.Andere, c.Eine}}) {
            Argumente a = *c.Befehl;
            a.insert(a.begin() + 1, {Erst, Dann});
            EXPECT_EQ(Fehler(a), std::string(Erst) + " und " + Dann + " widersprechen einander");
            // The same form twice says the same thing twice.
            Argumente b = *c.Befehl;
            b.insert(b.begin() + 1, {Erst, Erst});
            EXPECT_NO_THROW(AufrufLesen(b)) << Erst;
        }
    }
    // The new forms switch off what the settings may hold.
    const AufrufTyp a = AufrufLesen({"flugtagebuch", "--von", "1.4.2024", "--bis", "1.5.2024",
                                     "--keine-doppelten-wochenenden", "--einseitig", "--rand-links", "1,1",
                                     "--rand-oben", "0,75", "-o", "F.PDF"});
    EXPECT_EQ(a.Flugbuch.Wert("Flugbuch_DoppelWochenende"), 0);
    EXPECT_EQ(a.Flugbuch.Wert("Flugbuch_Doppelseitig"), 0);
    EXPECT_EQ(a.Art, DateiArt::Pdf);
    const AufrufTyp b = AufrufLesen({"flugtagebuch", "--von", "1.4.2024", "--bis", "1.5.2024", "--doppelseitig",
                                     "--rand-links", "0,91", "--rand-oben", "0,65", "-o", "f.pdf"});
    EXPECT_EQ(b.Flugbuch.Wert("Flugbuch_LinkerRand"), 910);
    EXPECT_EQ(b.Flugbuch.Wert("Flugbuch_ObererRand"), 650);
}

TEST(AufrufLesen, AnOptionWithOneValueGivenTwiceIsAContradiction) {
    // With both values, in either spelling; whatever the second one would have been.
    struct Case {
        Argumente a;
        const char* Meldung;
    };
    const Case cases[] = {
        {{"jahresblatt", "-o", "a.pdf", "-o", "b.pdf"}, "-o a.pdf und -o b.pdf: die Option gilt nur einmal"},
        {{"jahresblatt", "-o", "a.pdf", "--ausgabe=b.pdf"}, "-o a.pdf und --ausgabe b.pdf: die Option gilt nur einmal"},
        {{"tage", "--jahr", "2026", "--jahr=2027", "-o", "a.csv"}, "--jahr 2026 und --jahr 2027: die Option gilt nur einmal"},
        {{"jahresblatt", "--jahr", "2026", "--jahr", "2026", "-o", "a.pdf"},
         "--jahr 2026 und --jahr 2026: die Option gilt nur einmal"},
        {{"jahresblatt", "--region", "Bayern", "--region", "x", "-o", "a.pdf"},
         "--region Bayern und --region x: die Option gilt nur einmal"},
        {{"flugtagebuch", "--von", "1.4.2024", "--bis", "1.5.2024", "--von", "2.4.2024", "-o", "f.pdf"},
         "--von 1.4.2024 und --von 2.4.2024: die Option gilt nur einmal"},
        {{"flugtagebuch", "--von", "1.4.2024", "--bis", "1.5.2024", "--rand-links", "0,5", "--rand-links", "0,6", "-o",
          "f.pdf"},
         "--rand-links 0,5 und --rand-links 0,6: die Option gilt nur einmal"},
    };
    for (const Case& c : cases) EXPECT_EQ(Fehler(c.a), c.Meldung) << c.a[1];
    // Own-date files add up.
    EXPECT_EQ(AufrufLesen({"tage", "--jahr", "2027", "--termine", "a.ics", "--termine", "a.ics", "-o", "x.csv"})
                  .Blatt.Quellen.size(),
              2u);
}

TEST(AufrufLesen, OwnDatesForEveryCommandWeeksForTheSheet) {
    struct Case {
        Argumente a;
        std::vector<TerminQuelleTyp> Quellen;
        std::optional<bool> Wochen;
    };
    TerminQuelleTyp Ferien = DateiQuelle("ferien.ics", 1);
    Ferien.Zeitraeume = true;
    const Case cases[] = {
        {{"jahresblatt", "--termine", "a.ics", "--termine=b.txt", "--kalenderwochen", "-o", "x.pdf"},
         {DateiQuelle("a.ics", 0), DateiQuelle("b.txt", 1)}, true},
        {{"jahresblatt", "--keine-kalenderwochen", "-o", "x.pdf"}, {}, false},
        {{"tage", "--jahr", "2027", "--termine", "a.ics", "-o", "x.csv"}, {DateiQuelle("a.ics", 0)}, std::nullopt},
        {{"flugtagebuch", "--von", "1.5.2027", "--bis", "2.5.2027", "--termine", "a.txt", "-o", "x.pdf"},
         {DateiQuelle("a.txt", 0)}, std::nullopt},
        // Periods beside dates, in the order given.
        {{"jahresblatt", "--termine", "a.txt", "--zeitraeume", "ferien.ics", "-o", "x.pdf"},
         {DateiQuelle("a.txt", 0), Ferien}, std::nullopt},
    };
    for (const Case& c : cases) {
        const AufrufTyp r = AufrufLesen(c.a);
        EXPECT_EQ(r.Blatt.Quellen, c.Quellen) << c.a[0];
        EXPECT_EQ(r.Blatt.Wert("Kalenderwochen"), c.Wochen ? std::optional<int32_t>(*c.Wochen) : std::nullopt) << c.a[0];
    }
    EXPECT_EQ(Fehler({"tage", "--jahr", "2027", "--kalenderwochen", "-o", "x.csv"}),
              "die Option --kalenderwochen gibt es bei tage nicht");
    EXPECT_EQ(Fehler({"tage", "--jahr", "2027", "--termine", "a.ics", "--keine-termine", "-o", "x.csv"}),
              "--termine und --keine-termine schließen einander aus");
    EXPECT_EQ(Fehler({"tage", "--jahr", "2027", "--zeitraeume", "a.ics", "--keine-termine", "-o", "x.csv"}),
              "--zeitraeume und --keine-termine schließen einander aus");
    EXPECT_EQ(Fehler({"tage", "--jahr", "2027", "--zeitraeume=", "-o", "x.csv"}),
              "--zeitraeume: es fehlt der Name der Datei");
    EXPECT_EQ(Fehler({"tage", "--jahr", "2027", "--termine=", "-o", "x.csv"}), "--termine: es fehlt der Name der Datei");

    // The files named replace the stored ones for this run; --keine-termine switches the stored ones off.
    EinstellTyp e{};
    EinstellVorgabe(e);
    e.TermineAnzeigen = true;
    e.Quellen.push_back(DateiQuelle("gespeichert.txt", e.Quellen.size()));
    EinstellTyp Mit = e;
    BlattOptionenAnwenden(AufrufLesen(cases[0].a).Blatt, Mit);
    EXPECT_EQ(TerminDateienDerEinstellung(Mit), (std::vector<std::string>{"a.ics", "b.txt"}));
    EXPECT_TRUE(Mit.Kalenderwochen);
    BlattOptionenAnwenden(AufrufLesen({"tage", "--jahr", "2027", "--keine-termine", "-o", "x.csv"}).Blatt, e);
    EXPECT_TRUE(TerminDateienDerEinstellung(e).empty());
}

// --schulferien adds the built-in school holidays to the sources of the call,
// or else to the shown ones of the settings; a stored source of them keeps its colour.
TEST(AufrufLesen, SchoolHolidaysJoinTheSourcesOfTheCallOrOfTheSettings) {
    EinstellTyp e{};
    EinstellVorgabe(e);
    e.Region = RegionHE;
    e.TermineAnzeigen = true;
    e.Quellen.push_back(DateiQuelle("gespeichert.txt", 0));
    const std::string Ferien = SchulferienOrt(RegionHE);

    EinstellTyp Gespeichert = e;
    BlattOptionenAnwenden(AufrufLesen({"jahresblatt", "--schulferien", "-o", "x.pdf"}).Blatt, Gespeichert);
    EXPECT_EQ(TerminDateienDerEinstellung(Gespeichert), (std::vector<std::string>{"gespeichert.txt", Ferien}));
    ASSERT_EQ(Gespeichert.QuellenZusatz.size(), 2u);
    EXPECT_EQ(Gespeichert.QuellenZusatz[1], SchulferienQuelle(1));

    EinstellTyp Aufgerufen = e;
    BlattOptionenAnwenden(AufrufLesen({"tage", "--jahr", "2026", "--termine", "a.ics", "--schulferien", "-o", "x.csv"}).Blatt,
                          Aufgerufen);
    EXPECT_EQ(TerminDateienDerEinstellung(Aufgerufen), (std::vector<std::string>{"a.ics", Ferien}));

    EinstellTyp Aus = e;
    TerminQuelleTyp Eigene = SchulferienQuelle(1);
    Eigene.Farbe = 0x123456;
    Eigene.An = false;
    Aus.Quellen.push_back(Eigene);
    BlattOptionenAnwenden(AufrufLesen({"jahresblatt", "--schulferien", "-o", "x.pdf"}).Blatt, Aus);
    ASSERT_EQ(Aus.QuellenZusatz.size(), 2u);
    EXPECT_EQ(Aus.QuellenZusatz[1].Farbe, 0x123456u);
    EXPECT_TRUE(Aus.QuellenZusatz[1].An);

    EXPECT_EQ(Fehler({"tage", "--jahr", "2027", "--schulferien", "--keine-termine", "-o", "x.csv"}),
              "--schulferien und --keine-termine schließen einander aus");
    EXPECT_NE(HilfeText().find("--schulferien"), std::string::npos);
}
