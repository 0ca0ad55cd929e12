// SPDX-License-Identifier: GPL-3.0-or-later
// One instance of the program in a real window, its windows made as the program makes them,
// used through its windows by commands on stdin, one a line, each answered
// "ok" on stdout once done:
//   zoom                 the window's "Vergrößern"
//   einstellungen        the settings dialog shown
//   jahr N               its year typed over
//   samstage             its "Samstage hervorheben" clicked
//   ok                   its OK clicked
//   flugbuch             the flight diary's dialog shown (it reads the store)
//   flugbuch-jahr N      its year typed over
//   flugbuch-rand X      its left margin typed over
//   drucken              its "Drucken" clicked (which saves), the preview ended
// It says "bereit" once its window shows, and ends on SIGTERM as at a
// desktop's logout; every message box it showed is written as "meldung: <text>".
#include "flightdiary/FlugbAuswahl.h"
#include "flightdiary/Preview.h"
#include "platform/Anwendung.h"
#include "platform/Signalwaechter.h"
#include "shell/EinstellForm.h"
#include "shell/CalMain.h"
#include "shell/Programmfenster.h"

#include "platform/Meldungen.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

void Sagen(const std::string& Text) {
    std::printf("%s\n", Text.c_str());
    std::fflush(stdout);
}

// A window that does not show fails the command.
void Gezeigt(QWidget* Fenster) {
    if (!QTest::qWaitForWindowExposed(Fenster)) throw std::runtime_error("not shown: " + Fenster->objectName().toStdString());
}

void Eintippen(QLineEdit* Feld, const QString& Text) {
    Feld->setFocus();
    Feld->selectAll();
    QTest::keyClicks(Feld, Text);
}

void Ausfuehren(TMainForm& Fenster, const QString& Zeile) {
    const QString Befehl = Zeile.section(' ', 0, 0), Wert = Zeile.section(' ', 1);
    if (Befehl == "zoom") {
        Fenster.MainMenuZoomIn->trigger();
    } else if (Befehl == "einstellungen") {
        Fenster.MainMenuEinstellungen->trigger();
        Gezeigt(EinstellForm);
    } else if (Befehl == "jahr") {
        Eintippen(EinstellForm->JahrEdit, Wert);
    } else if (Befehl == "samstage") {
        QTest::mouseClick(EinstellForm->MarkSamsCheckBox, Qt::LeftButton, {},
                          QPoint(8, EinstellForm->MarkSamsCheckBox->height() / 2));
    } else if (Befehl == "ok") {
        QTest::mouseClick(EinstellForm->OkBitBtn, Qt::LeftButton);
    } else if (Befehl == "flugbuch") {
        Fenster.FktFlugtagebuch->trigger();
        Gezeigt(FlugbuchSetupForm);
    } else if (Befehl == "flugbuch-jahr") {
        Eintippen(FlugbuchSetupForm->JahrEdit, Wert);
    } else if (Befehl == "flugbuch-rand") {
        Eintippen(FlugbuchSetupForm->LinkerRandEdit, Wert);
    } else if (Befehl == "drucken") {
        QTest::mouseClick(FlugbuchSetupForm->DruckButton, Qt::LeftButton);
        Gezeigt(PreviewForm);
        QTest::mouseClick(PreviewForm->OkButton, Qt::LeftButton);
    } else {
        Sagen("unbekannt: " + Zeile.toStdString());
        return;
    }
    QCoreApplication::processEvents();
    Sagen("ok");
}

}  // namespace

int main(int argc, char** argv) {
    Anwendung App(argc, argv);
    Signalwaechter Waechter;
    Meldungen Gezeigt;

    const ProgrammFensterTyp Fenster;
    TMainForm* const Haupt = Fenster.Haupt.get();
    QObject::connect(&Waechter, &Signalwaechter::Beenden, Haupt, &TMainForm::MainMenuExitClick);
    QSocketNotifier Eingabe(STDIN_FILENO, QSocketNotifier::Read);
    std::string Rest;
    QObject::connect(&Eingabe, &QSocketNotifier::activated, [&] {
        char Puffer[256];
        const ssize_t n = read(STDIN_FILENO, Puffer, sizeof Puffer);
        if (n <= 0) {
            Eingabe.setEnabled(false);
            return;
        }
        Rest.append(Puffer, static_cast<std::size_t>(n));
        for (std::size_t Ende; (Ende = Rest.find('\n')) != std::string::npos;) {
            const QString Zeile = QString::fromStdString(Rest.substr(0, Ende)).trimmed();
            Rest.erase(0, Ende + 1);
            try {
                Ausfuehren(*Haupt, Zeile);
            } catch (const std::exception& Fehler) {
                Sagen(Fehler.what());
            }
        }
    });
    Haupt->show();
    QTimer::singleShot(0, [&] {
        Sagen(QTest::qWaitForWindowExposed(Haupt) ? "bereit" : "kein Fenster");
    });
    const int Ergebnis = App.exec();
    for (const std::string& Text : Gezeigt.Texte) Sagen("meldung: " + Text);
    return Ergebnis;
}
