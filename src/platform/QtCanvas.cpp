// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtCanvas.h"

#include "platform/QtText.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QString>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

QColor Qt_(Farbe f) { return QColor(f.Rot, f.Gruen, f.Blau); }


// Paper is laid out by the font's design, unhinted, so that one setting gives
// one page whatever platform draws it. The screen's text is hinted vertically
// only, as a Linux desktop's is by default: sharp lines of text, each letter
// smoothed where its design places it, at the widths of the design on every
// system (Windows' own hinting would give whole pixels of its own).
QFont::HintingPreference Hinting(bool Entwurf) {
    return Entwurf ? QFont::PreferNoHinting : QFont::PreferVerticalHinting;
}

// The largest pixel size whose ascent + descent does not exceed the wanted cell
// height; a font's height cannot hit every pixel count, and rows are laid out by
// the row height, never by the font's. On paper by the font's design.
int PixelSizeForCell(const QString& Name, int Cell, bool Bold, QPaintDevice* Device, bool Entwurf) {
    using Key = std::tuple<QString, int, bool, int, bool>;
    static std::map<Key, int> Known;
    const Key k{Name, Cell, Bold, Device ? Device->logicalDpiY() : 0, Entwurf};
    if (auto it = Known.find(k); it != Known.end()) return it->second;
    int Size = Cell;
    for (; Size > 1; --Size) {
        QFont f(Name);
        f.setPixelSize(Size);
        f.setBold(Bold);
        f.setHintingPreference(Hinting(Entwurf));
        if (Entwurf) {
            if (QFontMetricsF(f, Device).height() <= Cell) break;
            continue;
        }
        const QFontMetrics m = Device ? QFontMetrics(f, Device) : QFontMetrics(f);
        if (m.height() <= Cell) break;
    }
    Known.emplace(k, Size);
    return Size;
}

}  // namespace

QtCanvas::QtCanvas(QImage& Image) : Image(&Image), P(&OwnPainter) {
    OwnPainter.begin(&Image);
    P->setRenderHint(QPainter::Antialiasing, false);
    SetFont("", 0, false);
}

QtCanvas::QtCanvas(QImage& Image, int32_t Oben) : QtCanvas(Image) {
    Versatz = Oben;
    P->translate(0, -Oben);
}

QtCanvas::QtCanvas(QPainter& Painter) : P(&Painter) {
    P->setRenderHint(QPainter::Antialiasing, false);
    SetFont("", 0, false);
}

QtCanvas::~QtCanvas() {
    if (OwnPainter.isActive()) OwnPainter.end();
}

void QtCanvas::SetPenColor(Farbe f) { Pen = f; }
Farbe QtCanvas::PenColor() const { return Pen; }
void QtCanvas::SetPenWidth(int32_t Breite) { PenW = std::max<int32_t>(Breite, 1); }
int32_t QtCanvas::PenWidth() const { return PenW; }
void QtCanvas::SetBrushColor(Farbe f) { Brush = f; }
Farbe QtCanvas::BrushColor() const { return Brush; }

void QtCanvas::SetFont(const std::string& Name, int32_t Height, bool Bold) {
    QFont f = Name.empty() ? QFont() : QFont(QText(Name));
    f.setBold(Bold);
    // Text output places each character by its own advance, without pair kerning.
    f.setKerning(false);
    const bool Entwurf = OnPaper();
    f.setHintingPreference(Hinting(Entwurf));
    // Smoothed in grey, never in the coloured fringes of a screen's sub-pixels
    // (ClearType): the picture is also saved as a file and printed.
    f.setStyleStrategy(QFont::NoSubpixelAntialias);
    if (Height > 0)
        f.setPixelSize(PixelSizeForCell(f.family(), Height, Bold, P->device(), Entwurf));
    else if (Height < 0)
        f.setPixelSize(-Height);
    CurrentFont = f;
    P->setFont(CurrentFont);
    if (Entwurf) {
        Papiermass.emplace(CurrentFont, P->device());
        Ascent = qRound(Papiermass->ascent());
        CellHeight = qRound(Papiermass->height());
    } else {
        Papiermass.reset();
        const QFontMetrics m = P->fontMetrics();
        Ascent = m.ascent();
        CellHeight = m.height();
    }
    GlyphCache.clear();
    Raw = Image ? QRawFont::fromFont(CurrentFont) : QRawFont();
}

bool QtCanvas::LayOut(const QString& Text, QVector<quint32>& Glyphs, QVector<QPointF>& Positions, qreal& Width) {
    Width = 0;
    if (!Raw.isValid()) return false;
    Glyphs.reserve(Text.size());
    Positions.reserve(Text.size());
    for (const QChar c : Text) {
        if (c.isSurrogate()) return false;
        auto it = GlyphCache.find(c.unicode());
        if (it == GlyphCache.end()) {
            quint32 g = 0;
            int n = 1;
            if (!Raw.glyphIndexesForChars(&c, 1, &g, &n) || n != 1 || g == 0) return false;
            QPointF v;
            if (!Raw.advancesForGlyphIndexes(&g, &v, 1)) return false;
            it = GlyphCache.emplace(c.unicode(), CachedGlyph{g, v.x()}).first;
        }
        Glyphs.push_back(it->second.Index);
        Positions.push_back(QPointF(Width, 0));
        Width += it->second.Advance;
    }
    return true;
}

void QtCanvas::FillRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
    if (Right <= Left || Bottom <= Top) return;
    P->fillRect(QRect(Left, Top, Right - Left, Bottom - Top), Qt_(Brush));
}

void QtCanvas::Rectangle(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
    if (Right <= Left || Bottom <= Top) return;
    const QColor Border = Qt_(Pen);
    const int32_t w = std::min({PenW, (Right - Left + 1) / 2, (Bottom - Top + 1) / 2});
    P->fillRect(QRect(Left, Top, Right - Left, Bottom - Top), Qt_(Brush));
    P->fillRect(QRect(Left, Top, Right - Left, w), Border);
    P->fillRect(QRect(Left, Bottom - w, Right - Left, w), Border);
    P->fillRect(QRect(Left, Top, w, Bottom - Top), Border);
    P->fillRect(QRect(Right - w, Top, w, Bottom - Top), Border);
}

void QtCanvas::Line(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    const QColor c = Qt_(Pen);
    const int32_t Lo = PenW / 2;  // a thick line is centred on its path
    const bool Waagrecht = Y1 == Y2, Senkrecht = X1 == X2 && !Waagrecht;
    if (Waagrecht || Senkrecht) {
        const int32_t a = Waagrecht ? X1 : Y1, b = Waagrecht ? X2 : Y2;
        // The end point is left out: b when drawing forwards, a itself stays in backwards too.
        const int32_t From = a <= b ? a : b + 1, To = a <= b ? b : a + 1;
        if (To <= From) return;
        const int32_t Quer = (Waagrecht ? Y1 : X1) - Lo;
        if (!OnPaper()) {
            P->fillRect(Waagrecht ? QRect(From, Quer, To - From, PenW) : QRect(Quer, From, PenW, To - From), c);
            return;
        }
        // On paper a stroke of the same band: viewers show a stroke at least one of
        // their pixels wide at any zoom, where a thin fill may vanish between pixels.
        P->save();
        P->setPen(QPen(c, PenW, Qt::SolidLine, Qt::FlatCap));
        const qreal q = Quer + PenW / 2.0;
        if (Waagrecht)
            P->drawLine(QPointF(From, q), QPointF(To, q));
        else
            P->drawLine(QPointF(q, From), QPointF(q, To));
        P->restore();
        return;
    }
    P->save();
    P->setPen(QPen(c, PenW, Qt::SolidLine, Qt::FlatCap));
    P->drawLine(X1, Y1, X2, Y2);
    P->restore();
}

bool QtCanvas::OnPaper() const {
    // A PDF writer of its own counts as paper as well.
    const int Art = P->device()->devType();
    return Art == QInternal::Printer || Art == QInternal::UnknownDevice;
}

void QtCanvas::TextOut(int32_t X, int32_t Y, const std::string& Text) {
    const QString s = QText(Text);
    QVector<quint32> Glyphs;
    QVector<QPointF> Positions;
    qreal Width = 0;
    if (LayOut(s, Glyphs, Positions, Width)) {
        P->fillRect(QRect(X, Y, qRound(Width), CellHeight), Qt_(Brush));
        if (Glyphs.isEmpty()) return;
        QGlyphRun Run;
        Run.setRawFont(Raw);
        Run.setGlyphIndexes(Glyphs);
        Run.setPositions(Positions);
        P->setPen(Qt_(FarbeSchwarz));
        P->drawGlyphRun(QPointF(X, Y + Ascent), Run);
        return;
    }
    P->fillRect(QRect(X, Y, Breite(s), CellHeight), Qt_(Brush));
    P->setPen(Qt_(FarbeSchwarz));
    P->drawText(X, Y + Ascent, s);
}

void QtCanvas::TextRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom,
                        int32_t X, int32_t Y, const std::string& Text) {
    if (Right <= Left || Bottom <= Top) return;
    P->save();
    P->setClipRect(QRect(Left, Top, Right - Left, Bottom - Top), Qt::IntersectClip);
    TextOut(X, Y, Text);
    P->restore();
}

int32_t QtCanvas::TextWidth(const std::string& Text) {
    const QString s = QText(Text);
    QVector<quint32> Glyphs;
    QVector<QPointF> Positions;
    qreal Width = 0;
    if (LayOut(s, Glyphs, Positions, Width)) return qRound(Width);
    return Breite(s);
}

int32_t QtCanvas::Breite(const QString& Text) const {
    return Papiermass ? qRound(Papiermass->horizontalAdvance(Text)) : P->fontMetrics().horizontalAdvance(Text);
}

int32_t QtCanvas::TextHeight() { return CellHeight; }

Farbe QtCanvas::Pixel(int32_t X, int32_t Y) const {
    if (!Image) return FarbeWeiss;
    // On a dense picture: the device pixel at the unit's centre.
    const double d = Image->devicePixelRatio();
    const int x = static_cast<int>(std::floor((X + 0.5) * d)),
              y = static_cast<int>(std::floor((Y - Versatz + 0.5) * d));
    if (X < 0 || Y < Versatz || !Image->valid(x, y)) return FarbeWeiss;
    const QRgb c = Image->pixel(x, y);
    return Farbe{static_cast<uint8_t>(qRed(c)), static_cast<uint8_t>(qGreen(c)), static_cast<uint8_t>(qBlue(c))};
}

void QtCanvas::SetPixel(int32_t X, int32_t Y, Farbe f) { P->fillRect(QRect(X, Y, 1, 1), Qt_(f)); }

QImage QtBild(const Bild& b) {
    if (b.Breite <= 0 || b.Hoehe <= 0 || b.Pixel.size() < static_cast<size_t>(b.Breite) * static_cast<size_t>(b.Hoehe))
        return QImage();
    QImage q(reinterpret_cast<const uchar*>(b.Pixel.data()), b.Breite, b.Hoehe, b.Breite * 4, QImage::Format_ARGB32);
    if (b.Dichte > 0) q.setDevicePixelRatio(b.Dichte);
    return q;
}

void QtCanvas::DrawImage(int32_t X, int32_t Y, const Bild& b) {
    const QImage Icon = QtBild(b);
    if (Icon.isNull()) return;
    P->drawImage(X, Y, OnPaper() ? Einmal(Icon) : Icon);
}

const QImage& QtCanvas::Einmal(const QImage& Icon) {
    const auto Gleich = [&](const QImage& q) {
        return q.size() == Icon.size() && q.devicePixelRatio() == Icon.devicePixelRatio() &&
               std::equal(q.constBits(), q.constBits() + q.sizeInBytes(), Icon.constBits());
    };
    for (const QImage& q : Gezeichnet)
        if (Gleich(q)) return q;
    QImage Kopie = Icon.copy();
    Kopie.setDevicePixelRatio(Icon.devicePixelRatio());
    Gezeichnet.push_back(std::move(Kopie));
    return Gezeichnet.back();
}

double QtCanvas::PixelRatio() const { return P->device()->devicePixelRatioF(); }

int32_t QtCanvas::ThinnestLine() const {
    if (!OnPaper()) return 1;
    const QPaintDevice* d = P->device();
    // A quarter point: 0.09 mm, still a line on paper and in a viewer at any zoom.
    return std::max(1, static_cast<int>(std::ceil(std::max(d->logicalDpiX(), d->logicalDpiY()) * 0.25 / 72.0)));
}
