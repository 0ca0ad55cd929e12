// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small HTTP(S) server of the tests' own on 127.0.0.1 and a free port, in a
// thread of its own, started and stopped by the test that makes it. It answers
// /feed.ics as the test sets it (every answer a calendar server can give, good
// or broken), /weiter/N with N redirects before the feed, and counts requests.
// With a certificate and key (PEM) it speaks TLS only.
#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class Testserver {
public:
    enum class Antwort {
        Gut,                // 200, the feed with ETag and Last-Modified; 304 when they match
        OhneValidatoren,    // 200, the feed, neither ETag nor Last-Modified
        Umleitung,          // 302 twice, then the feed
        ZuVieleUmleitungen, // 302 six times
        UmleitungZuHttp,    // 302 to http://
        Anmeldung,          // 401
        Fehlt,              // 404
        Serverfehler,       // 500
        Abgeschnitten,      // 200, half the promised body, then the connection closed
        Endlos,             // 200, a body that never ends (no length)
        Langsam,            // 200, one byte a second
        Riesig,             // 200, 1 GB promised and sent as fast as it is taken
        Muell,              // 200, bytes that are no calendar
        Gross,              // 200, a real calendar of 25 MB
        Stumm,              // the connection taken, never an answer
    };

    // Plain HTTP without Zertifikat, else TLS with that certificate (PEM) and Schluessel.
    explicit Testserver(const QString& Zertifikat = {}, const QString& Schluessel = {}) {
        Faden.start();
        Dienst = new DienstTyp(*this);
        Dienst->moveToThread(&Faden);
        QMetaObject::invokeMethod(Dienst, [&] { Dienst->Starten(Zertifikat, Schluessel); },
                                  Qt::BlockingQueuedConnection);
    }
    ~Testserver() {
        QMetaObject::invokeMethod(Dienst, [this] { delete Dienst; }, Qt::BlockingQueuedConnection);
        Faden.quit();
        Faden.wait();
    }
    Testserver(const Testserver&) = delete;
    Testserver& operator=(const Testserver&) = delete;

    uint16_t Port() const { return PortNummer; }
    bool Tls() const { return MitTls; }
    QString Adresse(const QString& Pfad = "/feed.ics") const {
        return QString("%1://127.0.0.1:%2%3").arg(MitTls ? "https" : "http").arg(PortNummer).arg(Pfad);
    }
    void Setzen(Antwort a) { Jetzt = a; }
    // The calendar of Gut (a new one gives a new ETag).
    void Kalender(const QByteArray& Inhalt) {
        QMutexLocker l(&Sperre);
        Feed = Inhalt;
    }
    QByteArray KalenderJetzt() {
        QMutexLocker l(&Sperre);
        return Feed;
    }
    int Anfragen() const { return Zahl; }
    // The header lines of the last request, as they came.
    QByteArray LetzteAnfrage() {
        QMutexLocker l(&Sperre);
        return Letzte;
    }

    static QByteArray Beispielkalender(const QByteArray& Text = "Vereinsabend") {
        return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Server//DE\r\nBEGIN:VEVENT\r\n"
               "UID:abend-1@verein.example\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20270312\r\n"
               "DTEND;VALUE=DATE:20270313\r\nSUMMARY:" + Text + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    }

private:
    // A connection's answer, written as fast as the peer takes it.
    struct Strom {
        std::function<QByteArray()> Naechstes;  // empty when all is written
        bool Schliessen = true;                 // the connection ends after it
    };

    class DienstTyp : public QObject {
    public:
        explicit DienstTyp(Testserver& s) : S(s) {}
        void Starten(const QString& Zertifikat, const QString& Schluessel) {
            if (Zertifikat.isEmpty()) {
                Server = new QTcpServer(this);
            } else {
                auto* Tls = new QSslServer(this);
                QSslConfiguration k = QSslConfiguration::defaultConfiguration();
                QFile z(Zertifikat), s(Schluessel);
                z.open(QIODevice::ReadOnly);
                s.open(QIODevice::ReadOnly);
                const QByteArray Schl = s.readAll();
                k.setLocalCertificateChain(QSslCertificate::fromData(z.readAll(), QSsl::Pem));
                k.setPrivateKey(QSslKey(Schl, Schl.contains("EC PRIVATE") || Schl.contains("BEGIN PRIVATE") ? QSsl::Ec : QSsl::Rsa));
                k.setPeerVerifyMode(QSslSocket::VerifyNone);
                Tls->setSslConfiguration(k);
                Server = Tls;
                S.MitTls = true;
            }
            connect(Server, &QTcpServer::pendingConnectionAvailable, this, [this] {
                while (QTcpSocket* v = Server->nextPendingConnection()) Annehmen(v);
            });
            Server->listen(QHostAddress::LocalHost, 0);
            S.PortNummer = Server->serverPort();
        }

    private:
        void Annehmen(QTcpSocket* v) {
            auto Puffer = std::make_shared<QByteArray>();
            connect(v, &QTcpSocket::disconnected, v, &QObject::deleteLater);
            connect(v, &QTcpSocket::readyRead, v, [this, v, Puffer] {
                *Puffer += v->readAll();
                const int Ende = Puffer->indexOf("\r\n\r\n");
                if (Ende < 0 || v->property("beantwortet").toBool()) return;
                v->setProperty("beantwortet", true);
                Beantworten(v, Puffer->left(Ende));
            });
        }

        static QByteArray Kopf(int Status, const QByteArray& Satz, const QByteArray& Zeilen, int64_t Laenge) {
            QByteArray k = "HTTP/1.1 " + QByteArray::number(Status) + " " + Satz + "\r\n" + Zeilen +
                           "Connection: close\r\n";
            if (Laenge >= 0) k += "Content-Length: " + QByteArray::number(Laenge) + "\r\n";
            return k + "\r\n";
        }

        void Einmal(QTcpSocket* v, const QByteArray& Alles) {
            auto Fertig = std::make_shared<bool>(false);
            Schreiben(v, {[Alles, Fertig]() {
                if (*Fertig) return QByteArray();
                *Fertig = true;
                return Alles;
            }});
        }

        // Keeps about a megabyte waiting to be sent until the stream is written.
        void Schreiben(QTcpSocket* v, Strom s) {
            auto st = std::make_shared<Strom>(std::move(s));
            const auto Wartend = [v] {
                auto* t = qobject_cast<QSslSocket*>(v);
                return v->bytesToWrite() + (t ? t->encryptedBytesToWrite() : 0);
            };
            const auto Nachfuellen = [v, st, Wartend] {
                while (v->state() == QAbstractSocket::ConnectedState && Wartend() < (1 << 20)) {
                    const QByteArray Teil = st->Naechstes ? st->Naechstes() : QByteArray();
                    if (Teil.isEmpty()) {
                        st->Naechstes = nullptr;
                        if (st->Schliessen) v->disconnectFromHost();
                        return;
                    }
                    v->write(Teil);
                }
            };
            if (auto* t = qobject_cast<QSslSocket*>(v))
                connect(t, &QSslSocket::encryptedBytesWritten, v, Nachfuellen, Qt::QueuedConnection);
            else
                connect(v, &QTcpSocket::bytesWritten, v, Nachfuellen, Qt::QueuedConnection);
            Nachfuellen();
        }

        void Beantworten(QTcpSocket* v, const QByteArray& Anfrage) {
            ++S.Zahl;
            {
                QMutexLocker l(&S.Sperre);
                S.Letzte = Anfrage;
            }
            const QByteArray Ziel = Anfrage.split(' ').value(1);
            const QByteArray Pfad = Ziel.contains('?') ? Ziel.left(Ziel.indexOf('?')) : Ziel;
            const QByteArray Feed = S.KalenderJetzt();
            const QByteArray Etag = "\"" + QCryptographicHash::hash(Feed, QCryptographicHash::Md5).toHex() + "\"";
            const QByteArray Geaendert = "Mon, 04 Jan 2027 08:00:00 GMT";
            const auto Umleiten = [&](const QByteArray& Ziel) {
                Einmal(v, Kopf(302, "Found", "Location: " + Ziel + "\r\n", 0));
            };
            const auto FeedSenden = [&](bool Validatoren) {
                QByteArray Zeilen = "Content-Type: text/calendar; charset=utf-8\r\n";
                if (Validatoren) {
                    if (Kopfzeile(Anfrage, "If-None-Match") == Etag ||
                        (Kopfzeile(Anfrage, "If-None-Match").isEmpty() &&
                         Kopfzeile(Anfrage, "If-Modified-Since") == Geaendert))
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
            const QByteArray Kalenderkopf = "Content-Type: text/calendar\r\n";
            switch (S.Jetzt.load()) {
            case Antwort::Gut: return FeedSenden(true);
            case Antwort::OhneValidatoren: return FeedSenden(false);
            case Antwort::Umleitung: return Umleiten("/weiter/1");
            case Antwort::ZuVieleUmleitungen: return Umleiten("/weiter/5");
            case Antwort::UmleitungZuHttp:
                return Umleiten("http://127.0.0.1:" + QByteArray::number(S.PortNummer) + "/feed.ics");
            case Antwort::Anmeldung:
                return Einmal(v, Kopf(401, "Unauthorized", "WWW-Authenticate: Basic realm=\"Kalender\"\r\n", 0));
            case Antwort::Fehlt: return Einmal(v, Kopf(404, "Not Found", "", 0));
            case Antwort::Serverfehler: return Einmal(v, Kopf(500, "Internal Server Error", "", 0));
            case Antwort::Abgeschnitten:
                return Einmal(v, Kopf(200, "OK", Kalenderkopf, Feed.size()) + Feed.left(Feed.size() / 2));
            case Antwort::Endlos: {
                auto Erst = std::make_shared<bool>(true);
                return Schreiben(v, {[Erst]() {
                    if (!*Erst) return QByteArray(64 * 1024, 'x');
                    *Erst = false;
                    return Kopf(200, "OK", "Content-Type: text/calendar\r\n", -1) + "BEGIN:VCALENDAR\r\n";
                }});
            }
            case Antwort::Langsam: {
                v->write(Kopf(200, "OK", Kalenderkopf, Feed.size()));
                auto* Takt = new QTimer(v);
                auto Stelle = std::make_shared<int>(0);
                connect(Takt, &QTimer::timeout, v, [v, Feed, Stelle] {
                    if (*Stelle < Feed.size()) v->write(Feed.mid((*Stelle)++, 1));
                });
                Takt->start(1000);
                return;
            }
            case Antwort::Riesig: {
                const int64_t Gesamt = int64_t{1} << 30;
                auto Gesendet = std::make_shared<int64_t>(-1);
                return Schreiben(v, {[Gesendet, Gesamt]() {
                    if (*Gesendet < 0) {
                        *Gesendet = 0;
                        return Kopf(200, "OK", "Content-Type: text/calendar\r\n", Gesamt) + "BEGIN:VCALENDAR\r\n";
                    }
                    if (*Gesendet >= Gesamt) return QByteArray();
                    *Gesendet += 256 * 1024;
                    return QByteArray(256 * 1024, 'x');
                }});
            }
            case Antwort::Muell: {
                QByteArray m(70000, '\0');
                for (int i = 0; i < m.size(); ++i) m[i] = static_cast<char>((i * 7919 + 13) % 251);
                return Einmal(v, Kopf(200, "OK", Kalenderkopf, m.size()) + m);
            }
            case Antwort::Gross: {
                auto Teil = std::make_shared<int>(-1);
                const int Termine = 100000;  // about 260 bytes each: 25 MB
                const int64_t Laenge = GrossLaenge(Termine);
                return Schreiben(v, {[Teil, Laenge]() {
                    const int t = (*Teil)++;
                    if (t < 0) return Kopf(200, "OK", "Content-Type: text/calendar\r\n", Laenge) + GrossKopf();
                    if (t * 1000 >= Termine) return t * 1000 == Termine ? QByteArray("END:VCALENDAR\r\n") : QByteArray();
                    QByteArray b;
                    for (int i = t * 1000; i < (t + 1) * 1000; ++i) b += GrossTermin(i);
                    return b;
                }});
            }
            case Antwort::Stumm: return;
            }
        }

        static QByteArray Kopfzeile(const QByteArray& Anfrage, const QByteArray& Name) {
            for (const QByteArray& z : Anfrage.split('\n')) {
                const int d = z.indexOf(':');
                if (d > 0 && z.left(d).trimmed().toLower() == Name.toLower()) return z.mid(d + 1).trimmed();
            }
            return {};
        }

        Testserver& S;
        QTcpServer* Server = nullptr;
    };

public:
    // The 25 MB calendar of Gross: its head, each of its events, its length.
    static QByteArray GrossKopf() { return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Gross//DE\r\n"; }
    static QByteArray GrossTermin(int i) {
        const int Tag = i % 336;
        const QByteArray Datum = QByteArray::number(20270101 + (Tag / 28) * 100 + Tag % 28);
        return "BEGIN:VEVENT\r\nUID:termin-" + QByteArray::number(i).rightJustified(6, '0') +
               "@gross.example\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:" + Datum +
               "\r\nSUMMARY:Termin " + QByteArray::number(i).rightJustified(6, '0') +
               " des großen Kalenders, mit einer langen Beschreibung\r\nDESCRIPTION:" + QByteArray(60, 'b') +
               "\r\nEND:VEVENT\r\n";
    }
    static int64_t GrossLaenge(int Termine) {
        int64_t n = GrossKopf().size() + 15;
        for (int i = 0; i < Termine; ++i) n += GrossTermin(i).size();
        return n;
    }

private:
    QThread Faden;
    DienstTyp* Dienst = nullptr;
    uint16_t PortNummer = 0;
    bool MitTls = false;
    std::atomic<Antwort> Jetzt{Antwort::Gut};
    std::atomic<int> Zahl{0};
    QMutex Sperre;
    QByteArray Feed = Beispielkalender();
    QByteArray Letzte;
};
