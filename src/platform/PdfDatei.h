#pragma once
// Printing to a PDF file: a PDF writer on a file beside the one the user chose,
// which is replaced only by a complete document (platform/Zwischendatei.h).
// The printer's own PDF engine writes nothing more once a write has failed, so
// it cannot be used again after a full disk; this is made afresh each time.
#include "platform/Zwischendatei.h"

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
