// SPDX-License-Identifier: GPL-3.0-or-later
#include "owndates/Abonnement.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cctype>
#include <exception>

#include "platform/QtText.h"
#include "platform/Zwischendatei.h"
#include "settings/Quellen.h"

namespace {

bool BeginntMit(const std::string& Text, const char* Schema) {
    const std::string s = Schema;
    if (Text.size() < s.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (static_cast<char>(std::tolower(static_cast<unsigned char>(Text[i]))) != s[i]) return false;
    return true;
}

// The copy's name: the address's hash, so that no address names a path.
QString Stamm(const std::string& Adresse) {
    const QByteArray h = QCryptographicHash::hash(QByteArray::fromStdString(AbrufAdresse(Adresse)),
                                                  QCryptographicHash::Sha256);
    return QDir(QText(AbonnementOrdner())).filePath(QString::fromLatin1(h.toHex().left(32)));
}

}  // namespace

bool IstAdresse(const std::string& Ort) { return QuellenArtDesOrts(Ort) == QuellenArt::Adresse; }

std::string AbrufAdresse(const std::string& Adresse) {
    if (BeginntMit(Adresse, "webcal://")) return "https://" + Adresse.substr(9);
    return Adresse;
}

std::string AbonnementOrdner() {
    const QString Ordner = QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath("Abonnements");
    QDir().mkpath(Ordner);
    return StdText(Ordner);
}

std::string AbonnementKopie(const std::string& Adresse) { return StdText(Stamm(Adresse) + ".ics"); }

AbonnementStandTyp AbonnementStandLesen(const std::string& Adresse) {
    AbonnementStandTyp Stand;
    Stand.Da = QFile::exists(QText(AbonnementKopie(Adresse)));
    QFile f(Stamm(Adresse) + ".stand");
    if (!Stand.Da || !f.open(QIODevice::ReadOnly)) return Stand;
    // One "key value" a line; the address is kept to tell two addresses of one hash apart.
    bool Gleich = false;
    for (const QByteArray& Zeile : f.read(64 * 1024).split('\n')) {
        const int Leer = Zeile.indexOf(' ');
        if (Leer < 0) continue;
        const QByteArray Wert = Zeile.mid(Leer + 1);
        const QByteArray Schluessel = Zeile.left(Leer);
        if (Schluessel == "Adresse") Gleich = Wert.toStdString() == AbrufAdresse(Adresse);
        else if (Schluessel == "Geladen") Stand.Geladen = Wert.toLongLong();
        else if (Schluessel == "ETag") Stand.ETag = Wert.toStdString();
        else if (Schluessel == "Last-Modified") Stand.GeaendertAm = Wert.toStdString();
    }
    if (!Gleich) return AbonnementStandTyp{true, 0, {}, {}};
    return Stand;
}

bool AbonnementStandSchreiben(const std::string& Adresse, const AbonnementStandTyp& Stand) {
    const auto Zeile = [](const char* Schluessel, const std::string& Wert) {
        // A validator is one line of the server's header; nothing else is kept.
        std::string w;
        for (char c : Wert)
            if (c != '\n' && c != '\r') w += c;
        return QByteArray(Schluessel) + ' ' + QByteArray::fromStdString(w) + '\n';
    };
    QByteArray Inhalt = Zeile("Adresse", AbrufAdresse(Adresse)) + Zeile("Geladen", std::to_string(Stand.Geladen));
    if (!Stand.ETag.empty()) Inhalt += Zeile("ETag", Stand.ETag);
    if (!Stand.GeaendertAm.empty()) Inhalt += Zeile("Last-Modified", Stand.GeaendertAm);
    try {
        DateiSchreiben(Stamm(Adresse) + ".stand", Inhalt);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string AbonnementAlter(int64_t Geladen) {
    if (Geladen <= 0) return "unbekannten Alters";
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(Geladen).toLocalTime();
    return StdText(QStringLiteral("vom %1.%2.%3, %4 Uhr")
                       .arg(t.date().day())
                       .arg(t.date().month())
                       .arg(t.date().year())
                       .arg(t.time().toString(QStringLiteral("HH:mm"))));
}
