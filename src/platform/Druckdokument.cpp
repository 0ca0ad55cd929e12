// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Druckdokument.h"

#include "platform/QtCanvas.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

namespace {

struct Dokument {
    QPainter Painter;
    std::unique_ptr<QtCanvas> Leinwand;
    bool Abgebrochen = false;
    QPagedPaintDevice* Eigenes = nullptr;  // the device the target chose for this document
};

Dokument& Offen() {
    static Dokument d;
    return d;
}

Druckziel* DerDrucker = nullptr;
Druckziel* DieDatei = nullptr;

Druckziel* Ziel() { return DieDatei ? DieDatei : DerDrucker; }

Druckziel& ZielDa() {
    if (!Ziel()) throw std::runtime_error("Der Drucker konnte nicht geöffnet werden.");
    return *Ziel();
}

QPagedPaintDevice& Geraet() { return Offen().Eigenes ? *Offen().Eigenes : ZielDa().Geraet(); }

// Drops the open document and closes it.
void Aufgeben() {
    DruckAbbrechen();
    DruckBeenden();
}

}  // namespace

void DruckerAnmelden(Druckziel& Drucker) { DerDrucker = &Drucker; }

Druckziel* DateizielSetzen(Druckziel* Neu) {
    // A document still open belongs to the target that goes; it was left open by
    // an error, so it is given up.
    if (Offen().Leinwand) {
        try {
            Aufgeben();
        } catch (...) {
        }
    }
    return std::exchange(DieDatei, Neu);
}

void DruckBeginnen(const std::string& Titel) {
    Dokument& d = Offen();
    if (d.Leinwand) DruckBeenden();
    Druckziel& z = ZielDa();
    d.Abgebrochen = false;
    QPagedPaintDevice& g = z.Oeffnen(Titel);
    if (!d.Painter.begin(&g)) {
        try {
            z.Versagt();
        } catch (...) {
            z.Schliessen(true);
            throw;
        }
        z.Schliessen(true);
        throw std::runtime_error("Der Drucker konnte nicht geöffnet werden.");
    }
    d.Eigenes = &g;
    d.Leinwand = std::make_unique<QtCanvas>(d.Painter);
}

void DruckBeenden() {
    Dokument& d = Offen();
    d.Leinwand.reset();
    if (d.Painter.isActive()) d.Painter.end();
    d.Eigenes = nullptr;
    const bool Abgebrochen = std::exchange(d.Abgebrochen, false);
    if (Ziel()) Ziel()->Schliessen(Abgebrochen);
}

void DokumentDrucken(const std::string& Titel, const std::function<void()>& Seiten) {
    DruckBeginnen(Titel);
    try {
        Seiten();
    } catch (...) {
        Aufgeben();
        throw;
    }
    DruckBeenden();
}

void DruckAbbrechen() {
    Offen().Abgebrochen = true;
    if (Ziel()) Ziel()->Abbrechen();
}

Canvas& DruckerLeinwand() {
    Dokument& d = Offen();
    if (!d.Leinwand) throw std::logic_error("no printer document is open");
    return *d.Leinwand;
}

int32_t DruckerSeitenBreite() { return Geraet().width(); }
int32_t DruckerSeitenHoehe() { return Geraet().height(); }

DruckEinzugTyp DruckerEinzug(double Zentimeter) {
    QPagedPaintDevice& g = Geraet();
    const int Aufloesung = g.logicalDpiX();
    const QPageLayout Lage = g.pageLayout();
    const QRect Papier = Lage.fullRectPixels(Aufloesung), Druck = Lage.paintRectPixels(Aufloesung);
    constexpr double Raster = 300;
    const int32_t Rand =
        static_cast<int32_t>(std::ceil((std::ceil(Zentimeter / 2.54 * Raster) + 1) * Aufloesung / Raster));
    return {std::max(0, Rand - (Druck.left() - Papier.left())), std::max(0, Rand - (Druck.top() - Papier.top())),
            std::max(0, Rand - (Papier.right() - Druck.right())), std::max(0, Rand - (Papier.bottom() - Druck.bottom()))};
}

void DruckerVerschieben(int32_t X, int32_t Y) {
    Dokument& d = Offen();
    if (!d.Painter.isActive()) throw std::logic_error("no printer document is open");
    d.Painter.setTransform(QTransform::fromTranslate(X, Y));
}

void DruckNeueSeite() {
    if (Offen().Painter.isActive()) Offen().Painter.resetTransform();
    if (!Geraet().newPage()) {
        ZielDa().Versagt();
        throw std::runtime_error("Der Drucker konnte keine neue Seite beginnen.");
    }
}

int32_t DruckerDpi() { return Geraet().logicalDpiX(); }
