#include "platform/System.h"

#include "platform/QtText.h"

#include <QByteArray>
#include <QtGlobal>

#ifdef _WIN32
#include <windows.h>
#include <QString>
#else
#include <sys/types.h>

#include <cerrno>
#include <csignal>
#include <limits>
#endif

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
