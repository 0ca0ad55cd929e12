#include "platform/Bildfeld.h"

#include <QPaintEvent>
#include <QPainter>

Bildfeld::Bildfeld(QWidget* Eltern) : QWidget(Eltern) { setAttribute(Qt::WA_OpaquePaintEvent); }

void Bildfeld::BildGroesse(int32_t Breite, int32_t Hoehe) {
    if (Inhalt.width() == Breite && Inhalt.height() == Hoehe) return;
    Inhalt = QImage(Breite, Hoehe, QImage::Format_RGB32);
    Inhalt.fill(Qt::white);
    resize(Breite, Hoehe);
}

void Bildfeld::paintEvent(QPaintEvent* Ereignis) {
    QPainter p(this);
    p.drawImage(Ereignis->rect(), Inhalt, Ereignis->rect());
}
