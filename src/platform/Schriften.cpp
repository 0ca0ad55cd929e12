// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Schriften.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

void SchriftenErgaenzen() {
    const QDir Ordner(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    if (!Ordner.exists()) return;
    const QStringList Vorhanden = QFontDatabase::families();
    const struct {
        const char* Name;
        const char* Ersatz;
        const char* Dateien;
    } Schriften[] = {
        {"Arial", "Liberation Sans", "LiberationSans-*.ttf"},
        {"Courier New", "Liberation Mono", "LiberationMono-*.ttf"},
    };
    for (const auto& s : Schriften) {
        if (Vorhanden.contains(QString::fromLatin1(s.Name), Qt::CaseInsensitive)) continue;
        for (const QString& Datei : Ordner.entryList({QString::fromLatin1(s.Dateien)}, QDir::Files))
            QFontDatabase::addApplicationFont(Ordner.filePath(Datei));
        QFont::insertSubstitution(QString::fromLatin1(s.Name), QString::fromLatin1(s.Ersatz));
    }
}
