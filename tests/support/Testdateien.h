// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file written or read whole by a test, apart from the program's own writing.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Writes Inhalt to Pfad, making its folder first; false when anything fails.
inline bool TestDateiSchreiben(const QString& Pfad, const QByteArray& Inhalt) {
    if (!QDir().mkpath(QFileInfo(Pfad).absolutePath())) return false;
    QFile Aus(Pfad);
    return Aus.open(QIODevice::WriteOnly | QIODevice::Truncate) && Aus.write(Inhalt) == Inhalt.size();
}

// The file's content, or "<fehlt>" when it cannot be read, so that a failure
// tells a missing file from an empty one.
inline QByteArray TestDateiLesen(const QString& Pfad) {
    QFile Ein(Pfad);
    return Ein.open(QIODevice::ReadOnly) ? Ein.readAll() : QByteArray("<fehlt>");
}
