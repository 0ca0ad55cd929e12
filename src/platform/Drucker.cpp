#include "platform/Drucker.h"

#include "platform/PdfDatei.h"
#include "platform/QtText.h"

#include <memory>

namespace {

// A document printed to a file goes to a PDF file of its own, set up as the printer is.
std::unique_ptr<PdfDatei> Pdf;

QPagedPaintDevice* PdfOeffnen(QPrinter& p) {
    Pdf.reset();
    if (p.outputFormat() != QPrinter::PdfFormat || p.outputFileName().isEmpty()) return nullptr;
    Pdf = std::make_unique<PdfDatei>(p.outputFileName());
    QPdfWriter& s = Pdf->Schreiber();
    s.setResolution(p.resolution());
    s.setPageLayout(p.pageLayout());
    s.setTitle(p.docName());
    s.setCreator(p.creator());
    s.setPdfVersion(p.pdfVersion());
    return &s;
}

}  // namespace

QPrinter& Drucker() {
    static QPrinter p(QPrinter::HighResolution);
    static const bool Angemeldet = [] {
        DruckerAnmelden({&p, [](const std::string& Titel) { p.setDocName(QText(Titel)); },
                         [] {
                             if (!Pdf) p.abort();
                         },
                         [] { return PdfOeffnen(p); },
                         [](bool Abgebrochen) {
                             if (const std::unique_ptr<PdfDatei> Fertig = std::move(Pdf)) Fertig->Schliessen(Abgebrochen);
                         },
                         [] {
                             if (Pdf) Pdf->Versagt();
                         }});
        return true;
    }();
    (void)Angemeldet;
    return p;
}
