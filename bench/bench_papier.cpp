// SPDX-License-Identifier: GPL-3.0-or-later
// The year sheet on other papers: the PDF of A4, A3 and A0 (the A0 within twice
// the A4's time) and the PNG at 300 dpi, drawn and written in strips, with the
// process's peak memory while it is made (the A0 within 300 MB).
#include "model/Kalendermodell.h"
#include "platform/PdfDatei.h"
#include "settings/Einstell.h"
#include "yearsheet/Blattform.h"
#include "yearsheet/Jahresblatt.h"
#include "yearsheet/JahresblattDruck.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace {

void QtStarten() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char Name[] = "bench_papier";
    static char* argv[] = {Name, nullptr};
    static QGuiApplication Anwendung(argc, argv);
}

EinstellTyp Blatt(PapierTyp Papier) {
    EinstellTyp e;
    EinstellVorgabe(e);
    e.Jahr = 2024;
    e.Papier = static_cast<int32_t>(Papier);
    return e;
}

// The peak resident memory since the last reset, in MB (Linux: VmHWM, reset
// through clear_refs).
void SpitzeZuruecksetzen() { std::ofstream("/proc/self/clear_refs") << "5"; }
double SpitzeMb() {
    std::ifstream Status("/proc/self/status");
    for (std::string Zeile; std::getline(Status, Zeile);)
        if (Zeile.rfind("VmHWM:", 0) == 0) return std::stod(Zeile.substr(6)) / 1024;
    return 0;
}

void BM_Papier_Pdf(benchmark::State& state) {
    QtStarten();
    const EinstellTyp e = Blatt(static_cast<PapierTyp>(state.range(0)));
    const BlattFormTyp Form = BlattForm(e);
    const BlattSeitenTyp Seiten = BlattSeiten(Form);
    const MondSymbole Symbole;
    QTemporaryDir Temp;
    const QString Datei = Temp.filePath("blatt.pdf");
    for (auto _ : state) {
        PdfZiel Ziel(Datei, Seitenlage(Form.SeitenBreite, Form.SeitenHoehe),
                     Seitengroesse(Form.SeitenBreite, Form.SeitenHoehe));
        JahresblattDrucken(Ziel, e, Symbole, {}, Seiten.Seiten);
    }
    state.counters["pdf_MB"] = double(QFileInfo(Datei).size()) / (1024 * 1024);
    state.SetLabel(PapierMass(static_cast<PapierTyp>(state.range(0))).Name);
}
BENCHMARK(BM_Papier_Pdf)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_Papier_Png300(benchmark::State& state) {
    QtStarten();
    const EinstellTyp e = Blatt(static_cast<PapierTyp>(state.range(0)));
    const BlattFormTyp Form = BlattForm(e);
    const BlattGitterTyp Gitter = BlattSeiten(Form).Seiten.front();
    const int32_t Breite = static_cast<int32_t>((int64_t{Form.SeitenBreite} * 600 + 254) / 508);
    const int32_t Hoehe = static_cast<int32_t>((int64_t{Form.SeitenHoehe} * 600 + 254) / 508);
    const MondSymbole Symbole;
    QTemporaryDir Temp;
    const QString Datei = Temp.filePath("blatt.png");
    double Spitze = 0;
    for (auto _ : state) {
        SpitzeZuruecksetzen();
        const KalendermodellTyp Modell = Kalendermodell(BlattAnfrage(e, Gitter));
        BlattBildSchreiben(Datei, "PNG", Breite, Hoehe, [&](Canvas& c) {
            JahresblattZeichnenAusModell(c, Breite, Hoehe, e, Symbole, Modell, Gitter);
        });
        Spitze = std::max(Spitze, SpitzeMb());
    }
    state.counters["peak_MB"] = Spitze;
    state.counters["png_MB"] = double(QFileInfo(Datei).size()) / (1024 * 1024);
    state.SetLabel(std::string(PapierMass(static_cast<PapierTyp>(state.range(0))).Name) + " " +
                   std::to_string(Breite) + "x" + std::to_string(Hoehe));
}
BENCHMARK(BM_Papier_Png300)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
