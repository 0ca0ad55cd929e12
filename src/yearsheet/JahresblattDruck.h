#pragma once
// The year sheet on paper, in a PDF file or as a bitmap file, without a window.
#include "yearsheet/Jahresblatt.h"

class QImage;
class QString;
struct EinstellTyp;

// The year sheet on one page of the printer document's target as it is set up
// (Drucker() after its dialog has run, or the export's file): drawn at
// (page width - 40) x (page height - 10) of the printable area, job title
// "Jahrbogen", with the own dates Termine. The screen's zoom plays no part.
void JahresblattDrucken(const EinstellTyp& Einstellung, const MondSymbole& Symbole,
                        const std::vector<TerminSpanneTyp>& Termine = {});

// The image as a file Name of the image format Format ("BMP", "PNG"), replacing
// a file of that name; the old file stays whole if writing fails.
void BildSchreiben(const QImage& Bild, const QString& Name, const char* Format);
// The image as the Windows bitmap file Name (24-bit), as BildSchreiben does.
void BitmapSchreiben(const QImage& Bild, const QString& Name);
