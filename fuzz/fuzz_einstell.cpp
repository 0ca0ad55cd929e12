// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store reading a hostile settings file: the bytes are the file.
// Loading never fails; the settings and the flight diary's job that were
// loaded are saved and read back the same.
#include "Eingabe.h"
#include "EinstellFelder.h"
#include "flightdiary/FlugbuchSpeicher.h"
#include "settings/Einstell.h"
#include "settings/l_regist.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <tuple>

namespace {

auto Felder(const FlugbuchDataTyp& J) {
    return std::make_tuple(J.DatumDrucken, J.DatenDrucken, J.Doppelseitig, J.DoppelWochenende, J.AufgangVersatz,
                           J.UntergangVersatz, J.TabelleDrucken, J.Gelaende, J.DatumVon, J.DatumBis, J.Rueckwaerts,
                           J.LinkerRand, J.ObererRand);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse) {
    // In memory where the system has it: the store syncs every file it writes.
    static QTemporaryDir Temp(QDir("/dev/shm").exists() ? "/dev/shm/jahrbogen-fuzz-XXXXXX"
                                                         : QDir::tempPath() + "/jahrbogen-fuzz-XXXXXX");
    static int Lauf = 0;
    FUZZ_PRUEFEN(Temp.isValid());
    // A folder of its own for each input, so that no cached file of an earlier one is read.
    const QString Ordner = Temp.path() + "/" + QString::number(Lauf++);
    QDir().mkpath(Ordner + "/Ostrelin");
    {
        QFile Datei(Ordner + "/Ostrelin/Jahrbogen.conf");
        FUZZ_PRUEFEN(Datei.open(QIODevice::WriteOnly));
        FUZZ_PRUEFEN(Datei.write(reinterpret_cast<const char*>(Daten), static_cast<qint64>(Groesse)) ==
                     static_cast<qint64>(Groesse));
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Ordner);
    StoreReset();
    StoreSetMirrorRoot((Ordner + "/mirror").toStdString());
    ProgrammKennungSetzen();

    EinstellTyp Geladen{};
    EinstellVorgabe(Geladen);
    EinstellLaden(Geladen);
    FlugbuchDataTyp Job;
    FlugbuchVorgabe(Job);
    FlugbuchLaden(Job);
    StoreClearWriteFailed();
    EinstellSpeichern(Geladen);
    FlugbuchSpeichern(Job);
    if (!StoreWriteFailed()) {
        EinstellTyp Wieder{};
        EinstellVorgabe(Wieder);
        EinstellLaden(Wieder);
        FUZZ_PRUEFEN(Felder(Wieder) == Felder(Geladen));
        FlugbuchDataTyp JobWieder;
        FlugbuchVorgabe(JobWieder);
        FlugbuchLaden(JobWieder);
        FUZZ_PRUEFEN(Felder(JobWieder) == Felder(Job));
    }
    StoreReset();
    QDir(Ordner).removeRecursively();
    return 0;
}
