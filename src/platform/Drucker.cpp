// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Drucker.h"

#include "platform/PdfDatei.h"
#include "platform/QtText.h"

#include <memory>

namespace {

class DruckerZiel : public Druckziel {
public:
    DruckerZiel() : Drucker(QPrinter::HighResolution) {}

    QPagedPaintDevice& Geraet() override { return Drucker; }

    QPagedPaintDevice& Oeffnen(const std::string& Titel) override {
        Drucker.setDocName(QText(Titel));
        Pdf.reset();
        if (Drucker.outputFormat() != QPrinter::PdfFormat || Drucker.outputFileName().isEmpty()) return Drucker;
        Pdf = std::make_unique<PdfDatei>(Drucker.outputFileName());
        QPdfWriter& s = Pdf->Schreiber();
        s.setResolution(Drucker.resolution());
        s.setPageLayout(Drucker.pageLayout());
        s.setTitle(Drucker.docName());
        s.setCreator(Drucker.creator());
        s.setPdfVersion(Drucker.pdfVersion());
        return s;
    }

    void Abbrechen() override {
        if (!Pdf) Drucker.abort();
    }

    void Schliessen(bool Abgebrochen) override {
        if (const std::unique_ptr<PdfDatei> Fertig = std::move(Pdf)) Fertig->Schliessen(Abgebrochen);
    }

    void Versagt() override {
        if (Pdf) Pdf->Versagt();
    }

    QPrinter Drucker;

private:
    std::unique_ptr<PdfDatei> Pdf;
};

DruckerZiel& DasZiel() {
    static DruckerZiel Ziel;
    return Ziel;
}

}  // namespace

QPrinter& Drucker() { return DasZiel().Drucker; }

Druckziel& Druckerziel() { return DasZiel(); }
