// SPDX-License-Identifier: GPL-3.0-or-later
// A print of the year sheet into a PDF file: one landscape A4 page at the
// printer's high resolution, moon icons included, also with a long list of own
// dates and with one very long own date. Reports the file size.
#include "platform/Drucker.h"
#include "settings/Einstell.h"
#include "shell/CalMain.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "Terminlisten.h"

namespace {

void QtStarten() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char Name[] = "bench_druck";
    static char* argv[] = {Name, nullptr};
    static QGuiApplication Anwendung(argc, argv);
}

// The PDF with a date list of these lines (none when empty).
void PdfDrucken(benchmark::State& state, const std::string& Liste) {
    QtStarten();
    const MondSymbole Symbole;
    EinstellTyp e;
    EinstellVorgabe(e);
    e.Jahr = 2024;
    QTemporaryDir Temp;
    if (!Liste.empty()) {
        QFile f(Temp.filePath("termine.txt"));
        if (!f.open(QIODevice::WriteOnly) || f.write(Liste.data(), static_cast<qint64>(Liste.size())) < 0) {
            state.SkipWithError("no date list");
            return;
        }
        e.QuellenZusatz = {DateiQuelle(f.fileName().toStdString(), 0)};
    }
    const QString Datei = Temp.path() + "/jahrbogen.pdf";
    Drucker().setOutputFormat(QPrinter::PdfFormat);
    Drucker().setPageSize(QPageSize(QPageSize::A4));
    Drucker().setPageOrientation(QPageLayout::Landscape);
    Drucker().setOutputFileName(Datei);
    for (auto _ : state) JahresblattDrucken(Druckerziel(), e, Symbole);
    state.counters["pdf_MB"] = double(QFileInfo(Datei).size()) / (1024 * 1024);
    Druckdokument Seite(Druckerziel());
    state.counters["page_px_w"] = Seite.SeitenBreite();
    state.counters["page_px_h"] = Seite.SeitenHoehe();
    Drucker().setOutputFileName({});
}

void BM_Jahresblatt_Pdf(benchmark::State& state) { PdfDrucken(state, ""); }

// That many birthdays spread over the year.
void BM_Jahresblatt_Pdf_Termine(benchmark::State& state) {
    PdfDrucken(state, Geburtstage(state.range(0)));
}

// One own date of that many characters.
void BM_Jahresblatt_Pdf_LangerTermin(benchmark::State& state) {
    PdfDrucken(state, LangerTermin(state.range(0)));
}

}  // namespace

BENCHMARK(BM_Jahresblatt_Pdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Jahresblatt_Pdf_Termine)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Jahresblatt_Pdf_LangerTermin)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
