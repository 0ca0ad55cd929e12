// The native store outside Windows: the settings file, written only as a
// whole and checked, never through a link to something else.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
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
#include "platform/Zwischendatei.h"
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

// The bytes of the file that Qt has to rewrite to set the group's values:
// from the group's section header to the next header (or the end), or an
// empty part at the end when there is no such section. Qt reads a file that is
// not a plain sequence of lines and sections otherwise than this reading
// would: quotes or a backslash over a line end, a header with escapes or
// anything after it, a key outside every section that may belong to the group,
// a second section of the group, a byte order mark, carriage returns, a last
// line without its end. Such a file is Qt's to rewrite as a whole.
struct AbschnittTyp {
    qsizetype Anfang;
    qsizetype Ende;
};

bool Leer(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

bool Namenszeichen(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-' || c == ' ';
}

AbschnittTyp GruppenAbschnitt(const QByteArray& Text, const QByteArray& Gruppe) {
    const qsizetype n = Text.size();
    const AbschnittTyp Ganz{0, n};
    if (n == 0) return {0, 0};
    if (Text.startsWith("\xef\xbb\xbf") || Text.contains('\r') || !Text.endsWith('\n')) return Ganz;
    const char* d = Text.constData();
    AbschnittTyp Eigen{-1, -1};
    bool Allgemein = true;  // before the first header, or under [General]
    for (qsizetype Zeile = 0; Zeile < n;) {
        const qsizetype Ende = Text.indexOf('\n', Zeile);
        qsizetype i = Zeile;
        while (i < Ende && Leer(d[i])) ++i;
        bool InAnfuehrung = false;
        for (qsizetype k = i; k < Ende; ++k) {
            if (d[k] == '\\') {
                if (++k == Ende) return Ganz;
            } else if (d[k] == '"') {
                InAnfuehrung = !InAnfuehrung;
            } else if (d[k] == ';' && !InAnfuehrung) {
                break;
            }
        }
        if (InAnfuehrung) return Ganz;
        if (i < Ende && d[i] == '[') {
            const qsizetype Zu = Text.indexOf(']', i);
            if (Zu < 0 || Zu > Ende) return Ganz;
            for (qsizetype k = Zu + 1; k < Ende; ++k)
                if (!Leer(d[k])) return Ganz;
            for (qsizetype k = i + 1; k < Zu; ++k)
                if (!Namenszeichen(d[k])) return Ganz;
            const QByteArray Abschnitt = Text.mid(i + 1, Zu - i - 1).trimmed();
            if (Eigen.Anfang >= 0 && Eigen.Ende < 0) Eigen.Ende = Zeile;
            if (Abschnitt == Gruppe) {
                if (Eigen.Anfang >= 0) return Ganz;
                Eigen.Anfang = Zeile;
            }
            Allgemein = Abschnitt.compare("general", Qt::CaseInsensitive) == 0;
        } else if (Allgemein && i < Ende && d[i] != ';') {
            // "1.0/Jahr=..." or "1%2E0\Jahr=..." would be the group's key.
            const qsizetype Gleich = Text.indexOf('=', i);
            const QByteArray Schluessel = Text.mid(i, (Gleich < 0 || Gleich > Ende ? Ende : Gleich) - i);
            if (Schluessel.startsWith(Gruppe) || Schluessel.contains('%')) return Ganz;
        }
        Zeile = Ende + 1;
    }
    if (Eigen.Anfang < 0) return {n, n};
    if (Eigen.Ende < 0) Eigen.Ende = n;
    return Eigen;
}

// What a store holds as far as a save looks at it: the names of all its keys
// (a cut file always lacks some) and the values of the keys the save writes.
struct StandTyp {
    QStringList Namen;
    QVariantList Werte;
    bool operator==(const StandTyp& b) const { return Namen == b.Namen && Werte == b.Werte; }
};

StandTyp Stand(QSettings& Speicher, const QString& Gruppe, const std::vector<const OffenerWert*>& Werte) {
    StandTyp s{Speicher.allKeys(), {}};
    for (const OffenerWert* w : Werte) s.Werte.append(Speicher.value(Gruppe + QLatin1Char('/') + w->Name));
    return s;
}

// Qt writes the values into the file Neu, which holds Teil: the part of the
// settings file that Qt has to rewrite. Erwartet gets the names of every key
// Qt then holds and the values of the program's keys. False when Qt itself
// reports a failure.
bool Einschreiben(const QString& Neu, const QByteArray& Teil, const QString& Gruppe,
                  const std::vector<const OffenerWert*>& Werte, StandTyp& Erwartet) {
    try {
        DateiSchreiben(Neu, Teil);
    } catch (const EDateifehler&) {
        return false;
    }
    QSettings Schreiber(Neu, QSettings::NativeFormat);
    if (Schreiber.status() == QSettings::AccessError) return false;
    Schreiber.beginGroup(Gruppe);
    for (const OffenerWert* w : Werte) Schreiber.setValue(w->Name, w->Wert);
    Schreiber.endGroup();
    Schreiber.sync();
    if (Schreiber.status() == QSettings::AccessError) return false;
    Erwartet = Stand(Schreiber, Gruppe, Werte);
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
// reach the disk: on a nearly full disk the old file would be replaced by a cut
// one and the store would report success. And it reads and writes every key of
// the file, which takes seconds for a large file of other programs' keys. So Qt
// writes only the part of the file it has to (the program's section) into a
// file of its own; what it holds and what a fresh read of that file finds must
// agree in the names of all keys and the values of the program's. The new file
// is then written beside the old one by Zwischendatei (checked and synced), the
// rest of it byte for byte, and renamed over it in one step. Until then the old
// file is untouched.
bool DateiFestschreiben(const QString& Datei, const QString& Gruppe, const std::vector<const OffenerWert*>& Werte) {
    if (!Unbrauchbar(Datei).empty()) return false;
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
    // The file as it is now, with what another instance saved meanwhile.
    QByteArray Alt;
    QDateTime AltZeit;
    if (QFileInfo::exists(Ziel)) {
        QFile Ein(Ziel);
        if (!Ein.open(QIODevice::ReadOnly)) return false;
        Alt = Ein.readAll();
        if (Ein.error() != QFileDevice::NoError) return false;
        AltZeit = QFileInfo(Ziel).lastModified();
    }
    const AbschnittTyp Teil = GruppenAbschnitt(Alt, Gruppe.toUtf8());
    const QByteArray Eigenes = Alt.mid(Teil.Anfang, Teil.Ende - Teil.Anfang);
    StandTyp Erwartet;
    if (!Einschreiben(Neu, Eigenes, Gruppe, Werte, Erwartet) || !QFile::rename(Neu, Pruef)) return Fehlschlag();
    const QByteArray Geschrieben = Inhalt(Pruef);
    {
        QSettings Gelesen(Pruef, QSettings::NativeFormat);
        if (Gelesen.status() == QSettings::AccessError) return Fehlschlag();
        if (!(Stand(Gelesen, Gruppe, Werte) == Erwartet)) {
            // Stray bytes and odd lines Qt does not read back as it wrote them.
            // Then a second write of the same must give the same bytes: a cut
            // file is followed by a shorter one, the disk being full.
            StandTyp Egal;
            if (Geschrieben.isEmpty() || !Einschreiben(Neu, Eigenes, Gruppe, Werte, Egal) || Inhalt(Neu) != Geschrieben)
                return Fehlschlag();
        }
    }
    // Under the first name, so that a save killed on its way leaves only files
    // that the next one knows as its own.
    try {
        Zwischendatei Ablage(Neu);
        Ablage.Schreiben(QByteArray::fromRawData(Alt.constData(), Teil.Anfang));
        // A new section after the others, with an empty line before it as Qt writes.
        if (Teil.Anfang == Alt.size() && !Alt.isEmpty() && !Alt.endsWith("\n\n")) Ablage.Schreiben("\n");
        Ablage.Schreiben(Geschrieben);
        if (Teil.Ende < Alt.size()) {
            Ablage.Schreiben("\n");
            Ablage.Schreiben(QByteArray::fromRawData(Alt.constData() + Teil.Ende, Alt.size() - Teil.Ende));
        }
        // Qt takes a file of the same size and time for the one it has read.
        QSaveFile& Aus = Ablage.Geraet();
        if (AltZeit.isValid() && Aus.flush() && Aus.fileTime(QFileDevice::FileModificationTime) <= AltZeit)
            Aus.setFileTime(AltZeit.addMSecs(1), QFileDevice::FileModificationTime);
        // The file keeps who may read it.
        if (AltZeit.isValid()) Aus.setPermissions(QFileInfo(Ziel).permissions());
        Ablage.Uebernehmen();
    } catch (const EDateifehler&) {
        return Fehlschlag();
    }
    // rename() replaces the old file in one step; a failure leaves it.
    if (std::rename(QFile::encodeName(Neu).constData(), QFile::encodeName(Ziel).constData()) != 0)
        return Fehlschlag();
    Entfernen();
    return true;
}

}  // namespace

const bool SpeicherIstDatei = true;

QString SpeicherOrt() { return DateiName(QSettings::UserScope); }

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
