// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests' own HTTP(S) server (jahrbogen-testserver, a Linux program) on
// 127.0.0.1 and a free port, started and ended by the test that makes it, and
// driven through its control folder: it answers /feed.ics as the test sets it
// (every answer of Testantworten.h, good or broken), /weiter/N with N
// redirects before the feed, and counts requests. With a certificate and key
// (PEM) it speaks TLS only. A Windows test under wine gets it the same way,
// through the Linux side's helper (Linuxprogramm.h).
#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <cstdint>
#include <stdexcept>

#include "support/Linuxprogramm.h"
#include "support/Testantworten.h"

class Testserver {
public:
    using Antwort = Testantwort;

    // Plain HTTP without Zertifikat, else TLS with that certificate (PEM) and Schluessel.
    explicit Testserver(const QString& Zertifikat = {}, const QString& Schluessel = {}) : MitTls(!Zertifikat.isEmpty()) {
        QStringList Argumente{Steuerung.path()};
        if (MitTls) Argumente << Zertifikat << Schluessel;
        if (Steuerung.isValid() && Programm.Starten("jahrbogen-testserver", Argumente))
            for (int i = 0; i < 500 && PortNummer == 0 && Programm.Laeuft(); ++i) {
                PortNummer = static_cast<uint16_t>(Lesen("port").toUInt());
                if (PortNummer == 0) QThread::msleep(20);
            }
        if (PortNummer == 0)
            throw std::runtime_error("jahrbogen-testserver did not start: " + Programm.Ausgabe().toStdString());
    }
    Testserver(const Testserver&) = delete;
    Testserver& operator=(const Testserver&) = delete;

    uint16_t Port() const { return PortNummer; }
    bool Tls() const { return MitTls; }
    QString Adresse(const QString& Pfad = "/feed.ics") const {
        return QString("%1://127.0.0.1:%2%3").arg(MitTls ? "https" : "http").arg(PortNummer).arg(Pfad);
    }
    void Setzen(Antwort a) { Schreiben("antwort", TestantwortName(a)); }
    // The calendar of Gut (a new one gives a new ETag).
    void Kalender(const QByteArray& Inhalt) { Schreiben("kalender.ics", Inhalt); }
    int Anfragen() const { return Lesen("anfragen").toInt(); }
    // The header lines of the last request, as they came.
    QByteArray LetzteAnfrage() const { return Lesen("letzte"); }

private:
    QByteArray Lesen(const QString& Name) const {
        QFile f(Steuerung.filePath(Name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Schreiben(const QString& Name, const QByteArray& Inhalt) {
        QSaveFile f(Steuerung.filePath(Name));
        if (!f.open(QIODevice::WriteOnly) || f.write(Inhalt) != Inhalt.size() || !f.commit())
            throw std::runtime_error("the test server's control file " + Name.toStdString() + " cannot be written");
    }

    // Declared before the program, so that the program ends first.
    QTemporaryDir Steuerung;
    Linuxprogramm Programm;
    bool MitTls;
    uint16_t PortNummer = 0;
};
