// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PdfDatei.h"

#include "platform/QtText.h"

#include <QPageSize>

PdfZiel::PdfZiel(const QString& Datei, QPageLayout::Orientation Lage, const QPageSize& Groesse)
    : Pdf(Datei) {
    Pdf.Schreiber().setPageSize(Groesse);
    Pdf.Schreiber().setPageOrientation(Lage);
}

QPagedPaintDevice& PdfZiel::Geraet() { return Pdf.Schreiber(); }

QPagedPaintDevice& PdfZiel::Oeffnen(const std::string& Titel) {
    Pdf.Schreiber().setTitle(QText(Titel));
    return Pdf.Schreiber();
}

// A file is dropped when the document is closed as given up.
void PdfZiel::Abbrechen() {}

void PdfZiel::Schliessen(bool Abgebrochen) { Pdf.Schliessen(Abgebrochen); }

void PdfZiel::Versagt() { Pdf.Versagt(); }
