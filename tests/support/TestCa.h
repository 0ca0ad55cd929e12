// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A certificate authority of a test's own and a server certificate it signed
// for 127.0.0.1 and localhost (test_ca.sh, with openssl on the Linux side):
// what a home server's owner makes, trusted only where the test names it.
#include <QDir>
#include <QString>
#include <QStringList>

#include "support/Linuxprogramm.h"

struct TestCaTyp {
    QString Ca;          // the authority's certificate (PEM): what a user trusts
    QString Zertifikat;  // the server's
    QString Schluessel;  // and its key
    QString Fehler;      // empty when all was made
};

inline TestCaTyp TestCaMachen(const QString& Ordner) {
    TestCaTyp c{Ordner + "/ca.pem", Ordner + "/server.pem", Ordner + "/server.key", {}};
    QDir().mkpath(Ordner);
    Linuxprogramm p;
    if (p.Ausfuehren("test_ca.sh", {Ordner}) != 0) c.Fehler = "test_ca.sh: " + p.Ausgabe();
    return c;
}
