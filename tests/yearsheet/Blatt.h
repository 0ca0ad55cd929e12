// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing the year sheet onto an image, and the documented geometry of the
// 1386 x 950 sheet, for the tests of this folder.
#include "platform/Anwendung.h"
#include "platform/QtCanvas.h"
#include "settings/Einstell.h"
#include "support/QtAnwendung.h"
#include "yearsheet/Jahresblatt.h"

#include <QApplication>
#include <QImage>

#include <string>
#include <vector>

// Fonts need an application object: the program's own, as in the window tests.
inline auto* const ShellAnwendung = AnwendungAngemeldet<Anwendung>;

inline const MondSymbole& TestSymbole() {
    static const MondSymbole s;
    return s;
}

// The image is one pixel wider and higher than the sheet, in a colour the sheet
// never uses: nothing may be drawn there.
inline QImage BlattZeichnen(const EinstellTyp& e, int32_t Breite = 1386, int32_t Hoehe = 950,
                            const std::vector<TerminSpanneTyp>& Termine = {}) {
    QImage Bild(Breite + 1, Hoehe + 1, QImage::Format_RGB32);
    Bild.fill(QColor(0, 255, 255));  // a colour the sheet never uses
    QtCanvas c(Bild);
    JahresblattZeichnen(c, Breite, Hoehe, e, TestSymbole(), Termine);
    return Bild;
}

// Settings of a fixed year, nothing marked, no times and no names: the grid alone.
inline EinstellTyp NurRaster(int32_t Jahr) {
    EinstellTyp e;
    EinstellVorgabe(e);
    e.Jahr = Jahr;
    e.MarkFeiertage = e.MarkSamstage = e.MarkSonntage = false;
    e.SonnenAufUnterGang = e.DuesenStartEnde = e.Tagesbezeichungen = false;
    return e;
}

inline Farbe Punkt(const QImage& Bild, int x, int y) {
    const QRgb p = Bild.pixel(x, y);
    return Farbe{static_cast<uint8_t>(qRed(p)), static_cast<uint8_t>(qGreen(p)), static_cast<uint8_t>(qBlue(p))};
}

// Letters are smoothed: their darkest pixels need not be pure black.
inline bool Dunkel(Farbe f) { return f.Rot < 110 && f.Gruen < 110 && f.Blau < 110; }

// The 1386 x 950 sheet: month width 231, month height 475, row height 13,
// content area from 17 % of the month width (39 pixels) to the month's right
// edge; in the last column that edge is the sheet's last column, 1385.
struct Monatsbox {
    int x0, y0;
    int InhaltLinks() const { return x0 + 39; }
    int InhaltRechts() const { return x0 + 231 < 1386 ? x0 + 231 : 1385; }
    int ZeileOben(int Tag) const { return y0 + 13 * (Tag + 1); }
    int Zeilenlinie(int Tag) const { return ZeileOben(Tag) + 12; }
};
constexpr int Zeilenhoehe = 13;

inline Monatsbox Box(int Monat) { return Monatsbox{231 * ((Monat - 1) % 6), 475 * ((Monat - 1) / 6)}; }

// The texts and pictures a drawing sends, passed on to a real canvas.
class Aufzeichnung : public Canvas {
public:
    struct Text {
        int32_t X, Y, Rechts;  // Rechts: the clip's right edge, or where the text ends
        int32_t Ende;          // X + the text's width
        std::string Inhalt;
    };
    struct Symbol { int32_t X, Y, Breite; };

    explicit Aufzeichnung(QImage& Bild) : Ziel(Bild) {}
    void SetPenColor(Farbe f) override { Ziel.SetPenColor(f); }
    Farbe PenColor() const override { return Ziel.PenColor(); }
    void SetPenWidth(int32_t b) override { Ziel.SetPenWidth(b); }
    int32_t PenWidth() const override { return Ziel.PenWidth(); }
    void SetBrushColor(Farbe f) override { Ziel.SetBrushColor(f); }
    Farbe BrushColor() const override { return Ziel.BrushColor(); }
    void SetFont(const std::string& n, int32_t h, bool b) override { Ziel.SetFont(n, h, b); }
    void FillRect(int32_t l, int32_t t, int32_t r, int32_t b) override { Ziel.FillRect(l, t, r, b); }
    void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) override { Ziel.Rectangle(l, t, r, b); }
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override { Ziel.Line(x1, y1, x2, y2); }
    void TextOut(int32_t x, int32_t y, const std::string& s) override {
        const int32_t Ende = x + Ziel.TextWidth(s);
        Texte.push_back({x, y, Ende, Ende, s});
        Ziel.TextOut(x, y, s);
    }
    void TextRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x, int32_t y, const std::string& s) override {
        Texte.push_back({x, y, r, x + Ziel.TextWidth(s), s});
        Ziel.TextRect(l, t, r, b, x, y, s);
    }
    int32_t TextWidth(const std::string& s) override { return Ziel.TextWidth(s); }
    int32_t TextHeight() override { return Ziel.TextHeight(); }
    Farbe Pixel(int32_t x, int32_t y) const override { return Ziel.Pixel(x, y); }
    void SetPixel(int32_t x, int32_t y, Farbe f) override { Ziel.SetPixel(x, y, f); }
    void DrawImage(int32_t x, int32_t y, const Bild& b) override {
        Symbole.push_back({x, y, b.Breite});
        Ziel.DrawImage(x, y, b);
    }

    std::vector<Text> Texte;
    std::vector<Symbol> Symbole;

private:
    QtCanvas Ziel;
};
