// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the readers of calendar servers share: the TLS settings a user's trust
// gives, the user's words for what failed, the rules of redirects, and one
// request answered whole in memory (a CalDAV server's answers).
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSslConfiguration>
#include <QUrl>

#include <atomic>
#include <cstdint>
#include <string>

class QElapsedTimer;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QSslError;

// Loads Qt's TLS backend in the calling thread, the program's main thread,
// before any fetch runs off it: loaded first by a thread of its own, Qt's
// Schannel plugin crashed the Windows program at its end.
void NetzVorbereiten();

std::string NetzGenannt(const std::string& Text);  // „Text“
std::string NetzSekunden(int64_t Ms);              // "20 s", "0,5 s"
std::string NetzMegabyte(int64_t Bytes);

// The system's certificates and, beside them, those of SSL_CERT_FILE and of
// CaDatei (either may be empty); Grund says why a named file gave none.
QSslConfiguration NetzTls(const std::string& CaDatei, std::string& Grund);
// Why the server's certificate was refused.
std::string NetzTlsGrund(const QList<QSslError>& Fehler);
// The certificate errors of Antwort, asked with Tls: empty when the only fault
// is an authority unknown to the system's TLS and the server's chain leads to
// one that Tls trusts (the answer then goes on), else why it was refused.
std::string NetzTlsPruefen(QNetworkReply& Antwort, const QSslConfiguration& Tls, const QList<QSslError>& Fehler);
// Why a request without an HTTP answer failed.
std::string NetzFehlerGrund(const QNetworkReply& Antwort);
// Why an HTTP status other than success is no answer.
std::string NetzStatusGrund(int Status, const QString& Satz);

// Whether Status is a redirect; then Ziel is where it leads, or Grund why it
// is not followed: at most five, never from https to http, http only on the
// server of a confirmed http address.
bool NetzUmleitung(int Status, const QUrl& Von, const QByteArray& Location, int Bisher, QUrl& Ziel,
                   std::string& Grund);

// A request as every loader sends it: with Tls, always from the network, with the program's name.
QNetworkRequest NetzAnfrage(const QUrl& Url, const QSslConfiguration& Tls);

// Stops Antwort with Grund, unless a reason was said before it.
void NetzAufhoeren(QNetworkReply& Antwort, std::string& Grund, const std::string& Warum);

// How long an answer may take: Uhr runs since the first request, Gesendet is
// when this one went out.
struct NetzFristTyp {
    const QElapsedTimer& Uhr;
    int64_t Gesendet;
    int64_t VerbindungMs;  // until the answer begins (Begonnen)
    int64_t GesamtMs;      // on Uhr, for everything
};
// Waits until Antwort is finished, stopping it with Grund when its certificate
// is refused (NetzTlsPruefen), Abbruch is set or a time of Frist runs out.
void NetzAbwarten(QNetworkReply& Antwort, const QSslConfiguration& Tls, const NetzFristTyp& Frist,
                  const bool& Begonnen, const std::atomic<bool>* Abbruch, std::string& Grund);

struct NetzAntwortTyp {
    int        Status = 0;
    QByteArray Koerper;
    std::string Grund;  // why there is no answer; empty when Status came
};

struct NetzAnfrageTyp {
    QByteArray Methode = "GET";
    QUrl       Url;
    QByteArray Koerper;
    QList<QPair<QByteArray, QByteArray>> Kopfzeilen;
    QByteArray Anmeldung;     // the Authorization header, sent to Url's server only
    int32_t    VerbindungMs = 20000;
    int32_t    GesamtMs = 300000;
    int64_t    Hoechstens = 0;  // bytes of the answer
};

// One request with its redirects, the answer held whole; Abbruch calls it off.
NetzAntwortTyp NetzAnfragen(QNetworkAccessManager& Netz, const QSslConfiguration& Tls, NetzAnfrageTyp Anfrage,
                            const std::atomic<bool>* Abbruch);
