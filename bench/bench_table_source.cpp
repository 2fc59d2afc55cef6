// How long the window's event loop is away while a large table is read
// again after a change: the converter and its table window on a 400 MB
// table (ten million lines that are no pair, then 256 pairs), the file
// touched, and a 10 ms timer on the window's thread recording the longest
// gap between its ticks until the table window says the file was read
// again. A measurement, not a test: it prints, and passes or fails nothing.
//
//   bash scripts/bench.sh    (or, by hand, after cmake --preset bench and
//   cmake --build --preset bench --target bench_table_source:
//   QT_QPA_PLATFORM=offscreen build-bench/bench_table_source [MEBIBYTES])
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "window/converter/Unit1.hpp"
#include "window/table/table_session.hpp"
#include "window/shared/message_bar.hpp"
#include "window/table/table_window.hpp"

#include "quiet_host.hpp"

namespace fs = std::filesystem;

namespace {

// Lines of 39 letters, each no pair, to `bytes`; then a whole table.
void writeTable(const fs::path& file, std::size_t bytes) {
    std::ofstream out(file, std::ios::binary);
    std::string block;
    while (block.size() < (std::size_t{1} << 20)) block += "a line of notes that is no code pair..\n";
    for (std::size_t written = 0; written < bytes; written += block.size()) out << block;
    for (int n = 0; n < 256; ++n) out << n << '>' << 255 - n << "\r\n";
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const std::size_t mebibytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 400;
    const fs::path folder = fs::temp_directory_path() / ("irurc-bench-source-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "big.dat";
    writeTable(file, mebibytes << 20);

    QuietHost host;
    QElapsedTimer clock;
    clock.start();
    irurc::TableSession session(host);
    irurc::TForm1 form(host, session, file);
    form.show();  // the first load, before the window is used
    std::printf("first load (on the window's thread, at start-up): %lld ms\n",
                static_cast<long long>(clock.elapsed()));
    form.ShowTable();
    irurc::TableWindow& window = *form.tableWindow();
    irurc::MessageBar& message = *window.findChild<irurc::MessageBar*>();

    for (int round = 1; round <= 3; ++round) {
        qint64 longest = 0;
        qint64 last = 0;
        QTimer ticks;
        ticks.setInterval(10);
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        message.clear();
        clock.restart();
        ticks.start();
        fs::last_write_time(file, fs::file_time_type::clock::now());
        while (!message.text().contains(QStringLiteral("read again"))) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        ticks.stop();
        std::printf("round %d: %zu MiB read again in %lld ms; longest time the event loop was away: %lld ms\n",
                    round, mebibytes, static_cast<long long>(clock.elapsed()), static_cast<long long>(longest));
    }
    fs::remove_all(folder);
    return 0;
}
