#include "platform/Drucker.h"

#include "platform/QtText.h"
#include "platform/Zwischendatei.h"

#include <QPdfWriter>

#include <memory>

namespace {

// Printing to a PDF file: the document goes to a PDF writer of its own, set up
// as the printer is, on a file beside the one the user chose, which is replaced
// only by a complete document. (The printer's own PDF engine writes nothing
// more once a write has failed, so it cannot be used again after a full disk.)
struct PdfDatei {
    std::unique_ptr<Zwischendatei> Datei;
    std::unique_ptr<QPdfWriter> Schreiber;

    QPagedPaintDevice* Oeffnen(QPrinter& p) {
        Schreiber.reset();
        Datei.reset();
        if (p.outputFormat() != QPrinter::PdfFormat || p.outputFileName().isEmpty()) return nullptr;
        Datei = std::make_unique<Zwischendatei>(p.outputFileName());
        Schreiber = std::make_unique<QPdfWriter>(&Datei->Geraet());
        Schreiber->setResolution(p.resolution());
        Schreiber->setPageLayout(p.pageLayout());
        Schreiber->setTitle(p.docName());
        Schreiber->setCreator(p.creator());
        Schreiber->setPdfVersion(p.pdfVersion());
        return Schreiber.get();
    }
    void Schliessen(bool Abgebrochen) {
        Schreiber.reset();
        const std::unique_ptr<Zwischendatei> Fertig = std::move(Datei);
        if (Fertig && !Abgebrochen) Fertig->Uebernehmen(PdfVollstaendig);
    }
    void Versagt() {
        if (Datei) Datei->Aufgeben();
    }
};

}  // namespace

QPrinter& Drucker() {
    static QPrinter p(QPrinter::HighResolution);
    static PdfDatei Pdf;
    static const bool Angemeldet = [] {
        DruckerAnmelden({&p, [](const std::string& Titel) { p.setDocName(QText(Titel)); },
                         [] {
                             if (!Pdf.Schreiber) p.abort();
                         },
                         [] { return Pdf.Oeffnen(p); },
                         [](bool Abgebrochen) { Pdf.Schliessen(Abgebrochen); }, [] { Pdf.Versagt(); }});
        return true;
    }();
    (void)Angemeldet;
    return p;
}
