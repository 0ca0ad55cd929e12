// SPDX-License-Identifier: GPL-3.0-or-later
#include "owndates/Konto.h"

#include <QDate>
#include <QDateTime>
#include <QNetworkAccessManager>
#include <QXmlStreamReader>

#include <exception>
#include <map>

#include "owndates/Abonnement.h"
#include "owndates/Netz.h"
#include "platform/QtText.h"
#include "platform/Zwischendatei.h"

namespace {

const QString Dav = "DAV:";
const QString CalDav = "urn:ietf:params:xml:ns:caldav";
const QString Ical = "http://apple.com/ns/ical/";

// One response of a multistatus answer: its address and the properties the
// server found (status 200), a property's text or the address inside it.
struct AntwortTyp {
    QString Href;
    std::map<QString, QString> Werte;  // by "namespace|name"
    QStringList Arten;                 // the resource type's elements
    QStringList Komponenten;           // the calendar's supported components
};

QString Schluessel(const QXmlStreamReader& x) { return x.namespaceUri().toString() + "|" + x.name().toString(); }

// The responses of a multistatus document; false when it is not one, or cut.
bool Mehrfachstatus(const QByteArray& Xml, std::vector<AntwortTyp>& Antworten) {
    QXmlStreamReader x(Xml);
    QStringList Pfad;  // the open elements
    AntwortTyp Antwort, Gefunden;
    bool Gut = false;
    while (!x.atEnd()) {
        switch (x.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QString k = Schluessel(x);
            const int Tiefe = static_cast<int>(Pfad.size());
            Pfad << k;
            if (k == Dav + "|response") Antwort = AntwortTyp{};
            if (k == Dav + "|propstat") Gefunden = AntwortTyp{};
            // multistatus / response / propstat / prop / P / inner
            if (Tiefe == 5 && Pfad[3] == Dav + "|prop") {
                const QString& P = Pfad[4];
                if (k == Dav + "|href") Gefunden.Werte[P] = x.readElementText().trimmed(), Pfad.removeLast();
                else if (P == Dav + "|resourcetype") Gefunden.Arten << k;
                else if (P == CalDav + "|supported-calendar-component-set" && x.name() == QLatin1String("comp"))
                    Gefunden.Komponenten << x.attributes().value("name").toString().toUpper();
            }
            break;
        }
        case QXmlStreamReader::Characters:
            if (Pfad.size() == 5 && Pfad[3] == Dav + "|prop") Gefunden.Werte[Pfad[4]] += x.text().toString();
            if (Pfad.size() == 3 && Pfad[2] == Dav + "|href") Antwort.Href += x.text().toString().trimmed();
            if (Pfad.size() == 4 && Pfad[3] == Dav + "|status" && x.text().contains(QLatin1String(" 200")))
                Gefunden.Href = "200";
            break;
        case QXmlStreamReader::EndElement: {
            const QString k = Pfad.isEmpty() ? QString() : Pfad.takeLast();
            if (k == Dav + "|propstat" && Gefunden.Href == "200") {
                for (auto& [n, w] : Gefunden.Werte) Antwort.Werte[n] = w;
                Antwort.Arten += Gefunden.Arten;
                Antwort.Komponenten += Gefunden.Komponenten;
            }
            if (k == Dav + "|response") Antworten.push_back(Antwort);
            if (k == Dav + "|multistatus") Gut = true;
            break;
        }
        default: break;
        }
    }
    return Gut && !x.hasError();
}

struct Sitzung {
    explicit Sitzung(const KontoTyp& k) : Konto(k) {
        Tls = NetzTls(Konto.CaDatei, Grund);
        Anmeldung = "Basic " + QByteArray::fromStdString(Konto.Benutzer + ":" + Konto.Passwort).toBase64();
    }
    // A request of the account; an answer that is no multistatus is a Grund.
    bool Fragen(const QByteArray& Methode, const QUrl& Url, int Tiefe, const QByteArray& Koerper,
                std::vector<AntwortTyp>& Antworten, const std::atomic<bool>* Abbruch) {
        if (!Grund.empty()) return false;
        NetzAnfrageTyp a;
        a.Methode = Methode;
        a.Url = Url;
        a.Koerper = Koerper;
        a.Kopfzeilen = {{"Depth", QByteArray::number(Tiefe)}, {"Content-Type", "application/xml; charset=utf-8"}};
        a.Anmeldung = Anmeldung;
        a.VerbindungMs = Konto.VerbindungMs;
        a.GesamtMs = Konto.GesamtMs;
        a.Hoechstens = AbonnementHoechstens;
        const NetzAntwortTyp r = NetzAnfragen(Netz, Tls, a, Abbruch);
        Status = r.Status;
        if (r.Status == 401) Grund = "der Server nimmt den Benutzernamen oder das Passwort nicht an (401)";
        else if (!r.Grund.empty()) Grund = r.Grund;
        else if (r.Status != 207 || !Mehrfachstatus(r.Koerper, Antworten))
            Grund = "die Antwort des Servers ist keine vollständige CalDAV-Antwort";
        return Grund.empty();
    }
    const KontoTyp& Konto;
    QNetworkAccessManager Netz;
    QSslConfiguration Tls;
    QByteArray Anmeldung;
    std::string Grund;
    int Status = 0;
};

QUrl Basis(const KontoTyp& Konto, std::string& Grund) {
    const QUrl Url(QText(Konto.Server), QUrl::StrictMode);
    const QString Art = Url.scheme().toLower();
    if (!Url.isValid() || Url.host().isEmpty() || (Art != "https" && Art != "http") || !Url.userInfo().isEmpty())
        Grund = "die Adresse ist ungültig";
    else if (Art == "http" && !Konto.HttpBestaetigt)
        Grund = "die Adresse ist unverschlüsselt (http://) und dafür nicht bestätigt; bestätigen lässt sie sich im "
                "Fenster unter Einstellungen › Kalenderkonto (CalDAV)… mit OK";
    return Url;
}

uint32_t Farbe(const QString& Text, bool& Gut) {
    const QString t = Text.trimmed();
    Gut = t.startsWith('#') && (t.size() == 7 || t.size() == 9);
    const uint32_t f = Gut ? t.mid(1, 6).toUInt(&Gut, 16) : 0;
    return Gut ? f : 0;
}

}  // namespace

std::string KontoPasswortName(const std::string& Server, const std::string& Benutzer) {
    return "CalDAV " + Benutzer + " " + Server;
}

KontoSucheTyp KontoKalenderSuchen(const KontoTyp& Konto, const std::atomic<bool>* Abbruch) {
    KontoSucheTyp Suche;
    std::string Grund;
    const QUrl Server = Basis(Konto, Grund);
    Sitzung s(Konto);
    if (!Grund.empty()) s.Grund = Grund;
    std::vector<AntwortTyp> a;
    // The principal: by the well-known address, else at the address given.
    const QByteArray Prinzipal = R"(<?xml version="1.0" encoding="utf-8"?>
<D:propfind xmlns:D="DAV:"><D:prop><D:current-user-principal/></D:prop></D:propfind>)";
    QString Wer;
    const QUrl Orte[] = {Server.resolved(QUrl("/.well-known/caldav")), Server};
    for (int i = 0; i < 2 && Wer.isEmpty(); ++i) {
        // Only a server that answered without a principal is asked again.
        if (i == 1 && (s.Status == 0 || s.Status == 401 || (Abbruch && *Abbruch))) break;
        if (i == 1) s.Grund.clear();
        a.clear();
        if (s.Fragen("PROPFIND", Orte[i], 0, Prinzipal, a, Abbruch))
            for (const AntwortTyp& r : a)
                if (const auto w = r.Werte.find(Dav + "|current-user-principal"); w != r.Werte.end() && !w->second.isEmpty())
                    Wer = w->second;
    }
    QString Heim;
    if (!Wer.isEmpty()) {
        a.clear();
        const QByteArray Frage = R"(<?xml version="1.0" encoding="utf-8"?>
<D:propfind xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav"><D:prop><C:calendar-home-set/></D:prop></D:propfind>)";
        if (s.Fragen("PROPFIND", Server.resolved(QUrl(Wer)), 0, Frage, a, Abbruch))
            for (const AntwortTyp& r : a)
                if (const auto w = r.Werte.find(CalDav + "|calendar-home-set"); w != r.Werte.end()) Heim = w->second;
    }
    if (!Heim.isEmpty()) {
        a.clear();
        const QByteArray Frage = R"(<?xml version="1.0" encoding="utf-8"?>
<D:propfind xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav" xmlns:I="http://apple.com/ns/ical/">
<D:prop><D:resourcetype/><D:displayname/><I:calendar-color/><C:supported-calendar-component-set/></D:prop>
</D:propfind>)";
        const QUrl Ort = Server.resolved(QUrl(Heim));
        if (s.Fragen("PROPFIND", Ort, 1, Frage, a, Abbruch)) {
            for (const AntwortTyp& r : a) {
                if (!r.Arten.contains(CalDav + "|calendar")) continue;
                if (!r.Komponenten.isEmpty() && !r.Komponenten.contains("VEVENT")) continue;
                KontoKalenderTyp k;
                const QUrl u = Ort.resolved(QUrl(r.Href));
                k.Adresse = StdText(u.toString());
                const auto n = r.Werte.find(Dav + "|displayname");
                k.Name = StdText(n != r.Werte.end() && !n->second.trimmed().isEmpty()
                                     ? n->second.trimmed()
                                     : u.path().section('/', -2, -2));
                if (const auto f = r.Werte.find(Ical + "|calendar-color"); f != r.Werte.end())
                    k.Farbe = Farbe(f->second, k.MitFarbe);
                Suche.Kalender.push_back(k);
            }
        }
    }
    // The address as the user may have typed it, without a name and password in it.
    const std::string Genannt = NetzGenannt(StdText(QUrl(QText(Konto.Server)).toString(QUrl::RemoveUserInfo)));
    if (!s.Grund.empty())
        Suche.Meldung = "Kalenderkonto " + Genannt + ": die Kalender konnten nicht gefunden werden: " +
                        s.Grund + ".";
    else if (Wer.isEmpty() || Heim.isEmpty())
        Suche.Meldung = "Kalenderkonto " + Genannt + ": der Server nennt keine Kalender (" +
                        (Wer.isEmpty() ? "kein Benutzerkonto" : "kein Kalenderordner") + ").";
    else if (Suche.Kalender.empty())
        Suche.Meldung = "Kalenderkonto " + Genannt + ": das Konto hat keine Kalender mit Terminen.";
    return Suche;
}

AbrufErgebnisTyp KontoKalenderAbrufen(const KontoTyp& Konto, const std::string& Kalender, const DatumTyp& Von,
                                      const DatumTyp& Bis, const std::atomic<bool>* Abbruch) {
    std::string Grund;
    const QUrl Server = Basis(Konto, Grund);
    const QUrl Ort(QText(Kalender), QUrl::StrictMode);
    // The password goes only where the account lives.
    if (Grund.empty() && (Ort.host() != Server.host() || Ort.port() != Server.port() || Ort.scheme() != Server.scheme()))
        Grund = "der Kalender liegt nicht auf dem Server des Kontos";
    if (!Grund.empty()) return AbrufGescheitert(Kalender, Grund);
    // A day more on each side: the sheet's clock lies within a day of UTC.
    const auto Utc = [](const DatumTyp& d, int Tage) {
        return QDate(d.Jahr, d.Monat, d.Tag).addDays(Tage).toString("yyyyMMdd").toLatin1() + "T000000Z";
    };
    const QByteArray Frage = R"(<?xml version="1.0" encoding="utf-8"?>
<C:calendar-query xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav">
<D:prop><C:calendar-data/></D:prop>
<C:filter><C:comp-filter name="VCALENDAR"><C:comp-filter name="VEVENT">
<C:time-range start=")" + Utc(Von, -1) + R"(" end=")" + Utc(Bis, 2) + R"("/>
</C:comp-filter></C:comp-filter></C:filter>
</C:calendar-query>)";
    Sitzung s(Konto);
    std::vector<AntwortTyp> a;
    if (!s.Fragen("REPORT", Ort, 1, Frage, a, Abbruch)) return AbrufGescheitert(Kalender, s.Grund);
    // Each event is a calendar of its own; the reader takes every calendar of a file.
    QByteArray Inhalt;
    for (const AntwortTyp& r : a)
        if (const auto d = r.Werte.find(CalDav + "|calendar-data"); d != r.Werte.end())
            Inhalt += d->second.trimmed().toUtf8() + "\r\n";
    if (Inhalt.isEmpty()) Inhalt = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Jahrbogen//Konto//DE\r\nEND:VCALENDAR\r\n";
    try {
        DateiSchreiben(QText(AbonnementKopie(Kalender)), Inhalt);
    } catch (const std::exception& e) {
        return AbrufGescheitert(Kalender, e.what());
    }
    AbonnementStandTyp Stand;
    Stand.Da = true;
    Stand.Geladen = QDateTime::currentMSecsSinceEpoch();
    AbonnementStandSchreiben(Kalender, Stand);
    return {AbrufErgebnisTyp::Stand::Neu, {}};
}
