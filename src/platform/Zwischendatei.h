#pragma once
// Writing a file so that it is either wholly there or not changed at all. The
// bytes go to a temporary file beside the target; every write, the sync to disk
// and the close are checked, then the bytes on disk (their number, and what the
// caller knows of the format), and only then is the temporary file renamed over
// the target. On any failure the target stays as it was and the temporary file
// is removed.
//
// A target reached through symbolic links is written where the links lead, so
// the links stay links. A target that is no regular file (a directory, a
// device, a pipe) is refused and left alone, as is one the user may not write.
#include <QFile>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

class QByteArray;

// A file that could not be written, named as the user gave it, with the
// system's reason: «Die Datei "x.pdf" konnte nicht geschrieben werden: ...».
class EDateifehler : public std::runtime_error {
public:
    EDateifehler(const QString& Datei, const QString& Grund);
};

class Zwischendatei {
public:
    // Creates the temporary file; raises EDateifehler when the target cannot be
    // written at all.
    explicit Zwischendatei(const QString& Ziel);
    // Removes the temporary file unless it was taken over.
    ~Zwischendatei();
    Zwischendatei(const Zwischendatei&) = delete;
    Zwischendatei& operator=(const Zwischendatei&) = delete;

    // The temporary file, open for writing, for a writer that writes to a device;
    // the errors the writer does not look at stay recorded in it.
    QFile& Geraet() { return Datei; }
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
    QString Ziel;   // as the user named it, for messages
    QString Echt;   // where the links lead
    QString Temp;
    QFile Datei;
    int64_t Geschrieben = 0;
    bool Uebernommen = false;
};

// Writes the whole file at once through a Zwischendatei.
void DateiSchreiben(const QString& Ziel, const QByteArray& Inhalt);

// True when the file ends as a finished PDF document does: the trailer's
// "%%EOF" after a "startxref" that points at the cross-reference table.
bool PdfVollstaendig(QFile& Datei);
