// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year sheet on paper, in a PDF file or as a bitmap file, without a window.
#include "yearsheet/Jahresblatt.h"

#include <QPageLayout>
#include <QPageSize>

#include <cstdint>
#include <functional>
#include <string>

class Druckziel;
class QImage;
class QString;
struct EinstellTyp;

// The year sheet as one document on Ziel as it is set up (the printer after its
// dialog has run, or a PDF file), a page for each grid of Seiten: drawn at
// (page width - 40) x (page height - 10) of the printable area from its corner,
// moved in and made smaller where that would come nearer than
// PapierrandZentimeter to the paper's edge (Druckdokument::Einzug); job title
// "Jahrbogen" (with both years when the months reach into the next one), with
// the own dates Termine. The screen's zoom plays no part.
void JahresblattDrucken(Druckziel& Ziel, const EinstellTyp& Einstellung, const MondSymbole& Symbole,
                        const std::vector<TerminSpanneTyp>& Termine = {},
                        const std::vector<BlattGitterTyp>& Seiten = {BlattGitterTyp{}});

// The sheet of Gitter (one of BlattSeiten's) as a poster of the grid's paper,
// printed as one document on the pages of Ziel (smaller paper): at the
// target's resolution, each page one tile of Kacheln with 10 mm overlap
// to its neighbours, thin cut marks where it is cut (its left and top edge
// after the first column and row) and where the next one is laid on, and
// below its part a line naming its row and column. Raises std::runtime_error
// when the poster fits on one page.
constexpr int32_t PosterUeberlappung = 100;  // tenths of a millimetre
void PosterDrucken(Druckziel& Ziel, const EinstellTyp& Einstellung, const MondSymbole& Symbole,
                   const std::vector<TerminSpanneTyp>& Termine, const std::vector<BlattGitterTyp>& Seiten,
                   const std::string& Name);

// The paper of a page as it lies (tenths of a millimetre), as Qt names it:
// a standard size where it is one (A4, Letter ...), else a size of its own.
QPageSize Seitengroesse(int32_t Breite, int32_t Hoehe);
// Landscape when wider than high.
QPageLayout::Orientation Seitenlage(int32_t Breite, int32_t Hoehe);

// A picture file Name of the kind Format ("BMP", "PNG") of Breite x Hoehe
// pixels, drawn by Zeichnen on a canvas of that size: up to GanzHoechstens
// bytes drawn whole and written as BildSchreiben writes, a larger one in strips
// of rows of at most StreifenBytes, each drawn anew and written at once, so
// that a large paper at a fine resolution needs little memory. A size the kind
// cannot hold raises before anything is drawn.
constexpr int64_t BildGanzHoechstens = int64_t{64} << 20;
void BlattBildSchreiben(const QString& Name, const char* Format, int32_t Breite, int32_t Hoehe,
                        const std::function<void(Canvas&)>& Zeichnen, int64_t GanzHoechstens = BildGanzHoechstens,
                        int64_t StreifenBytes = int64_t{32} << 20);

// The image as a file Name of the image format Format ("BMP", "PNG"), replacing
// a file of that name; the old file stays whole if writing fails.
void BildSchreiben(const QImage& Bild, const QString& Name, const char* Format);
// The image as the Windows bitmap file Name (24-bit), as BildSchreiben does.
void BitmapSchreiben(const QImage& Bild, const QString& Name);
