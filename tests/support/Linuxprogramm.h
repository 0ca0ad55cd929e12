// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program of the Linux side for a test (the tests' server, radicale, the
// script of the test's authority), started and ended by its process id. At
// home a QProcess; a Windows test under wine, which cannot start a Linux
// program and wait for it, asks the helper that the Windows tests run beside
// it (tests/windows/diener.sh, its folder named by JAHRBOGEN_DIENER): a request
// folder of its own there, the program and its arguments in "befehl", and the
// answers "laeuft", "ende" (the exit code) and "ausgabe" beside it. Paths in
// the arguments are written as this side writes them; the helper reads them
// as Linux paths.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

class Linuxprogramm {
public:
    Linuxprogramm() = default;
    ~Linuxprogramm() { Beenden(); }
    Linuxprogramm(const Linuxprogramm&) = delete;
    Linuxprogramm& operator=(const Linuxprogramm&) = delete;

    // Whether the Windows tests' helper starts the programs.
    static bool UeberDiener() { return qEnvironmentVariableIsSet("JAHRBOGEN_DIENER"); }

    // Programm: "jahrbogen-testserver", "radicale" or "test_ca.sh".
    bool Starten(const QString& Programm, const QStringList& Argumente) {
        if (!UeberDiener()) {
            Prozess.setProcessChannelMode(QProcess::MergedChannels);
            if (Programm == "test_ca.sh")
                Prozess.start("sh", QStringList{JAHRBOGEN_SOURCE_DIR "/tests/support/test_ca.sh"} + Argumente);
            else if (Programm == "jahrbogen-testserver")
                Prozess.start(JAHRBOGEN_BINARY_DIR "/tests/support/jahrbogen-testserver", Argumente);
            else
                Prozess.start(Programm, Argumente);
            return Prozess.waitForStarted(10000);
        }
        Auftrag = std::make_unique<QTemporaryDir>(qEnvironmentVariable("JAHRBOGEN_DIENER") + "/auftrag-XXXXXX");
        if (!Auftrag->isValid()) return false;
        QSaveFile b(Auftrag->filePath("befehl"));
        if (!b.open(QIODevice::WriteOnly)) return false;
        b.write((QStringList{Programm} + Argumente).join('\n').toUtf8() + '\n');
        if (!b.commit()) return false;
        return Warten([&] { return QFile::exists(Auftrag->filePath("laeuft")); }, 10000);
    }

    // Runs it to its end; its exit code, -1 when it did not end within Ms.
    int Ausfuehren(const QString& Programm, const QStringList& Argumente, int Ms = 30000) {
        if (!Starten(Programm, Argumente)) return -1;
        if (!UeberDiener())
            return Prozess.waitForFinished(Ms) && Prozess.exitStatus() == QProcess::NormalExit ? Prozess.exitCode() : -1;
        if (!Warten([&] { return QFile::exists(Auftrag->filePath("ende")); }, Ms)) return -1;
        return Lesen("ende").trimmed().toInt();
    }

    bool Laeuft() {
        if (!UeberDiener()) return Prozess.state() != QProcess::NotRunning && !Prozess.waitForFinished(0);
        return Auftrag && QFile::exists(Auftrag->filePath("laeuft")) && !QFile::exists(Auftrag->filePath("ende"));
    }

    // By its process id: SIGTERM, and SIGKILL after five seconds.
    void Beenden() {
        if (!UeberDiener()) {
            if (Prozess.state() == QProcess::NotRunning) return;
            Prozess.terminate();
            if (!Prozess.waitForFinished(5000)) {
                Prozess.kill();
                Prozess.waitForFinished(5000);
            }
            return;
        }
        if (!Laeuft()) return;
        QFile(Auftrag->filePath("beenden")).open(QIODevice::WriteOnly);
        Warten([&] { return QFile::exists(Auftrag->filePath("ende")); }, 12000);
    }

    // What it wrote so far, stdout and stderr together.
    QString Ausgabe() {
        if (!UeberDiener()) return QString::fromLocal8Bit(Prozess.readAll());
        return QString::fromLocal8Bit(Auftrag ? Lesen("ausgabe") : QByteArray());
    }

private:
    template <class Bedingung>
    static bool Warten(Bedingung b, int Ms) {
        QElapsedTimer Uhr;
        Uhr.start();
        while (!b()) {
            if (Uhr.elapsed() > Ms) return false;
            QThread::msleep(20);
        }
        return true;
    }
    QByteArray Lesen(const QString& Name) const {
        QFile f(Auftrag->filePath(Name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QProcess Prozess;
    std::unique_ptr<QTemporaryDir> Auftrag;
};
