#pragma once
// What the tests of the installed and exporting programs share: a temporary
// directory per test, one application object for the pictures they compare,
// and the outcome of a program run as a separate process.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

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

class ProzessTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char Name[] = "export_tests";
        static char* argv[] = {Name, nullptr};
        if (!qApp) new QGuiApplication(argc, argv);
    }

    void SetUp() override { ASSERT_TRUE(Temp.isValid()); }

    QString Pfad(const QString& Name) const { return Temp.path() + "/" + Name; }

    QTemporaryDir Temp;
};
