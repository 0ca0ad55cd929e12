// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' own HTTP(S) server, a Linux program on 127.0.0.1 and a free port,
// started and ended by the test that uses it (Testserver.h), also for the
// Windows tests under wine. It answers /feed.ics as the control folder says
// at each request, /weiter/N with N redirects before the feed, and records
// each request there.
//   jahrbogen-testserver <folder> [<certificate.pem> <key.pem>]
// The folder: port (written once it listens), antwort (an answer's name of
// Testantworten.h, Gut when missing), kalender.ics (the feed of Gut; an
// example when missing), anfragen (how many came), letzte (the last one's head).
// With a certificate and key it speaks TLS only.
#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QHostAddress>
#include <QSaveFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

#include "support/Testantworten.h"

namespace {

QString Ordner;
int Zahl = 0;

QByteArray Lesen(const QString& Name) {
    QFile f(Ordner + "/" + Name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whole or not at all: the test may read it at any moment.
void Schreiben(const QString& Name, const QByteArray& Inhalt) {
    QSaveFile f(Ordner + "/" + Name);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(Inhalt);
        f.commit();
    }
}

QByteArray Kopfzeile(const QByteArray& Anfrage, const QByteArray& Name) {
    for (const QByteArray& z : Anfrage.split('\n')) {
        const int d = z.indexOf(':');
        if (d > 0 && z.left(d).trimmed().toLower() == Name.toLower()) return z.mid(d + 1).trimmed();
    }
    return {};
}

QByteArray Kopf(int Status, const QByteArray& Satz, const QByteArray& Zeilen, int64_t Laenge) {
    QByteArray k = "HTTP/1.1 " + QByteArray::number(Status) + " " + Satz + "\r\n" + Zeilen + "Connection: close\r\n";
    if (Laenge >= 0) k += "Content-Length: " + QByteArray::number(Laenge) + "\r\n";
    return k + "\r\n";
}

// A connection's answer, written as fast as the peer takes it: about a
// megabyte waiting to be sent until Naechstes gives nothing more. A whole
// answer leaves the closing to the client, as it would for a server that keeps
// its connections; a cut one (Schliessen) closes it. (Qt's Schannel client of
// Qt 6.4 drops what it has not yet decrypted when the connection closes
// while a large answer is still being read.)
void Strom(QTcpSocket* v, std::function<QByteArray()> Naechstes, bool Schliessen = false) {
    auto n = std::make_shared<std::function<QByteArray()>>(std::move(Naechstes));
    const auto Wartend = [v] {
        auto* t = qobject_cast<QSslSocket*>(v);
        return v->bytesToWrite() + (t ? t->encryptedBytesToWrite() : 0);
    };
    const auto Nachfuellen = [v, n, Wartend, Schliessen] {
        while (*n && v->state() == QAbstractSocket::ConnectedState && Wartend() < (1 << 20)) {
            const QByteArray Teil = (*n)();
            if (Teil.isEmpty()) {
                *n = nullptr;
                if (Schliessen) v->disconnectFromHost();
                return;
            }
            v->write(Teil);
        }
    };
    if (auto* t = qobject_cast<QSslSocket*>(v))
        QObject::connect(t, &QSslSocket::encryptedBytesWritten, v, Nachfuellen, Qt::QueuedConnection);
    else
        QObject::connect(v, &QTcpSocket::bytesWritten, v, Nachfuellen, Qt::QueuedConnection);
    Nachfuellen();
}

void Einmal(QTcpSocket* v, const QByteArray& Alles, bool Schliessen = false) {
    auto Fertig = std::make_shared<bool>(false);
    Strom(v, [Alles, Fertig] {
        if (*Fertig) return QByteArray();
        *Fertig = true;
        return Alles;
    }, Schliessen);
}

void Beantworten(QTcpSocket* v, const QByteArray& Anfrage, uint16_t Port) {
    Schreiben("letzte", Anfrage);
    Schreiben("anfragen", QByteArray::number(++Zahl));
    const QByteArray Ziel = Anfrage.split(' ').value(1);
    const QByteArray Pfad = Ziel.contains('?') ? Ziel.left(Ziel.indexOf('?')) : Ziel;
    QByteArray Feed = Lesen("kalender.ics");
    if (Feed.isEmpty()) Feed = Beispielkalender();
    const QByteArray Etag = "\"" + QCryptographicHash::hash(Feed, QCryptographicHash::Md5).toHex() + "\"";
    const QByteArray Geaendert = "Mon, 04 Jan 2027 08:00:00 GMT";
    const QByteArray Kalenderkopf = "Content-Type: text/calendar\r\n";
    const auto Umleiten = [&](const QByteArray& Wohin) { Einmal(v, Kopf(302, "Found", "Location: " + Wohin + "\r\n", 0)); };
    const auto FeedSenden = [&](bool Validatoren) {
        QByteArray Zeilen = "Content-Type: text/calendar; charset=utf-8\r\n";
        if (Validatoren) {
            if (Kopfzeile(Anfrage, "If-None-Match") == Etag ||
                (Kopfzeile(Anfrage, "If-None-Match").isEmpty() && Kopfzeile(Anfrage, "If-Modified-Since") == Geaendert))
                return Einmal(v, Kopf(304, "Not Modified", "ETag: " + Etag + "\r\n", -1));
            Zeilen += "ETag: " + Etag + "\r\nLast-Modified: " + Geaendert + "\r\n";
        }
        Einmal(v, Kopf(200, "OK", Zeilen, Feed.size()) + Feed);
    };
    if (Pfad.startsWith("/weiter/")) {
        const int n = Pfad.mid(8).toInt();
        if (n <= 0) return FeedSenden(true);
        return Umleiten("/weiter/" + QByteArray::number(n - 1));
    }
    if (Pfad != "/feed.ics") return Einmal(v, Kopf(404, "Not Found", "", 0));
    switch (TestantwortAus(Lesen("antwort"))) {
    case Testantwort::Gut: return FeedSenden(true);
    case Testantwort::OhneValidatoren: return FeedSenden(false);
    case Testantwort::Umleitung: return Umleiten("/weiter/1");
    case Testantwort::ZuVieleUmleitungen: return Umleiten("/weiter/5");
    case Testantwort::UmleitungZuHttp: return Umleiten("http://127.0.0.1:" + QByteArray::number(Port) + "/feed.ics");
    case Testantwort::Anmeldung:
        return Einmal(v, Kopf(401, "Unauthorized", "WWW-Authenticate: Basic realm=\"Kalender\"\r\n", 0));
    case Testantwort::Fehlt: return Einmal(v, Kopf(404, "Not Found", "", 0));
    case Testantwort::Serverfehler: return Einmal(v, Kopf(500, "Internal Server Error", "", 0));
    case Testantwort::Abgeschnitten:
        return Einmal(v, Kopf(200, "OK", Kalenderkopf, Feed.size()) + Feed.left(Feed.size() / 2), true);
    case Testantwort::Endlos: {
        auto Erst = std::make_shared<bool>(true);
        return Strom(v, [Erst, Kalenderkopf] {
            if (!*Erst) return QByteArray(64 * 1024, 'x');
            *Erst = false;
            return Kopf(200, "OK", Kalenderkopf, -1) + "BEGIN:VCALENDAR\r\n";
        });
    }
    case Testantwort::Langsam: {
        v->write(Kopf(200, "OK", Kalenderkopf, Feed.size()));
        auto* Takt = new QTimer(v);
        auto Stelle = std::make_shared<int>(0);
        QObject::connect(Takt, &QTimer::timeout, v, [v, Feed, Stelle] {
            if (*Stelle < Feed.size()) v->write(Feed.mid((*Stelle)++, 1));
        });
        Takt->start(1000);
        return;
    }
    case Testantwort::Riesig: {
        const int64_t Gesamt = int64_t{1} << 30;
        auto Gesendet = std::make_shared<int64_t>(-1);
        return Strom(v, [Gesendet, Gesamt, Kalenderkopf] {
            if (*Gesendet < 0) {
                *Gesendet = 0;
                return Kopf(200, "OK", Kalenderkopf, Gesamt) + "BEGIN:VCALENDAR\r\n";
            }
            if (*Gesendet >= Gesamt) return QByteArray();
            *Gesendet += 256 * 1024;
            return QByteArray(256 * 1024, 'x');
        });
    }
    case Testantwort::Muell: {
        QByteArray m(70000, '\0');
        for (int i = 0; i < m.size(); ++i) m[i] = static_cast<char>((i * 7919 + 13) % 251);
        return Einmal(v, Kopf(200, "OK", Kalenderkopf, m.size()) + m);
    }
    case Testantwort::Gross: {
        auto Teil = std::make_shared<int>(-1);
        const int64_t Laenge = GrossLaenge();
        return Strom(v, [Teil, Laenge, Kalenderkopf] {
            const int t = (*Teil)++;
            if (t < 0) return Kopf(200, "OK", Kalenderkopf, Laenge) + GrossKopf();
            if (t * 1000 >= GrossTermine) return t * 1000 == GrossTermine ? QByteArray("END:VCALENDAR\r\n") : QByteArray();
            QByteArray b;
            for (int i = t * 1000; i < (t + 1) * 1000; ++i) b += GrossTermin(i);
            return b;
        });
    }
    case Testantwort::Stumm: return;
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication App(argc, argv);
    const QStringList a = App.arguments();
    if (a.size() != 2 && a.size() != 4) {
        std::fprintf(stderr, "usage: jahrbogen-testserver <folder> [<certificate.pem> <key.pem>]\n");
        return 2;
    }
    Ordner = a[1];
    QTcpServer* Server = nullptr;
    if (a.size() == 2) {
        Server = new QTcpServer(&App);
    } else {
        auto* Tls = new QSslServer(&App);
        QFile z(a[2]), s(a[3]);
        if (!z.open(QIODevice::ReadOnly) || !s.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "jahrbogen-testserver: the certificate or its key cannot be read\n");
            return 1;
        }
        const QByteArray Schl = s.readAll();
        QSslConfiguration k = QSslConfiguration::defaultConfiguration();
        k.setLocalCertificateChain(QSslCertificate::fromData(z.readAll(), QSsl::Pem));
        k.setPrivateKey(QSslKey(Schl, Schl.contains("EC PRIVATE") || Schl.contains("BEGIN PRIVATE") ? QSsl::Ec : QSsl::Rsa));
        k.setPeerVerifyMode(QSslSocket::VerifyNone);
        Tls->setSslConfiguration(k);
        Server = Tls;
    }
    QObject::connect(Server, &QTcpServer::pendingConnectionAvailable, [Server] {
        while (QTcpSocket* v = Server->nextPendingConnection()) {
            auto Puffer = std::make_shared<QByteArray>();
            QObject::connect(v, &QTcpSocket::disconnected, v, &QObject::deleteLater);
            QObject::connect(v, &QTcpSocket::readyRead, v, [v, Puffer, Server] {
                *Puffer += v->readAll();
                const int Ende = Puffer->indexOf("\r\n\r\n");
                if (Ende < 0 || v->property("beantwortet").toBool()) return;
                v->setProperty("beantwortet", true);
                Beantworten(v, Puffer->left(Ende), Server->serverPort());
            });
        }
    });
    if (!Server->listen(QHostAddress::LocalHost, 0)) {
        std::fprintf(stderr, "jahrbogen-testserver: %s\n", qPrintable(Server->errorString()));
        return 1;
    }
    Schreiben("port", QByteArray::number(Server->serverPort()));
    return App.exec();
}
