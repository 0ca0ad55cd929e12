#pragma once
// A certificate authority of a test's own, made with openssl in the test's
// folder, and a server certificate it signed for 127.0.0.1 and localhost: what
// a home server's owner makes, trusted only where the test names it.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

struct TestCaTyp {
    QString Ca;          // the authority's certificate (PEM): what a user trusts
    QString Zertifikat;  // the server's
    QString Schluessel;  // and its key
    QString Fehler;      // empty when all was made
};

inline TestCaTyp TestCaMachen(const QString& Ordner) {
    TestCaTyp c{Ordner + "/ca.pem", Ordner + "/server.pem", Ordner + "/server.key", {}};
    QDir().mkpath(Ordner);
    QFile Erweiterung(Ordner + "/server.ext");
    if (!Erweiterung.open(QIODevice::WriteOnly) ||
        Erweiterung.write("basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature,keyEncipherment\n"
                          "extendedKeyUsage=serverAuth\nsubjectAltName=IP:127.0.0.1,DNS:localhost\n") <= 0) {
        c.Fehler = "server.ext";
        return c;
    }
    Erweiterung.close();
    const QStringList Ec = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
    const QList<QStringList> Schritte = {
        QStringList{"req", "-x509"} + Ec +
            QStringList{"-keyout", Ordner + "/ca.key", "-out", c.Ca, "-days", "30", "-subj", "/CN=Jahrbogen Test-CA",
                        "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                        "keyUsage=critical,keyCertSign,cRLSign"},
        QStringList{"req"} + Ec + QStringList{"-keyout", c.Schluessel, "-out", Ordner + "/server.csr", "-subj", "/CN=127.0.0.1"},
        QStringList{"x509", "-req", "-in", Ordner + "/server.csr", "-CA", c.Ca, "-CAkey", Ordner + "/ca.key",
                    "-CAcreateserial", "-out", c.Zertifikat, "-days", "30", "-extfile", Ordner + "/server.ext"},
    };
    for (const QStringList& a : Schritte) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start("openssl", a);
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            c.Fehler = "openssl " + a.join(' ') + ": " + QString::fromLocal8Bit(p.readAll()) + p.errorString();
            return c;
        }
    }
    return c;
}
