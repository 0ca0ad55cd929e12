// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's help: the user's guide in the browser and "Über Jahrbogen"
// with the licence and the place of the settings.
#include "shell/CalMain.h"

#include "platform/QtText.h"
#include "settings/l_regist.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {

constexpr const char* Handbuchdatei = "Benutzerhandbuch.html";

// A path that a label wraps only after a separator: an invisible break behind each.
QString UmbruchNachTrennern(const QString& Pfad) {
    QString Text;
    for (const QChar c : Pfad) {
        Text += c;
        if (c == '/' || c == '\\') Text += QChar(0x200B);
    }
    return Text;
}

// When no file manager takes the folder: says so and shows its path to copy.
void OrdnerNichtGeoeffnet(QWidget* Eltern, const QString& Ordner) {
    const QString Pfad = QDir::toNativeSeparators(Ordner);
    QMessageBox Meldung(QMessageBox::Warning, "Ordner öffnen",
                        "Kein Dateimanager hat den Ordner geöffnet. Die Einstellungen liegen im Ordner:",
                        QMessageBox::Ok, Eltern);
    Meldung.setObjectName("OrdnerNichtGeoeffnet");
    Meldung.setInformativeText(Pfad);
    Meldung.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPushButton* Kopieren = Meldung.addButton("Pfad &kopieren", QMessageBox::ActionRole);
    Kopieren->setObjectName("PfadKopieren");
    // Copies and leaves the message open.
    Kopieren->disconnect();
    QObject::connect(Kopieren, &QPushButton::clicked, &Meldung, [Pfad] { QGuiApplication::clipboard()->setText(Pfad); });
    Meldung.setEscapeButton(QMessageBox::Ok);
    Meldung.exec();
}

}  // namespace

std::vector<std::string> HandbuchOrteBeim(const std::string& ProgrammOrdner) {
    // The installation's place, relative to the program's folder, comes from the build.
    return {ProgrammOrdner + "/" + Handbuchdatei,
            StdText(QDir::cleanPath(QText(ProgrammOrdner + "/" + JAHRBOGEN_HANDBUCH_ORDNER + "/" + Handbuchdatei)))};
}

void TMainForm::MainMenuHandbuchClick() {
    for (const std::string& Ort : HandbuchOrte) {
        if (!QFileInfo(QText(Ort)).isFile()) continue;
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QText(Ort))))
            QMessageBox::warning(this, "Jahrbogen",
                                 "Das Benutzerhandbuch " + QDir::toNativeSeparators(QText(Ort)) +
                                     " konnte nicht im Browser geöffnet werden.");
        return;
    }
    QMessageBox::warning(this, "Jahrbogen",
                         "Das Benutzerhandbuch ist nicht installiert (gesucht: " +
                             QDir::toNativeSeparators(HandbuchOrte.empty() ? QString() : QText(HandbuchOrte.back())) +
                             ").");
}

void TMainForm::MainMenuUeberClick() {
    const std::string Ort = StoreOrt();
    const bool Datei = StoreOrtIstDatei();
    QMessageBox Box(QMessageBox::Information, "Über Jahrbogen",
                    QText("Jahrbogen " + std::string(JAHRBOGEN_VERSION) +
                          "<br>Jahreskalender und Flugtagebuch<br><br>Autor: Ostrelin<br>"
                          "Lizenz: GNU General Public License, Version 3 oder (nach Ihrer Wahl) jede spätere "
                          "Version (GPL-3.0-or-later, <a href=\"https://www.gnu.org/licenses/gpl-3.0.html\">"
                          "Lizenztext</a>). Jahrbogen ist freie Software: Sie dürfen es weitergeben und ändern; "
                          "es kommt ohne jede Gewährleistung.<br><br>Qt " + std::string(qVersion()) +
                          " (LGPL 3), libical (MPL 2.0 oder LGPL 2.1), Schriften Liberation (SIL Open Font "
                          "License 1.1) und DejaVu Sans (Bitstream-Vera-Lizenz)"),
                    QMessageBox::Ok, this);
    Box.setObjectName("UeberJahrbogen");
    // Esc closes it, as OK does.
    Box.setEscapeButton(QMessageBox::Ok);
    Box.setTextFormat(Qt::RichText);
    Box.setInformativeText(QText(std::string(Datei ? "Die Einstellungen stehen in der Datei "
                                                   : "Die Einstellungen stehen im Registrierungsschlüssel ")) +
                           UmbruchNachTrennern(QText(Ort)));
    QPushButton* Knopf = Box.addButton(Datei ? "&Ordner öffnen" : "Schlüssel &kopieren", QMessageBox::ActionRole);
    Knopf->setObjectName("EinstellungsOrt");
    // The button does its job and leaves the box open (a box's button closes it otherwise).
    Knopf->disconnect();
    QObject::connect(Knopf, &QPushButton::clicked, &Box, [Ort, Datei, &Box] {
        if (!Datei) {
            QGuiApplication::clipboard()->setText(QText(Ort));
            return;
        }
        const QString Ordner = QFileInfo(QText(Ort)).absolutePath();
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(Ordner))) OrdnerNichtGeoeffnet(&Box, Ordner);
    });
    Box.exec();
}
