// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Druckdokument.h"

#include "platform/QtCanvas.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

Druckdokument::Druckdokument(Druckziel& Ziel) : Ziel(Ziel), Painter(std::make_unique<QPainter>()) {}

Druckdokument::~Druckdokument() {
    if (!Offen) return;
    try {
        Aufgeben();
    } catch (...) {
    }
}

QPagedPaintDevice& Druckdokument::Geraet() { return Eigenes ? *Eigenes : Ziel.Geraet(); }

void Druckdokument::Aufgeben() {
    DruckAbbrechen();
    DruckBeenden();
}

void Druckdokument::DruckBeginnen(const std::string& Titel) {
    if (Offen) DruckBeenden();
    Abgebrochen = false;
    QPagedPaintDevice& g = Ziel.Oeffnen(Titel);
    if (!Painter->begin(&g)) {
        try {
            Ziel.Versagt();
        } catch (...) {
            Ziel.Schliessen(true);
            throw;
        }
        Ziel.Schliessen(true);
        throw std::runtime_error("Der Drucker konnte nicht geöffnet werden.");
    }
    Eigenes = &g;
    Offen = std::make_unique<QtCanvas>(*Painter);
}

void Druckdokument::DruckBeenden() {
    Offen.reset();
    if (Painter->isActive()) Painter->end();
    Eigenes = nullptr;
    Ziel.Schliessen(std::exchange(Abgebrochen, false));
}

void Druckdokument::DruckAbbrechen() {
    Abgebrochen = true;
    Ziel.Abbrechen();
}

Canvas& Druckdokument::Leinwand() {
    if (!Offen) throw std::logic_error("no printer document is open");
    return *Offen;
}

int32_t Druckdokument::SeitenBreite() { return Geraet().width(); }
int32_t Druckdokument::SeitenHoehe() { return Geraet().height(); }

DruckEinzugTyp Druckdokument::Einzug(double Zentimeter) {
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

void Druckdokument::Verschieben(int32_t X, int32_t Y) {
    if (!Painter->isActive()) throw std::logic_error("no printer document is open");
    Painter->setTransform(QTransform::fromTranslate(X, Y));
}

void Druckdokument::NeueSeite() {
    if (Painter->isActive()) Painter->resetTransform();
    if (!Geraet().newPage()) {
        Ziel.Versagt();
        throw std::runtime_error("Der Drucker konnte keine neue Seite beginnen.");
    }
}

int32_t Druckdokument::Dpi() { return Geraet().logicalDpiX(); }
