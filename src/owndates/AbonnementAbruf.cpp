// SPDX-License-Identifier: GPL-3.0-or-later
#include "owndates/AbonnementAbruf.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>

#include <QDateTime>

#include <algorithm>
#include <map>
#include <string>
#include <memory>

#include "owndates/Abonnement.h"
#include "owndates/Konto.h"
#include "owndates/Netz.h"
#include "platform/Schluesselbund.h"
#include "settings/Einstell.h"
#include "platform/QtText.h"
#include "platform/Zwischendatei.h"
#include "text/l_str.h"

using namespace std::string_literals;

namespace {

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

const char* const AbrufHttpNichtBestaetigt =
    "die Adresse ist unverschlüsselt (http://) und dafür nicht bestätigt; bestätigen lässt sie sich im Fenster "
    "unter Einstellungen › Einstellungen › Eigene Termine mit „Kalender im Netz hinzufügen…“";

AbrufErgebnisTyp AbrufGescheitert(const std::string& Adresse, const std::string& Grund) {
    const AbonnementStandTyp Jetzt = AbonnementStandLesen(Adresse);
    return {AbrufErgebnisTyp::Stand::Fehler,
            "Eigene Termine: " + NetzGenannt(Adresse) + " konnte nicht geladen werden: " + Grund +
                (Jetzt.Da ? "; es gilt die Kopie " + AbonnementAlter(Jetzt.Geladen) : "; es gibt noch keine Kopie") + "."};
}

std::vector<AbrufAuftragTyp> AbrufAuftraegeDerEinstellung(const EinstellTyp& Einstellung, std::string& Meldung) {
    std::vector<AbrufAuftragTyp> Auftraege;
    const std::vector<KontoEinstellTyp> Konten = KontenDerEinstellung(Einstellung);
    // Each account's password asked once, when one of its calendars is shown.
    std::map<int, SchluesselbundTyp> Passwoerter;
    for (const TerminQuelleTyp& Quelle : QuellenDerEinstellung(Einstellung)) {
        if (!IstAdresse(Quelle.Ort)) continue;
        AbrufAuftragTyp a;
        a.Adresse = Quelle.Ort;
        // An address named for one run is trusted and confirmed as the stored source of that address is.
        const TerminQuelleTyp* Gespeichert = &Quelle;
        for (const TerminQuelleTyp& q : Einstellung.Quellen)
            if (q.Ort == Quelle.Ort) Gespeichert = &q;
        a.CaDatei = Gespeichert->CaDatei;
        a.HttpBestaetigt = IstHttpAdresse(a.Adresse) && HttpErlaubt(a.Adresse, Gespeichert->HttpBestaetigt);
        if (const int i = KontoDerQuelle(Konten, *Gespeichert); i >= 0) {
            const KontoEinstellTyp& k = Konten[static_cast<std::size_t>(i)];
            if (!Passwoerter.count(i)) Passwoerter[i] = SchluesselbundLesen(KontoPasswortName(k.Server, k.Benutzer));
            const SchluesselbundTyp& Passwort = Passwoerter[i];
            if (!Passwort.Da) continue;
            a.KontoServer = k.Server;
            a.Benutzer = k.Benutzer;
            a.Passwort = Passwort.Passwort;
            a.CaDatei = k.CaDatei;
            a.HttpBestaetigt = IstHttpAdresse(k.Server) && HttpErlaubt(k.Server, k.HttpBestaetigt);
            const uint16_t Jahr = static_cast<uint16_t>(BlattJahr(Einstellung.Jahr));
            a.Von = {1, 1, Jahr};
            a.Bis = {31, 12, Jahr};
        }
        Auftraege.push_back(a);
    }
    for (const auto& [i, Passwort] : Passwoerter) {
        if (Passwort.Da) continue;
        const KontoEinstellTyp& k = Konten[static_cast<std::size_t>(i)];
        Meldung += (Meldung.empty() ? "" : "\n") + "Kalenderkonto "s + NetzGenannt(k.Server) + ": " +
                   (Passwort.Fehler.empty()
                        ? "im Schlüsselbund des Systems ist kein Passwort für "s + NetzGenannt(k.Benutzer) + " gespeichert"
                        : Passwort.Fehler) +
                   "; seine Kalender stehen, wie sie zuletzt geladen wurden.";
    }
    return Auftraege;
}

std::string AbrufStand(const EinstellTyp& Einstellung) {
    std::string Stand = std::to_string(BlattJahr(Einstellung.Jahr)) + "\n" + std::to_string(Einstellung.AbonnementMinuten);
    for (const KontoEinstellTyp& k : KontenDerEinstellung(Einstellung))
        Stand += "\n" + k.Server + "\t" + k.Benutzer + "\t" + k.CaDatei + "\t" + k.HttpBestaetigt;
    for (const TerminQuelleTyp& q : Einstellung.Quellen)
        if (IstAdresse(q.Ort)) Stand += "\n" + q.Ort + "\t" + q.CaDatei + "\t" + q.HttpBestaetigt + "\t" + q.Konto;
    return Stand;
}

AbrufErgebnisTyp AbonnementAbrufen(const AbrufAuftragTyp& Auftrag, const std::atomic<bool>* Abbruch) {
    using Stand = AbrufErgebnisTyp::Stand;
    if (!Auftrag.KontoServer.empty()) {
        KontoTyp Konto;
        Konto.Server = Auftrag.KontoServer;
        Konto.Benutzer = Auftrag.Benutzer;
        Konto.Passwort = Auftrag.Passwort;
        Konto.CaDatei = Auftrag.CaDatei;
        Konto.HttpBestaetigt = Auftrag.HttpBestaetigt;
        Konto.VerbindungMs = Auftrag.VerbindungMs;
        Konto.GesamtMs = Auftrag.GesamtMs;
        return KontoKalenderAbrufen(Konto, Auftrag.Adresse, Auftrag.Von, Auftrag.Bis, Abbruch);
    }
    const AbonnementStandTyp Alt = AbonnementStandLesen(Auftrag.Adresse);
    const auto Fehler = [&](const std::string& Grund) { return AbrufGescheitert(Auftrag.Adresse, Grund); };
    QUrl Url(QText(AbrufAdresse(Auftrag.Adresse)), QUrl::StrictMode);
    const QString Schema = Url.scheme().toLower();
    if (!Url.isValid() || Url.host().isEmpty() || (Schema != "https" && Schema != "http"))
        return Fehler("die Adresse ist ungültig");
    if (Schema == "http" && !Auftrag.HttpBestaetigt)
        return Fehler(AbrufHttpNichtBestaetigt);
    const int64_t Hoechstens = Auftrag.Hoechstens > 0 ? Auftrag.Hoechstens : AbonnementHoechstens;

    std::string TlsFehler;
    const QSslConfiguration Tls = NetzTls(Auftrag.CaDatei, TlsFehler);
    if (!TlsFehler.empty()) return Fehler(TlsFehler);

    QNetworkAccessManager Netz;
    Netz.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    QElapsedTimer Uhr;
    Uhr.start();
    for (int Umleitungen = 0;; ++Umleitungen) {
        QNetworkRequest Anfrage = NetzAnfrage(Url, Tls);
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
        const NetzFristTyp Frist{Uhr, Uhr.elapsed(), Auftrag.VerbindungMs, Auftrag.GesamtMs};
        const auto Aufhoeren = [&](const std::string& Warum) { NetzAufhoeren(*r, Grund, Warum); };
        QObject::connect(r.get(), &QNetworkReply::metaDataChanged, [&] {
            if (Begonnen) return;
            Begonnen = true;
            Status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (Status != 200) return;
            const QVariant Laenge = r->header(QNetworkRequest::ContentLengthHeader);
            if (Laenge.isValid() && Laenge.toLongLong() > Hoechstens)
                return Aufhoeren("die Datei ist größer als " + NetzMegabyte(Hoechstens));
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
            if (Bytes > Hoechstens) return Aufhoeren("die Datei ist größer als " + NetzMegabyte(Hoechstens));
            if (Anfang.size() < 256) Anfang += Teil.left(256 - Anfang.size());
            Ende = (Ende + Teil).right(256);
            try {
                Datei->Schreiben(Teil);
            } catch (const std::exception& e) {
                Aufhoeren(e.what());
            }
        });
        NetzAbwarten(*r, Tls, Frist, Begonnen, Abbruch, Grund);

        if (!Grund.empty()) return Fehler(Grund);
        if (Status == 0) return Fehler(NetzFehlerGrund(*r));
        QUrl Ziel;
        if (NetzUmleitung(Status, Url, r->rawHeader("Location"), Umleitungen, Ziel, Grund)) {
            if (!Grund.empty()) return Fehler(Grund);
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
        if (Status != 200) return Fehler(NetzStatusGrund(Status, r->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
        if (r->error() != QNetworkReply::NoError) return Fehler(NetzFehlerGrund(*r));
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
