// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/l_regist.h"

#include <QSettings>
#include <QString>
#include <QVariant>

#include <fstream>
#include <limits>
#include <map>
#include <utility>
#include <memory>
#include <vector>

#include "platform/System.h"
#include "platform/QtText.h"
#include "settings/L_FILE.h"
#include "settings/l_regist_speicher.h"
#include "text/l_str.h"

namespace RegistIntern {

L_REGIST_ProgramIdentifierType StoreIdentity;
std::string Lesefehler;
int32_t Sperrwartezeit = 10000;

bool Bereich(uint32_t Root, QSettings::Scope& Ergebnis) {
    if (Root == HKEY_CURRENT_USER) {
        Ergebnis = QSettings::UserScope;
    } else if (Root == HKEY_LOCAL_MACHINE) {
        Ergebnis = QSettings::SystemScope;
    } else {
        return false;
    }
    return !StoreIdentity.CompanyName.empty() && !StoreIdentity.ProgramName.empty();
}

// An integer is a number in the registry and decimal text in a settings
// file; anything else (a registry string too), or a number beyond 32 bits, is
// not an integer value.
int32_t GespeicherteGanzzahl(const QVariant& Wert) {
    bool Ok = false;
    qlonglong Zahl = 0;
    switch (Wert.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        Zahl = Wert.toLongLong(&Ok);
        break;
    case QMetaType::QString:
        if (SystemSpeicherZahlAlsText) {
            const std::optional<int64_t> Gelesen = GanzeZahl(StdText(Wert.toString()), LeerraumAscii);
            Ok = Gelesen.has_value();
            Zahl = Gelesen.value_or(0);
        }
        break;
    default:
        break;
    }
    if (!Ok || Zahl < std::numeric_limits<int32_t>::min() || Zahl > std::numeric_limits<int32_t>::max()) {
        return StoreNotFound;
    }
    return static_cast<int32_t>(Zahl);
}

bool WertGleich(const QVariant& Gespeichert, const QVariant& Neu) {
    if (Neu.typeId() == QMetaType::Int) {
        return GespeicherteGanzzahl(Gespeichert) == Neu.toInt() &&
               (Gespeichert.typeId() != QMetaType::QString || Gespeichert.toString() == QString::number(Neu.toInt()));
    }
    return Gespeichert.typeId() == QMetaType::QString && Gespeichert.toString() == Neu.toString();
}

std::vector<const OffenerWert*> Aenderungen(const QSettings& Gespeichert, const std::vector<const OffenerWert*>& Werte) {
    std::vector<const OffenerWert*> Noetig;
    for (const OffenerWert* w : Werte) {
        const QVariant Jetzt = Gespeichert.value(w->Name);
        if (WertGleich(Jetzt, w->Wert)) continue;
        if (!w->Unveraendert || !Jetzt.isValid() || (w->Gelesen.isValid() && Jetzt == w->Gelesen)) Noetig.push_back(w);
    }
    return Noetig;
}

}  // namespace RegistIntern

using namespace RegistIntern;

namespace {

const std::string Trenner(1, FileTrenner);

bool StoreUseRegistry = false;
std::string MirrorRoot = Trenner;
bool Schreibfehler = false;
std::string Schreibgrund;
bool NurLesen = false;

int32_t StapelTiefe = 0;
std::vector<OffenerWert> Offen;
// Each value as this instance last read it from the store outside a batch, or
// wrote it.
std::map<std::pair<uint32_t, QString>, QVariant> Gelesen;


// The first failure's reason stays, as one sentence.
void Fehlschlag(const std::string& Grund) {
    if (!Schreibfehler) Schreibgrund = Grund.empty() || Grund.back() == '.' ? Grund : Grund + ".";
    Schreibfehler = true;
}

// The pending write of the name, when there is one.
const OffenerWert* Ausstehend(const QString& Name, uint32_t Root) {
    for (auto w = Offen.rbegin(); w != Offen.rend(); ++w)
        if (w->Root == Root && w->Name == Name) return &*w;
    return nullptr;
}

QVariant WertLesen(const std::string& Name, uint32_t Root) {
    const OffenerWert* w = Ausstehend(QText(Name), Root);
    if (w && !w->Unveraendert) return w->Wert;
    const auto Schluessel = SchluesselOeffnen(Root);
    if (!Schluessel) return w ? w->Wert : QVariant();
    QVariant Wert = Schluessel->value(QText(Name));
    if (!Wert.isValid() && w) return w->Wert;
    if (StapelTiefe == 0) Gelesen[{Root, QText(Name)}] = Wert;
    if (!Wert.isValid() && !NurLesen) LeerenSpeicherAnlegen(*Schluessel);
    return Wert;
}

std::string SchreibOrt(uint32_t Root) {
    return Root == HKEY_CURRENT_USER ? StdText(SpeicherOrt()) : StoreRootKeyName(Root);
}

// Writes every pending value of the batch, one root after the other, each
// root in one go; only values that differ from the stored ones are written,
// as the store holds them at that moment.
void AllesFestschreiben() {
    std::vector<OffenerWert> Werte;
    Werte.swap(Offen);
    for (const uint32_t Root : {uint32_t(HKEY_CURRENT_USER), uint32_t(HKEY_LOCAL_MACHINE)}) {
        std::vector<const OffenerWert*> Geaendert;
        for (std::size_t i = 0; i < Werte.size(); ++i) {
            const OffenerWert& w = Werte[i];
            if (w.Root != Root) continue;
            bool Spaeter = false;
            for (std::size_t j = i + 1; j < Werte.size(); ++j)
                Spaeter = Spaeter || (Werte[j].Root == Root && Werte[j].Name == w.Name);
            if (!Spaeter) Geaendert.push_back(&w);
        }
        if (Geaendert.empty()) continue;
        const auto Schluessel = SchluesselOeffnen(Root);
        if (!Schluessel) {
            Fehlschlag(Lesefehler.empty() ? SchreibOrt(Root) + " kann nicht geöffnet werden" : Lesefehler);
            continue;
        }
        // The quick look without the lock: a save that changes nothing takes none.
        if (Aenderungen(*Schluessel, Geaendert).empty()) continue;
        std::string Grund;
        if (!Festschreiben(*Schluessel, Geaendert, Grund)) {
            Fehlschlag(Grund);
            continue;
        }
        for (const OffenerWert* w : Geaendert)
            if (!w->Unveraendert) Gelesen[{Root, w->Name}] = w->Wert;
    }
}

void WertSchreiben(const std::string& Name, uint32_t Root, const QVariant& Wert, bool Unveraendert) {
    QSettings::Scope Scope;
    if (NurLesen) {
        Fehlschlag("Die Einstellungen sind hier nur zum Lesen geöffnet");
        return;
    }
    if (!Bereich(Root, Scope)) {
        Fehlschlag(StoreRootKeyName(Root) + " nimmt keine Werte dieses Programms");
        return;
    }
    // A value this instance writes stays, whatever it might fill in later.
    const OffenerWert* Vorher = Ausstehend(QText(Name), Root);
    if (Unveraendert && Vorher && !Vorher->Unveraendert) return;
    const auto Bekannt = Gelesen.find({Root, QText(Name)});
    Offen.push_back({Root, QText(Name), Wert, Unveraendert, Bekannt == Gelesen.end() ? QVariant() : Bekannt->second});
    if (StapelTiefe == 0) AllesFestschreiben();
}

std::string SpiegelVerzeichnis(uint32_t Root) {
    std::string Wurzel = MirrorRoot;
    if (Wurzel.empty() || Wurzel.back() != FileTrenner) Wurzel += Trenner;
    const std::string Pfad = StoreRootKeyName(Root) + Trenner + "Software" + Trenner + StoreIdentity.CompanyName +
                             Trenner + StoreIdentity.ProgramName + Trenner + StoreIdentity.VersionText + Trenner;
    return Wurzel + StrRemoveChar('.', Pfad);
}

std::string SpiegelDatei(const std::string& Name, uint32_t Root) {
    return SpiegelVerzeichnis(Root) + Name + ".txt";
}

// The first line of the file, ended by CR, LF or the end of the file; false
// when there is no file or it is empty.
bool ErsteZeile(const std::string& Datei, std::string& Zeile) {
    if (!FileCheckExists(Datei)) return false;
    std::ifstream Ein(Datei, std::ios::binary);
    int Zeichen = Ein.get();
    if (Zeichen == std::char_traits<char>::eof()) return false;
    Zeile.clear();
    while (Zeichen != std::char_traits<char>::eof() && Zeichen != '\r' && Zeichen != '\n') {
        Zeile += static_cast<char>(Zeichen);
        Zeichen = Ein.get();
    }
    return true;
}

// The value's mirror file: its one line, ended by CR LF, in place of the old file.
void SpiegelDateiSchreiben(const std::string& Name, uint32_t Root, const std::string& Zeile) {
    const std::string Verzeichnis = SpiegelVerzeichnis(Root);
    const std::string Datei = Verzeichnis + Name + ".txt";
    if (NurLesen) {
        Fehlschlag("Die Einstellungen sind hier nur zum Lesen geöffnet");
        return;
    }
    FileEraseQuiet(Datei);
    if (!FileMakePath(Verzeichnis)) {
        Fehlschlag("Der Ordner \"" + Verzeichnis + "\" kann nicht angelegt werden");
        return;
    }
    std::ofstream Aus(Datei, std::ios::binary | std::ios::trunc);
    Aus << Zeile << "\r\n";
    Aus.close();
    if (!Aus) Fehlschlag("Die Datei \"" + Datei + "\" konnte nicht geschrieben werden");
}

}  // namespace

void StoreSetIdentity(const L_REGIST_ProgramIdentifierType& Kennung) {
    StoreIdentity = Kennung;
    StoreUseRegistry = true;
}

int32_t StoreReadInt(const std::string& Name, uint32_t Root) {
    const int32_t Ergebnis = GespeicherteGanzzahl(WertLesen(Name, Root));
    if (StoreUseRegistry && Ergebnis != StoreNotFound) return Ergebnis;
    std::string Zeile;
    if (!ErsteZeile(SpiegelDatei(Name, Root), Zeile)) return Ergebnis;
    return CnvStrToInt(Zeile);
}

namespace {

void GanzzahlSchreiben(const std::string& Name, uint32_t Root, int32_t Wert, bool Unveraendert) {
    if (StoreUseRegistry) {
        // As the store keeps it, so that what is in memory equals what a fresh read gives.
        WertSchreiben(Name, Root,
                      SystemSpeicherZahlAlsText ? QVariant(QString::number(Wert)) : QVariant(static_cast<int>(Wert)),
                      Unveraendert);
    } else if (!Unveraendert || !FileCheckExists(SpiegelDatei(Name, Root))) {
        SpiegelDateiSchreiben(Name, Root, CnvIntToStr(Wert));
    }
}

void TextSchreiben(const std::string& Name, uint32_t Root, const std::string& Text, bool Unveraendert) {
    if (StoreUseRegistry) {
        WertSchreiben(Name, Root, QVariant(QText(Text)), Unveraendert);
    } else if (!Unveraendert || !FileCheckExists(SpiegelDatei(Name, Root))) {
        SpiegelDateiSchreiben(Name, Root, Text);
    }
}

}  // namespace

void StoreWriteInt(const std::string& Name, uint32_t Root, int32_t Wert) { GanzzahlSchreiben(Name, Root, Wert, false); }

void StoreWriteIntUnchanged(const std::string& Name, uint32_t Root, int32_t Wert) {
    GanzzahlSchreiben(Name, Root, Wert, true);
}

std::string StoreReadStr(const std::string& Name, uint32_t Root) {
    const QVariant Wert = WertLesen(Name, Root);
    std::string Ergebnis = Wert.typeId() == QMetaType::QString ? StdText(Wert.toString()) : std::string();
    if (!StoreUseRegistry || Ergebnis.empty()) {
        std::string Zeile;
        if (ErsteZeile(SpiegelDatei(Name, Root), Zeile)) Ergebnis = Zeile;
    }
    return Ergebnis;
}

void StoreWriteStr(const std::string& Name, uint32_t Root, const std::string& Text) {
    TextSchreiben(Name, Root, Text, false);
}

void StoreWriteStrUnchanged(const std::string& Name, uint32_t Root, const std::string& Text) {
    TextSchreiben(Name, Root, Text, true);
}

std::string StoreRootKeyName(uint32_t Root) {
    switch (Root) {
    case HKEY_CLASSES_ROOT: return "HKEY_CLASSES_ROOT";
    case HKEY_CURRENT_USER: return "HKEY_CURRENT_USER";
    case HKEY_LOCAL_MACHINE: return "HKEY_LOCAL_MACHINE";
    case HKEY_USERS: return "HKEY_USERS";
    case HKEY_PERFORMANCE_DATA: return "HKEY_PERFORMANCE_DATA";
    case HKEY_CURRENT_CONFIG: return "HKEY_CURRENT_CONFIG";
    case HKEY_DYN_DATA: return "HKEY_DYN_DATA";
    default: return "HKEY_NONE";
    }
}

bool StoreWriteFailed() {
    return Schreibfehler;
}

void StoreClearWriteFailed() {
    Schreibfehler = false;
    Schreibgrund.clear();
}

std::string StoreWriteError() { return Schreibgrund; }

std::string StoreOrt() {
    QSettings::Scope Scope;
    return Bereich(HKEY_CURRENT_USER, Scope) ? StdText(SpeicherOrt()) : std::string();
}

bool StoreOrtIstDatei() { return SpeicherIstDatei; }

std::string StoreReadError() {
    return Lesefehler;
}

void StoreBeginBatch() {
    ++StapelTiefe;
}

void StoreEndBatch() {
    if (StapelTiefe > 0 && --StapelTiefe == 0) AllesFestschreiben();
}

void StoreSetReadOnly() {
    NurLesen = true;
}

void StoreSetMirrorRoot(const std::string& Wurzel) {
    MirrorRoot = Wurzel;
}

void StoreSetLockWait(int32_t Millisekunden) { Sperrwartezeit = Millisekunden; }

void StoreReset() {
    StoreIdentity = L_REGIST_ProgramIdentifierType{};
    StoreUseRegistry = false;
    MirrorRoot = Trenner;
    Schreibfehler = false;
    Schreibgrund.clear();
    NurLesen = false;
    Lesefehler.clear();
    Sperrwartezeit = 10000;
    StapelTiefe = 0;
    Offen.clear();
    Gelesen.clear();
}
