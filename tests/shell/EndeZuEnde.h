// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program run by ende_zu_ende.sh on a display of its own: started in the
// home below Aus (with what a test has put there), ended with SIGTERM.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <string>

inline QString Lesen(const QString& Datei) {
    QFile f(Datei);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString("<fehlt>");
}

// Runs the script and checks that the window showed and the program ended with
// 0 on SIGTERM; returns what the script and the program wrote.
inline std::string EndeZuEndeLaufen(const QString& Aus, const char* Anzeige) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The system libraries' caches under a sanitizer build are known and not ours.
    QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
    Umgebung.insert("LSAN_OPTIONS", JAHRBOGEN_LSAN_OPTIONS);
    p.setProcessEnvironment(Umgebung);
    p.start("xvfb-run", {"-a", "-n", Anzeige, "-s", JAHRBOGEN_XVFB, JAHRBOGEN_SOURCE_DIR "/tests/shell/mit_fenstermanager.sh",
                         JAHRBOGEN_SOURCE_DIR "/tests/shell/ende_zu_ende.sh",
                         JAHRBOGEN_BINARY_DIR "/src/shell/jahrbogen", Aus});
    if (!p.waitForFinished(120000)) {
        p.terminate();  // xvfb-run takes its display down
        p.waitForFinished(10000);
        ADD_FAILURE() << "no end within two minutes";
        return "";
    }
    const std::string Protokoll = p.readAll().toStdString() + Lesen(Aus + "/ausgabe.txt").toStdString();
    EXPECT_EQ(p.exitCode(), 0) << Protokoll;
    EXPECT_EQ(Lesen(Aus + "/status"), "0") << Protokoll;
    return Protokoll;
}
