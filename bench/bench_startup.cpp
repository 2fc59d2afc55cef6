// The converter's start, part by part, as main() goes through it: the
// desktop's fonts read (beside the application object, in a start), the
// desktop's language, the style, the table session, the window made, and
// the window shown with its table read (in a crowded folder too, where the
// look for what cut-off saves left runs beside it). The first time of each
// (what a start pays, with Qt's own first uses) is printed before the
// timings of each made again. A measurement, not a test: a change that
// costs the start shows here.
//
//   bash scripts/bench.sh    (or, by hand, after cmake --preset bench and
//   cmake --build --preset bench --target bench_startup:
//   QT_QPA_PLATFORM=offscreen build-bench/bench_startup)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "quiet_host.hpp"
#include "system/desktop.hpp"
#include "window/converter/Unit1.hpp"
#include "window/shared/language.hpp"
#include "window/shared/start_style.hpp"
#include "window/table/table_session.hpp"

namespace {

const std::filesystem::path TableFile = IRURC_BENCH_TABLE;

void BM_Start_Language(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(irurc::UseDesktopLanguage());
}
BENCHMARK(BM_Start_Language)->Unit(benchmark::kMicrosecond);

void BM_Start_Session(benchmark::State& state) {
    QuietHost host;
    for (auto _ : state) {
        irurc::TableSession session(host);
        benchmark::DoNotOptimize(session.start(TableFile));
    }
}
BENCHMARK(BM_Start_Session)->Unit(benchmark::kMicrosecond);

void BM_Start_Window(benchmark::State& state) {
    QuietHost host;
    for (auto _ : state) {
        irurc::TableSession session(host);
        irurc::TForm1 form(host, session, TableFile);
        benchmark::DoNotOptimize(&form);
    }
}
BENCHMARK(BM_Start_Window)->Unit(benchmark::kMicrosecond);

void BM_Start_WindowShown(benchmark::State& state) {
    QuietHost host;
    for (auto _ : state) {
        irurc::TableSession session(host);
        irurc::TForm1 form(host, session, TableFile);
        form.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_Start_WindowShown)->Unit(benchmark::kMicrosecond);

// The table in a crowded folder (200,000 other entries, as a downloads
// folder or a share may hold): the window is shown as soon as in an empty
// one, the look through the folder for what cut-off saves left running
// beside it (timed on its own, after the window is shown).
const std::filesystem::path& crowdedTable() {
    static const std::filesystem::path table = [] {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "irurc-bench-crowded";
        std::filesystem::create_directories(folder);
        for (int i = 0; i < 200000; ++i) {
            const std::filesystem::path stray = folder / ("stray-" + std::to_string(i) + ".txt");
            if (!std::filesystem::exists(stray)) std::ofstream{stray};
        }
        std::filesystem::copy_file(TableFile, folder / "_urc.dat", std::filesystem::copy_options::overwrite_existing);
        return folder / "_urc.dat";
    }();
    return table;
}

void BM_Start_WindowShown_CrowdedFolder(benchmark::State& state) {
    QuietHost host;
    const std::filesystem::path& table = crowdedTable();
    for (auto _ : state) {
        irurc::TableSession session(host);
        irurc::TForm1 form(host, session, table);
        form.show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        waitForTheLook(session);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Start_WindowShown_CrowdedFolder)->Unit(benchmark::kMicrosecond);

void BM_Start_LookThroughTheCrowdedFolder(benchmark::State& state) {
    QuietHost host;
    const std::filesystem::path& table = crowdedTable();
    for (auto _ : state) {
        state.PauseTiming();
        irurc::TableSession session(host);
        irurc::TForm1 form(host, session, table);
        form.show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        waitForTheLook(session);
    }
}
BENCHMARK(BM_Start_LookThroughTheCrowdedFolder)->Unit(benchmark::kMillisecond);

// Each part once, as a start makes it.
void firstTimes() {
    QElapsedTimer clock;
    const auto lap = [&clock](const char* part) {
        std::printf("first %-14s %8.2f ms\n", part, static_cast<double>(clock.nsecsElapsed()) / 1e6);
        clock.restart();
    };
    clock.start();
    irurc::sys::ShareOneHeap();
    irurc::sys::FontsAhead fonts;  // on its own here: the start overlaps it with the application object
    fonts.wait();
    lap("fonts");
    irurc::UseDesktopLanguage();
    lap("language");
    QApplication::setStyle(new irurc::StartStyle);
    lap("style");
    QuietHost host;
    irurc::TableSession session(host);
    lap("session");
    irurc::TForm1 form(host, session, TableFile);
    lap("window");
    form.show();
    lap("shown");
    QCoreApplication::processEvents();
    lap("events");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    firstTimes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
