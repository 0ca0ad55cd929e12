// SPDX-License-Identifier: GPL-3.0-or-later
#include "owndates/Netz.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslError>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "platform/QtText.h"
#include "platform/Stellenpruefung.h"
#include "text/l_str.h"

namespace {

constexpr int UmleitungenHoechstens = 5;

// The certificates of a PEM file trusted beside the system's; Grund says why none could be read.
QList<QSslCertificate> Zertifikate(const std::string& Datei, std::string& Grund) {
    QFile f(QText(Datei));
    if (!f.open(QIODevice::ReadOnly)) {
        Grund = "die Zertifikatsdatei " + NetzGenannt(Datei) + " kann nicht gelesen werden (" + StdText(f.errorString()) + ")";
        return {};
    }
    const QList<QSslCertificate> z = QSslCertificate::fromData(f.read(4 * 1024 * 1024), QSsl::Pem);
    if (z.isEmpty()) Grund = "die Zertifikatsdatei " + NetzGenannt(Datei) + " enthält kein Zertifikat";
    return z;
}

}  // namespace

void NetzVorbereiten() { QSslSocket::activeBackend(); }

std::string NetzGenannt(const std::string& Text) { return "„" + Text + "“"; }

std::string NetzSekunden(int64_t Ms) {
    if (Ms % 1000 == 0) return CnvIntToStr(static_cast<int32_t>(Ms / 1000)) + " s";
    return CnvIntToStr(static_cast<int32_t>(Ms / 1000)) + "," + CnvIntToStr(static_cast<int32_t>(Ms % 1000 / 100)) + " s";
}

std::string NetzMegabyte(int64_t Bytes) { return CnvIntToStr(static_cast<int32_t>(Bytes / (1024 * 1024))) + " MB"; }

// Why the server's certificate was refused, in the user's words.
std::string NetzTlsGrund(const QList<QSslError>& Fehler) {
    for (const QSslError& e : Fehler) {
        switch (e.error()) {
        case QSslError::UnableToGetLocalIssuerCertificate:
        case QSslError::UnableToGetIssuerCertificate:
        case QSslError::SelfSignedCertificate:
        case QSslError::SelfSignedCertificateInChain:
        case QSslError::UnableToVerifyFirstCertificate:
        case QSslError::CertificateUntrusted:
            return "das Zertifikat des Servers stammt von keiner vertrauten Zertifizierungsstelle (eine eigene "
                   "lässt sich als Zertifikatsdatei der Quelle oder mit SSL_CERT_FILE nennen)";
        case QSslError::HostNameMismatch: return "das Zertifikat des Servers gilt nicht für diesen Namen";
        case QSslError::CertificateExpired: return "das Zertifikat des Servers ist abgelaufen";
        case QSslError::CertificateNotYetValid: return "das Zertifikat des Servers gilt noch nicht";
        case QSslError::CertificateRevoked: return "das Zertifikat des Servers ist widerrufen";
        default: break;
        }
    }
    return Fehler.isEmpty() ? "die sichere Verbindung kam nicht zustande"
                            : "das Zertifikat des Servers ist ungültig (" + StdText(Fehler.front().errorString()) + ")";
}

std::string NetzTlsPruefen(QNetworkReply& Antwort, const QSslConfiguration& Tls, const QList<QSslError>& Fehler) {
    const auto Unbekannt = [](const QSslError& e) {
        switch (e.error()) {
        case QSslError::UnableToGetLocalIssuerCertificate:
        case QSslError::UnableToGetIssuerCertificate:
        case QSslError::SelfSignedCertificate:
        case QSslError::SelfSignedCertificateInChain:
        case QSslError::CertificateUntrusted: return true;
        default: return false;
        }
    };
    if (!Fehler.isEmpty() && std::all_of(Fehler.begin(), Fehler.end(), Unbekannt)) {
        QList<QByteArray> Kette, Stellen;
        for (const QSslCertificate& z : Antwort.sslConfiguration().peerCertificateChain()) Kette << z.toDer();
        for (const QSslCertificate& z : Tls.caCertificates()) Stellen << z.toDer();
        if (KetteVonGenannterStelle(Kette, Stellen)) {
            Antwort.ignoreSslErrors(Fehler);
            return {};
        }
    }
    return NetzTlsGrund(Fehler);
}

QNetworkRequest NetzAnfrage(const QUrl& Url, const QSslConfiguration& Tls) {
    QNetworkRequest r(Url);
    r.setSslConfiguration(Tls);
    r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    r.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Jahrbogen"));
    return r;
}

void NetzAufhoeren(QNetworkReply& Antwort, std::string& Grund, const std::string& Warum) {
    if (Grund.empty()) Grund = Warum;
    Antwort.abort();
}

void NetzAbwarten(QNetworkReply& Antwort, const QSslConfiguration& Tls, const NetzFristTyp& Frist,
                  const bool& Begonnen, const std::atomic<bool>* Abbruch, std::string& Grund) {
    QEventLoop Schleife;
    QObject::connect(&Antwort, &QNetworkReply::sslErrors,
                     [&](const QList<QSslError>& Liste) { Grund = NetzTlsPruefen(Antwort, Tls, Liste); });
    QObject::connect(&Antwort, &QNetworkReply::finished, &Schleife, &QEventLoop::quit);
    QTimer Wache;
    Wache.setInterval(25);
    QObject::connect(&Wache, &QTimer::timeout, [&] {
        const auto Aufhoeren = [&](const std::string& Warum) { NetzAufhoeren(Antwort, Grund, Warum); };
        if (Abbruch && *Abbruch) return Aufhoeren("das Laden wurde abgebrochen");
        if (!Begonnen && Frist.Uhr.elapsed() - Frist.Gesendet > Frist.VerbindungMs)
            return Aufhoeren("der Server antwortet nicht (in " + NetzSekunden(Frist.VerbindungMs) + ")");
        if (Frist.Uhr.elapsed() > Frist.GesamtMs)
            return Aufhoeren("das Laden dauerte länger als " + NetzSekunden(Frist.GesamtMs));
    });
    Wache.start();
    if (!Antwort.isFinished()) Schleife.exec();
    Wache.stop();
}

std::string NetzFehlerGrund(const QNetworkReply& r) {
    switch (r.error()) {
    case QNetworkReply::ConnectionRefusedError: return "der Server nimmt keine Verbindung an";
    case QNetworkReply::HostNotFoundError: return "den Server gibt es nicht (der Name ist unbekannt)";
    case QNetworkReply::RemoteHostClosedError: return "der Server hat die Verbindung vor dem Ende geschlossen";
    case QNetworkReply::TimeoutError: return "der Server antwortet nicht";
    case QNetworkReply::SslHandshakeFailedError:
        return "die sichere Verbindung kam nicht zustande (" + StdText(r.errorString()) + ")";
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError: return "es gibt keine Verbindung ins Netz (" + StdText(r.errorString()) + ")";
    default: return StdText(r.errorString());
    }
}

std::string NetzStatusGrund(int Status, const QString& Satz) {
    const std::string Zahl = " (" + CnvIntToStr(Status) + ")";
    if (Status == 401) return "der Server verlangt eine Anmeldung" + Zahl;
    if (Status == 403) return "der Server verweigert den Zugriff" + Zahl;
    if (Status == 404 || Status == 410) return "die Adresse gibt es auf dem Server nicht" + Zahl;
    if (Status >= 500) return "der Server meldet einen Fehler" + Zahl;
    return "der Server antwortet mit " + CnvIntToStr(Status) + (Satz.isEmpty() ? "" : " " + StdText(Satz));
}


QSslConfiguration NetzTls(const std::string& CaDatei, std::string& Grund) {
    QList<QSslCertificate> Vertraut = QSslConfiguration::systemCaCertificates();
    for (const std::string& Datei : {qEnvironmentVariable("SSL_CERT_FILE").toStdString(), CaDatei}) {
        if (Datei.empty() || !Grund.empty()) continue;
        Vertraut += Zertifikate(Datei, Grund);
    }
    QSslConfiguration Tls = QSslConfiguration::defaultConfiguration();
    Tls.setCaCertificates(Vertraut);
    Tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return Tls;
}

bool NetzUmleitung(int Status, const QUrl& Von, const QByteArray& Location, int Bisher, QUrl& Ziel,
                   std::string& Grund) {
    if (Status != 301 && Status != 302 && Status != 303 && Status != 307 && Status != 308) return false;
    Ziel = Von.resolved(QUrl::fromEncoded(Location));
    const QString Art = Ziel.scheme().toLower();
    if (Bisher >= UmleitungenHoechstens) Grund = "der Server leitet öfter als fünfmal weiter";
    else if (!Ziel.isValid() || Ziel.host().isEmpty() || (Art != "https" && Art != "http"))
        Grund = "der Server leitet auf keine gültige Adresse weiter";
    // Never from https to http; a confirmed http address stays on its server.
    else if (Art == "http" && (Von.scheme().toLower() == "https" || Ziel.host() != Von.host()))
        Grund = "der Server leitet auf die unverschlüsselte Adresse " + NetzGenannt(StdText(Ziel.toDisplayString())) +
                " weiter";
    return true;
}

NetzAntwortTyp NetzAnfragen(QNetworkAccessManager& Netz, const QSslConfiguration& Tls, NetzAnfrageTyp Anfrage,
                            const std::atomic<bool>* Abbruch) {
    const QString Server = Anfrage.Url.host();
    const int Port = Anfrage.Url.port();
    QElapsedTimer Uhr;
    Uhr.start();
    for (int Umleitungen = 0;; ++Umleitungen) {
        QNetworkRequest r = NetzAnfrage(Anfrage.Url, Tls);
        for (const auto& [Name, Wert] : Anfrage.Kopfzeilen) r.setRawHeader(Name, Wert);
        // The credentials go to the account's own server only.
        if (!Anfrage.Anmeldung.isEmpty() && Anfrage.Url.host() == Server && Anfrage.Url.port() == Port)
            r.setRawHeader("Authorization", Anfrage.Anmeldung);
        std::unique_ptr<QNetworkReply> a(Netz.sendCustomRequest(r, Anfrage.Methode, Anfrage.Koerper));
        NetzAntwortTyp Antwort;
        bool Begonnen = false;
        const NetzFristTyp Frist{Uhr, Uhr.elapsed(), Anfrage.VerbindungMs, Anfrage.GesamtMs};
        QObject::connect(a.get(), &QNetworkReply::metaDataChanged, [&] { Begonnen = true; });
        QObject::connect(a.get(), &QNetworkReply::readyRead, [&] {
            Antwort.Koerper += a->readAll();
            if (Anfrage.Hoechstens > 0 && Antwort.Koerper.size() > Anfrage.Hoechstens)
                NetzAufhoeren(*a, Antwort.Grund, "die Antwort ist größer als " + NetzMegabyte(Anfrage.Hoechstens));
        });
        NetzAbwarten(*a, Tls, Frist, Begonnen, Abbruch, Antwort.Grund);
        Antwort.Koerper += a->readAll();
        if (!Antwort.Grund.empty()) return Antwort;
        Antwort.Status = a->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (Antwort.Status == 0) {
            Antwort.Grund = NetzFehlerGrund(*a);
            return Antwort;
        }
        QUrl Ziel;
        if (NetzUmleitung(Antwort.Status, Anfrage.Url, a->rawHeader("Location"), Umleitungen, Ziel, Antwort.Grund)) {
            if (!Antwort.Grund.empty()) return Antwort;
            Anfrage.Url = Ziel;
            continue;
        }
        if (Antwort.Status >= 300) Antwort.Grund = NetzStatusGrund(Antwort.Status,
                                                                   a->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
        else if (a->error() != QNetworkReply::NoError) Antwort.Grund = NetzFehlerGrund(*a);
        return Antwort;
    }
}
