#include "settings/l_regist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <fstream>
#include <limits>
#include <memory>

#include "settings/L_FILE.h"
#include "text/l_str.h"

namespace {

const std::string Trenner(1, FileTrenner);

L_REGIST_ProgramIdentifierType StoreIdentity;
bool StoreUseRegistry = false;
std::string MirrorRoot = Trenner;
bool Schreibfehler = false;
bool NurLesen = false;

QString Q(const std::string& Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

std::string S(const QString& Text) {
    const QByteArray Bytes = Text.toUtf8();
    return std::string(Bytes.constData(), static_cast<std::size_t>(Bytes.size()));
}

// The program's key under Root, opened afresh; nullptr for a root that has
// no counterpart here, or while the identity is not set.
std::unique_ptr<QSettings> SchluesselOeffnen(uint32_t Root) {
    QSettings::Scope Bereich;
    if (Root == HKEY_CURRENT_USER) {
        Bereich = QSettings::UserScope;
    } else if (Root == HKEY_LOCAL_MACHINE) {
        Bereich = QSettings::SystemScope;
    } else {
        return nullptr;
    }
    if (StoreIdentity.CompanyName.empty() || StoreIdentity.ProgramName.empty()) return nullptr;
    auto Schluessel = std::make_unique<QSettings>(QSettings::NativeFormat, Bereich, Q(StoreIdentity.CompanyName),
                                                  Q(StoreIdentity.ProgramName));
    // Only this one key counts: no organisation-wide or system-wide values.
    Schluessel->setFallbacksEnabled(false);
    Schluessel->beginGroup(Q(StoreIdentity.VersionText));
    return Schluessel;
}

// A read creates the key, as the registry does: a fresh installation is left
// with an empty store. The registry backend creates its key on opening.
void LeerenSpeicherAnlegen(const QSettings& Schluessel) {
#ifndef Q_OS_WIN
    const QFileInfo Datei(Schluessel.fileName());
    if (Datei.exists() || !QDir().mkpath(Datei.absolutePath())) return;
    QFile Leer(Datei.absoluteFilePath());
    if (Leer.open(QIODevice::WriteOnly | QIODevice::NewOnly)) Leer.close();
#else
    (void)Schluessel;
#endif
}

QVariant WertLesen(const std::string& Name, uint32_t Root) {
    const auto Schluessel = SchluesselOeffnen(Root);
    if (!Schluessel) return {};
    QVariant Wert = Schluessel->value(Q(Name));
    if (!Wert.isValid() && !NurLesen) LeerenSpeicherAnlegen(*Schluessel);
    return Wert;
}

// An integer is a number in the registry and decimal text in a settings
// file; anything else, or a number beyond 32 bits, is not an integer value.
int32_t Ganzzahl(const QVariant& Wert) {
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
        Zahl = Wert.toString().toLongLong(&Ok, 10);
        break;
    default:
        break;
    }
    if (!Ok || Zahl < std::numeric_limits<int32_t>::min() || Zahl > std::numeric_limits<int32_t>::max()) {
        return StoreNichtGefunden;
    }
    return static_cast<int32_t>(Zahl);
}

void WertSchreiben(const std::string& Name, uint32_t Root, const QVariant& Wert) {
    const auto Schluessel = NurLesen ? nullptr : SchluesselOeffnen(Root);
    if (!Schluessel) {
        Schreibfehler = true;
        return;
    }
    Schluessel->setValue(Q(Name), Wert);
    Schluessel->sync();
    bool Ok = Schluessel->status() == QSettings::NoError;
    if (Schluessel->status() == QSettings::FormatError) {
        // The file had unreadable lines when it was opened, and that status
        // hides the outcome of the write. A second look tells: it finds the
        // file rewritten, or retries the pending write and fails again.
        const auto Nachschau = SchluesselOeffnen(Root);
        Ok = Nachschau->status() == QSettings::NoError;
    }
    if (!Ok) Schreibfehler = true;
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

void DateiSchreiben(const std::string& Name, uint32_t Root, const std::string& Zeile) {
    const std::string Verzeichnis = SpiegelVerzeichnis(Root);
    const std::string Datei = Verzeichnis + Name + ".txt";
    if (NurLesen) {
        Schreibfehler = true;
        return;
    }
    FileEraseQuiet(Datei);
    if (!FileMakePath(Verzeichnis)) {
        Schreibfehler = true;
        return;
    }
    std::ofstream Aus(Datei, std::ios::binary | std::ios::trunc);
    Aus << Zeile << "\r\n";
    Aus.close();
    if (!Aus) Schreibfehler = true;
}

}  // namespace

void StoreSetIdentity(const L_REGIST_ProgramIdentifierType& Kennung) {
    StoreIdentity = Kennung;
    StoreUseRegistry = true;
}

int32_t StoreReadInt(const std::string& Name, uint32_t Root) {
    const int32_t Ergebnis = Ganzzahl(WertLesen(Name, Root));
    if (StoreUseRegistry && Ergebnis != StoreNichtGefunden) return Ergebnis;
    std::string Zeile;
    if (!ErsteZeile(SpiegelDatei(Name, Root), Zeile)) return Ergebnis;
    return CnvStrToInt(Zeile);
}

void StoreWriteInt(const std::string& Name, uint32_t Root, int32_t Wert) {
    if (StoreUseRegistry) {
        WertSchreiben(Name, Root, QVariant(static_cast<int>(Wert)));
    } else {
        DateiSchreiben(Name, Root, CnvIntToStr(Wert));
    }
}

std::string StoreReadStr(const std::string& Name, uint32_t Root) {
    const QVariant Wert = WertLesen(Name, Root);
    std::string Ergebnis = Wert.typeId() == QMetaType::QString ? S(Wert.toString()) : std::string();
    if (!StoreUseRegistry || Ergebnis.empty()) {
        std::string Zeile;
        if (ErsteZeile(SpiegelDatei(Name, Root), Zeile)) Ergebnis = Zeile;
    }
    return Ergebnis;
}

void StoreWriteStr(const std::string& Name, uint32_t Root, const std::string& Text) {
    if (StoreUseRegistry) {
        WertSchreiben(Name, Root, QVariant(Q(Text)));
    } else {
        DateiSchreiben(Name, Root, Text);
    }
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

bool StoreSchreibfehler() {
    return Schreibfehler;
}

void StoreSchreibfehlerLoeschen() {
    Schreibfehler = false;
}

void StoreNurLesen() {
    NurLesen = true;
}

void StoreSetMirrorRoot(const std::string& Wurzel) {
    MirrorRoot = Wurzel;
}

void StoreZuruecksetzen() {
    StoreIdentity = L_REGIST_ProgramIdentifierType{};
    StoreUseRegistry = false;
    MirrorRoot = Trenner;
    Schreibfehler = false;
    NurLesen = false;
}
