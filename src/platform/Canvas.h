// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing surface. The year sheet, its day lines and the flight-diary sheet
// draw through this interface only, so the screen image, the bitmap export and
// the printer page get the same drawing at different sizes.
//
// Pixel conventions (device pixels, x to the right, y downwards):
// - FillRect(l, t, r, b) fills columns l..r-1 and rows t..b-1 with the brush.
// - Rectangle(l, t, r, b) draws a border of pen width on the outermost columns
//   and rows (l.., ..r-1, t.., ..b-1, growing inwards) and fills the inside with
//   the brush.
// - Line from (x1, y) to (x2, y) sets the pixels x1..x2-1 of row y (the end point
//   is left out, in every direction); its thickness is the pen width.
// - TextOut(x, y, s) puts the top-left corner of the character cells at (x, y)
//   and is opaque: the cells behind the letters take the brush colour.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

struct Farbe {
    uint8_t Rot = 0;
    uint8_t Gruen = 0;
    uint8_t Blau = 0;
    friend constexpr bool operator==(Farbe a, Farbe b) {
        return a.Rot == b.Rot && a.Gruen == b.Gruen && a.Blau == b.Blau;
    }
    friend constexpr bool operator!=(Farbe a, Farbe b) { return !(a == b); }
};

constexpr Farbe FarbeSchwarz{0, 0, 0};
constexpr Farbe FarbeWeiss{255, 255, 255};
constexpr Farbe FarbeSilber{192, 192, 192};
constexpr Farbe FarbeGrau{128, 128, 128};
constexpr Farbe FarbeRot{255, 0, 0};

// A small picture with transparent pixels, sent to the surface as one piece.
struct Bild {
    int32_t Breite = 0;
    int32_t Hoehe = 0;
    std::vector<uint32_t> Pixel;  // 0xAARRGGBB, row by row; alpha 0 is transparent, 255 opaque
    // Pixels of the picture per unit of the surface's coordinates (see PixelRatio).
    double Dichte = 1.0;
};

class Canvas {
public:
    virtual ~Canvas();

    virtual void SetPenColor(Farbe f) = 0;
    virtual Farbe PenColor() const = 0;
    virtual void SetPenWidth(int32_t Breite) = 0;
    virtual int32_t PenWidth() const = 0;
    virtual void SetBrushColor(Farbe f) = 0;
    virtual Farbe BrushColor() const = 0;

    // Height > 0: the character cell height (ascent + descent, internal leading
    // included); Height < 0: the character height (-Height, the cell without its
    // internal leading); 0: the platform's default size.
    virtual void SetFont(const std::string& Name, int32_t Height, bool Bold) = 0;

    virtual void FillRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) = 0;
    virtual void Rectangle(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) = 0;
    virtual void Line(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) = 0;
    virtual void TextOut(int32_t X, int32_t Y, const std::string& Text) = 0;
    // Like TextOut, but nothing outside the rectangle (l..r-1, t..b-1) is touched.
    virtual void TextRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom,
                          int32_t X, int32_t Y, const std::string& Text) = 0;
    virtual int32_t TextWidth(const std::string& Text) = 0;
    // Height of a text line in the current font (the character cell height).
    virtual int32_t TextHeight() = 0;

    // Reading a pixel is possible on raster surfaces only; elsewhere it reads white.
    virtual Farbe Pixel(int32_t X, int32_t Y) const = 0;
    virtual void SetPixel(int32_t X, int32_t Y, Farbe f) = 0;
    // Draws the picture with its top-left corner at (X, Y), b.Dichte of its pixels
    // per unit; transparent pixels leave the surface as it was.
    virtual void DrawImage(int32_t X, int32_t Y, const Bild& b) = 0;

    // Pixels of the device per unit of the coordinates: 1, or more on a picture
    // for a dense screen, where the drawing keeps its size and gets the finer pixels.
    virtual double PixelRatio() const { return 1.0; }
    // Width of the thinnest line that shows, in units: 1 on screen and in
    // pictures, 0.25 pt on paper whatever the printer's resolution.
    virtual int32_t ThinnestLine() const { return 1; }
    // Whether text is laid out by the font's design (paper, PDF) rather than
    // hinted to the pixels of a screen or picture.
    virtual bool TextNachEntwurf() const { return false; }
};

// The part Breite x Hoehe from (Links, Oben) of a larger drawing, shown on
// another canvas with its top left at that canvas's origin: what lies wholly
// outside the part is not sent at all, and what crosses its edge is cut there,
// so that a page of a poster holds only what it shows. Pictures are sent whole
// when any of them shows.
class Ausschnittleinwand : public Canvas {
public:
    Ausschnittleinwand(Canvas& Ziel, int32_t Links, int32_t Oben, int32_t Breite, int32_t Hoehe)
        : Ziel(Ziel), Links(Links), Oben(Oben), Breite(Breite), Hoehe(Hoehe) {}

    void SetPenColor(Farbe f) override { Ziel.SetPenColor(f); }
    Farbe PenColor() const override { return Ziel.PenColor(); }
    void SetPenWidth(int32_t b) override { Ziel.SetPenWidth(b); }
    int32_t PenWidth() const override { return Ziel.PenWidth(); }
    void SetBrushColor(Farbe f) override { Ziel.SetBrushColor(f); }
    Farbe BrushColor() const override { return Ziel.BrushColor(); }
    void SetFont(const std::string& Name, int32_t Height, bool Bold) override { Ziel.SetFont(Name, Height, Bold); }
    void FillRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) override;
    void Rectangle(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) override;
    void Line(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) override;
    void TextOut(int32_t X, int32_t Y, const std::string& Text) override;
    void TextRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t X, int32_t Y,
                  const std::string& Text) override;
    int32_t TextWidth(const std::string& Text) override { return Ziel.TextWidth(Text); }
    int32_t TextHeight() override { return Ziel.TextHeight(); }
    Farbe Pixel(int32_t X, int32_t Y) const override { return Ziel.Pixel(X - Links, Y - Oben); }
    void SetPixel(int32_t X, int32_t Y, Farbe f) override;
    void DrawImage(int32_t X, int32_t Y, const Bild& b) override;
    double PixelRatio() const override { return Ziel.PixelRatio(); }
    int32_t ThinnestLine() const override { return Ziel.ThinnestLine(); }

private:
    // The rectangle (l..r-1, t..b-1) cut to the part, in the target's units; false when nothing is left.
    bool Schneiden(int32_t& l, int32_t& t, int32_t& r, int32_t& b) const;
    Canvas& Ziel;
    int32_t Links, Oben, Breite, Hoehe;
};
