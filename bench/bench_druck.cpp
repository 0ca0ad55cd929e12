// A print of the year sheet into a PDF file: one landscape A4 page at the
// printer's high resolution, moon icons included. Reports the file size.
#include "platform/Drucker.h"
#include "settings/Einstell.h"
#include "shell/CalMain.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void QtStarten() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char Name[] = "bench_druck";
    static char* argv[] = {Name, nullptr};
    static QGuiApplication Anwendung(argc, argv);
}

void BM_Jahresblatt_Pdf(benchmark::State& state) {
    QtStarten();
    const MondSymbole Symbole;
    EinstellTyp e;
    EinstellVorgabe(e);
    e.Jahr = 2024;
    QTemporaryDir Temp;
    const QString Datei = Temp.path() + "/jahrbogen.pdf";
    Drucker().setOutputFormat(QPrinter::PdfFormat);
    Drucker().setPageSize(QPageSize(QPageSize::A4));
    Drucker().setPageOrientation(QPageLayout::Landscape);
    Drucker().setOutputFileName(Datei);
    for (auto _ : state) JahresblattDrucken(e, Symbole);
    state.counters["pdf_MB"] = double(QFileInfo(Datei).size()) / (1024 * 1024);
    state.counters["page_px_w"] = DruckerSeitenBreite();
    state.counters["page_px_h"] = DruckerSeitenHoehe();
    Drucker().setOutputFileName({});
}

}  // namespace

BENCHMARK(BM_Jahresblatt_Pdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
