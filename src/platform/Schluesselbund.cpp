// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Schluesselbund.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

#include "platform/QtText.h"

namespace {

const QString Dienst = QStringLiteral("Jahrbogen");

// Runs a job of the keychain library to its end; its error, if any.
std::string Ausfuehren(QKeychain::Job& Auftrag) {
    Auftrag.setAutoDelete(false);
    Auftrag.setInsecureFallback(false);  // never a file in the clear
    QEventLoop Schleife;
    QObject::connect(&Auftrag, &QKeychain::Job::finished, &Schleife, &QEventLoop::quit);
    Auftrag.start();
    Schleife.exec();
    if (Auftrag.error() == QKeychain::NoError || Auftrag.error() == QKeychain::EntryNotFound) return {};
    return "der Schlüsselbund des Systems ist nicht erreichbar (" + StdText(Auftrag.errorString()) + ")";
}

}  // namespace

SchluesselbundTyp SchluesselbundLesen(const std::string& Name) {
    QKeychain::ReadPasswordJob Auftrag(Dienst);
    Auftrag.setKey(QText(Name));
    SchluesselbundTyp s;
    s.Fehler = Ausfuehren(Auftrag);
    s.Da = s.Fehler.empty() && Auftrag.error() == QKeychain::NoError;
    if (s.Da) s.Passwort = StdText(Auftrag.textData());
    return s;
}

std::string SchluesselbundSchreiben(const std::string& Name, const std::string& Passwort) {
    QKeychain::WritePasswordJob Auftrag(Dienst);
    Auftrag.setKey(QText(Name));
    Auftrag.setTextData(QText(Passwort));
    return Ausfuehren(Auftrag);
}

std::string SchluesselbundLoeschen(const std::string& Name) {
    QKeychain::DeletePasswordJob Auftrag(Dienst);
    Auftrag.setKey(QText(Name));
    return Ausfuehren(Auftrag);
}
