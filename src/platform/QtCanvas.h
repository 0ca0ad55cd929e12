// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Canvas on a QPainter: draws on a QImage (screen, bitmap) or a QPrinter (paper, PDF).
#include "platform/Canvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <deque>
#include <optional>
#include <unordered_map>

// The picture as a QImage, without a copy: valid while b lives and is not changed.
QImage QtBild(const Bild& b);

class QtCanvas : public Canvas {
public:
    // Paints on Image (pixels can be read back).
    explicit QtCanvas(QImage& Image);
    // Paints on Image as the strip of a taller picture whose rows from Oben on
    // it holds: a drawing at y lands on the image's row y - Oben.
    QtCanvas(QImage& Image, int32_t Oben);
    // Paints on any device through an active painter owned by the caller (printer, PDF).
    explicit QtCanvas(QPainter& Painter);
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    void SetPenColor(Farbe f) override;
    Farbe PenColor() const override;
    void SetPenWidth(int32_t Breite) override;
    int32_t PenWidth() const override;
    void SetBrushColor(Farbe f) override;
    Farbe BrushColor() const override;
    void SetFont(const std::string& Name, int32_t Height, bool Bold) override;
    void FillRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) override;
    void Rectangle(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) override;
    void Line(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) override;
    void TextOut(int32_t X, int32_t Y, const std::string& Text) override;
    void TextRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom,
                  int32_t X, int32_t Y, const std::string& Text) override;
    int32_t TextWidth(const std::string& Text) override;
    int32_t TextHeight() override;
    Farbe Pixel(int32_t X, int32_t Y) const override;
    void SetPixel(int32_t X, int32_t Y, Farbe f) override;
    void DrawImage(int32_t X, int32_t Y, const Bild& b) override;
    double PixelRatio() const override;
    int32_t ThinnestLine() const override;
    bool TextNachEntwurf() const override { return OnPaper(); }

    // The font that SetFont chose, for tests and for callers that lay out text themselves.
    const QFont& Font() const { return CurrentFont; }

private:
    // A printer or a PDF file, not a picture or the screen.
    bool OnPaper() const;
    // The width of a text laid out by Qt in the current font.
    int32_t Breite(const QString& Text) const;
    struct CachedGlyph {
        quint32 Index;
        qreal Advance;
    };
    // The glyphs and advances of a text in the current font; false when the font
    // lacks one of its characters (another font then stands in through Qt's layout).
    bool LayOut(const QString& Text, QVector<quint32>& Glyphs, QVector<QPointF>& Positions, qreal& Width);
    // The picture drawn before with the same pixels, or this one kept: a PDF
    // holds a picture drawn again (one QImage) once and refers to it.
    const QImage& Einmal(const QImage& Icon);

    QImage* Image = nullptr;  // raster target, when painting on an image
    int32_t Versatz = 0;      // the picture's row that is the image's first
    QPainter OwnPainter;      // used with an image
    QPainter* P;              // the painter in use
    Farbe Pen = FarbeSchwarz;
    int32_t PenW = 1;
    Farbe Brush = FarbeWeiss;
    QFont CurrentFont;
    int32_t Ascent = 0;  // ascent of CurrentFont
    int32_t CellHeight = 0;
    // On paper: the current font's design metrics, which lay out the page.
    std::optional<QFontMetricsF> Papiermass;
    // On an image, texts are laid out from the font's own glyphs and advances
    // (kerning is off, so these widths are the layout's widths), which is several
    // times faster than a full text layout per call.
    QRawFont Raw;
    std::unordered_map<char16_t, CachedGlyph> GlyphCache;
    std::deque<QImage> Gezeichnet;  // the pictures of this surface on paper, each once
};
