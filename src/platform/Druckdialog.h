// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print dialog as the program uses it: one dialog on the one printer,
// shown again and again from different windows. Each showing proposes what the
// printer holds at that moment (the orientation the command has just set, the
// paper), and the dialog comes up over the window that is active then.
#include <functional>

class QPrintDialog;
class QString;
class QWidget;

void DruckdialogEinrichten(QPrintDialog& Dialog);

// The file the dialog proposes from its next showing on, when the user prints to
// a file: Name in the user's documents folder (the home folder while there is
// none). It replaces Qt's own proposal and earlier ones of this function, not a
// name the user typed or the program set on the printer.
void DruckdateiVorschlagen(QPrintDialog& Dialog, const QString& Name);

// The PDF file to save a document in, asked in a save dialog ("Als PDF
// speichern") that proposes Name in the documents folder; ".pdf" is added to a
// name without an ending. Empty when the user cancels.
QString PdfDateiFragen(QWidget* Eltern, const QString& Name);

// When a print dialog would have nowhere to print (the system has no printer and
// the dialog no file of its own: Windows), says so, offers to save a PDF file
// instead and runs AlsPdf on yes; true then, whatever the answer.
bool OhneDrucker(QWidget* Eltern, const std::function<void()>& AlsPdf);

// Qt's own names of the printer list and the file field in its dialog (not in
// the Windows system's dialog), which the two adjustments above look up.
inline constexpr const char* DruckdialogDruckerliste = "printers";
inline constexpr const char* DruckdialogDateifeld = "filename";
