// A million pasted lines converted in the list window, a column of codes and
// a block of named rows (a heading, a name, the code, a note), and rows far
// wider than a list shows (a 5 MB line, 1000 rows of 10,000 columns): how long until the
// first rows are shown and until every line is converted, the longest time
// the window's event loop was away meanwhile, a change of the table
// afterwards, and the memory: the growth of the peak, and what is still
// held once the window is closed. A measurement, not a test.
//
//   bash scripts/bench.sh    (or, by hand, after cmake --preset bench and
//   cmake --build --preset bench --target bench_list_window:
//   QT_QPA_PLATFORM=offscreen build-bench/bench_list_window)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTimer>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "memory.hpp"
#include "quiet_host.hpp"
#include "window/list/list_window.hpp"

namespace {

// A million lines as a column of IR codes comes: codes in several forms,
// some with blanks around, some without a pair, a few no codes at all.
QString millionLines() {
    const QStringList forms{"1F", " 0x0A ", "$20", "7\t", "zz", "1Fh"};
    QString text;
    for (int n = 0; n < 1'000'000; ++n) text += forms[n % forms.size()] + QStringLiteral("\r\n");
    return text;
}

// A million rows as a block copied from a manual or a spreadsheet comes: a
// heading, then a name, the code and a note, tab-separated.
QString millionNamedRows() {
    const QStringList codes{"1F", "0x0A", "$20", "7", "zz", "1Fh"};
    QString text = QStringLiteral("Command\tCode\tNote\r\n");
    for (int n = 0; n < 1'000'000; ++n) {
        text += QStringLiteral("Button %1\t").arg(n) + codes[n % codes.size()] + QStringLiteral("\tfrom page 4\r\n");
    }
    return text;
}

irurc::CodeTable tableOf(int shift) {
    irurc::CodeTable table;
    for (int code = 0; code < 200; ++code) table.add((code + shift) % 256, code);
    return table;
}

// A line of 5 MB (names split by commas, the code last), or 1000 rows of
// 10,000 tab-separated columns each: rows far wider than the list shows.
QString wideRows(int kind) {
    if (kind == 0) return QStringLiteral("n,").repeated(2'500'000) + QStringLiteral("1F\r\n");
    const QString row = QStringLiteral("n\t").repeated(9'999) + QStringLiteral("1F\r\n");
    return row.repeated(1000);
}

// The list pasted, shown and read to its end: how long until its first rows
// show and until every row is converted, the longest time the window's
// events waited meanwhile, and the memory.
void measure(benchmark::State& state, const QString& text) {
    {
        QuietHost host;
        auto* window = new irurc::ListWindow(host);
        window->setTable(tableOf(0), "bench.dat");
        window->show();
        QCoreApplication::processEvents();
        // the window itself (its fonts, its picture) is not the list's
        const long residentBefore = residentKiB();
        const long peakBefore = peakResidentKiB();

        qint64 longest = 0, last = 0;
        QElapsedTimer clock;
        QTimer ticks;
        ticks.setInterval(10);
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            longest = std::max(longest, clock.elapsed() - last);
            last = clock.elapsed();
        });
        clock.start();
        ticks.start();
        window->setText(text, irurc::Direction::IrToUrc, irurc::CodeForm::Hex);
        while (window->List->model()->rowCount() == 0) QCoreApplication::processEvents();
        window->List->viewport()->repaint();
        const qint64 firstRows = clock.elapsed();
        while (window->model()->reading()) QCoreApplication::processEvents();
        const qint64 allConverted = clock.elapsed();
        ticks.stop();

        QElapsedTimer change;
        change.start();
        window->setTable(tableOf(7), "bench.dat");
        window->List->viewport()->repaint();
        const qint64 tableChange = change.elapsed();

        window->close();  // as the converter's list is closed: kept, for the next paste
        QCoreApplication::processEvents();
        const long heldAfterClose = residentKiB() - residentBefore;
        malloc_trim(0);
        state.counters["held_after_trim_MiB"] = static_cast<double>(residentKiB() - residentBefore) / 1024.0;
        delete window;

        state.SetIterationTime(static_cast<double>(allConverted) / 1000.0);
        state.counters["first_rows_ms"] = static_cast<double>(firstRows);
        state.counters["all_converted_ms"] = static_cast<double>(allConverted);
        state.counters["longest_away_ms"] = static_cast<double>(std::max(longest, clock.elapsed() - last));
        state.counters["table_change_ms"] = static_cast<double>(tableChange);
        state.counters["peak_growth_MiB"] = static_cast<double>(peakResidentKiB() - peakBefore) / 1024.0;
        state.counters["held_after_close_MiB"] = static_cast<double>(heldAfterClose) / 1024.0;
    }
}

void BM_List_MillionLines(benchmark::State& state) {
    for (auto _ : state) measure(state, state.range(0) == 0 ? millionLines() : millionNamedRows());
}
BENCHMARK(BM_List_MillionLines)->ArgName("named")->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_List_WideRows(benchmark::State& state) {
    for (auto _ : state) measure(state, wideRows(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_List_WideRows)->ArgName("rows1000x10000")->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
