// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/System.h"

#include "platform/QtText.h"

#include <QByteArray>
#include <QDir>
#include <QStandardPaths>
#include <QtGlobal>

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#include <QFile>
#include <QFileInfo>
#include <QString>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <limits>
#include <system_error>
#endif

std::string SystemDokumente() {
    const QString Dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return StdText(!Dokumente.isEmpty() && QDir(Dokumente).exists() ? Dokumente : QDir::homePath());
}

bool SystemIstWurzel(const std::string& Praefix) {
#ifdef _WIN32
    return Praefix.size() < 4 && Praefix.size() >= 2 && Praefix[1] == ':';
#else
    return Praefix == std::string(1, SystemTrenner);
#endif
}

std::tm SystemOrtszeit(std::time_t Zeitpunkt) {
    std::tm Lokal{};
#ifdef _WIN32
    localtime_s(&Lokal, &Zeitpunkt);
#else
    localtime_r(&Zeitpunkt, &Lokal);
#endif
    return Lokal;
}

void SystemSchluesselAnlegen(const std::string& Speicher, const std::string& Gruppe) {
#ifdef _WIN32
    // "\HKEY_CURRENT_USER\Software\..." (or HKEY_LOCAL_MACHINE): the root, then the path.
    QString Pfad = QText(Speicher);
    if (Pfad.startsWith('\\')) Pfad.remove(0, 1);
    const qsizetype Ende = Pfad.indexOf('\\');
    if (Ende < 0) return;
    const QString Wurzel = Pfad.left(Ende);
    HKEY Basis;
    if (Wurzel == "HKEY_CURRENT_USER") {
        Basis = HKEY_CURRENT_USER;
    } else if (Wurzel == "HKEY_LOCAL_MACHINE") {
        Basis = HKEY_LOCAL_MACHINE;
    } else {
        return;
    }
    QString Schluessel = Pfad.mid(Ende + 1);
    if (!Gruppe.empty()) Schluessel += '\\' + QText(Gruppe).replace('/', '\\');
    HKEY Offen = nullptr;
    if (RegCreateKeyExW(Basis, reinterpret_cast<const wchar_t*>(Schluessel.utf16()), 0, nullptr, 0,
                        KEY_READ | KEY_WRITE, nullptr, &Offen, nullptr) == ERROR_SUCCESS)
        RegCloseKey(Offen);
#else
    (void)Speicher;
    (void)Gruppe;
#endif
}

void SystemFensterlos() {
#ifndef _WIN32
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
}

ProzessStand SystemProzessStand(int64_t Pid) {
#ifdef _WIN32
    (void)Pid;
    return ProzessStand::Unbekannt;
#else
    // 0 and negative ids would ask about whole process groups.
    if (Pid <= 0 || Pid > std::numeric_limits<pid_t>::max()) return ProzessStand::Unbekannt;
    if (kill(static_cast<pid_t>(Pid), 0) == 0) return ProzessStand::Laeuft;
    if (errno == ESRCH) return ProzessStand::Beendet;
    // EPERM: it runs, under another user.
    return errno == EPERM ? ProzessStand::Laeuft : ProzessStand::Unbekannt;
#endif
}

SystemDateiTyp SystemDateiLesen(const std::string& Pfad, int64_t Hoechstens) {
    using Stand = SystemDateiTyp::Stand;
    SystemDateiTyp d;
#ifdef _WIN32
    const QFileInfo Info(QText(Pfad));
    if (!Info.exists()) return d;
    d.Ergebnis = Info.isDir() ? Stand::Ordner : !Info.isFile() ? Stand::KeineDatei
                 : Info.size() > Hoechstens ? Stand::Zugross : Stand::Gelesen;
    if (d.Ergebnis != Stand::Gelesen) return d;
    QFile Datei(QText(Pfad));
    if (!Datei.open(QIODevice::ReadOnly)) {
        d.Ergebnis = Stand::Unlesbar;
        d.Grund = StdText(Datei.errorString());
        return d;
    }
    const QByteArray Bytes = Datei.read(Hoechstens + 1);
    if (Bytes.size() > Hoechstens) {
        d.Ergebnis = Stand::Zugross;
        return d;
    }
    d.Inhalt.assign(Bytes.constData(), static_cast<std::size_t>(Bytes.size()));
#else
    const auto Versagt = [&d](int Nummer) {
        d.Ergebnis = Stand::Unlesbar;
        d.Grund = std::error_code(Nummer, std::generic_category()).message();
        return d;
    };
    struct stat Info {};
    if (stat(Pfad.c_str(), &Info) != 0) return errno == ENOENT || errno == ENOTDIR ? d : Versagt(errno);
    d.Ergebnis = S_ISDIR(Info.st_mode) ? Stand::Ordner : !S_ISREG(Info.st_mode) ? Stand::KeineDatei : Stand::Gelesen;
    if (d.Ergebnis != Stand::Gelesen) return d;
    // Without waiting, and looked at again once open: what is opened is what is read.
    const int Datei = open(Pfad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (Datei < 0) return Versagt(errno);
    struct Schliessen {
        int f;
        ~Schliessen() { close(f); }
    } const Zu{Datei};
    if (fstat(Datei, &Info) != 0) return Versagt(errno);
    if (!S_ISREG(Info.st_mode)) {
        d.Ergebnis = Stand::KeineDatei;
        return d;
    }
    if (Info.st_size > Hoechstens) {
        d.Ergebnis = Stand::Zugross;
        return d;
    }
    // A file that grows while it is read is read to the limit and one byte beyond.
    d.Inhalt.reserve(static_cast<std::size_t>(Info.st_size));
    char Stueck[65536];
    while (d.Inhalt.size() <= static_cast<std::size_t>(Hoechstens)) {
        const ssize_t n = read(Datei, Stueck, sizeof Stueck);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Versagt(errno);
        if (n == 0) break;
        d.Inhalt.append(Stueck, static_cast<std::size_t>(n));
    }
    if (d.Inhalt.size() > static_cast<std::size_t>(Hoechstens)) {
        d.Inhalt.clear();
        d.Ergebnis = Stand::Zugross;
    }
#endif
    return d;
}

bool SystemFehlerausgabeIstTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(fileno(stderr)) != 0;
#endif
}
