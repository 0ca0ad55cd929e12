// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Bildfeld.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

Bildfeld::Bildfeld(QWidget* Eltern) : QWidget(Eltern) { setAttribute(Qt::WA_OpaquePaintEvent); }

void Bildfeld::BildGroesse(int32_t Breite, int32_t Hoehe) {
    // One pixel of the picture per pixel of the screen: on a screen of twice the
    // density the picture has twice the pixels, the same size in the window.
    const qreal Dichte = devicePixelRatioF();
    if (Groesse == QSize(Breite, Hoehe) && Inhalt.devicePixelRatio() == Dichte) return;
    Inhalt = QImage(static_cast<int>(std::ceil(Breite * Dichte)), static_cast<int>(std::ceil(Hoehe * Dichte)),
                    QImage::Format_RGB32);
    Inhalt.setDevicePixelRatio(Dichte);
    Inhalt.fill(Qt::white);
    Groesse = QSize(Breite, Hoehe);
    resize(Breite, Hoehe);
}

void Bildfeld::paintEvent(QPaintEvent* Ereignis) {
    QPainter p(this);
    const QRectF Ziel = Ereignis->rect();
    const qreal Dichte = Inhalt.devicePixelRatio();
    p.drawImage(Ziel, Inhalt, QRectF(Ziel.topLeft() * Dichte, Ziel.size() * Dichte));
}
