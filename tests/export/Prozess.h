#pragma once
// What the tests of the installed and exporting programs share: a temporary
// directory per test, one application object for the pictures they compare,
// and the outcome of a program run as a separate process.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QString>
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

    QTemporaryDir Temp;
};
