// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer document: one document at a time on a paged device, drawn through
// a Canvas. It goes to the program's printer (Drucker() registers it when first
// used), or while a PDF file target of the program's own lives (PdfZiel,
// platform/PdfDatei.h), to that file. No widgets here.
#include "platform/Canvas.h"

#include <cstdint>
#include <functional>
#include <string>

class QPagedPaintDevice;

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

// The program's printer: the target while no file target is set.
void    DruckerAnmelden(Druckziel& Drucker);
// Sets the file target that goes before the printer (nullptr: none) and returns
// the one it replaces. A document still open is given up first.
Druckziel* DateizielSetzen(Druckziel* Ziel);

// Sets the job title and opens a document on the target; the canvas draws text
// with the top-left corner of its cells at the given point. A target that cannot
// be opened (or none) raises std::runtime_error (shown by the top-level error
// handler).
void    DruckBeginnen(const std::string& Titel);
// Closes the document, which sends the job to the printer (or writes the file;
// one that cannot be written raises EDateifehler, platform/Zwischendatei.h).
void    DruckBeenden();
// Drops the document being made (before DruckBeenden), where the target can.
void    DruckAbbrechen();
// One whole document: Seiten draws it between DruckBeginnen and DruckBeenden.
// When Seiten raises, the document is dropped, so that nothing half-made is
// printed, and the error goes on.
void    DokumentDrucken(const std::string& Titel, const std::function<void()>& Seiten);
// The canvas of the open document, in device pixels of the printable area.
Canvas& DruckerLeinwand();
// Width and height of the target's printable area in device pixels.
int32_t DruckerSeitenBreite();
int32_t DruckerSeitenHoehe();

// How far every side of a printed sheet keeps from the paper's edge, in
// centimetres: what printers commonly cannot print on, kept in a PDF too.
inline constexpr double PapierrandZentimeter = 0.4;
// How far a drawing must stay inside each side of the target's printable area
// to keep Zentimeter from the paper's edge, in device pixels: none where the
// device's own margin is as wide. Counted in whole pixels of 300 dpi, the
// coarsest raster a page is printed or looked at with, and one more for the
// smoothing of a line's edge, so that no pixel of that raster within the
// distance is touched.
struct DruckEinzugTyp {
    int32_t Links = 0, Oben = 0, Rechts = 0, Unten = 0;
};
DruckEinzugTyp DruckerEinzug(double Zentimeter);
// Moves what is drawn next on the open document's current page by (X, Y)
// device pixels; a new page starts unmoved.
void    DruckerVerschieben(int32_t X, int32_t Y);
void    DruckNeueSeite();
// The target's resolution in device pixels per inch.
int32_t DruckerDpi();
