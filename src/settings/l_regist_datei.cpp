// The native store outside Windows: the settings file, written only as a
// whole and checked, never through a link to something else.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/QtText.h"
#include "platform/System.h"
#include "settings/l_regist_speicher.h"

namespace fs = std::filesystem;

namespace RegistIntern {

namespace {

fs::path FsPfad(const QString& Pfad) {
    return fs::path(StdText(Pfad));
}

// The settings file of the root, found without opening it: Qt reads every
// file it constructs a store for, and a named pipe would never answer.
QString DateiName(QSettings::Scope Scope) {
    const QSettings Probe(QSettings::NativeFormat, Scope, QStringLiteral(".jahrbogen-pfad"), QStringLiteral("x"));
    const QString Basis = QFileInfo(QFileInfo(Probe.fileName()).absolutePath()).absolutePath();
    return Basis + QLatin1Char('/') + QText(StoreIdentity.CompanyName) + QLatin1Char('/') + QText(StoreIdentity.ProgramName) +
           QStringLiteral(".conf");
}

// Why the file cannot be the store; empty when it is a regular file (or a
// link to one) or is not there at all.
std::string Unbrauchbar(const QString& Datei) {
    std::error_code Fehler;
    const fs::file_status Eintrag = fs::symlink_status(FsPfad(Datei), Fehler);
    if (Eintrag.type() == fs::file_type::not_found) return "";
    if (Fehler) return StdText(Datei) + " ist nicht erreichbar";
    if (Eintrag.type() == fs::file_type::regular) return "";
    if (Eintrag.type() == fs::file_type::symlink) {
        const fs::file_status Ziel = fs::status(FsPfad(Datei), Fehler);
        if (Ziel.type() == fs::file_type::regular) return "";
        if (Ziel.type() == fs::file_type::not_found) return StdText(Datei) + " verweist auf keine vorhandene Datei";
        return StdText(Datei) + " verweist auf keine gewöhnliche Datei";
    }
    return StdText(Datei) + " ist keine gewöhnliche Datei";
}

// Every key and value of a store, as one number: what Qt holds after a write
// must be what a fresh read of the file on disk finds.
QByteArray Abdruck(QSettings& Speicher) {
    QCryptographicHash Summe(QCryptographicHash::Sha256);
    QByteArray Puffer;
    const QStringList Schluessel = Speicher.allKeys();
    for (const QString& Name : Schluessel) {
        Puffer.clear();
        QDataStream Strom(&Puffer, QIODevice::WriteOnly);
        Strom << Name << Speicher.value(Name);
        Summe.addData(Puffer);
    }
    Summe.addData(QByteArray::number(Schluessel.size()));
    return Summe.result();
}

int32_t Zaehler = 0;

// Through a link its target is written, and the link stays. Only the links
// of the file itself are followed: its folder is taken as it is named.
QString LinkZiel(const QString& Datei) {
    fs::path Pfad = FsPfad(QFileInfo(Datei).absoluteFilePath());
    std::error_code Fehler;
    for (int Stufe = 0; Stufe < 40; ++Stufe) {
        if (!fs::is_symlink(fs::symlink_status(Pfad, Fehler))) return QText(Pfad.string());
        const fs::path Verweis = fs::read_symlink(Pfad, Fehler);
        if (Fehler) return {};
        Pfad = Verweis.is_absolute() ? Verweis : Pfad.parent_path() / Verweis;
    }
    return {};
}

// Qt writes the old file's content and the values into Neu, a second name of
// the file Ziel (a hard link, or a copy where the file system has none);
// Erwartet is what Qt then holds. False when Qt itself reports a failure.
bool Einschreiben(const QString& Ziel, bool Vorhanden, const QString& Neu, const QString& Gruppe,
                  const std::vector<const OffenerWert*>& Werte, QByteArray& Erwartet) {
    if (Vorhanden) {
        std::error_code Fehler;
        fs::create_hard_link(FsPfad(Ziel), FsPfad(Neu), Fehler);
        if (Fehler && !QFile::copy(Ziel, Neu)) return false;
    }
    QSettings Schreiber(Neu, QSettings::NativeFormat);
    if (Schreiber.status() == QSettings::AccessError) return false;
    Schreiber.beginGroup(Gruppe);
    for (const OffenerWert* w : Werte) Schreiber.setValue(w->Name, w->Wert);
    Schreiber.endGroup();
    Schreiber.sync();
    if (Schreiber.status() == QSettings::AccessError) return false;
    Erwartet = Abdruck(Schreiber);
    return true;
}

// A save killed on its way leaves its files beside the settings: the two
// names below with its process id and number, and Qt's lock and temporary file
// of the first one. They are removed once their process has ended; where the
// system cannot tell, once they are an hour old. Only regular files are
// removed, links are not followed.
void Aufraeumen(const QString& Ziel) {
    const QFileInfo Info(Ziel);
    const QRegularExpression Hilfsdatei(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(Info.fileName()) +
        QStringLiteral("\\.([0-9]{1,18})-[0-9]{1,10}\\.(neu|pruef|neu\\.lock|neu\\.[A-Za-z0-9]{6})")));
    const auto Grenze = fs::file_time_type::clock::now() - std::chrono::hours(1);
    std::error_code Fehler;
    for (fs::directory_iterator Eintrag(FsPfad(Info.absolutePath()), Fehler), Ende; !Fehler && Eintrag != Ende;
         Eintrag.increment(Fehler)) {
        const QRegularExpressionMatch Treffer =
            Hilfsdatei.match(QText(Eintrag->path().filename().string()));
        if (!Treffer.hasMatch()) continue;
        std::error_code Egal;
        if (Eintrag->symlink_status(Egal).type() != fs::file_type::regular) continue;
        const ProzessStand Stand = SystemProzessStand(Treffer.captured(1).toLongLong());
        if (Stand == ProzessStand::Laeuft) continue;
        if (Stand == ProzessStand::Unbekannt) {
            const fs::file_time_type Zeit = fs::last_write_time(Eintrag->path(), Egal);
            if (Egal || Zeit > Grenze) continue;
        }
        // unlink(): a name swapped for a folder meanwhile stays.
        QFile::remove(QText(Eintrag->path().string()));
    }
}

QByteArray Inhalt(const QString& Datei) {
    QFile Ein(Datei);
    return Ein.open(QIODevice::ReadOnly) ? Ein.readAll() : QByteArray();
}

// Qt writes a settings file through a temporary file and renames it over the
// old one, but it does not notice when the last part of the data fails to
// reach the disk: on a nearly full disk the old file is replaced by a cut one
// and the store reports success. So Qt writes a second name of the file
// instead, the result is read back under a third name and compared, and only
// a complete file is renamed over the settings. Until then the old file is
// untouched.
bool DateiFestschreiben(const QString& Datei, const QString& Gruppe, const std::vector<const OffenerWert*>& Werte) {
    if (!Unbrauchbar(Datei).empty()) return false;
    std::error_code Fehler;
    const bool Vorhanden = fs::symlink_status(FsPfad(Datei), Fehler).type() != fs::file_type::not_found;
    const QString Ziel = LinkZiel(Datei);
    if (Ziel.isEmpty() || !QDir().mkpath(QFileInfo(Ziel).absolutePath())) return false;

    // Other instances of the program take the same lock for their writes.
    QLockFile Sperre(Ziel + QStringLiteral(".lock"));
    Sperre.tryLock(10000);
    Aufraeumen(Ziel);

    const QString Name = QStringLiteral("%1.%2-%3").arg(Ziel).arg(QCoreApplication::applicationPid()).arg(++Zaehler);
    const QString Neu = Name + QStringLiteral(".neu"), Pruef = Name + QStringLiteral(".pruef");
    const auto Entfernen = [&] {
        QFile::remove(Neu);
        QFile::remove(Pruef);
    };
    const auto Fehlschlag = [&] {
        Entfernen();
        return false;
    };
    // Only an ended process of the same id can have left files of these names.
    Entfernen();
    const QDateTime AltZeit = Vorhanden ? QFileInfo(Ziel).lastModified() : QDateTime();
    QByteArray Erwartet;
    if (!Einschreiben(Ziel, Vorhanden, Neu, Gruppe, Werte, Erwartet) || !QFile::rename(Neu, Pruef)) return Fehlschlag();
    {
        QSettings Gelesen(Pruef, QSettings::NativeFormat);
        if (Gelesen.status() == QSettings::AccessError) return Fehlschlag();
        if (Abdruck(Gelesen) != Erwartet) {
            // Stray bytes and odd lines Qt does not read back as it wrote them.
            // Then a second write of the same must give the same bytes: a cut
            // file is followed by a shorter one, the disk being full.
            QByteArray Egal;
            const QByteArray Erstes = Inhalt(Pruef);
            if (Erstes.isEmpty() || !Einschreiben(Ziel, Vorhanden, Neu, Gruppe, Werte, Egal) || Inhalt(Neu) != Erstes)
                return Fehlschlag();
            QFile::remove(Neu);
        }
    }
    // Qt takes a file of the same size and time for the one it has read.
    if (AltZeit.isValid()) {
        QFile Geschrieben(Pruef);
        if (QFileInfo(Pruef).lastModified() <= AltZeit && Geschrieben.open(QIODevice::ReadWrite))
            Geschrieben.setFileTime(AltZeit.addMSecs(1), QFileDevice::FileModificationTime);
    }
    // rename() replaces the old file in one step; a failure leaves it.
    if (std::rename(QFile::encodeName(Pruef).constData(), QFile::encodeName(Ziel).constData()) != 0)
        return Fehlschlag();
    return true;
}

}  // namespace

std::unique_ptr<QSettings> SchluesselOeffnen(uint32_t Root) {
    QSettings::Scope Scope;
    if (!Bereich(Root, Scope)) return nullptr;
    const QString Datei = DateiName(Scope);
    Lesefehler = Unbrauchbar(Datei);
    if (!Lesefehler.empty()) return nullptr;
    auto Schluessel = std::make_unique<QSettings>(Datei, QSettings::NativeFormat);
    if (Schluessel->status() == QSettings::AccessError) {
        Lesefehler = StdText(Datei) + " kann nicht gelesen werden";
        return nullptr;
    }
    Schluessel->beginGroup(QText(StoreIdentity.VersionText));
    return Schluessel;
}

// A read creates the key, as the registry does: a fresh installation is left
// with an empty store.
void LeerenSpeicherAnlegen(const QSettings& Schluessel) {
    const QFileInfo Datei(Schluessel.fileName());
    std::error_code Fehler;
    if (fs::symlink_status(FsPfad(Datei.absoluteFilePath()), Fehler).type() != fs::file_type::not_found) return;
    if (!QDir().mkpath(Datei.absolutePath())) return;
    QFile Leer(Datei.absoluteFilePath());
    if (Leer.open(QIODevice::WriteOnly | QIODevice::NewOnly)) Leer.close();
}

bool Festschreiben(QSettings& Schluessel, const std::vector<const OffenerWert*>& Werte) {
    return DateiFestschreiben(Schluessel.fileName(), Schluessel.group(), Werte);
}

}  // namespace RegistIntern
