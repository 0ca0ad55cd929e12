// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a file so that it is either wholly there or not changed at all, on
// QSaveFile (a temporary file beside the target, renamed over it). Beyond it:
// the sync to disk is checked before the rename, then the bytes on disk (their
// number, and what the caller knows of the format); a target that is no regular
// file (a device, a pipe) is refused and left alone; a failure names the
// system's reason. On any failure the target stays as it was and the temporary
// file is removed.
//
// A target reached through symbolic links is written where the links lead, so
// the links stay links. A directory or a target the user may not write is
// refused too.
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <cstdint>
#include <functional>
#include <stdexcept>

class QByteArray;

// A file that could not be written, named as the user gave it, with the
// system's reason: «Die Datei "x.pdf" konnte nicht geschrieben werden: ...».
class EDateifehler : public std::runtime_error {
public:
    EDateifehler(const QString& Datei, const QString& Grund);
    // The reason alone, for a message that names another file.
    const QString& Grund() const { return Ursache; }

private:
    QString Ursache;
};

class Zwischendatei {
public:
    // Creates the temporary file; raises EDateifehler when the target cannot be
    // written at all. Destroyed without Uebernehmen, it leaves the target alone.
    explicit Zwischendatei(const QString& Ziel);
    Zwischendatei(const Zwischendatei&) = delete;
    Zwischendatei& operator=(const Zwischendatei&) = delete;

    // The temporary file, open for writing, for a writer that writes to a device;
    // the errors the writer does not look at stay recorded in it.
    QSaveFile& Geraet() { return Datei; }
    // Appends the bytes; a short or failed write raises EDateifehler.
    void Schreiben(const QByteArray& Bytes);
    // Syncs and closes the file and checks it: no write may have failed, the
    // bytes given to Schreiben must all be on disk, and Vollstaendig (when given)
    // must accept what another writer left there. Then renames it over the target.
    // Raises EDateifehler (and removes the temporary file) when anything failed.
    void Uebernehmen(const std::function<bool(QFile&)>& Vollstaendig = {});
    // For a writer that failed: raises EDateifehler with the system's reason
    // (and removes the temporary file).
    [[noreturn]] void Aufgeben();

private:
    [[noreturn]] void Scheitern(const QString& Grund);
    QString GrundDesFehlbestands(const QString& Gemeldet = {});
    QString Ziel;  // as the user named it, for messages
    QSaveFile Datei;
    int64_t Geschrieben = 0;
};

// Writes the whole file at once through a Zwischendatei.
void DateiSchreiben(const QString& Ziel, const QByteArray& Inhalt);

// True when the file ends as a finished PDF document does: the trailer's
// "%%EOF" after a "startxref" that points at the cross-reference table.
bool PdfVollstaendig(QFile& Datei);
