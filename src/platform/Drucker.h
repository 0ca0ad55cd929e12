// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one printer object, standing in for the platform's default
// printer: the year sheet and the flight diary both print through it. Whatever
// the user picks in a print dialog built on Drucker() (printer, orientation,
// copies, a PDF file) applies to it. Its documents are those of
// platform/Druckdokument.h.
#include "platform/Druckdokument.h"

#include <QPrinter>

// Made, and made the documents' printer, at the first call.
QPrinter& Drucker();
