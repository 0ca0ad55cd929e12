// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Canvas.h"

Canvas::~Canvas() = default;

bool Ausschnittleinwand::Schneiden(int32_t& l, int32_t& t, int32_t& r, int32_t& b) const {
    l = std::max<int64_t>(int64_t{l} - Links, 0);
    t = std::max<int64_t>(int64_t{t} - Oben, 0);
    r = static_cast<int32_t>(std::min<int64_t>(int64_t{r} - Links, Breite));
    b = static_cast<int32_t>(std::min<int64_t>(int64_t{b} - Oben, Hoehe));
    return l < r && t < b;
}

void Ausschnittleinwand::FillRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
    if (Schneiden(Left, Top, Right, Bottom)) Ziel.FillRect(Left, Top, Right, Bottom);
}

void Ausschnittleinwand::Rectangle(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
    // Its border where the part shows it: the inside, then each side as a fill of the pen's colour.
    const int32_t w = std::min({PenWidth(), (Right - Left + 1) / 2, (Bottom - Top + 1) / 2});
    if (Right <= Left || Bottom <= Top) return;
    FillRect(Left, Top, Right, Bottom);
    const Farbe Pinsel = BrushColor();
    Ziel.SetBrushColor(PenColor());
    FillRect(Left, Top, Right, Top + w);
    FillRect(Left, Bottom - w, Right, Bottom);
    FillRect(Left, Top, Left + w, Bottom);
    FillRect(Right - w, Top, Right, Bottom);
    Ziel.SetBrushColor(Pinsel);
}

void Ausschnittleinwand::Line(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    const bool Waagrecht = Y1 == Y2, Senkrecht = X1 == X2 && !Waagrecht;
    if (!Waagrecht && !Senkrecht) {
        Ziel.Line(X1 - Links, Y1 - Oben, X2 - Links, Y2 - Oben);
        return;
    }
    // The pixels along the line (its end point left out, in either direction),
    // cut to the part and sent forwards; across it the band of the pen's width.
    const int32_t a = Waagrecht ? X1 : Y1, b = Waagrecht ? X2 : Y2;
    int32_t Von = a <= b ? a : b + 1, Bis = a <= b ? b : a + 1;
    const int32_t Quer = (Waagrecht ? Y1 : X1) - PenWidth() / 2;
    int32_t l = Waagrecht ? Von : Quer, r = Waagrecht ? Bis : Quer + PenWidth();
    int32_t t = Waagrecht ? Quer : Von, u = Waagrecht ? Quer + PenWidth() : Bis;
    if (!Schneiden(l, t, r, u)) return;
    Von = Waagrecht ? l : t;
    Bis = Waagrecht ? r : u;
    if (Waagrecht)
        Ziel.Line(Von, Y1 - Oben, Bis, Y1 - Oben);
    else
        Ziel.Line(X1 - Links, Von, X1 - Links, Bis);
}

void Ausschnittleinwand::TextOut(int32_t X, int32_t Y, const std::string& Text) {
    // Letters may reach a little beyond their cells: a cell's height around it counts.
    const int32_t Rand = TextHeight();
    int32_t l = X - Rand, t = Y - Rand, r = X + TextWidth(Text) + Rand, b = Y + 2 * Rand;
    if (Schneiden(l, t, r, b)) Ziel.TextRect(0, 0, Breite, Hoehe, X - Links, Y - Oben, Text);
}

void Ausschnittleinwand::TextRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t X, int32_t Y,
                                  const std::string& Text) {
    if (!Schneiden(Left, Top, Right, Bottom)) return;
    Ziel.TextRect(Left, Top, Right, Bottom, X - Links, Y - Oben, Text);
}

void Ausschnittleinwand::SetPixel(int32_t X, int32_t Y, Farbe f) {
    int32_t l = X, t = Y, r = X + 1, b = Y + 1;
    if (Schneiden(l, t, r, b)) Ziel.SetPixel(l, t, f);
}

void Ausschnittleinwand::DrawImage(int32_t X, int32_t Y, const Bild& b) {
    const int32_t w = static_cast<int32_t>(b.Breite / (b.Dichte > 0 ? b.Dichte : 1.0));
    const int32_t h = static_cast<int32_t>(b.Hoehe / (b.Dichte > 0 ? b.Dichte : 1.0));
    int32_t l = X, t = Y, r = X + w, u = Y + h;
    if (Schneiden(l, t, r, u)) Ziel.DrawImage(X - Links, Y - Oben, b);
}
