// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests of the installed and exporting programs share: a temporary
// directory per test, one application object for the pictures they compare,
// and programs run as separate processes with a home of their own.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "support/QtAnwendung.h"

struct Lauf {
    int Code = -1;  // -1 when the program did not end normally
    QString Aus;
    QString Fehler;
};

// Waits for p to end (at most Sekunden) and collects what it wrote.
inline Lauf Abwarten(QProcess& p, const QString& Was, int Sekunden) {
    EXPECT_TRUE(p.waitForFinished(Sekunden * 1000)) << Was.toStdString();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

inline auto* const ExportAnwendung = AnwendungAngemeldet<QGuiApplication>;

class ProzessTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Temp.isValid()); }

    QString Pfad(const QString& Name) const { return Temp.path() + "/" + Name; }

    // The user's home of the programs a test starts, and its configuration there.
    QString Home() const { return Pfad("home"); }
    QString Konfig() const { return Pfad("home/.config"); }
    QString KonfigDatei() const { return Konfig() + "/Ostrelin/Jahrbogen.conf"; }

    // The test's environment with the home above and without a chosen Qt
    // platform or display (the export chooses its own).
    QProcessEnvironment Umgebung() const {
        QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
        u.insert("HOME", Home());
        u.insert("XDG_CONFIG_HOME", Konfig());
        u.remove("QT_QPA_PLATFORM");
        u.remove("DISPLAY");
        u.remove("WAYLAND_DISPLAY");
        return u;
    }

    // Programm as a separate process in the temporary directory, in Umgebung().
    Lauf Starten(const QString& Programm, const QStringList& Argumente, int Sekunden = 120) const {
        QProcess p;
        p.setProcessEnvironment(Umgebung());
        p.setWorkingDirectory(Temp.path());
        p.start(Programm, Argumente);
        return Abwarten(p, Programm + " " + Argumente.join(' '), Sekunden);
    }
    Lauf Exportieren(const QStringList& Argumente, int Sekunden = 120) const {
        return Starten(EXPORT_PROGRAMM, Argumente, Sekunden);
    }

    QTemporaryDir Temp;
};
