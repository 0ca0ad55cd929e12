#include "platform/Zwischendatei.h"

#include "platform/QtText.h"
#include <QByteArray>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <QDir>
#include <windows.h>
#else
#include <cstdio>
#include <unistd.h>
#endif

namespace {

QString Systemgrund(int Fehler) { return QString::fromLocal8Bit(std::strerror(Fehler)); }

// Flushes the file's bytes to the disk; false with errno set when that fails.
bool AufDiePlatte(QFile& Datei) {
#ifdef _WIN32
    // Qt keeps the native handle to itself; the rename writes through.
    return Datei.flush();
#else
    return ::fsync(Datei.handle()) == 0;
#endif
}

// Replaces Ziel by Quelle in one step; the reason when that fails.
QString Umbenennen(const QString& Quelle, const QString& Ziel) {
#ifdef _WIN32
    const QString Von = QDir::toNativeSeparators(Quelle), Nach = QDir::toNativeSeparators(Ziel);
    if (MoveFileExW(reinterpret_cast<const wchar_t*>(Von.utf16()), reinterpret_cast<const wchar_t*>(Nach.utf16()),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    return QStringLiteral("Umbenennen fehlgeschlagen (Fehler %1)").arg(GetLastError());
#else
    if (std::rename(QFile::encodeName(Quelle).constData(), QFile::encodeName(Ziel).constData()) == 0) return {};
    return Systemgrund(errno);
#endif
}

}  // namespace

EDateifehler::EDateifehler(const QString& Datei, const QString& Grund)
    : std::runtime_error(
          StdText(QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden: %2.").arg(Datei, Grund))) {}

Zwischendatei::Zwischendatei(const QString& Ziel_) : Ziel(Ziel_) {
    if (Ziel.isEmpty()) throw EDateifehler(Ziel, Systemgrund(ENOENT));
    QFileInfo Info(Ziel);
    for (int Stufe = 0; Info.isSymbolicLink(); ++Stufe) {
        if (Stufe == 40) throw EDateifehler(Ziel, Systemgrund(ELOOP));
        Info = QFileInfo(Info.symLinkTarget());
    }
    Echt = Info.absoluteFilePath();
    if (Info.exists()) {
        if (Info.isDir()) throw EDateifehler(Ziel, Systemgrund(EISDIR));
        if (!Info.isFile()) throw EDateifehler(Ziel, QStringLiteral("das ist keine gewöhnliche Datei"));
        if (!Info.isWritable()) throw EDateifehler(Ziel, Systemgrund(EACCES));
    }
    // Beside the target, so that the rename stays on one file system.
    for (int Versuch = 0;; ++Versuch) {
        Temp = Info.absolutePath() + "/." + Info.fileName() + "." +
               QString::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        Datei.setFileName(Temp);
        if (Datei.open(QIODevice::WriteOnly | QIODevice::NewOnly)) break;
        if (!QFileInfo::exists(Temp) || Versuch == 100) throw EDateifehler(Ziel, Datei.errorString());
    }
    // A replaced file keeps who may read it.
    if (Info.exists()) QFile::setPermissions(Temp, Info.permissions());
}

Zwischendatei::~Zwischendatei() {
    if (Uebernommen) return;
    Datei.close();
    QFile::remove(Temp);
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
    Datei.close();
    if (Datei.error() != QFileDevice::NoError) Scheitern(Datei.errorString());
    // The bytes on disk, since not every writer reports a full disk.
    if (Vollstaendig) {
        // Another writer's bytes: what the format demands at the end of the file.
        QFile Lesen(Temp);
        if (!Lesen.open(QIODevice::ReadOnly)) Scheitern(Lesen.errorString());
        if (!Vollstaendig(Lesen)) Scheitern(GrundDesFehlbestands());
    } else if (QFileInfo(Temp).size() != Geschrieben) {
        Scheitern(GrundDesFehlbestands());
    }
    const QString Grund = Umbenennen(Temp, Echt);
    if (!Grund.isEmpty()) Scheitern(Grund);
    Uebernommen = true;
}

void Zwischendatei::Aufgeben() { Scheitern(GrundDesFehlbestands(Datei.errorString())); }

void Zwischendatei::Scheitern(const QString& Grund) {
    Datei.close();
    QFile::remove(Temp);
    throw EDateifehler(Ziel, Grund);
}

// A file that came out short often says nothing of why (Qt's own text may be
// "Unknown error"): one more write to it tells what the system has to say (a
// full disk, a quota); else what was reported, if anything.
QString Zwischendatei::GrundDesFehlbestands(const QString& Gemeldet) {
    QFile Probe(Temp);
    if (Probe.open(QIODevice::Append | QIODevice::Unbuffered)) {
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
