#pragma once
// The printer document: one document at a time on a paged device, drawn through
// a Canvas. Its target is the program's printer (Drucker() puts itself here when
// first used), or for a while another device such as the export's PDF file.
// No widgets here.
#include "platform/Canvas.h"

#include <cstdint>
#include <functional>
#include <string>

class QPagedPaintDevice;

// Where a document goes: the device, how it takes the job title, and how a
// document given up half-way is dropped (nothing to do when empty). A target
// that writes a file makes it ready before each document (Oeffnen, which may
// name another device for this one document) and, when the document is closed,
// puts the file in place or, after Abbrechen, drops it (Schliessen, told
// whether the document was given up); either may raise.
// When the device fails to open or to begin a page, Versagt may raise the
// target's own account of it (a file that cannot be written).
struct DruckzielTyp {
    QPagedPaintDevice* Geraet = nullptr;
    std::function<void(const std::string&)> TitelSetzen;
    std::function<void()> Abbrechen;
    std::function<QPagedPaintDevice*()> Oeffnen;
    std::function<void(bool Abgebrochen)> Schliessen;
    std::function<void()> Versagt;
};

// The program's printer, the target when no other is set.
void    DruckerAnmelden(DruckzielTyp Ziel);

// Sends the documents of its lifetime to Ziel instead, then back to what was
// the target before.
class DruckUmleitung {
public:
    explicit DruckUmleitung(DruckzielTyp Ziel);
    ~DruckUmleitung();
    DruckUmleitung(const DruckUmleitung&) = delete;
    DruckUmleitung& operator=(const DruckUmleitung&) = delete;

private:
    DruckzielTyp Vorher;
};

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
void    DruckNeueSeite();
