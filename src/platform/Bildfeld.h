// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An off-screen picture shown at 1:1 from the widget's top left corner; the
// widget is always as large as its picture. The picture has the screen's pixels
// (its device pixel ratio is the widget's), so that a painter on it works in the
// widget's coordinates. The owner draws on Bild() and calls update() afterwards.
#include <QImage>
#include <QWidget>

#include <cstdint>

class Bildfeld : public QWidget {
public:
    explicit Bildfeld(QWidget* Eltern = nullptr);

    // Size in the widget's coordinates. Changing it, or a new pixel density of
    // the screen, gives a new, white picture.
    void BildGroesse(int32_t Breite, int32_t Hoehe);
    QImage& Bild() { return Inhalt; }
    const QImage& Bild() const { return Inhalt; }

protected:
    void paintEvent(QPaintEvent* Ereignis) override;

private:
    QImage Inhalt;
    QSize Groesse;
};
