// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A CalDAV account's server for a test: Debian's radicale on the loopback
// address with TLS of the test's own authority, Anna's calendars of events
// (one with a colour), one of tasks, and Bert's.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "owndates/Konto.h"
#include "platform/QtText.h"
#include "support/EigenerCache.h"
#include "support/QtAnwendung.h"
#include "support/Radicale.h"
#include "support/TestCa.h"
#include "support/Testdateien.h"

namespace {
inline auto* const Qt = AnwendungAngemeldet<QCoreApplication>;
}  // namespace

const char* const Passwort = "Seg3lfl!ug-2027";

inline QByteArray Termin(const QByteArray& Uid, const QByteArray& Beginn, const QByteArray& Text, const QByteArray& Regel = "") {
    return "BEGIN:VEVENT\r\nUID:" + Uid + "\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:" + Beginn + "\r\n" +
           Regel + "SUMMARY:" + Text + "\r\nEND:VEVENT\r\n";
}

class KontoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Temp.isValid());
        Cache = std::make_unique<EigenerCache>(Temp);
        Ca = TestCaMachen(Temp.filePath("ca"));
        ASSERT_TRUE(Ca.Fehler.isEmpty()) << Ca.Fehler.toStdString();
        Server = std::make_unique<Radicale>(Temp.filePath("radicale"), Ca, QByteArray("anna:") + Passwort + "\nbert:anders\n");
        Server->Kalender("anna", "verein", "Verein", "#1e90ff",
                         {Termin("abend@verein", "20270312", "Vereinsabend"), Termin("alt@verein", "20260312", "Voriges Jahr"),
                          Termin("fest@verein", "20200704", "Sommerfest", "RRULE:FREQ=YEARLY\r\n")});
        Server->Kalender("anna", "ferien", "Schulferien", "", {Termin("herbst@ferien", "20271102", "Herbstferien")});
        Server->Kalender("anna", "aufgaben", "Aufgaben", "#ff0000", {}, "VTODO");
        Server->Kalender("bert", "privat", "Berts Kalender", "", {Termin("b@bert", "20270101", "Geheim")});
        ASSERT_TRUE(Server->Starten()) << Server->Fehler.toStdString();
    }
    KontoTyp Konto(const char* Kennwort = Passwort) const {
        KontoTyp k;
        k.Server = StdText(Server->Adresse());
        k.Benutzer = "anna";
        k.Passwort = Kennwort;
        k.CaDatei = StdText(Ca.Ca);
        k.VerbindungMs = 5000;
        k.GesamtMs = 10000;
        return k;
    }
    // No file of the test's cache and no message holds the password.
    void OhnePasswort(const std::string& Meldung) {
        EXPECT_EQ(Meldung.find(Passwort), std::string::npos) << Meldung;
        for (QDirIterator i(QStandardPaths::writableLocation(QStandardPaths::CacheLocation), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); i.hasNext();)
            EXPECT_FALSE(TestDateiLesen(i.next()).contains(Passwort)) << i.filePath().toStdString();
    }

    void TearDown() override {
        Server.reset();
        Cache.reset();
    }

    QTemporaryDir Temp;
    std::unique_ptr<EigenerCache> Cache;
    TestCaTyp Ca;
    std::unique_ptr<Radicale> Server;
};
