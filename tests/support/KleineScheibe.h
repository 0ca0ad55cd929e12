// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small file system of its own (a tmpfs) for a test, mounted in a private
// mount namespace that a child process holds open: nothing stays mounted on
// the machine, and the test reaches it through /proc/<child>/root. Needs root
// (or the right to make namespaces); Bereit() is false where it is not
// permitted, with the reason in Grund.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <string>

class KleineScheibe {
public:
    // Mounts a tmpfs of Groesse bytes over Verzeichnis, seen only by the child.
    KleineScheibe(const QString& Verzeichnis, qint64 Groesse) {
        const QString Befehl = QStringLiteral("mount -t tmpfs -o size=%1 tmpfs '%2' && echo bereit && exec sleep 600")
                                   .arg(Groesse)
                                   .arg(Verzeichnis);
        Kind.setProcessChannelMode(QProcess::MergedChannels);
        Kind.start(QStringLiteral("unshare"), {"--mount", "--propagation", "private", "sh", "-c", Befehl});
        if (!Kind.waitForStarted(5000)) {
            Grund = "unshare lässt sich nicht starten";
            return;
        }
        QByteArray Ausgabe;
        while (!Ausgabe.contains("bereit") && Kind.state() == QProcess::Running && Kind.waitForReadyRead(5000))
            Ausgabe += Kind.readAll();
        if (!Ausgabe.contains("bereit")) {
            Grund = "kein tmpfs in einem eigenen Namensraum (root nötig): " + Ausgabe.trimmed().toStdString();
            return;
        }
        Wurzel = QStringLiteral("/proc/%1/root%2").arg(Kind.processId()).arg(QDir(Verzeichnis).absolutePath());
    }

    ~KleineScheibe() {
        if (Kind.state() == QProcess::NotRunning) return;
        Kind.kill();
        Kind.waitForFinished(5000);
    }

    bool Bereit() const { return !Wurzel.isEmpty(); }
    // The mounted directory as the test process reaches it.
    QString Pfad(const QString& Relativ = {}) const { return Relativ.isEmpty() ? Wurzel : Wurzel + '/' + Relativ; }

    qint64 Frei() const {
        struct statvfs Info {};
        if (statvfs(QFile::encodeName(Wurzel).constData(), &Info) != 0) return -1;
        return static_cast<qint64>(Info.f_bavail) * static_cast<qint64>(Info.f_frsize);
    }

    // Fills the file system with a file of its own until at most Rest bytes
    // (rounded to its pages) are left.
    void Fuellen(qint64 Rest) {
        QFile Fueller(Pfad(QStringLiteral("fueller")));
        if (!Fueller.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return;
        const QByteArray Block(4096, 'x');
        while (Frei() > Rest && Fueller.write(Block) == Block.size()) {
        }
    }

    // Makes room again.
    void Leeren() { QFile::remove(Pfad(QStringLiteral("fueller"))); }

    std::string Grund;

private:
    QProcess Kind;
    QString Wurzel;
};
