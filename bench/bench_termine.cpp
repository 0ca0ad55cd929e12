// SPDX-License-Identifier: GPL-3.0-or-later
// Reading own dates: a large date list, a calendar with many yearly events and
// rules, and the year's texts of every day looked up day by day and sorted by day.
#include "owndates/EigeneTermine.h"
#include "owndates/TerminDateien.h"

#include <benchmark/benchmark.h>

#include <cstdio>

#include <string>
#include <vector>

namespace {

const DatumTyp Von{1, 1, 2027}, Bis{31, 12, 2027};

std::string Liste(int32_t Zeilen) {
    std::string Text;
    for (int32_t i = 0; i < Zeilen; ++i)
        Text += std::to_string(i % 28 + 1) + "." + std::to_string(i % 12 + 1) + ". Geburtstag Nummer " +
                std::to_string(i) + "\n";
    return Text;
}

// Yearly birthdays since 1950 and weekly club evenings since 2000, the way a
// calendar program exports a long-kept calendar.
std::string Kalender(int32_t Termine) {
    std::string Text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//DE\r\n";
    for (int32_t i = 0; i < Termine; ++i) {
        const bool Woche = i % 10 == 0;
        char Beginn[16];
        std::snprintf(Beginn, sizeof Beginn, "%04d%02d%02d", Woche ? 2000 : 1950, i % 12 + 1, i % 28 + 1);
        Text += "BEGIN:VEVENT\r\nUID:t" + std::to_string(i) + "@bench\r\nDTSTART;VALUE=DATE:" + Beginn +
                "\r\nRRULE:FREQ=" + (Woche ? "WEEKLY" : "YEARLY") + "\r\nSUMMARY:Termin " + std::to_string(i) +
                "\r\nEND:VEVENT\r\n";
    }
    return Text + "END:VCALENDAR\r\n";
}

void ListeLesen(benchmark::State& State) {
    const std::string Text = Liste(static_cast<int32_t>(State.range(0)));
    for (auto _ : State) {
        std::vector<TerminZeilenfehlerTyp> Fehler;
        benchmark::DoNotOptimize(TermineAusText(Text, Von, Bis, Fehler));
    }
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * static_cast<int64_t>(Text.size()));
}
BENCHMARK(ListeLesen)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void KalenderLesen(benchmark::State& State) {
    const std::string Text = Kalender(static_cast<int32_t>(State.range(0)));
    std::string Fehler;
    for (auto _ : State) benchmark::DoNotOptimize(TermineAusIcs(Text, Von, Bis, 1, Fehler));
    State.SetLabel(std::to_string(Text.size() / 1024) + " KiB" + (Fehler.find("es fehlen") == std::string::npos ? "" : ", cut"));
}
BENCHMARK(KalenderLesen)->Arg(100)->Arg(2000)->Arg(100000)->Unit(benchmark::kMillisecond);

// 100,000 single events of one year (8 MB), as a calendar kept for long exports.
void EinzelneTermineLesen(benchmark::State& State) {
    std::string Text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//DE\r\n";
    for (int32_t i = 0; i < 100000; ++i) {
        char Beginn[32];
        std::snprintf(Beginn, sizeof Beginn, "2027%02d%02dT%02d0000", i % 12 + 1, i % 28 + 1, i % 24);
        Text += "BEGIN:VEVENT\r\nUID:e" + std::to_string(i) + "@bench\r\nDTSTAMP:20260101T000000Z\r\nDTSTART:" + Beginn +
                "\r\nDURATION:PT1H\r\nSUMMARY:Termin " + std::to_string(i) + "\r\nEND:VEVENT\r\n";
    }
    Text += "END:VCALENDAR\r\n";
    std::string Fehler;
    for (auto _ : State) benchmark::DoNotOptimize(TermineAusIcs(Text, Von, Bis, 1, Fehler));
    State.SetLabel(std::to_string(Text.size() / 1024) + " KiB" + (Fehler.find("es fehlen") == std::string::npos ? "" : ", cut"));
}
BENCHMARK(EinzelneTermineLesen)->Unit(benchmark::kMillisecond);

// A title of 9 MB, folded as calendar programs fold, beside a plain event.
void LangerTitelLesen(benchmark::State& State) {
    std::string Text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//DE\r\nBEGIN:VEVENT\r\nUID:t@bench\r\n"
                       "DTSTART;VALUE=DATE:20270301\r\nSUMMARY:";
    for (std::size_t i = 0; i < 9 * 1024 * 1024; ++i) Text += (i % 74 == 73) ? "\r\n x" : "x";
    Text += "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    std::string Fehler;
    for (auto _ : State) benchmark::DoNotOptimize(TermineAusIcs(Text, Von, Bis, 1, Fehler));
}
BENCHMARK(LangerTitelLesen)->Unit(benchmark::kMillisecond);

// Rules that never end or never occur, 100 of a kind in one file: the work for a
// file is bounded as a whole, whatever its rules say.
std::string EndloseRegeln(int32_t Art) {
    const char* Regeln[] = {
        "DTSTART:20270101T000000\r\nRRULE:FREQ=SECONDLY",
        "DTSTART;VALUE=DATE:10000101\r\nRRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30",
        "DTSTART:20200101T000000\r\nRRULE:FREQ=MINUTELY;COUNT=5000000",
        "DTSTART:20200101T000000\r\nRRULE:FREQ=SECONDLY;BYMONTH=12",
        "DTSTART:20200101T000000\r\nRRULE:FREQ=SECONDLY;BYYEARDAY=366",
    };
    std::string Text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//DE\r\n";
    for (int32_t i = 0; i < 100; ++i)
        Text += "BEGIN:VEVENT\r\nUID:e" + std::to_string(i) + "@bench\r\n" + Regeln[Art] + "\r\nSUMMARY:Endlos " +
                std::to_string(i) + "\r\nEND:VEVENT\r\n";
    return Text + "END:VCALENDAR\r\n";
}

void EndloseRegelnLesen(benchmark::State& State) {
    const std::string Text = EndloseRegeln(static_cast<int32_t>(State.range(0)));
    std::string Fehler;
    for (auto _ : State) benchmark::DoNotOptimize(TermineAusIcs(Text, Von, Bis, 1, Fehler));
    const char* Namen[] = {"100 x FREQ=SECONDLY", "100 x 30 February since 1000", "100 x COUNT=5000000 minutely",
                           "100 x SECONDLY;BYMONTH=12", "100 x SECONDLY;BYYEARDAY=366"};
    State.SetLabel(std::string(Namen[State.range(0)]) + (Fehler.find("es fehlen") == std::string::npos ? "" : ", cut"));
}
BENCHMARK(EndloseRegelnLesen)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

// The texts of all 365 days from 2000 dates, as one drawing of the sheet asks for them.
void TexteDesJahres(benchmark::State& State) {
    std::vector<TerminZeilenfehlerTyp> Fehler;
    const std::vector<TerminSpanneTyp> Termine = TermineAusText(Liste(2000), Von, Bis, Fehler);
    for (auto _ : State) {
        std::size_t n = 0;
        for (uint8_t Monat = 1; Monat <= 12; ++Monat)
            for (uint8_t Tag = 1; Tag <= 28; ++Tag) n += TermineAmTag(Termine, DatumTyp{Tag, Monat, 2027}).size();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(TexteDesJahres)->Unit(benchmark::kMillisecond);

// The same, sorted by day once as the sheet and the exports do now.
void TexteNachTagen(benchmark::State& State) {
    std::vector<TerminZeilenfehlerTyp> Fehler;
    const std::vector<TerminSpanneTyp> Termine = TermineAusText(Liste(2000), Von, Bis, Fehler);
    for (auto _ : State) {
        const TermineNachTagenTyp Tage = TermineNachTagen(Termine, 2027);
        std::size_t n = 0;
        for (uint8_t Monat = 1; Monat <= 12; ++Monat)
            for (uint8_t Tag = 1; Tag <= 28; ++Tag) n += Tage.AmTag(DatumTyp{Tag, Monat, 2027}).size();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(TexteNachTagen)->Unit(benchmark::kMillisecond);

}  // namespace
