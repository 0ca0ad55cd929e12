// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A settings store of its own for each test: the native store and the
// text-file mirror in a fresh temporary directory, the store in text-file
// mode as at program start.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <string>

#include "settings/l_regist.h"
#include "../support/Testdateien.h"

class SpeicherUmgebung : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Temp.isValid());
        KonfigurationNach(Temp.path() + "/config");
        StoreReset();
        StoreSetMirrorRoot(Spiegel());
    }

    void TearDown() override { StoreReset(); }

    // The user's configuration directory (XDG_CONFIG_HOME).
    static void KonfigurationNach(const QString& Verzeichnis) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Verzeichnis);
    }

    std::string Pfad(const std::string& Relativ) const { return Temp.path().toStdString() + "/" + Relativ; }
    std::string Spiegel() const { return Pfad("mirror"); }
    // Where the program's values live on this platform.
    QString KonfigDatei() const { return Temp.path() + "/config/Ostrelin/Jahrbogen.conf"; }

    // For the store's own paths, which are byte strings.
    static void DateiSchreiben(const std::string& Datei, const QByteArray& Inhalt) {
        ASSERT_TRUE(TestDateiSchreiben(QString::fromStdString(Datei), Inhalt)) << Datei;
    }
    static QByteArray DateiLesen(const std::string& Datei) { return TestDateiLesen(QString::fromStdString(Datei)); }

    // The mirror file of a value of this program under the current-user root.
    std::string SpiegelDatei(const std::string& Name) const {
        return Spiegel() + "/HKEY_CURRENT_USER/Software/Ostrelin/Jahrbogen/10/" + Name + ".txt";
    }

    QTemporaryDir Temp;
};
