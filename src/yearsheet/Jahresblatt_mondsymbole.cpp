// SPDX-License-Identifier: GPL-3.0-or-later
#include "yearsheet/Jahresblatt.h"

#include <cmath>
#include <utility>

namespace {

constexpr int32_t Groesse = 209;
constexpr double Mitte = 104.0;
constexpr double Radius = 100.0;

// Surface tones of the lit moon: a pale olive grey, darker olive in the maria.
constexpr Farbe Hochland{206, 204, 178};
constexpr Farbe Mare{148, 146, 112};
constexpr Farbe Umriss{128, 128, 128};

struct Fleck {
    double X, Y, R;
};

// The large maria as seen from the northern hemisphere, in disc coordinates
// (x to the right, y downwards, radius 1).
constexpr Fleck Maria[] = {
    {-0.30, -0.38, 0.24},  // Imbrium
    {0.05, -0.30, 0.16},   // Serenitatis
    {0.22, -0.05, 0.17},   // Tranquillitatis
    {0.55, -0.25, 0.12},   // Crisium
    {-0.55, 0.05, 0.30},   // Procellarum
    {-0.25, 0.42, 0.15},   // Nubium
    {0.38, 0.32, 0.12},    // Fecunditatis
};

uint8_t Ton(double Wert) { return static_cast<uint8_t>(std::lround(std::fmin(255.0, std::fmax(0.0, Wert)))); }

// Colour of the lit surface at disc point (u, v), |(u, v)| <= 1: maria darker,
// the limb slightly darkened.
Farbe Oberflaeche(double u, double v) {
    Farbe Grund = Hochland;
    for (const Fleck& f : Maria) {
        const double du = u - f.X, dv = v - f.Y;
        if (du * du + dv * dv <= f.R * f.R) Grund = Mare;
    }
    const double Tiefe = std::sqrt(std::fmax(0.0, 1.0 - u * u - v * v));
    const double Licht = 0.82 + 0.18 * Tiefe;
    return Farbe{Ton(Grund.Rot * Licht), Ton(Grund.Gruen * Licht), Ton(Grund.Blau * Licht)};
}

// Which part of the disc is lit for a phase (1 new moon .. 4 last quarter).
bool Beleuchtet(int32_t Phase, double u, double v) {
    switch (Phase) {
        case 1: {  // a thin sickle along the left edge
            const double du = u - 0.2;
            return du * du + v * v > 1.0;
        }
        case 2: return u >= 0.0;
        case 3: return true;
        default: return u <= 0.0;
    }
}

MondSymbol Zeichnen(int32_t Phase) {
    MondSymbol s;
    s.Pixel.assign(static_cast<size_t>(Groesse) * Groesse, MondSymbolTransparent);
    for (int32_t y = 0; y < Groesse; ++y) {
        for (int32_t x = 0; x < Groesse; ++x) {
            const double u = (x - Mitte) / Radius, v = (y - Mitte) / Radius;
            const double d = std::sqrt(u * u + v * v);
            if (d > 1.0) continue;
            Farbe& p = s.Pixel[static_cast<size_t>(y) * Groesse + static_cast<size_t>(x)];
            if (Beleuchtet(Phase, u, v))
                p = Oberflaeche(u, v);
            else if (Phase == 1 && d > 1.0 - 9.0 / Radius)
                p = Umriss;
        }
    }
    return s;
}

uint32_t Argb(Farbe f) {
    return 0xFF000000u | static_cast<uint32_t>(f.Rot) << 16 | static_cast<uint32_t>(f.Gruen) << 8 | f.Blau;
}

}  // namespace

Farbe MondSymbol::Punkt(int32_t X, int32_t Y) const {
    const size_t b = static_cast<size_t>(Breite);
    return Pixel.at(checked_index(Y, static_cast<size_t>(Hoehe)) * b + checked_index(X, b));
}

MondSymbole::MondSymbole() : Neumond(Zeichnen(1)), ErstesViertel(Zeichnen(2)), Vollmond(Zeichnen(3)), LetztesViertel(Zeichnen(4)) {}

const MondSymbol& MondSymbole::Phase(int32_t Nummer) const {
    switch (Nummer) {
        case 1: return Neumond;
        case 2: return ErstesViertel;
        case 3: return Vollmond;
        case 4: return LetztesViertel;
        default: throw ERangeError();
    }
}

const Bild& MondSymbole::Abbild(int32_t Nummer, int32_t r, int32_t Einheit, bool Grau) const {
    const auto Schluessel = std::make_tuple(Nummer, r, Einheit, Grau);
    auto it = Abbilder.find(Schluessel);
    if (it != Abbilder.end()) return it->second;
    Bild b = MondBild(Phase(Nummer), r);
    b.Dichte = static_cast<double>(r) / Einheit;
    if (Grau) Graustufen(b);
    return Abbilder.emplace(Schluessel, std::move(b)).first->second;
}

Bild MondBild(const MondSymbol& Symbol, int32_t r) {
    Bild b;
    if (r < 1) return b;
    const int32_t w = Symbol.Breite, h = Symbol.Hoehe, o = w / checked_mul(2, r);
    b.Breite = r;
    b.Hoehe = r;
    b.Pixel.resize(static_cast<size_t>(r) * static_cast<size_t>(r));
    for (int32_t y = 0; y < r; ++y) {
        for (int32_t x = 0; x < r; ++x) {
            const Farbe f = Symbol.Punkt(checked_mul(w, x) / r + o, checked_mul(h, y) / r + o);
            b.Pixel[static_cast<size_t>(y) * static_cast<size_t>(r) + static_cast<size_t>(x)] =
                f == MondSymbolTransparent ? 0u : Argb(f);
        }
    }
    return b;
}

void Graustufen(Bild& b) {
    for (uint32_t& p : b.Pixel) {
        const uint32_t r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, bl = p & 0xFF;
        // Brightness by the eye's weights (ITU-R BT.601), rounded.
        const uint32_t y = (299 * r + 587 * g + 114 * bl + 500) / 1000;
        p = (p & 0xFF000000u) | y << 16 | y << 8 | y;
    }
}
