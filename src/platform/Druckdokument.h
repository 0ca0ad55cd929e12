// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer document: a document on a paged device, drawn through a Canvas,
// on the target its caller names: the program's printer (Druckerziel(),
// platform/Drucker.h) or a PDF file (PdfZiel, platform/PdfDatei.h). No widgets
// here.
#include "platform/Canvas.h"

#include <cstdint>
#include <memory>
#include <string>

class QPagedPaintDevice;
class QPainter;

// Where a document goes.
class Druckziel {
public:
    Druckziel() = default;
    Druckziel(const Druckziel&) = delete;
    Druckziel& operator=(const Druckziel&) = delete;
    virtual ~Druckziel() = default;

    // The device whose pages are measured while no document is open.
    virtual QPagedPaintDevice& Geraet() = 0;
    // Makes the target ready for one document with this job title and names the
    // device it is drawn on (a file target may make one for this document);
    // may raise.
    virtual QPagedPaintDevice& Oeffnen(const std::string& Titel) = 0;
    // Drops what was sent of the document being made, where the target can.
    virtual void Abbrechen() = 0;
    // After a document: puts a file in place or, when the document was given
    // up, drops it; may raise.
    virtual void Schliessen(bool Abgebrochen) = 0;
    // When the device fails to open or to begin a page: raises the target's own
    // account of it (a file that cannot be written), or returns when it has none.
    virtual void Versagt() = 0;
};

// How far every side of a printed sheet keeps from the paper's edge, in
// centimetres: what printers commonly cannot print on, kept in a PDF too.
inline constexpr double PapierrandZentimeter = 0.4;
// How far a drawing must stay inside each side of the target's printable area
// to keep Zentimeter from the paper's edge, in device pixels: none where the
// device's own margin is as wide. Counted in whole pixels of 300 dpi, the
// coarsest raster a page is printed or looked at with, and one more for the
// smoothing of a line's edge, so that no pixel of that raster within the
// distance is touched (Druckdokument::Einzug).
struct DruckEinzugTyp {
    int32_t Links = 0, Oben = 0, Rechts = 0, Unten = 0;
};

// One document on a target. Made on the target, it measures the target's
// device; DruckBeginnen opens the document, DruckBeenden sends it. A document
// still open when this goes (a drawing raised) is dropped, so that nothing
// half-made is printed.
class Druckdokument {
public:
    explicit Druckdokument(Druckziel& Ziel);
    ~Druckdokument();
    Druckdokument(const Druckdokument&) = delete;
    Druckdokument& operator=(const Druckdokument&) = delete;

    // Sets the job title and opens the document on the target; the canvas draws
    // text with the top-left corner of its cells at the given point. A target
    // that cannot be opened raises std::runtime_error (shown by the top-level
    // error handler).
    void    DruckBeginnen(const std::string& Titel);
    // Closes the document, which sends the job to the printer (or writes the
    // file; one that cannot be written raises EDateifehler,
    // platform/Zwischendatei.h).
    void    DruckBeenden();
    // Drops the document being made (before DruckBeenden), where the target can.
    void    DruckAbbrechen();
    // The canvas of the open document, in device pixels of the printable area.
    Canvas& Leinwand();
    // Width and height of the printable area in device pixels.
    int32_t SeitenBreite();
    int32_t SeitenHoehe();
    // The resolution in device pixels per inch.
    int32_t Dpi();
    // How far a drawing must stay inside each side of the printable area to
    // keep Zentimeter from the paper's edge.
    DruckEinzugTyp Einzug(double Zentimeter);
    // Moves what is drawn next on the current page by (X, Y) device pixels; a
    // new page starts unmoved.
    void    Verschieben(int32_t X, int32_t Y);
    void    NeueSeite();

private:
    QPagedPaintDevice& Geraet();
    void Aufgeben();

    Druckziel& Ziel;
    std::unique_ptr<QPainter> Painter;
    std::unique_ptr<Canvas> Offen;
    QPagedPaintDevice* Eigenes = nullptr;  // the device the target chose for this document
    bool Abgebrochen = false;
};
