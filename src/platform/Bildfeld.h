#pragma once
// An off-screen picture shown at 1:1 from the widget's top left corner; the
// widget is always as large as its picture. The owner draws on Bild() and calls
// update() afterwards.
#include <QImage>
#include <QWidget>

#include <cstdint>

class Bildfeld : public QWidget {
public:
    explicit Bildfeld(QWidget* Eltern = nullptr);

    // Changing the size gives a new, white picture.
    void BildGroesse(int32_t Breite, int32_t Hoehe);
    QImage& Bild() { return Inhalt; }
    const QImage& Bild() const { return Inhalt; }

protected:
    void paintEvent(QPaintEvent* Ereignis) override;

private:
    QImage Inhalt;
};
