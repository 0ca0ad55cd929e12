// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one printer object, standing in for the platform's default
// printer: the year sheet and the flight diary both print through it. Whatever
// the user picks in a print dialog built on Drucker() (printer, orientation,
// copies, a PDF file) applies to it. Its documents are those of
// platform/Druckdokument.h, on the target Druckerziel().
#include "platform/Druckdokument.h"

#include <QPrinter>

// Made at the first call of either.
QPrinter& Drucker();
// The printer as a documents' target: a document printed to a file goes to a
// PDF file of its own, set up as the printer is.
Druckziel& Druckerziel();
