// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Druckdialog.h"

#include "platform/QtText.h"
#include "platform/System.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QStringList>
#include <QEvent>
#include <QPrintDialog>
#include <QWindow>

namespace {

// Qt's dialog keeps the page settings of its first accepted showing and puts
// them on the printer at every later one, so that a portrait flight diary
// would turn the next year sheet upright. Choosing the printer anew makes the
// dialog read the printer again.
void VomDruckerLesen(QPrintDialog& Dialog) {
    QComboBox* Drucker = Dialog.findChild<QComboBox*>(QLatin1String(DruckdialogDruckerliste));
    if (!Drucker) return;
    const int Gewaehlt = Drucker->currentIndex();
    Drucker->setCurrentIndex(-1);
    Drucker->setCurrentIndex(Gewaehlt);
}

// The window system keeps a dialog and its owner together; owned by the main
// window, the dialog would bring it over the window that asked for it.
void UeberAktivemFenster(QPrintDialog& Dialog) {
    QWidget* Aktiv = QApplication::activeWindow();
    QWindow* Eigenes = Dialog.windowHandle();
    if (!Aktiv || Aktiv == &Dialog || !Eigenes || !Aktiv->windowHandle()) return;
    Eigenes->setTransientParent(Aktiv->windowHandle());
}

const char* const Vorschlag = "jahrbogenDateivorschlag";
const char* const Vorschlaege = "jahrbogenDateivorschlaege";

void DateiVorschlagen(QPrintDialog& Dialog) {
    const QString Pfad = Dialog.property(Vorschlag).toString();
    auto* Feld = Dialog.findChild<QLineEdit*>(QLatin1String(DruckdialogDateifeld));
    if (Pfad.isEmpty() || !Feld) return;
    // Qt proposes "print.pdf", or the title of the job, in the home folder.
    const QString Jetzt = Feld->text();
    const QString Stamm = QFileInfo(Jetzt).completeBaseName();
    const bool VonQt = Jetzt.isEmpty() || Stamm == QStringLiteral("print") ||
                       (Dialog.printer() && Stamm == Dialog.printer()->docName());
    if (VonQt || Dialog.property(Vorschlaege).toStringList().contains(Jetzt)) Feld->setText(Pfad);
}

class Auffrischer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override {
        // The show event comes before the window is mapped.
        if (Ereignis->type() == QEvent::Show && Ziel == parent()) {
            auto& Dialog = *static_cast<QPrintDialog*>(Ziel);
            VomDruckerLesen(Dialog);
            UeberAktivemFenster(Dialog);
            DateiVorschlagen(Dialog);
        }
        return false;
    }
};

}  // namespace

void DruckdialogEinrichten(QPrintDialog& Dialog) { Dialog.installEventFilter(new Auffrischer(&Dialog)); }

void DruckdateiVorschlagen(QPrintDialog& Dialog, const QString& Name) {
    const QString Pfad = QDir(QText(SystemDokumente())).filePath(Name);
    QStringList Frueher = Dialog.property(Vorschlaege).toStringList();
    Frueher.append(Pfad);
    Dialog.setProperty(Vorschlaege, Frueher);
    Dialog.setProperty(Vorschlag, Pfad);
}

QString PdfDateiFragen(QWidget* Eltern, const QString& Name) {
    QFileDialog Dialog(Eltern, QStringLiteral("Als PDF speichern"), QDir(QText(SystemDokumente())).filePath(Name),
                       QStringLiteral("PDF-Dateien (*.pdf)"));
    Dialog.setObjectName(QStringLiteral("AlsPdfSpeichern"));
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return {};
    return Dialog.selectedFiles().front();
}

bool OhneDrucker(QWidget* Eltern, const std::function<void()>& AlsPdf) {
    if (SystemDruckdialogMitDatei || !QPrinterInfo::availablePrinters().isEmpty()) return false;
    QMessageBox Frage(QMessageBox::Information, QStringLiteral("Drucken"),
                      QStringLiteral("Es ist kein Drucker eingerichtet. Stattdessen als PDF-Datei speichern?"),
                      QMessageBox::NoButton, Eltern);
    QPushButton* Pdf = Frage.addButton(QStringLiteral("Als &PDF speichern…"), QMessageBox::AcceptRole);
    Frage.addButton(QStringLiteral("&Abbrechen"), QMessageBox::RejectRole);
    Frage.setDefaultButton(Pdf);
    Frage.exec();
    if (Frage.clickedButton() == Pdf) AlsPdf();
    return true;
}
