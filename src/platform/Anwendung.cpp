// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Anwendung.h"

#include "platform/QtText.h"
#include "platform/Schriften.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include <exception>

namespace {

bool MeldungOffen = false;

template <typename F>
bool AusnahmenZeigen(F&& Handler) {
    try {
        return Handler();
    } catch (const std::exception& e) {
        FehlerZeigen(e.what());
    } catch (...) {
        FehlerZeigen("Unbekannter Fehler.");
    }
    return false;
}

}  // namespace

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Jahrbogen");
    // Qt's own texts (the print dialog, standard buttons) speak German like the
    // rest of the program, whatever the desktop's language. Without Qt's
    // translations installed they stay English.
    auto* Deutsch = new QTranslator(this);
    if (Deutsch->load(QLocale(QLocale::German, QLocale::Germany), "qtbase", "_",
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(Deutsch);
    else
        delete Deutsch;
    // Where the system's face was missing, the widgets' own fonts of the system
    // (the menus', the message boxes') name it too: they take the application's.
    if (SchriftenErgaenzen()) setFont(QGuiApplication::font());
}

bool Anwendung::notify(QObject* Empfaenger, QEvent* Ereignis) {
    return AusnahmenZeigen([&] { return QApplication::notify(Empfaenger, Ereignis); });
}

void Abgefangen(const std::function<void()>& Handler) {
    AusnahmenZeigen([&] {
        Handler();
        return true;
    });
}

void FehlerZeigen(const std::string& Meldung) {
    if (MeldungOffen) return;
    MeldungOffen = true;
    QMessageBox::critical(nullptr, "Jahrbogen", QText(Meldung));
    MeldungOffen = false;
}
