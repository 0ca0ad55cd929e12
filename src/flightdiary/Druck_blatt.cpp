// SPDX-License-Identifier: GPL-3.0-or-later
// One sheet of the flight diary: its lengths, its texts and its drawing.
#include "flightdiary/Druck.h"

#include "astro/L_AstroMoon.h"
#include "flightdiary/Druck_intern.h"
#include "model/Tagesdaten.h"
#include "platform/checked.h"
#include "text/l_str.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

using druck::Text;
using druck::Zeitzone;

namespace {

VorschauHakenTyp Haken_;

// A margin in centimetres as device units, along a page side Laenge units and
// Zentimeter centimetres long.
int32_t Einheiten(double Rand, int32_t Laenge, double Zentimeter) {
    return checked_cast<int32_t>(Rand * Laenge / Zentimeter);
}

// A heading from (X, Y) in the font Schrift at the row unit r, in a smaller size
// where it would not end a gap before the rule at Regel (its middle, w wide),
// standing on the same line.
void KopfZeichnen(Canvas& Leinwand, const std::string& Schrift, int32_t r, int32_t w, int32_t X, int32_t Y,
                  int32_t Regel, const std::string& Text) {
    const int32_t Platz = checked_sub(checked_sub(Regel, w / 2 + std::max<int32_t>(1, r / 8)), X);
    int32_t Hoehe = r;
    const int32_t Breite = Leinwand.TextWidth(Text);
    if (Breite > Platz && Breite > 0) {
        Hoehe = std::max<int32_t>(1, static_cast<int32_t>(static_cast<int64_t>(r) * std::max<int32_t>(Platz, 0) / Breite));
        Leinwand.SetFont(Schrift, -Hoehe, false);
        while (Hoehe > 1 && Leinwand.TextWidth(Text) > Platz) Leinwand.SetFont(Schrift, -(--Hoehe), false);
    }
    Leinwand.TextOut(X, checked_add(Y, r - Hoehe), Text);
    if (Hoehe != r) Leinwand.SetFont(Schrift, -r, false);
}

}  // namespace

int32_t SeitenBreite(int32_t Seitenhoehe) {
    return checked_cast<int32_t>(Seitenhoehe * std::sqrt(2.0L) / 2.0L);
}

namespace {

// Rounded down to hundredths, so that the limit said is one that holds.
double Hundertstel(double x) { return std::floor(x * 100 + 1e-9) / 100; }

// The cell of the sun and moon line below the frame in centimetres: three
// quarters of the row (27 cm / 67) in characters, Courier New's cell 1.14 times that.
constexpr double UnterzeileZentimeter = 0.75 * 27.0 / 67.0 * 1.14;

std::string MitKomma(std::string Zahl) {
    for (char& c : Zahl)
        if (c == '.') c = ',';
    return Zahl;
}

}  // namespace

// The right margin 1.5 - l (double-sided 1.5 - 1.2 l) and the bottom margin
// 1.5 - t (on the even pages 1.5 - (0.1 + t)) of BlattMasse, the bottom one
// below the sun and moon line, keep PapierrandZentimeter.
double RandLinksHoechstens(bool Doppelseitig) {
    return Hundertstel((1.5 - PapierrandZentimeter) / (Doppelseitig ? 1.2 : 1.0));
}
double RandObenHoechstens(bool Doppelseitig) {
    return Hundertstel(1.5 - PapierrandZentimeter - UnterzeileZentimeter - (Doppelseitig ? 0.1 : 0.0));
}

std::string RandBereichText(double Hoechstens) { return "0 bis " + MitKomma(CnvRealToStr(Hoechstens, 1, 12, 0, 2)) + " cm"; }

std::string RandText(double Zentimeter) { return MitKomma(CnvRealToStr(Zentimeter, 1, 12, 0, 3)) + " cm"; }

std::string RandGrundText() {
    return "damit das ganze Blatt " + MitKomma(CnvRealToStr(PapierrandZentimeter * 10, 1, 12, 0, 1)) +
           " mm vom Papierrand bleibt";
}

BlattMasseTyp BlattMasse(const FlugbuchDataTyp& Job, int32_t H) {
    BlattMasseTyp m{};
    m.H = H;
    m.P = SeitenBreite(H);
    const double t = Job.ObererRand, l = Job.LinkerRand;
    double Oben, Links, Unten, Rechts;
    if (!Job.Doppelseitig) {
        Oben = t + 0.5;
        Links = l + 0.5;
        Unten = 1.5 - t;
        Rechts = 1.5 - l;
    } else if (Job.AktSeite % 2 != 0) {
        Oben = t + 0.5;
        Links = 1.2 * l + 0.5;
        Unten = 1.5 - t;
        Rechts = 1.5 - 1.2 * l;
    } else {
        Oben = (0.1 + t) + 0.5;
        Links = 0.5;
        Unten = 1.5 - (0.1 + t);
        Rechts = 1.5;
    }
    m.L = Einheiten(Links, m.P, 20);
    m.T = Einheiten(Oben, H, 29);
    m.R = checked_sub(m.P, Einheiten(Rechts, m.P, 20));
    m.B = checked_sub(H, Einheiten(Unten, H, 29));
    m.r = checked_sub(m.B, m.T) / 67;
    m.c = checked_sub(m.R, m.L) / 79;
    m.h = m.r / 2;
    m.w = std::max<int32_t>(checked_sub(m.R, m.L) / 400, 1);
    return m;
}

std::string NummerText(const FlugbuchDataTyp& Job, const SeiteTyp& Seite) {
    if (Job.DatumDrucken) return DatumText(Seite.SeitenDatum);
    const std::string Ziffern = "000" + CnvIntToStr(Seite.SeitenDatum.Tag);
    return "  Nr.: " + Ziffern.substr(Ziffern.size() - 3);
}

std::string SonneMondText(const SeiteTyp& Seite) {
    const TagesdatenTyp& Tag = Seite.Tagesdaten;
    std::string s = StrTrim(Tagesname(Tag));
    if (!s.empty()) s += " - ";
    s += "Sonnenaufgang: " + Text(Tag.Aufgang) + " - " + "Sonnenuntergang: " + Text(Tag.Untergang);
    if (Tag.Mondphase != 0) s += " - " + MondphasenName(Tag.Mondphase) + ": " + Text(Tag.MondphaseZeit);
    return s;
}

void LinieWaagrecht(Canvas& Leinwand, int32_t X1, int32_t X2, int32_t Y) {
    const Farbe Vorher = Leinwand.BrushColor();
    const int32_t w = Leinwand.PenWidth();
    const int32_t Oben = checked_sub(Y, w / 2);
    Leinwand.SetBrushColor(FarbeGrau);
    Leinwand.FillRect(X1, Oben, X2, checked_add(Oben, w));
    Leinwand.SetBrushColor(Vorher);
}

void LinieSenkrecht(Canvas& Leinwand, int32_t X, int32_t Y1, int32_t Y2) {
    const Farbe Vorher = Leinwand.BrushColor();
    const int32_t w = Leinwand.PenWidth();
    const int32_t Links = checked_sub(X, w / 2);
    Leinwand.SetBrushColor(FarbeGrau);
    Leinwand.FillRect(Links, Y1, checked_add(Links, w), Y2);
    Leinwand.SetBrushColor(Vorher);
}

void VorschauHakenSetzen(VorschauHakenTyp Haken) { Haken_ = std::move(Haken); }

VorschauHakenLeihe::VorschauHakenLeihe(VorschauHakenTyp Haken) : Vorher(std::exchange(Haken_, std::move(Haken))) {}

VorschauHakenLeihe::~VorschauHakenLeihe() { Haken_ = std::move(Vorher); }

void BlattZeichnen(Canvas& Leinwand, const FlugbuchDataTyp& Job, int32_t Seitenhoehe) {
    if (Haken_.BildAnordnen) Haken_.BildAnordnen();
    bool Daten = Job.DatenDrucken, Form = Job.TabelleDrucken;
    if (!Daten && !Form) Daten = Form = true;

    const BlattMasseTyp m = BlattMasse(Job, Seitenhoehe);
    const int32_t L = m.L, T = m.T, R = m.R, B = m.B, r = m.r, c = m.c, h = m.h, w = m.w;
    auto Zeile = [&](int32_t n) { return T + n * r; };

    Leinwand.SetBrushColor(FarbeWeiss);
    Leinwand.FillRect(0, 0, m.P, m.H);

    const SeiteTyp* s = SeiteSuchen(Job, Job.AktSeite);
    if (Haken_.SeiteMelden) Haken_.SeiteMelden(Job.AktSeite);
    if (!s || r <= 0) return;

    const std::string Schrift = "Courier New";
    Leinwand.SetPenColor(FarbeSchwarz);
    Leinwand.SetFont(Schrift, -2 * r, true);
    if (Form) Leinwand.TextOut(L, T, "FLUGTAGEBUCH " + Job.Gelaende);
    if (Daten) {
        const std::string n = NummerText(Job, *s);
        Leinwand.TextOut(R - Leinwand.TextWidth(n), T, n);
    }
    if (Job.DatumDrucken) {
        Leinwand.SetFont(Schrift, -(3 * r / 4), false);
        Leinwand.TextOut(L, B, SonneMondText(*s));
    }
    Leinwand.SetFont(Schrift, -r, false);
    if (Form) Leinwand.TextOut(L, Zeile(2), "Aerolindt  (Modellfluggruppe)");
    if (Daten) {
        Leinwand.SetFont(Schrift, -r, true);
        Leinwand.TextOut(R - Leinwand.TextWidth(s->TagText), Zeile(2), s->TagText);
        Leinwand.SetFont(Schrift, -r, false);
    }

    // Every heading ends before the rule of its column.
    const auto Kopf = [&](int32_t x, int32_t y, int32_t Regel, const std::string& Text) {
        KopfZeichnen(Leinwand, Schrift, r, w, x, y, Regel, Text);
    };
    const int32_t W = R - L;
    const int32_t m1 = L + W / 3, m2 = L + checked_mul(2, W) / 3;
    Leinwand.SetPenWidth(w);
    if (Form) {
        Leinwand.Rectangle(L, Zeile(3) + h, R, B);
        Leinwand.Rectangle(L, Zeile(3) + h, R, Zeile(7));
        Leinwand.Rectangle(m1, Zeile(3) + h, m2, Zeile(7));
        Kopf(L + 2 * c, Zeile(4), m1, "Kolbenmotormodelle:");
        Kopf(m1 + 2 * c, Zeile(4), m2, "Turbinenmodelle:");
        Kopf(m2 + 2 * c, Zeile(4), R, "sonstige Modelle:");
    }
    if (Daten) {
        Leinwand.TextOut(L + 2 * c, Zeile(5), StrTrimRight(s->KolbenText));
        Leinwand.TextOut(m1 + 2 * c, Zeile(5), StrTrimRight(s->TurbineText));
        Leinwand.TextOut(m2 + 2 * c, Zeile(5), StrTrimRight(s->SonneText));
    }
    if (!Form) return;

    // Flight directors: heading row and six ruled rows.
    const int32_t f0 = L, f1 = L + W / 4, f2 = L + checked_mul(2, W) / 4;
    const int32_t f3 = f2 + (R - f2) / 3, f4 = f2 + 2 * (R - f2) / 3, f5 = R;
    Leinwand.Rectangle(L, Zeile(7) - w, R, Zeile(9));
    Kopf(f0 + 2 * c, Zeile(7) + h, f1, "Flugleiter");
    Kopf(f1 + 2 * c, Zeile(7) + h, f2, "Unterschrift");
    Kopf(f2 + 14 * c, Zeile(7) + h, R, "Beginn / Ende");
    LinieSenkrecht(Leinwand, f1, Zeile(7), Zeile(21));
    LinieSenkrecht(Leinwand, f2, Zeile(7), Zeile(21));
    LinieSenkrecht(Leinwand, f3, Zeile(9), Zeile(21));
    LinieSenkrecht(Leinwand, f4, Zeile(9), Zeile(21));
    for (int32_t k = 1; k <= 6; ++k) {
        const int32_t y = Zeile(7 + 2 * k);
        if (k >= 2) LinieWaagrecht(Leinwand, L, R, y);
        Leinwand.TextOut(f2 + (f3 - f2) / 2, y + h, "/");
        Leinwand.TextOut(f3 + (f4 - f3) / 2, y + h, "/");
        Leinwand.TextOut(f4 + (f5 - f4) / 2, y + h, "/");
    }

    // Special events and guest pilots.
    Leinwand.Rectangle(L, Zeile(21) - w, R, Zeile(27));
    Kopf(L + 2 * c, Zeile(21) + h, R, "Besondere Vorkommnisse / Gastflieger:");
    LinieWaagrecht(Leinwand, L, R, Zeile(23));
    LinieWaagrecht(Leinwand, L, R, Zeile(25));

    // Pilots: heading row and eighteen ruled rows.
    const int32_t p0 = L, p1 = L + checked_mul(3, W) / 8, p2 = L + checked_mul(29, W) / 64;
    const int32_t p3 = L + W / 2, p4 = p3 + (R - p3) / 4, p5 = p3 + 2 * (R - p3) / 4;
    const int32_t p6 = p3 + checked_mul(3, R - p3) / 4, p7 = R;
    Leinwand.Rectangle(L, Zeile(27) - w, R, Zeile(29));
    Kopf(p0 + 10 * c, Zeile(27) + h, p1, "Pilot / Modell");
    Kopf(p1 + c, Zeile(27) + h, p2, "Kanal");
    Kopf(p2 + c / 2, Zeile(27) + h, p3, "EF");
    Kopf(p3 + 14 * c, Zeile(27) + h, R, "Start / Landung");
    for (int32_t x : {p1, p2, p3}) LinieSenkrecht(Leinwand, x, Zeile(27), Zeile(65));
    for (int32_t x : {p4, p5, p6}) LinieSenkrecht(Leinwand, x, Zeile(29), Zeile(65));
    for (int32_t k = 1; k <= 18; ++k) {
        const int32_t y = Zeile(27 + 2 * k);
        if (k >= 2) LinieWaagrecht(Leinwand, L, R, y);
        Leinwand.TextOut(p0 + checked_mul(3, p1 - p0) / 5, y + h, "/");
        Leinwand.TextOut(p3 + (p4 - p3) / 2, y + h, "/");
        Leinwand.TextOut(p4 + (p5 - p4) / 2, y + h, "/");
        Leinwand.TextOut(p5 + (p6 - p5) / 2, y + h, "/");
        Leinwand.TextOut(p6 + (p7 - p6) / 2, y + h, "/");
    }

    // Continuation box.
    const int32_t q0 = L, q1 = L + W / 2;
    Leinwand.Rectangle(L, Zeile(65), R, B);
    Kopf(q0 + 2 * c, Zeile(65) + h, q1, "Fortsetzung auf Blatt Nummer:");
    if (s->HatFortsetzung) Leinwand.TextOut(q1 + 2 * c, Zeile(65) + h, "\"nächste Seite\"");
    LinieSenkrecht(Leinwand, q1, Zeile(65), B);

    Leinwand.SetPenColor(FarbeSchwarz);
    Leinwand.SetPenWidth(w);
}
