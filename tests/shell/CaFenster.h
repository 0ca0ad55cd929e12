// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window test whose program trusts a certificate authority of the test's own
// (through SSL_CERT_FILE, as a user would) and keeps its cache in the test's folder.
#include "Fenster.h"

#include "support/TestCa.h"

#include <QFile>

#include <memory>

class CaFensterTest : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        qputenv("XDG_CACHE_HOME", QFile::encodeName(Temp.path() + "/cache"));
        Ca = TestCaMachen(Temp.path() + "/ca");
        ASSERT_TRUE(Ca.Fehler.isEmpty()) << Ca.Fehler.toStdString();
        qputenv("SSL_CERT_FILE", QFile::encodeName(Ca.Ca));
    }
    void TearDown() override {
        Haupt.reset();
        qunsetenv("SSL_CERT_FILE");
        FensterTest::TearDown();
    }

    TestCaTyp Ca;
    std::unique_ptr<TMainForm> Haupt;
};
