// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Debian's CalDAV server, radicale, for one test: on 127.0.0.1 and a free port,
// TLS with a certificate of the test's own authority, users and passwords
// from a file of the test's folder, its calendars in that folder; ended by
// its process id when the test ends. A Linux program, for a Windows test
// under wine too (Linuxprogramm.h): its paths are handed as arguments.
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <cstdint>

#include "support/Linuxprogramm.h"
#include "support/TestCa.h"

class Radicale {
public:
    // Benutzer: "name:passwort" lines of the password file.
    Radicale(const QString& Ordner, const TestCaTyp& Ca, const QByteArray& Benutzer) : Wurzel(Ordner) {
        QDir().mkpath(Ordner + "/sammlung/collection-root");
        {
            QTcpServer Frei;  // a port nobody holds now
            Frei.listen(QHostAddress::LocalHost, 0);
            PortNummer = Frei.serverPort();
        }
        Schreiben(Ordner + "/benutzer", Benutzer);
        Schreiben(Ordner + "/config",
                  "[server]\nhosts = 127.0.0.1:" + QByteArray::number(PortNummer) +
                      "\nssl = True\n[auth]\ntype = htpasswd\nhtpasswd_encryption = plain\ndelay = 0\n"
                      "[rights]\ntype = owner_only\n[web]\ntype = none\n[logging]\nlevel = warning\n");
        Argumente = {"--config", Ordner + "/config", "--server-certificate", Ca.Zertifikat, "--server-key", Ca.Schluessel,
                     "--auth-htpasswd-filename", Ordner + "/benutzer", "--storage-filesystem-folder", Ordner + "/sammlung"};
    }
    ~Radicale() { Beenden(); }
    Radicale(const Radicale&) = delete;
    Radicale& operator=(const Radicale&) = delete;

    // A calendar of Benutzer with its display name, colour ("#rrggbb" or empty) and events (VEVENTs).
    void Kalender(const QString& Benutzer, const QString& Name, const QByteArray& Anzeige, const QByteArray& Farbe,
                  const QList<QByteArray>& Termine, const QByteArray& Art = "VEVENT") {
        const QString o = Wurzel + "/sammlung/collection-root/" + Benutzer + "/" + Name;
        QDir().mkpath(o);
        QByteArray Eigenschaften = "{\"tag\": \"VCALENDAR\", \"D:displayname\": \"" + Anzeige +
                                   "\", \"C:supported-calendar-component-set\": \"" + Art + "\"";
        if (!Farbe.isEmpty()) Eigenschaften += ", \"ICAL:calendar-color\": \"" + Farbe + "\"";
        Schreiben(o + "/.Radicale.props", Eigenschaften + "}");
        for (int i = 0; i < Termine.size(); ++i)
            Schreiben(o + QString("/t%1.ics").arg(i),
                      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Radicale//DE\r\n" + Termine[i] + "END:VCALENDAR\r\n");
    }

    // Starts the server and waits until it listens; false (and Fehler) when it does not.
    bool Starten() {
        if (!Prozess.Starten("radicale", Argumente)) {
            Fehler = "radicale: " + Prozess.Ausgabe();
            return false;
        }
        QElapsedTimer Uhr;
        Uhr.start();
        while (Uhr.elapsed() < 20000 && Prozess.Laeuft()) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, PortNummer);
            if (s.waitForConnected(200)) return true;
            QThread::msleep(100);
        }
        Fehler = "radicale: " + Prozess.Ausgabe();
        return false;
    }
    void Beenden() { Prozess.Beenden(); }
    QString Adresse() const { return QString("https://127.0.0.1:%1/").arg(PortNummer); }
    QString Ausgabe() { return Prozess.Ausgabe(); }
    QString Fehler;

private:
    static void Schreiben(const QString& Pfad, const QByteArray& Inhalt) {
        QFile f(Pfad);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(Inhalt);
    }
    QString Wurzel;
    uint16_t PortNummer = 0;
    QStringList Argumente;
    Linuxprogramm Prozess;
};
