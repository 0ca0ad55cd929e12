// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing to a PDF file: a PDF writer on a file beside the one the user chose,
// which is replaced only by a complete document (platform/Zwischendatei.h).
// The printer's own PDF engine writes nothing more once a write has failed, so
// it cannot be used again after a full disk; this is made afresh each time.
#include "platform/Druckdokument.h"
#include "platform/Zwischendatei.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>

class PdfDatei {
public:
    // Raises EDateifehler when the file cannot be written at all.
    explicit PdfDatei(const QString& Datei) : Ablage(Datei), Pdf(&Ablage.Geraet()) {}

    QPdfWriter& Schreiber() { return Pdf; }
    // Puts the file in place unless the document was given up; raises
    // EDateifehler when it is not whole.
    void Schliessen(bool Abgebrochen) {
        if (!Abgebrochen) Ablage.Uebernehmen(PdfVollstaendig);
    }
    // Raises the file's own account of a failed write.
    [[noreturn]] void Versagt() { Ablage.Aufgeben(); }

private:
    Zwischendatei Ablage;
    QPdfWriter Pdf;
};

// A PDF file of pages of one size (A4 unless given) as a document's target, so
// that the print code draws on it as on the printer.
class PdfZiel : public Druckziel {
public:
    // Raises EDateifehler when the file cannot be written at all.
    PdfZiel(const QString& Datei, QPageLayout::Orientation Lage, const QPageSize& Groesse = QPageSize(QPageSize::A4));

    QPagedPaintDevice& Geraet() override;
    QPagedPaintDevice& Oeffnen(const std::string& Titel) override;
    void Abbrechen() override;
    void Schliessen(bool Abgebrochen) override;
    void Versagt() override;

private:
    PdfDatei Pdf;
};
