#include "platform/Druckdialog.h"

#include "platform/QtText.h"
#include "platform/System.h"

#include <QApplication>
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
