#include "platform/Drucker.h"

#include "platform/QtCanvas.h"

#include <QPainter>

#include <memory>
#include <stdexcept>

namespace {

struct Dokument {
    QPainter Painter;
    std::unique_ptr<QtCanvas> Leinwand;
};

Dokument& Offen() {
    static Dokument d;
    return d;
}

}  // namespace

QPrinter& Drucker() {
    static QPrinter p(QPrinter::HighResolution);
    return p;
}

void DruckBeginnen(const std::string& Titel) {
    Dokument& d = Offen();
    if (d.Leinwand) DruckBeenden();
    Drucker().setDocName(QString::fromStdString(Titel));
    if (!d.Painter.begin(&Drucker()))
        throw std::runtime_error("Der Drucker konnte nicht geöffnet werden.");
    d.Leinwand = std::make_unique<QtCanvas>(d.Painter);
}

void DruckBeenden() {
    Dokument& d = Offen();
    d.Leinwand.reset();
    if (d.Painter.isActive()) d.Painter.end();
}

Canvas& DruckerLeinwand() {
    Dokument& d = Offen();
    if (!d.Leinwand) throw std::logic_error("no printer document is open");
    return *d.Leinwand;
}

int32_t DruckerSeitenBreite() { return Drucker().width(); }
int32_t DruckerSeitenHoehe() { return Drucker().height(); }

void DruckNeueSeite() {
    if (!Drucker().newPage()) throw std::runtime_error("Der Drucker konnte keine neue Seite beginnen.");
}
