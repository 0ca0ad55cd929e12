// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the flight diary tests: a canvas that records what is drawn on it,
// and a fixture that starts every test from the job's defaults.
#include <gtest/gtest.h>

#include "flightdiary/Druck.h"
#include "platform/Canvas.h"
#include "settings/Einstell.h"
#include "support/QtAnwendung.h"

#include <QApplication>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// Widgets need an application object.
inline auto* const FlugbuchAnwendung = AnwendungAngemeldet<QApplication>;

// Records every drawing call with the state it was made in. Text widths are
// those of a fixed-pitch font: 0.6 of the character height per character.
class AufzeichnungsLeinwand : public Canvas {
public:
    enum class Art { Fuellung, Rahmen, Text };
    struct Eintrag {
        Art Was;
        int32_t Links, Oben, Rechts, Unten;  // text: position in Links/Oben
        std::string Text;
        Farbe Pinsel, Stift;
        int32_t StiftBreite;
        std::string Schrift;
        int32_t SchriftHoehe;
        bool Fett;
    };
    std::vector<Eintrag> Eintraege;

    void SetPenColor(Farbe f) override { Stift = f; }
    Farbe PenColor() const override { return Stift; }
    void SetPenWidth(int32_t b) override { StiftBreite = b; }
    int32_t PenWidth() const override { return StiftBreite; }
    void SetBrushColor(Farbe f) override { Pinsel = f; }
    Farbe BrushColor() const override { return Pinsel; }
    void SetFont(const std::string& Name, int32_t Height, bool Bold) override {
        Schrift = Name;
        SchriftHoehe = Height;
        Fett = Bold;
    }
    void FillRect(int32_t l, int32_t t, int32_t r, int32_t b) override { Neu(Art::Fuellung, l, t, r, b, ""); }
    void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) override { Neu(Art::Rahmen, l, t, r, b, ""); }
    void Line(int32_t, int32_t, int32_t, int32_t) override { ADD_FAILURE() << "the sheet draws no lines"; }
    void TextOut(int32_t x, int32_t y, const std::string& s) override { Neu(Art::Text, x, y, x + TextWidth(s), y, s); }
    void TextRect(int32_t, int32_t, int32_t, int32_t, int32_t x, int32_t y, const std::string& s) override {
        TextOut(x, y, s);
    }
    int32_t TextWidth(const std::string& s) override {
        int32_t Zeichen = 0;
        for (unsigned char c : s) Zeichen += (c & 0xC0) != 0x80;
        return Zeichen * std::abs(SchriftHoehe) * 6 / 10;
    }
    int32_t TextHeight() override { return std::abs(SchriftHoehe); }
    Farbe Pixel(int32_t, int32_t) const override { return FarbeWeiss; }
    void SetPixel(int32_t, int32_t, Farbe) override { ADD_FAILURE() << "the sheet sets no pixels"; }
    void DrawImage(int32_t, int32_t, const Bild&) override { ADD_FAILURE() << "the sheet draws no pictures"; }

    std::vector<Eintrag> Alle(Art a) const {
        std::vector<Eintrag> v;
        for (const auto& e : Eintraege)
            if (e.Was == a) v.push_back(e);
        return v;
    }
    std::vector<Eintrag> Texte() const { return Alle(Art::Text); }
    std::vector<Eintrag> Rahmen() const { return Alle(Art::Rahmen); }
    // The grey rules.
    std::vector<Eintrag> Linien() const {
        std::vector<Eintrag> v;
        for (const auto& e : Alle(Art::Fuellung))
            if (e.Pinsel == FarbeGrau) v.push_back(e);
        return v;
    }
    const Eintrag* TextSuchen(const std::string& s) const {
        for (const auto& e : Eintraege)
            if (e.Was == Art::Text && e.Text == s) return &e;
        return nullptr;
    }

private:
    void Neu(Art a, int32_t l, int32_t t, int32_t r, int32_t b, const std::string& s) {
        Eintraege.push_back(Eintrag{a, l, t, r, b, s, Pinsel, Stift, StiftBreite, Schrift, SchriftHoehe, Fett});
    }
    Farbe Stift = FarbeSchwarz;
    int32_t StiftBreite = 1;
    Farbe Pinsel = FarbeWeiss;
    std::string Schrift;
    int32_t SchriftHoehe = 0;
    bool Fett = false;
};

// The clock of the defaults in the tests: a day of 2010, whose flying season
// the defaults give.
inline void Juni2010(DatumTyp& Datum) { Datum = DatumTyp{15, 6, 2010}; }

// Every test starts from the job's defaults and an empty page list.
class FlugbuchTest : public ::testing::Test {
protected:
    void SetUp() override {
        EinstellUhrSetzen(Juni2010);
        FlugbuchVorgabe(FlugbuchDaten());
    }
    void TearDown() override {
        FlugbuchVorgabe(FlugbuchDaten());
        EinstellUhrSetzen(HeuteDatum);
    }

    static FlugbuchDataTyp& Job() { return FlugbuchDaten(); }

    // The job for a range of one year, built into its page list.
    static FlugbuchDataTyp& Bereich(int32_t VonTag, int32_t VonMonat, int32_t BisTag, int32_t BisMonat,
                                    int32_t Jahr) {
        FlugbuchDataTyp& j = Job();
        j.DatumVon = DatumTyp{static_cast<uint8_t>(VonTag), static_cast<uint8_t>(VonMonat), static_cast<uint16_t>(Jahr)};
        j.DatumBis = DatumTyp{static_cast<uint8_t>(BisTag), static_cast<uint8_t>(BisMonat), static_cast<uint16_t>(Jahr)};
        SeitenErstellen(j);
        return j;
    }

    static std::string Datum(const SeiteTyp& s) {
        return std::to_string(s.SeitenDatum.Tag) + "." + std::to_string(s.SeitenDatum.Monat) + "." +
               std::to_string(s.SeitenDatum.Jahr);
    }
};
