// SPDX-License-Identifier: GPL-3.0-or-later
// The save at the end of a run (the main window's three keys and the thirteen
// of the settings record) over a large settings file of other keys.
#include <benchmark/benchmark.h>

#include "settings/Einstell.h"
#include "settings/l_regist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

void Anwendung() {
    static int argc = 1;
    static char Name[] = "bench_speicher";
    static char* argv[] = {Name, nullptr};
    static QCoreApplication* App = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)App;
}

// A settings file of about Megabyte MB: the program's keys and lines of 100 bytes.
void GrosseDateiSchreiben(const QString& Datei, int Megabyte) {
    QFile Aus(Datei);
    if (!Aus.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    Aus.write("[1.0]\nJahr=2031\nZoom=950\n\n[Fremd]\n");
    const QByteArray Wert(86, 'w');
    for (int i = 0; i < Megabyte * 10486; ++i) Aus.write("K" + QByteArray::number(1000000 + i) + "=" + Wert + "\n");
}

void EndeSpeichern(benchmark::State& state) {
    Anwendung();
    QTemporaryDir Temp;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Temp.path());
    StoreReset();
    ProgrammKennungSetzen();
    const QString Datei = Temp.path() + "/Ostrelin/Jahrbogen.conf";
    QDir().mkpath(Temp.path() + "/Ostrelin");
    EinstellTyp E{};
    EinstellVorgabe(E);
    int32_t Zoom = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        GrosseDateiSchreiben(Datei, static_cast<int>(state.range(0)));
        EinstellLaden(E);
        StoreReadInt("Zoom", HKEY_CURRENT_USER);
        ++Zoom;
        ++E.Jahr;
        state.ResumeTiming();

        StoreClearWriteFailed();
        StoreBeginBatch();
        StoreWriteInt("VertScrollBar", HKEY_CURRENT_USER, Zoom);
        StoreWriteInt("HorzScrollBar", HKEY_CURRENT_USER, Zoom);
        StoreWriteInt("Zoom", HKEY_CURRENT_USER, Zoom);
        EinstellSpeichern(E);
        StoreEndBatch();
        if (StoreWriteFailed()) state.SkipWithError("not saved");
    }
    StoreReset();
}
BENCHMARK(EndeSpeichern)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
