#pragma once
// The program's one printer object, standing in for the platform's default
// printer: the year sheet and the flight diary both print through it. Whatever
// the user picks in a print dialog built on Drucker() (printer, orientation,
// copies, a PDF file) applies to it.
#include "platform/Canvas.h"

#include <QPrinter>

#include <string>

QPrinter& Drucker();

// Sets the job title and opens a printer document; the canvas draws text with the
// top-left corner of its cells at the given point. A printer that cannot be
// opened raises std::runtime_error (shown by the top-level error handler).
void    DruckBeginnen(const std::string& Titel);
// Closes the document, which sends the job to the printer (or writes the file).
void    DruckBeenden();
// The canvas of the open document, in device pixels of the printable area.
Canvas& DruckerLeinwand();
// Width and height of the printable area in device pixels.
int32_t DruckerSeitenBreite();
int32_t DruckerSeitenHoehe();
void    DruckNeueSeite();
