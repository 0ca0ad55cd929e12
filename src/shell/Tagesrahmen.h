// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frame drawn over the sheet on screen around one day's line (today's, the
// keyboard's day): a widget of its own above the sheet's picture, so that the
// picture, its bitmap and every print stay as they are.
#include <QColor>
#include <QWidget>

class Tagesrahmen : public QWidget {
public:
    // Strichart: Qt::SolidLine for today, Qt::DotLine for the keyboard's day.
    Tagesrahmen(QWidget* Eltern, const QColor& Farbe, Qt::PenStyle Strichart);

    // Around the rectangle Zeile (in the parent's coordinates), Staerke pixels
    // wide, half of it on the rectangle's edge; hidden with Zeigen false.
    void Setzen(bool Zeigen, const QRect& Zeile, int Staerke);
    // Where the frame is drawn, and how wide, when it shows.
    QRect Zeile() const { return Umfasst; }
    int Staerke() const { return Dicke; }
    QColor Farbe() const { return Stiftfarbe; }

protected:
    void paintEvent(QPaintEvent* Ereignis) override;

private:
    QColor Stiftfarbe;
    Qt::PenStyle Art;
    QRect Umfasst;
    int Dicke = 2;
};
