#include "platform/Druckdokument.h"

#include "platform/QtCanvas.h"

#include <QPagedPaintDevice>
#include <QPainter>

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

DruckzielTyp& Standard() {
    static DruckzielTyp z;
    return z;
}

DruckzielTyp& Umgeleitet() {
    static DruckzielTyp z;
    return z;
}

const DruckzielTyp& Ziel() { return Umgeleitet().Geraet ? Umgeleitet() : Standard(); }

QPagedPaintDevice& Geraet() {
    QPagedPaintDevice* g = Offen().Eigenes ? Offen().Eigenes : Ziel().Geraet;
    if (!g) throw std::runtime_error("Der Drucker konnte nicht geöffnet werden.");
    return *g;
}

// Drops the open document and closes it.
void Aufgeben() {
    DruckAbbrechen();
    DruckBeenden();
}

}  // namespace

void DruckerAnmelden(DruckzielTyp Ziel) { Standard() = std::move(Ziel); }

DruckUmleitung::DruckUmleitung(DruckzielTyp Ziel) : Vorher(std::exchange(Umgeleitet(), std::move(Ziel))) {}

DruckUmleitung::~DruckUmleitung() {
    // A document still open belongs to the target that goes; it was left open by
    // an error, so it is given up.
    if (Offen().Leinwand) {
        try {
            Aufgeben();
        } catch (...) {
        }
    }
    Umgeleitet() = std::move(Vorher);
}

void DruckBeginnen(const std::string& Titel) {
    Dokument& d = Offen();
    if (d.Leinwand) DruckBeenden();
    Geraet();  // raises when there is no target
    if (Ziel().TitelSetzen) Ziel().TitelSetzen(Titel);
    d.Abgebrochen = false;
    d.Eigenes = Ziel().Oeffnen ? Ziel().Oeffnen() : nullptr;
    if (!d.Painter.begin(&Geraet())) {
        d.Eigenes = nullptr;
        const DruckzielTyp& z = Ziel();
        try {
            if (z.Versagt) z.Versagt();
        } catch (...) {
            if (z.Schliessen) z.Schliessen(true);
            throw;
        }
        if (z.Schliessen) z.Schliessen(true);
        throw std::runtime_error("Der Drucker konnte nicht geöffnet werden.");
    }
    d.Leinwand = std::make_unique<QtCanvas>(d.Painter);
}

void DruckBeenden() {
    Dokument& d = Offen();
    d.Leinwand.reset();
    if (d.Painter.isActive()) d.Painter.end();
    d.Eigenes = nullptr;
    const bool Abgebrochen = std::exchange(d.Abgebrochen, false);
    if (Ziel().Schliessen) Ziel().Schliessen(Abgebrochen);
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
    if (Ziel().Abbrechen) Ziel().Abbrechen();
}

Canvas& DruckerLeinwand() {
    Dokument& d = Offen();
    if (!d.Leinwand) throw std::logic_error("no printer document is open");
    return *d.Leinwand;
}

int32_t DruckerSeitenBreite() { return Geraet().width(); }
int32_t DruckerSeitenHoehe() { return Geraet().height(); }

void DruckNeueSeite() {
    if (!Geraet().newPage()) {
        if (Ziel().Versagt) Ziel().Versagt();
        throw std::runtime_error("Der Drucker konnte keine neue Seite beginnen.");
    }
}
