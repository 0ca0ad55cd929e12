#include "owndates/AbonnementAbruf.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>
#include <QUrl>

#include <QDateTime>

#include <algorithm>
#include <memory>

#include "owndates/Abonnement.h"
#include "platform/QtText.h"
#include "platform/Zwischendatei.h"
#include "text/l_str.h"

namespace {

constexpr int UmleitungenHoechstens = 5;

std::string Genannt(const std::string& Text) { return "„" + Text + "“"; }

std::string Sekunden(int64_t Ms) {
    if (Ms % 1000 == 0) return CnvIntToStr(static_cast<int32_t>(Ms / 1000)) + " s";
    return CnvIntToStr(static_cast<int32_t>(Ms / 1000)) + "," + CnvIntToStr(static_cast<int32_t>(Ms % 1000 / 100)) + " s";
}

std::string Megabyte(int64_t Bytes) { return CnvIntToStr(static_cast<int32_t>(Bytes / (1024 * 1024))) + " MB"; }

// The certificates of a PEM file trusted beside the system's; Grund says why none could be read.
QList<QSslCertificate> Zertifikate(const std::string& Datei, std::string& Grund) {
    QFile f(QText(Datei));
    if (!f.open(QIODevice::ReadOnly)) {
        Grund = "die Zertifikatsdatei " + Genannt(Datei) + " kann nicht gelesen werden (" + StdText(f.errorString()) + ")";
        return {};
    }
    const QList<QSslCertificate> z = QSslCertificate::fromData(f.read(4 * 1024 * 1024), QSsl::Pem);
    if (z.isEmpty()) Grund = "die Zertifikatsdatei " + Genannt(Datei) + " enthält kein Zertifikat";
    return z;
}

// Why the server's certificate was refused, in the user's words.
std::string TlsGrund(const QList<QSslError>& Fehler) {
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

std::string NetzGrund(const QNetworkReply& r) {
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

std::string StatusGrund(int Status, const QString& Satz) {
    const std::string Zahl = " (" + CnvIntToStr(Status) + ")";
    if (Status == 401) return "der Server verlangt eine Anmeldung" + Zahl;
    if (Status == 403) return "der Server verweigert den Zugriff" + Zahl;
    if (Status == 404 || Status == 410) return "die Adresse gibt es auf dem Server nicht" + Zahl;
    if (Status >= 500) return "der Server meldet einen Fehler" + Zahl;
    return "der Server antwortet mit " + CnvIntToStr(Status) + (Satz.isEmpty() ? "" : " " + StdText(Satz));
}

// The text of a file's beginning with a UTF-16 byte-order mark read as bytes, the others as they are.
QByteArray Schmal(QByteArray b) {
    if (b.startsWith("\xFF\xFE") || b.startsWith("\xFE\xFF")) b.replace('\0', QByteArray());
    return b;
}

// Whether the first and last bytes of a download frame an iCalendar file.
bool IstKalender(const QByteArray& Anfang, const QByteArray& Ende) {
    QByteArray a = Schmal(Anfang);
    if (a.startsWith("\xEF\xBB\xBF")) a.remove(0, 3);
    if (a.startsWith("\xFF\xFE") || a.startsWith("\xFE\xFF")) a.remove(0, 2);
    return a.trimmed().toUpper().startsWith("BEGIN:VCALENDAR") && Schmal(Ende).toUpper().contains("END:VCALENDAR");
}

}  // namespace

AbrufErgebnisTyp AbonnementAbrufen(const AbrufAuftragTyp& Auftrag, const std::atomic<bool>* Abbruch) {
    using Stand = AbrufErgebnisTyp::Stand;
    const AbonnementStandTyp Alt = AbonnementStandLesen(Auftrag.Adresse);
    const auto Fehler = [&](const std::string& Grund) {
        const AbonnementStandTyp Jetzt = AbonnementStandLesen(Auftrag.Adresse);
        return AbrufErgebnisTyp{Stand::Fehler, "Eigene Termine: " + Genannt(Auftrag.Adresse) +
                                                   " konnte nicht geladen werden: " + Grund +
                                                   (Jetzt.Da ? "; es gilt die Kopie " + AbonnementAlter(Jetzt.Geladen)
                                                             : "; es gibt noch keine Kopie") +
                                                   "."};
    };
    QUrl Url(QText(AbrufAdresse(Auftrag.Adresse)), QUrl::StrictMode);
    const QString Schema = Url.scheme().toLower();
    if (!Url.isValid() || Url.host().isEmpty() || (Schema != "https" && Schema != "http"))
        return Fehler("die Adresse ist ungültig");
    if (Schema == "http" && !Auftrag.HttpBestaetigt)
        return Fehler("die Adresse ist unverschlüsselt (http://) und dafür nicht bestätigt");
    const int64_t Hoechstens = Auftrag.Hoechstens > 0 ? Auftrag.Hoechstens : AbonnementHoechstens;

    QList<QSslCertificate> Vertraut = QSslConfiguration::systemCaCertificates();
    for (const std::string& Datei : {qEnvironmentVariable("SSL_CERT_FILE").toStdString(), Auftrag.CaDatei}) {
        if (Datei.empty()) continue;
        std::string Grund;
        const QList<QSslCertificate> z = Zertifikate(Datei, Grund);
        if (!Grund.empty()) return Fehler(Grund);
        Vertraut += z;
    }
    QSslConfiguration Tls = QSslConfiguration::defaultConfiguration();
    Tls.setCaCertificates(Vertraut);
    Tls.setPeerVerifyMode(QSslSocket::VerifyPeer);

    QNetworkAccessManager Netz;
    Netz.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    QElapsedTimer Uhr;
    Uhr.start();
    for (int Umleitungen = 0;; ++Umleitungen) {
        QNetworkRequest Anfrage(Url);
        Anfrage.setSslConfiguration(Tls);
        Anfrage.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        Anfrage.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Jahrbogen"));
        Anfrage.setRawHeader("Accept", "text/calendar, */*;q=0.5");
        if (Alt.Da && !Alt.ETag.empty()) Anfrage.setRawHeader("If-None-Match", QByteArray::fromStdString(Alt.ETag));
        if (Alt.Da && !Alt.GeaendertAm.empty())
            Anfrage.setRawHeader("If-Modified-Since", QByteArray::fromStdString(Alt.GeaendertAm));

        std::unique_ptr<QNetworkReply> r(Netz.get(Anfrage));
        std::unique_ptr<Zwischendatei> Datei;
        std::string Grund;
        bool Begonnen = false;
        int Status = 0;
        int64_t Bytes = 0;
        QByteArray Anfang, Ende;
        const qint64 Gesendet = Uhr.elapsed();
        const auto Aufhoeren = [&](const std::string& g) {
            if (Grund.empty()) Grund = g;
            r->abort();
        };
        QEventLoop Schleife;
        QObject::connect(r.get(), &QNetworkReply::metaDataChanged, [&] {
            if (Begonnen) return;
            Begonnen = true;
            Status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (Status != 200) return;
            const QVariant Laenge = r->header(QNetworkRequest::ContentLengthHeader);
            if (Laenge.isValid() && Laenge.toLongLong() > Hoechstens)
                return Aufhoeren("die Datei ist größer als " + Megabyte(Hoechstens));
            try {
                Datei = std::make_unique<Zwischendatei>(QText(AbonnementKopie(Auftrag.Adresse)));
            } catch (const std::exception& e) {
                Aufhoeren(e.what());
            }
        });
        QObject::connect(r.get(), &QNetworkReply::readyRead, [&] {
            const QByteArray Teil = r->readAll();
            if (!Datei || !Grund.empty()) return;
            Bytes += Teil.size();
            if (Bytes > Hoechstens) return Aufhoeren("die Datei ist größer als " + Megabyte(Hoechstens));
            if (Anfang.size() < 256) Anfang += Teil.left(256 - Anfang.size());
            Ende = (Ende + Teil).right(256);
            try {
                Datei->Schreiben(Teil);
            } catch (const std::exception& e) {
                Aufhoeren(e.what());
            }
        });
        QObject::connect(r.get(), &QNetworkReply::sslErrors,
                         [&](const QList<QSslError>& Liste) { Grund = TlsGrund(Liste); });
        QObject::connect(r.get(), &QNetworkReply::finished, &Schleife, &QEventLoop::quit);
        QTimer Wache;
        Wache.setInterval(25);
        QObject::connect(&Wache, &QTimer::timeout, [&] {
            if (Abbruch && *Abbruch) return Aufhoeren("das Laden wurde abgebrochen");
            if (!Begonnen && Uhr.elapsed() - Gesendet > Auftrag.VerbindungMs)
                return Aufhoeren("der Server antwortet nicht (in " + Sekunden(Auftrag.VerbindungMs) + ")");
            if (Uhr.elapsed() > Auftrag.GesamtMs)
                return Aufhoeren("das Laden dauerte länger als " + Sekunden(Auftrag.GesamtMs));
        });
        Wache.start();
        if (!r->isFinished()) Schleife.exec();
        Wache.stop();

        if (!Grund.empty()) return Fehler(Grund);
        if (Status == 0) return Fehler(NetzGrund(*r));
        if (Status == 301 || Status == 302 || Status == 303 || Status == 307 || Status == 308) {
            const QUrl Ziel = Url.resolved(QUrl::fromEncoded(r->rawHeader("Location")));
            const QString Art = Ziel.scheme().toLower();
            if (Umleitungen >= UmleitungenHoechstens) return Fehler("der Server leitet öfter als fünfmal weiter");
            if (!Ziel.isValid() || Ziel.host().isEmpty() || (Art != "https" && Art != "http"))
                return Fehler("der Server leitet auf keine gültige Adresse weiter");
            // Never from https to http; a confirmed http address stays on its server.
            if (Art == "http" && (Url.scheme().toLower() == "https" || Ziel.host() != Url.host()))
                return Fehler("der Server leitet auf die unverschlüsselte Adresse " +
                              Genannt(StdText(Ziel.toDisplayString())) + " weiter");
            Url = Ziel;
            continue;
        }
        if (Status == 304) {
            if (!Alt.Da) return Fehler("der Server meldet eine unveränderte Datei, die es hier nicht gibt (304)");
            AbonnementStandTyp Neu = Alt;
            Neu.Geladen = QDateTime::currentMSecsSinceEpoch();
            AbonnementStandSchreiben(Auftrag.Adresse, Neu);
            return {Stand::Unveraendert, {}};
        }
        if (Status != 200) return Fehler(StatusGrund(Status, r->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
        if (r->error() != QNetworkReply::NoError) return Fehler(NetzGrund(*r));
        const QVariant Laenge = r->header(QNetworkRequest::ContentLengthHeader);
        if (!Datei || (Laenge.isValid() && Laenge.toLongLong() != Bytes))
            return Fehler("die Datei kam nicht vollständig an");
        if (!IstKalender(Anfang, Ende)) return Fehler("die Antwort ist keine iCalendar-Datei");
        try {
            Datei->Uebernehmen();
        } catch (const std::exception& e) {
            return Fehler(e.what());
        }
        AbonnementStandTyp Neu;
        Neu.Da = true;
        Neu.Geladen = QDateTime::currentMSecsSinceEpoch();
        Neu.ETag = r->rawHeader("ETag").toStdString();
        Neu.GeaendertAm = r->rawHeader("Last-Modified").toStdString();
        AbonnementStandSchreiben(Auftrag.Adresse, Neu);
        return {Stand::Neu, {}};
    }
}
