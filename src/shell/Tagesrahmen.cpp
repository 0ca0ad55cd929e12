// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Tagesrahmen.h"

#include <QPainter>
#include <QPen>
#include <QRegion>

#include <algorithm>

Tagesrahmen::Tagesrahmen(QWidget* Eltern, const QColor& Farbe, Qt::PenStyle Strichart)
    : QWidget(Eltern), Stiftfarbe(Farbe), Art(Strichart) {
    // The pointer's moves and clicks go to the sheet below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Tagesrahmen::Setzen(bool Zeigen, const QRect& Zeile, int Staerke) {
    Umfasst = Zeile;
    Dicke = std::max(Staerke, 1);
    if (!Zeigen || Zeile.isEmpty()) {
        hide();
        return;
    }
    // Half the frame lies on the line's own edge, half outside it.
    const int Aussen = Dicke / 2;
    setGeometry(Zeile.adjusted(-Aussen, -Aussen, Aussen, Aussen));
    raise();
    show();
    update();
}

void Tagesrahmen::paintEvent(QPaintEvent*) {
    QPainter Maler(this);
    // The frame fills the widget's edge, Dicke pixels wide, and nothing inside it.
    const QRect r = rect();
    if (Art == Qt::SolidLine) {
        const QRegion Rand = QRegion(r) - QRegion(r.adjusted(Dicke, Dicke, -Dicke, -Dicke));
        for (const QRect& Teil : Rand) Maler.fillRect(Teil, Stiftfarbe);
        return;
    }
    QPen Stift(Stiftfarbe, Dicke, Art, Qt::FlatCap, Qt::MiterJoin);
    Maler.setPen(Stift);
    const qreal h = Dicke / 2.0;
    Maler.drawRect(QRectF(r).adjusted(h, h, -h, -h));
}
