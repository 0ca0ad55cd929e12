// SPDX-License-Identifier: GPL-3.0-or-later
// Every range of the two tables of stored values (the year sheet's settings,
// the flight diary's job) holds alike in the store, on jahrbogen-export's
// command line and in the dialog: a value at each limit is taken, one beyond
// it is not.
#include "export/Aufruf.h"
#include "flightdiary/Druck.h"
#include "flightdiary/FlugbAuswahl.h"
#include "flightdiary/FlugbuchSpeicher.h"
#include "settings/Einstell.h"
#include "settings/EinstellTabelle.h"
#include "settings/l_regist.h"
#include "shell/EinstellForm.h"
#include "support/QtAnwendung.h"
#include "../platform/Meldungen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <map>
#include <type_traits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

const auto* const BereichAnwendung = AnwendungAngemeldet<QApplication>;

class Bereiche : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Temp.isValid());
        Leeren();
    }
    void TearDown() override { StoreReset(); }

    // An empty store of its own.
    void Leeren() {
        const QString Ort = Temp.path() + "/" + QString::number(++Speicher);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Ort + "/config");
        StoreReset();
        StoreSetMirrorRoot((Ort + "/mirror").toStdString());
        ProgrammKennungSetzen();
    }

    QTemporaryDir Temp;
    int Speicher = 0;
};

// A row with a range narrower than what 32 bits hold.
template <class Satz>
bool Begrenzt(const SpeicherZeileTyp<Satz>& z) {
    return z.Art == SpeicherZeileTyp<Satz>::Zahl && (z.Kleinster != INT32_MIN || z.Groesster != INT32_MAX);
}

// A limit and the values just beyond it, each with whether it is in the range.
template <class Satz>
std::vector<std::pair<int32_t, bool>> Grenzwerte(const SpeicherZeileTyp<Satz>& z, int32_t Groesster) {
    std::vector<std::pair<int32_t, bool>> w = {{z.Kleinster, true}, {Groesster, true}};
    if (z.Kleinster != INT32_MIN) w.emplace_back(z.Kleinster - 1, false);
    if (Groesster != INT32_MAX) w.emplace_back(Groesster + 1, false);
    return w;
}

// Another value of the range, to see whether the field kept it.
template <class Satz>
int32_t Anders(const SpeicherZeileTyp<Satz>& z, int32_t Wert) {
    return Wert == z.Kleinster ? z.Kleinster + 1 : z.Groesster - 1;
}

// A stored value as the user types it: "180.00001" degrees, "1.101" cm.
template <class Satz>
std::string Getippt(const SpeicherZeileTyp<Satz>& z, int32_t Wert) {
    const int Stellen = static_cast<int>(std::lround(std::log10(z.Massstab)));
    return QString::number(Wert / double(z.Massstab), 'f', Stellen).toStdString();
}

// A number a row's option takes as typed (not a name, nor a switch).
template <class Satz>
bool ZahlOption(const SpeicherZeileTyp<Satz>& z) {
    const std::string k = z.Schluessel;
    return z.Option && !z.Gegenoption && z.Wahl.empty() && Begrenzt(z) && k != "Papier";
}

std::vector<std::string> Aufruf(uint8_t Befehle, const std::string& Schluessel) {
    // The coordinates go together.
    std::vector<std::string> a;
    if (Befehle & FuerBlatt) a = {"jahresblatt", "-o", "a.pdf"};
    else a = {"flugtagebuch", "--von", "1.5.2027", "--bis", "2.5.2027", "-o", "a.pdf"};
    if (Schluessel == "Breite") a.insert(a.end(), {"--laengengrad", "0"});
    if (Schluessel == "Laenge") a.insert(a.end(), {"--breitengrad", "0"});
    return a;
}

using GelesenTyp = std::function<std::optional<int32_t>(const AufrufTyp&)>;

// Whether the command line a with the option's value is taken, and then as Erwartet.
bool Genommen(std::vector<std::string> a, const std::string& Option, const std::string& Wert,
              const GelesenTyp& Gelesen, int32_t Erwartet) {
    a.insert(a.end(), {Option, Wert});
    try {
        const AufrufTyp r = AufrufLesen(a);
        EXPECT_EQ(Gelesen(r), Erwartet) << Option << " " << Wert;
        return true;
    } catch (const EAufruf& e) {
        EXPECT_NE(std::string(e.what()).find(Option + ":"), std::string::npos) << e.what();
        return false;
    }
}

}  // namespace

TEST_F(Bereiche, TheStoreTakesEveryValueOfARowsRangeAndKeepsTheFieldBeyondItButAMargin) {
    for (const EinstellZeileTyp& z : EinstellTabelle()) {
        if (!Begrenzt(z)) continue;
        for (const auto& [Wert, Drin] : Grenzwerte(z, z.Groesster)) {
            SCOPED_TRACE(std::string(z.Schluessel) + " = " + std::to_string(Wert));
            // The keys of the rows before stay, and so do their fields.
            StoreWriteInt(z.Schluessel, HKEY_CURRENT_USER, Wert);
            EinstellTyp e{};
            EinstellVorgabe(e);
            EinstellZahlSetzen(z, e, Anders(z, Wert));
            EinstellLaden(e);
            EXPECT_EQ(EinstellZahl(z, e), Drin ? Wert : z.FehltVorgabe ? SpeicherVorgabe(z) : Anders(z, Wert));
        }
    }
    int Begrenzte = 0;
    for (const SpeicherZeileTyp<FlugbuchDataTyp>& z : FlugbuchTabelle()) {
        if (!Begrenzt(z)) continue;
        ++Begrenzte;
        for (const auto& [Wert, Drin] : Grenzwerte(z, z.Groesster)) {
            SCOPED_TRACE(std::string(z.Schluessel) + " = " + std::to_string(Wert));
            StoreWriteInt("Flugbuch_DatumDrucken", HKEY_CURRENT_USER, 1);
            StoreWriteInt(z.Schluessel, HKEY_CURRENT_USER, Wert);
            FlugbuchDataTyp Job;
            FlugbuchVorgabe(Job);
            SpeicherZahlSetzen(z, Job, Anders(z, Wert));
            FlugbuchDataTyp Soll = Job;
            FlugbuchLaden(Job);
            // A margin of -1 thousandths is kept as -0.001 cm, which writes back as 0.
            SpeicherZahlSetzen(z, Soll, Drin || z.GespeichertUnbegrenzt ? Wert : Anders(z, Wert));
            EXPECT_EQ(SpeicherZahl(z, Job), SpeicherZahl(z, Soll));
        }
    }
    // The days and months, the year and the two margins.
    EXPECT_EQ(Begrenzte, 7);
}

TEST_F(Bereiche, TheCommandLineTakesWhatTheStoreTakes) {
    int Optionen = 0;
    for (const EinstellZeileTyp& z : EinstellTabelle()) {
        if (!ZahlOption(z)) continue;
        ++Optionen;
        const GelesenTyp Gelesen = [&z](const AufrufTyp& r) { return r.Blatt.Wert(z.Schluessel); };
        for (const auto& [Wert, Drin] : Grenzwerte(z, z.Groesster))
            EXPECT_EQ(Genommen(Aufruf(z.Befehle, z.Schluessel), z.Option, Getippt(z, Wert), Gelesen, Wert), Drin)
                << z.Option << " " << Getippt(z, Wert);
    }
    // A margin also at the limit of a double-sided print.
    for (const SpeicherZeileTyp<FlugbuchDataTyp>& z : FlugbuchTabelle()) {
        if (!ZahlOption(z)) continue;
        ++Optionen;
        const GelesenTyp Gelesen = [&z](const AufrufTyp& r) { return r.Flugbuch.Wert(z.Schluessel); };
        FlugbuchDataTyp Doppelseitig;
        Doppelseitig.Doppelseitig = true;
        for (const bool Doppel : {false, true}) {
            std::vector<std::string> a = Aufruf(z.Befehle, z.Schluessel);
            if (Doppel) a.push_back("--doppelseitig");
            for (const auto& [Wert, Drin] : Grenzwerte(z, Doppel ? SpeicherGroesster(z, Doppelseitig) : z.Groesster))
                EXPECT_EQ(Genommen(a, z.Option, Getippt(z, Wert), Gelesen, Wert), Drin)
                    << z.Option << " " << Getippt(z, Wert) << (Doppel ? " --doppelseitig" : "");
        }
    }
    // --jahr, --laengengrad, --breitengrad, --zeitzone, --ab-monat; --rand-links, --rand-oben.
    EXPECT_GE(Optionen, 7);
}

// A choice by name stores what its row declares; the names of a number cover its range.
TEST_F(Bereiche, EveryNameOfAChoiceIsTakenAndTheNamesOfANumberAreItsRange) {
    const auto Pruefen = [](const auto& Tabelle, auto Werte, auto Texte) {
        for (const auto& z : Tabelle) {
            if (z.Wahl.empty()) continue;
            std::set<int32_t> Genannt;
            for (const SpeicherWahlTyp& w : z.Wahl) {
                SCOPED_TRACE(std::string(z.Option) + " " + w.Name);
                std::vector<std::string> a = Aufruf(z.Befehle, z.Schluessel);
                a.insert(a.end(), {z.Option, QString::fromUtf8(w.Name).toUpper().toStdString()});
                const AufrufTyp r = AufrufLesen(a);
                if (w.Text) {
                    EXPECT_EQ(Texte(r).at(z.Schluessel), w.Text);
                } else {
                    EXPECT_EQ(Werte(r).at(z.Schluessel), w.Wert);
                    Genannt.insert(w.Wert);
                }
                if (w.Auch) {
                    EXPECT_EQ(Werte(r).at(w.Auch), w.AuchWert);
                }
            }
            if (z.Art == std::decay_t<decltype(z)>::Zahl) {
                std::set<int32_t> Bereich;
                for (int32_t i = z.Kleinster; i <= z.Groesster; ++i) Bereich.insert(i);
                EXPECT_EQ(Genannt, Bereich) << z.Option;
            }
        }
    };
    Pruefen(EinstellTabelle(), [](const AufrufTyp& r) { return r.Blatt.Werte; },
            [](const AufrufTyp&) { return std::map<std::string, std::string>{}; });
    Pruefen(FlugbuchTabelle(), [](const AufrufTyp& r) { return r.Flugbuch.Werte; },
            [](const AufrufTyp& r) { return r.Flugbuch.Texte; });
}

TEST_F(Bereiche, TheSettingsDialogTakesWhatTheStoreTakes) {
    auto Form = std::make_unique<TEinstellForm>();
    int Felder = 0;
    for (const EinstellZeileTyp& z : EinstellTabelle()) {
        auto* Feld = z.Feld ? Form->findChild<QLineEdit*>(z.Feld) : nullptr;
        if (!Feld) continue;
        ++Felder;
        for (const auto& [Wert, Drin] : Grenzwerte(z, z.Groesster)) {
            SCOPED_TRACE(std::string(z.Schluessel) + " = " + Getippt(z, Wert));
            EinstellVorgabe(AktuelleEinstellung);
            AktuelleEinstellung.Ort = 0;
            EinstellZahlSetzen(z, AktuelleEinstellung, Anders(z, Wert));
            Form->show();
            Feld->setText(QString::fromStdString(Getippt(z, Wert)));
            Meldungen m;
            Form->OkBitBtnClick();
            EXPECT_EQ(Form->isVisible(), !Drin);
            EXPECT_EQ(m.Texte, Drin ? std::vector<std::string>{} : std::vector<std::string>{EinstellFeldMeldung(z)});
            EXPECT_EQ(EinstellZahl(z, AktuelleEinstellung), Drin ? Wert : Anders(z, Wert));
            Form->hide();
        }
    }
    // Jahr, Länge, Breite (the time zone's list has an entry for each of its range).
    EXPECT_GE(Felder, 3);
}

TEST_F(Bereiche, TheFlightDiarysDialogTakesWhatTheStoreTakes) {
    FlugbuchDataTyp Job;
    auto Form = std::make_unique<TFlugbuchSetupForm>(Job);
    int Felder = 0;
    for (const SpeicherZeileTyp<FlugbuchDataTyp>& z : FlugbuchTabelle()) {
        auto* Feld = z.Feld ? Form->findChild<QLineEdit*>(z.Feld) : nullptr;
        if (!Feld) continue;
        ++Felder;
        for (const bool Doppel : {false, true}) {
            FlugbuchDataTyp Getippt;
            Getippt.Doppelseitig = Doppel;
            for (const auto& [Wert, Drin] : Grenzwerte(z, SpeicherGroesster(z, Getippt))) {
                SCOPED_TRACE(std::string(z.Schluessel) + " = " + ::Getippt(z, Wert) + (Doppel ? " doppelseitig" : ""));
                Leeren();
                FlugbuchVorgabe(Job);
                Form->hide();
                Form->show();
                Form->DoppelseitigCheckBox->setChecked(Doppel);
                Feld->setText(QString::fromStdString(::Getippt(z, Wert)));
                Meldungen m;
                Form->DruckButtonClick();
                EXPECT_EQ(Form->isVisible(), !Drin);
                EXPECT_EQ(m.Texte, Drin ? std::vector<std::string>{} : std::vector<std::string>{FlugbuchFeldMeldung(z, Getippt)});
                EXPECT_EQ(StoreReadInt(z.Schluessel, HKEY_CURRENT_USER), Drin ? Wert : StoreNotFound);
            }
        }
    }
    // The two margins.
    EXPECT_EQ(Felder, 2);
}
