// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Schriften.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QSettings>
#include <QStringList>

namespace {

// The face that draws Name: its own, or the one that the system substitutes
// for it (on Windows, as "MS Shell Dlg" names Tahoma).
bool SchriftVorhanden(const QString& Name) {
    QFont f(Name);
    const QString Gezeichnet = QFontInfo(f).family();
    if (Gezeichnet.compare(Name, Qt::CaseInsensitive) == 0) return true;
#ifdef _WIN32
    const QSettings Ersatz(
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes"),
        QSettings::NativeFormat);
    const QString Statt = Ersatz.value(Name).toString().section(',', 0, 0);
    if (!Statt.isEmpty() && Gezeichnet.compare(Statt, Qt::CaseInsensitive) == 0) return true;
#endif
    return false;
}

void Hinzufuegen(const QDir& Ordner, const char* Dateien) {
    for (const QString& Datei : Ordner.entryList({QString::fromLatin1(Dateien)}, QDir::Files))
        QFontDatabase::addApplicationFont(Ordner.filePath(Datei));
}

}  // namespace

void SchriftMaschineWaehlen() {
#ifdef _WIN32
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
}

bool SchriftenErgaenzen() {
    const QDir Ordner(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    if (!Ordner.exists()) return false;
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
        Hinzufuegen(Ordner, s.Dateien);
        QFont::insertSubstitution(QString::fromLatin1(s.Name), QString::fromLatin1(s.Ersatz));
    }
    // Menus and dialogs: without the system's face Qt would fall back to any
    // face at all, a serif one as often as not.
    QFont Oberflaeche = QGuiApplication::font();
    if (SchriftVorhanden(Oberflaeche.family())) return false;
    const QString DejaVu = QStringLiteral("DejaVu Sans");
    if (!Vorhanden.contains(DejaVu, Qt::CaseInsensitive)) Hinzufuegen(Ordner, "DejaVuSans*.ttf");
    Oberflaeche.setFamily(DejaVu);
    QGuiApplication::setFont(Oberflaeche);
    return true;
}
