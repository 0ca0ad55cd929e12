// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Zwischendatei.h"

#include "platform/QtText.h"
#include <QByteArray>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

QString Systemgrund(int Fehler) { return QString::fromLocal8Bit(std::strerror(Fehler)); }

// Syncs the file's written bytes to the disk; false with errno set when that
// fails. QSaveFile syncs too, but takes no notice of a failure.
bool AufDiePlatte(QFileDevice& Datei) {
#ifdef _WIN32
    return ::_commit(Datei.handle()) == 0;
#else
    return ::fsync(Datei.handle()) == 0;
#endif
}

// The open temporary file once more, through its handle: it may have no name
// before the rename.
bool UeberGriff(QFile& Zugang, QFileDevice& Datei, QIODevice::OpenMode Art) {
    return Zugang.open(Datei.handle(), Art, QFileDevice::DontCloseHandle);
}

// The system's reason as a part of a sentence: Windows ends its own with a full stop.
QString OhnePunkt(QString Grund) {
    Grund = Grund.trimmed();
    while (Grund.endsWith(QLatin1Char('.'))) Grund.chop(1);
    return Grund;
}

}  // namespace

EDateifehler::EDateifehler(const QString& Datei, const QString& Grund)
    : std::runtime_error(StdText(
          QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden: %2.").arg(Datei, OhnePunkt(Grund)))),
      Ursache(OhnePunkt(Grund)) {}

Zwischendatei::Zwischendatei(const QString& Ziel_) : Ziel(Ziel_) {
    if (Ziel.isEmpty()) throw EDateifehler(Ziel, Systemgrund(ENOENT));
    QFileInfo Info(Ziel);
    for (int Stufe = 0; Info.isSymbolicLink(); ++Stufe) {
        if (Stufe == 40) throw EDateifehler(Ziel, Systemgrund(ELOOP));
        Info = QFileInfo(Info.symLinkTarget());
    }
    if (Info.exists()) {
        if (Info.isDir()) throw EDateifehler(Ziel, Systemgrund(EISDIR));
        if (!Info.isFile()) throw EDateifehler(Ziel, QStringLiteral("das ist keine gewöhnliche Datei"));
        if (!Info.isWritable()) throw EDateifehler(Ziel, Systemgrund(EACCES));
    }
    Datei.setFileName(Info.absoluteFilePath());
    if (!Datei.open(QIODevice::WriteOnly)) throw EDateifehler(Ziel, Datei.errorString());
}

void Zwischendatei::Schreiben(const QByteArray& Bytes) {
    if (!Datei.isOpen()) Scheitern(Systemgrund(EBADF));
    const qint64 n = Datei.write(Bytes);
    if (n != Bytes.size()) Scheitern(GrundDesFehlbestands(Datei.errorString()));
    Geschrieben += n;
}

void Zwischendatei::Uebernehmen(const std::function<bool(QFile&)>& Vollstaendig) {
    if (!Datei.isOpen()) Scheitern(Systemgrund(EBADF));
    // Also what a writer on the device was told and did not pass on.
    if (!Datei.flush() || Datei.error() != QFileDevice::NoError) Scheitern(GrundDesFehlbestands(Datei.errorString()));
    if (!AufDiePlatte(Datei)) Scheitern(Systemgrund(errno));
    // The bytes on disk, since not every writer reports a full disk.
    if (Vollstaendig) {
        // Another writer's bytes: what the format demands at the end of the file.
        QFile Lesen;
        if (!UeberGriff(Lesen, Datei, QIODevice::ReadOnly)) Scheitern(Lesen.errorString());
        if (!Vollstaendig(Lesen)) Scheitern(GrundDesFehlbestands());
    } else if (Datei.size() != Geschrieben) {
        Scheitern(GrundDesFehlbestands());
    }
    if (!Datei.commit()) Scheitern(Datei.errorString());
}

void Zwischendatei::Aufgeben() { Scheitern(GrundDesFehlbestands(Datei.errorString())); }

void Zwischendatei::Scheitern(const QString& Grund) {
    // A cancelled commit removes the temporary file.
    if (Datei.isOpen()) {
        Datei.cancelWriting();
        Datei.commit();
    }
    throw EDateifehler(Ziel, Grund);
}

// A file that came out short often says nothing of why (Qt's own text may be
// "Unknown error"): one more write to it tells what the system has to say (a
// full disk, a quota); else what was reported, if anything.
QString Zwischendatei::GrundDesFehlbestands(const QString& Gemeldet) {
    QFile Probe;
    if (Datei.isOpen() && UeberGriff(Probe, Datei, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        const QByteArray Leer(64 * 1024, '\0');
        errno = 0;
        if (Probe.write(Leer) != Leer.size() || !AufDiePlatte(Probe)) {
            if (errno != 0) return Systemgrund(errno);
        }
    }
    if (!Gemeldet.isEmpty() && Datei.error() != QFileDevice::NoError && Datei.error() != QFileDevice::UnspecifiedError)
        return Gemeldet;
    return QStringLiteral("sie ist auf dem Datenträger unvollständig");
}

void DateiSchreiben(const QString& Ziel, const QByteArray& Inhalt) {
    Zwischendatei Datei(Ziel);
    Datei.Schreiben(Inhalt);
    Datei.Uebernehmen();
}

bool PdfVollstaendig(QFile& Datei) {
    const qint64 Groesse = Datei.size();
    const qint64 Schlusslaenge = std::min<qint64>(Groesse, 1024);
    if (Groesse < 16 || !Datei.seek(Groesse - Schlusslaenge)) return false;
    const QByteArray Schluss = Datei.read(Schlusslaenge).trimmed();
    if (!Schluss.endsWith("%%EOF")) return false;
    const qsizetype Start = Schluss.lastIndexOf("startxref");
    if (Start < 0) return false;
    bool Zahl = false;
    const qint64 Tabelle =
        Schluss.mid(Start + 9, Schluss.size() - 5 - (Start + 9)).trimmed().toLongLong(&Zahl);
    if (!Zahl || Tabelle <= 0 || Tabelle >= Groesse || !Datei.seek(Tabelle)) return false;
    return Datei.read(4) == "xref";
}
