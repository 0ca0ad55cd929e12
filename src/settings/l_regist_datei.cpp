// SPDX-License-Identifier: GPL-3.0-or-later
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

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <thread>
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
// empty part at the end when there is no such section. The lines are read as
// Qt reads them: ended by LF, CR or CR LF (the last one maybe by the end of the
// file), after a UTF-8 byte order mark, a header's name up to its "]" (what
// follows is no part of it), a sub-section's name with its "\". A file in which
// Qt might find the group's keys elsewhere, or read lines otherwise, is Qt's
// to rewrite as a whole: quotes or a backslash over a line end, a header
// without its "]" before a comment, a header with escapes ("%") or empty
// parts, a key outside every section that may belong to the group, a second
// section of the group.
struct AbschnittTyp {
    qsizetype Anfang;
    qsizetype Ende;
    qsizetype KopfEnde = -1;  // after the group's header line; -1 when Qt writes the header
};

bool Leer(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

bool Zeilenende(char c) { return c == '\n' || c == '\r'; }

// A section's name that Qt takes as it stands: no escapes, and a
// sub-section's parts between its separators none empty.
bool Abschnittsname(const QByteArray& Name) {
    if (Name.contains('%')) return false;
    bool NachTrenner = true;
    for (const char c : Name) {
        const bool Trenner = c == '\\' || c == '/';
        if (Trenner && NachTrenner) return false;
        NachTrenner = Trenner;
    }
    return !NachTrenner;
}

AbschnittTyp GruppenAbschnitt(const QByteArray& Text, const QByteArray& Gruppe) {
    const qsizetype n = Text.size();
    const AbschnittTyp Ganz{0, n};
    const char* d = Text.constData();
    AbschnittTyp Eigen{-1, -1};
    bool Allgemein = true;  // before the first header, or under [General]
    for (qsizetype Zeile = Text.startsWith("\xef\xbb\xbf") ? 3 : 0; Zeile < n;) {
        qsizetype Ende = Zeile;
        while (Ende < n && !Zeilenende(d[Ende])) ++Ende;
        const qsizetype Naechste = Ende + (Ende + 1 < n && d[Ende] == '\r' && d[Ende + 1] == '\n' ? 2 : 1);
        qsizetype i = Zeile;
        while (i < Ende && Leer(d[i])) ++i;
        // Qt's line ends at a ";" outside quotes: a comment follows.
        qsizetype Schluss = Ende;
        bool InAnfuehrung = false;
        for (qsizetype k = i; k < Ende && Schluss == Ende; ++k) {
            if (d[k] == '\\') {
                if (++k == Ende) return Ganz;
            } else if (d[k] == '"') {
                InAnfuehrung = !InAnfuehrung;
            } else if (d[k] == ';' && !InAnfuehrung) {
                Schluss = k;
            }
        }
        if (InAnfuehrung) return Ganz;
        if (i < Ende && d[i] == '[') {
            const qsizetype Zu = Text.indexOf(']', i);
            if (Zu < 0 || Zu >= Schluss) return Ganz;
            const QByteArray Abschnitt = Text.mid(i + 1, Zu - i - 1).trimmed();
            if (!Abschnittsname(Abschnitt)) return Ganz;
            if (Eigen.Anfang >= 0 && Eigen.Ende < 0) Eigen.Ende = Zeile;
            if (Abschnitt == Gruppe) {
                if (Eigen.Anfang >= 0) return Ganz;
                Eigen.Anfang = Zeile;
                Eigen.KopfEnde = std::min(Naechste, n);
            }
            Allgemein = Abschnitt.compare("general", Qt::CaseInsensitive) == 0;
        } else if (Allgemein && i < Schluss) {
            // "1.0/Jahr=...", "\1.0\Jahr=..." or "1%2E0\Jahr=..." would be the group's key.
            const qsizetype Gleich = Text.indexOf('=', i);
            QByteArray Schluessel = Text.mid(i, (Gleich < 0 || Gleich > Schluss ? Schluss : Gleich) - i);
            while (Schluessel.startsWith('/') || Schluessel.startsWith('\\')) Schluessel.remove(0, 1);
            if (Schluessel.startsWith(Gruppe) || Schluessel.contains('%')) return Ganz;
        }
        Zeile = Naechste;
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
// settings file that Qt has to rewrite; only those that change what Teil holds
// (Noetig, none: Neu is left as Teil). Erwartet gets the names of every key
// Qt then holds and the values of the program's keys. False when Qt itself
// reports a failure, with its reason.
bool Einschreiben(const QString& Neu, const QByteArray& Teil, const QString& Gruppe,
                  const std::vector<const OffenerWert*>& Werte, std::vector<const OffenerWert*>& Noetig,
                  StandTyp& Erwartet, QString& Grund) {
    try {
        DateiSchreiben(Neu, Teil);
    } catch (const EDateifehler& Fehler) {
        Grund = Fehler.Grund();
        return false;
    }
    QSettings Schreiber(Neu, QSettings::NativeFormat);
    if (Schreiber.status() == QSettings::AccessError) {
        Grund = QStringLiteral("eine Kopie lässt sich nicht wieder lesen");
        return false;
    }
    Schreiber.beginGroup(Gruppe);
    Noetig = Aenderungen(Schreiber, Werte);
    for (const OffenerWert* w : Noetig) Schreiber.setValue(w->Name, w->Wert);
    Schreiber.endGroup();
    if (Noetig.empty()) return true;
    Schreiber.sync();
    if (Schreiber.status() == QSettings::AccessError) {
        Grund = QStringLiteral("eine Kopie lässt sich nicht schreiben");
        return false;
    }
    Erwartet = Stand(Schreiber, Gruppe, Noetig);
    return true;
}

// Why nothing can be written beside the settings file, as the system says it
// (a full disk, a quota): a trial write under the helper name Name. Sonst when
// that goes through.
QString GrundDaneben(const QString& Name, const QString& Sonst) {
    const QString Probe = Name + QStringLiteral(".pruef");
    try {
        DateiSchreiben(Probe, QByteArray(64 * 1024, '\0'));
    } catch (const EDateifehler& Fehler) {
        return Fehler.Grund();
    }
    QFile::remove(Probe);
    return Sonst;
}

// Takes the lock that every instance takes for its save, in short steps: Qt's
// own wait doubles each step, so that instances ending together would wait
// for one another for seconds. False, with the reason, when it cannot be made
// or another instance holds it beyond the wait.
bool SperreNehmen(QLockFile& Sperre, const QString& Name, const QString& Hilfsname, QString& Grund) {
    const auto Bis = std::chrono::steady_clock::now() + std::chrono::milliseconds(Sperrwartezeit);
    for (;;) {
        if (Sperre.tryLock(0)) return true;
        if (Sperre.error() == QLockFile::PermissionError) {
            Grund = QStringLiteral("die Sperrdatei \"%1\" darf dort nicht angelegt werden").arg(Name);
            return false;
        }
        if (Sperre.error() != QLockFile::LockFailedError) {
            Grund = GrundDaneben(Hilfsname, QStringLiteral("die Sperrdatei \"%1\" kann nicht angelegt werden").arg(Name));
            return false;
        }
        if (std::chrono::steady_clock::now() >= Bis) {
            qint64 Prozess = 0;
            QString Rechner, Programm;
            Sperre.getLockInfo(&Prozess, &Rechner, &Programm);
            Grund = QStringLiteral("ein anderes Programm (Prozess %1) hält die Sperrdatei \"%2\" länger als %3 s")
                        .arg(Prozess)
                        .arg(Name)
                        .arg(Sperrwartezeit / 1000.0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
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
bool DateiFestschreiben(const QString& Datei, const QString& Gruppe, const std::vector<const OffenerWert*>& Werte,
                        std::string& Grund) {
    const auto Gescheitert = [&](const QString& Ursache) {
        Grund = EDateifehler(Datei, Ursache).what();
        return false;
    };
    if (const std::string Warum = Unbrauchbar(Datei); !Warum.empty()) {
        Grund = Warum;
        return false;
    }
    const QString Ziel = LinkZiel(Datei);
    if (Ziel.isEmpty()) return Gescheitert(QStringLiteral("sie führt über zu viele Verweise"));
    const QString Ordner = QFileInfo(Ziel).absolutePath();
    std::error_code Ordnerfehler;
    fs::create_directories(FsPfad(Ordner), Ordnerfehler);
    if (Ordnerfehler)
        return Gescheitert(QStringLiteral("der Ordner \"%1\" lässt sich nicht anlegen (%2)")
                               .arg(Ordner, QString::fromLocal8Bit(Ordnerfehler.message())));

    // Other instances of the program take the same lock for their writes;
    // without it nothing is written.
    const QString Name = QStringLiteral("%1.%2-%3").arg(Ziel).arg(QCoreApplication::applicationPid()).arg(++Zaehler);
    QLockFile Sperre(Ziel + QStringLiteral(".lock"));
    QString Ursache;
    if (!SperreNehmen(Sperre, Ziel + QStringLiteral(".lock"), Name, Ursache)) return Gescheitert(Ursache);
    Aufraeumen(Ziel);

    const QString Neu = Name + QStringLiteral(".neu"), Pruef = Name + QStringLiteral(".pruef");
    const auto Entfernen = [&] {
        QFile::remove(Neu);
        QFile::remove(Pruef);
    };
    const auto Fehlschlag = [&](const QString& Warum) {
        Entfernen();
        return Gescheitert(Warum);
    };
    // Only an ended process of the same id can have left files of these names.
    Entfernen();
    // The file as it is now, with what another instance saved meanwhile.
    QByteArray Alt;
    QDateTime AltZeit;
    if (QFileInfo::exists(Ziel)) {
        QFile Ein(Ziel);
        if (!Ein.open(QIODevice::ReadOnly)) return Gescheitert(Ein.errorString());
        Alt = Ein.readAll();
        if (Ein.error() != QFileDevice::NoError) return Gescheitert(Ein.errorString());
        AltZeit = QFileInfo(Ziel).lastModified();
    }
    const QByteArray Kopf = QByteArrayLiteral("[") + Gruppe.toUtf8() + QByteArrayLiteral("]\n");
    const AbschnittTyp Teil = GruppenAbschnitt(Alt, Gruppe.toUtf8());
    const QByteArray Eigenes = Alt.mid(Teil.Anfang, Teil.Ende - Teil.Anfang);
    StandTyp Erwartet;
    std::vector<const OffenerWert*> Noetig;
    if (!Einschreiben(Neu, Eigenes, Gruppe, Werte, Noetig, Erwartet, Ursache)) {
        Entfernen();
        return Gescheitert(GrundDaneben(Name, Ursache));
    }
    // What another instance wrote meanwhile may already be what this one would.
    if (Noetig.empty()) {
        Entfernen();
        return true;
    }
    if (!QFile::rename(Neu, Pruef)) return Fehlschlag(QStringLiteral("eine Kopie lässt sich nicht umbenennen"));
    QByteArray Geschrieben = Inhalt(Pruef);
    {
        QSettings Gelesen(Pruef, QSettings::NativeFormat);
        if (Gelesen.status() == QSettings::AccessError)
            return Fehlschlag(QStringLiteral("eine Kopie lässt sich nicht wieder lesen"));
        if (!(Stand(Gelesen, Gruppe, Noetig) == Erwartet)) {
            // Stray bytes and odd lines Qt does not read back as it wrote them.
            // Then a second write of the same must give the same bytes: a cut
            // file is followed by a shorter one, the disk being full.
            StandTyp Egal;
            std::vector<const OffenerWert*> Wieder;
            if (Geschrieben.isEmpty() || !Einschreiben(Neu, Eigenes, Gruppe, Werte, Wieder, Egal, Ursache) ||
                Inhalt(Neu) != Geschrieben)
            {
                Entfernen();
                return Gescheitert(GrundDaneben(
                    Name, Ursache.isEmpty() ? QStringLiteral("die Kopie kam unvollständig auf die Platte") : Ursache));
            }
        }
    }
    // The group's own header line stays as it was, with whatever follows its "]".
    if (Teil.KopfEnde >= 0 && Geschrieben.startsWith(Kopf)) {
        QByteArray AlterKopf = Alt.mid(Teil.Anfang, Teil.KopfEnde - Teil.Anfang);
        if (!Zeilenende(AlterKopf.back())) AlterKopf += '\n';
        Geschrieben.replace(0, Kopf.size(), AlterKopf);
    }
    // Under the first name, so that a save killed on its way leaves only files
    // that the next one knows as its own.
    try {
        Zwischendatei Ablage(Neu);
        Ablage.Schreiben(QByteArray::fromRawData(Alt.constData(), Teil.Anfang));
        // A new section after the others, with an empty line before it as Qt
        // writes (and the end of a last line that had none).
        const bool NurMarke = Alt.size() == 3 && Alt.startsWith("\xef\xbb\xbf");
        if (Teil.Anfang == Alt.size() && !Alt.isEmpty() && !NurMarke) {
            if (!Zeilenende(Alt.back())) Ablage.Schreiben("\n\n");
            else if (!Alt.endsWith("\n\n") && !Alt.endsWith("\r\n\r\n") && !Alt.endsWith("\r\r")) Ablage.Schreiben("\n");
        }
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
    } catch (const EDateifehler& Fehler) {
        return Fehlschlag(Fehler.Grund());
    }
    // rename() replaces the old file in one step; a failure leaves it.
    if (std::rename(QFile::encodeName(Neu).constData(), QFile::encodeName(Ziel).constData()) != 0)
        return Fehlschlag(QString::fromLocal8Bit(std::strerror(errno)));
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

bool Festschreiben(QSettings& Schluessel, const std::vector<const OffenerWert*>& Werte, std::string& Grund) {
    return DateiFestschreiben(Schluessel.fileName(), Schluessel.group(), Werte, Grund);
}

}  // namespace RegistIntern
