#include "platform/Druckdialog.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPrintDialog>
#include <QWindow>

namespace {

// Qt's dialog keeps the page settings of its first accepted showing and puts
// them on the printer at every later one, so that a portrait flight diary
// would turn the next year sheet upright. Choosing the printer anew makes the
// dialog read the printer again; the list is the dialog's own, named by Qt.
void VomDruckerLesen(QPrintDialog& Dialog) {
    QComboBox* Drucker = Dialog.findChild<QComboBox*>(QStringLiteral("printers"));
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
        }
        return false;
    }
};

}  // namespace

void DruckdialogEinrichten(QPrintDialog& Dialog) { Dialog.installEventFilter(new Auffrischer(&Dialog)); }
