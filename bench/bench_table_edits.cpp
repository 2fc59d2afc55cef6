// Edits, undo and redo of a table being edited, as the table window makes
// them (through the table session), timed on the window's thread. A
// measurement, not a test: it prints, and passes or fails nothing.
//
// 1. A table of about 1 MiB: 256 pairs spread through comment lines. EDITS
//    edits (10,000 by default; each gives an IR code another URC code, or
//    every tenth clears one, which puts it on a new line at the end of the
//    data the next time it is paired), then every one undone, then every
//    one redone: each phase's whole time (on the clock, and the window
//    thread's own, which other work on the machine stretches less), and how
//    far it raised the peak of resident memory. The session alone: no
//    window listens. Undoing stops after 300 s of the thread's own time.
// 2. Tables of about MEBIBYTES MiB (60 by default) of lines that are no pair
//    and 256 pairs, the pairs first and the pairs last, with the converter
//    and its table window open: single edits, undos and redos, each timed from
//    the call until the window's posted events are handled (the time the
//    window is away); the first edit also waits for the file's bytes, read
//    ahead since the window opened (the longest the window is away until
//    it is made counts for it).
// Each part runs in a process of its own.
//
//   bash scripts/bench.sh    (or, by hand, after cmake --preset bench and
//   cmake --build --preset bench --target bench_table_edits:
//   QT_QPA_PLATFORM=offscreen build-bench/bench_table_edits [EDITS [MEBIBYTES]])
#include <QApplication>
#include <QUndoStack>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "codes/table_edit.hpp"
#include "codes/table_reading.hpp"
#include "window/converter/Unit1.hpp"
#include "window/table/table_document.hpp"
#include "window/table/table_session.hpp"

#include "memory.hpp"
#include "quiet_host.hpp"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The table being edited, as the window has it: what this benchmark asks of
// the window's classes.
class Table {
public:
    // The session alone, without a window.
    explicit Table(irurc::Host& host, const fs::path& file) : session_(host) {
        session_.start(file);
        waitForTheLook(session_);
    }
    // The converter and its table window, open, on `file`.
    Table(irurc::Host& host, const fs::path& file, bool) : session_(host) {
        form_ = std::make_unique<irurc::TForm1>(host, session_, file);
        form_->show();
        waitForTheLook(session_);
        form_->ShowTable();
    }

    bool edit(const irurc::TableEdit& edit) {
        return session_.edit({edit}, QStringLiteral("Edit"));
    }
    QUndoStack& undo() { return *session_.undoStack(); }
    // The findings of a long file are still being found, away from the window.
    bool checking() const { return session_.reading()->partial; }
    // The first edit was made (it waits for the file's bytes, read ahead).
    bool edited() const { return session_.undoStack()->count() > 0; }
    const irurc::CodeTable& table() const { return session_.table(); }

private:
    irurc::TableSession session_;
    std::unique_ptr<irurc::TForm1> form_;
};

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The window's thread's own time, which other work on the machine does not
// stretch as it does the time on the clock.
double threadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::string pairLine(int n) { return std::to_string(n) + '>' + std::to_string(255 - n) + "\r\n"; }

// About `bytes`: before each of the 256 pairs, comment lines.
void writeSpread(const fs::path& file, std::size_t bytes) {
    std::ofstream out(file, std::ios::binary);
    const std::string comment = "# a note about this remote, no code pair\r\n";
    const std::size_t commentsEach = bytes / 256 / comment.size();
    for (int n = 0; n < 256; ++n) {
        for (std::size_t c = 0; c < commentsEach; ++c) out << comment;
        out << pairLine(n);
    }
}

// About `bytes` of lines that are no pair, and the 256 pairs before or
// after them.
void writeBig(const fs::path& file, std::size_t bytes, bool pairsFirst) {
    std::ofstream out(file, std::ios::binary);
    std::string block;
    while (block.size() < (std::size_t{1} << 20)) block += "a line of notes that is no code pair..\r\n";
    if (pairsFirst) {
        for (int n = 0; n < 256; ++n) out << pairLine(n);
    }
    for (std::size_t written = 0; written < bytes; written += block.size()) out << block;
    if (!pairsFirst) {
        for (int n = 0; n < 256; ++n) out << pairLine(n);
    }
}

// The i-th edit of a run: IR code i mod 256 given the next URC code each
// round (never the one it has), or cleared every tenth edit.
irurc::TableEdit nthEdit(int i) {
    const int code = i % 256;
    const int round = i / 256;
    if (i % 10 == 9) return {irurc::Side::IR, static_cast<irurc::Code>(code), std::nullopt};
    return {irurc::Side::IR, static_cast<irurc::Code>(code), static_cast<irurc::Code>((255 - code + round + 1) % 256)};
}

std::vector<std::optional<irurc::Code>> lookups(const irurc::CodeTable& table) {
    std::vector<std::optional<irurc::Code>> all;
    for (int ir = 0; ir < 256; ++ir) all.push_back(table.IRtoURC(static_cast<irurc::Code>(ir)));
    return all;
}

struct Phase {
    double ms = 0;
    double threadMs = 0;
    long peakGrowthKiB = 0;
    long residentAfterKiB = 0;
};

template <typename Work>
Phase measure(Work&& work) {
    Phase phase;
    const long peak = peakResidentKiB();
    const auto start = Clock::now();
    const double cpu = threadMs();
    work();
    phase.ms = msSince(start);
    phase.threadMs = threadMs() - cpu;
    phase.peakGrowthKiB = peakResidentKiB() - peak;
    phase.residentAfterKiB = residentKiB();
    return phase;
}

void print(const char* name, int count, const Phase& phase) {
    std::printf("  %-4s %5d steps: %8.0f ms (thread %8.0f ms; %.2f ms each), peak resident +%ld KiB, resident after "
                "%ld KiB\n",
                name, count, phase.ms, phase.threadMs, count > 0 ? phase.threadMs / count : 0.0, phase.peakGrowthKiB,
                phase.residentAfterKiB);
    std::fflush(stdout);
}

void manyEdits(const fs::path& folder, int edits) {
    const fs::path file = folder / "spread.dat";
    writeSpread(file, std::size_t{1} << 20);
    std::printf("1. %d edits, undo all, redo all on a table of %.2f MiB (256 pairs spread through comments)\n", edits,
                static_cast<double>(fs::file_size(file)) / (1 << 20));
    QuietHost host;
    Table table(host, file);
    const auto original = lookups(table.table());
    QUndoStack& undo = table.undo();

    int refused = 0;
    const Phase edited = measure([&] {
        for (int i = 0; i < edits; ++i) refused += table.edit(nthEdit(i)) ? 0 : 1;
    });
    print("edit", edits, edited);
    const auto afterEdits = lookups(table.table());
    const int steps = undo.count();

    // Undoing all may take long where an undo costs the steps before it:
    // then it stops after a budget of the thread's own time.
    const double budgetMs = 300'000;
    int undone = 0;
    const Phase undid = measure([&] {
        const double start = threadMs();
        while (undo.canUndo() && threadMs() - start < budgetMs) {
            undo.undo();
            ++undone;
        }
    });
    print("undo", undone, undid);
    if (undone < steps) {
        std::printf("  undo stopped after %.0f s of the thread's own: %d of %d steps undone\n", budgetMs / 1000, undone,
                    steps);
    }
    const bool backToFile = undone == steps && lookups(table.table()) == original;
    int redone = 0;
    const Phase redid = measure([&] {
        while (undo.canRedo()) {
            undo.redo();
            ++redone;
        }
    });
    print("redo", redone, redid);
    std::printf("  %d steps made, %d edits refused; undo all gave the file's table: %s; redo all the edited one: %s\n",
                steps, refused, backToFile ? "yes" : (undone == steps ? "NO" : "not all undone"),
                lookups(table.table()) == afterEdits ? "yes" : "NO");
}

// The time the window is away for `work`: the call, then the events it
// posted; on the clock, and the thread's own.
struct Away {
    double ms = 0;
    double threadMs = 0;
};

template <typename Work>
Away away(Work&& work) {
    const auto start = Clock::now();
    const double cpu = threadMs();
    work();
    QCoreApplication::processEvents();
    return {msSince(start), threadMs() - cpu};
}

void print(const char* what, const std::vector<Away>& times) {
    std::printf("  %s (ms on the clock / the thread's own):", what);
    for (const Away& a : times) std::printf(" %.0f/%.0f", a.ms, a.threadMs);
    std::printf("\n");
}

void bigEdits(const fs::path& folder, std::size_t mebibytes, bool pairsFirst, int edits) {
    const fs::path file = folder / (pairsFirst ? "pairs-first.dat" : "pairs-last.dat");
    writeBig(file, mebibytes << 20, pairsFirst);
    std::printf("2. single edits on a table of %.1f MiB, %s, with the converter and the table window open\n",
                static_cast<double>(fs::file_size(file)) / (1 << 20),
                pairsFirst ? "256 pairs first, then lines that are no pair" : "lines that are no pair, then 256 pairs");
    QuietHost host;
    const long peakBefore = peakResidentKiB();
    Table table(host, file, true);
    QCoreApplication::processEvents();
    const long peakOpen = peakResidentKiB();
    std::vector<Away> times;
    for (int i = 0; i < edits; ++i) {
        times.push_back(away([&] {
            if (!table.edit(nthEdit(i))) std::printf("  edit %d refused\n", i + 1);
        }));
        // the first waits for the file's bytes, still being read ahead: the
        // longest the window is away until it is made counts with it
        const auto waited = Clock::now();
        while (i == 0 && !table.edited() && msSince(waited) < 60'000) {
            ::usleep(2000);
            const Away one = away([] {});
            times.front().ms = std::max(times.front().ms, one.ms);
            times.front().threadMs = std::max(times.front().threadMs, one.threadMs);
        }
        if (i == 0) std::printf("  the first edit made %.0f ms after it was asked for\n", msSince(waited) + times.front().ms);
    }
    print("edits, the first waits for the file's bytes", times);
    std::vector<Away> undos;
    for (int i = 0; i < 3; ++i) undos.push_back(away([&] { table.undo().undo(); }));
    print("undos", undos);
    std::vector<Away> redos;
    for (int i = 0; i < 3; ++i) redos.push_back(away([&] { table.undo().redo(); }));
    print("redos", redos);
    // The findings after the last step, found away from the window: when
    // they came, and the longest the window was away showing them.
    const auto waited = Clock::now();
    Away showing;
    while (table.checking() && msSince(waited) < 60'000) {
        ::usleep(2000);
        const Away one = away([] {});
        showing.ms = std::max(showing.ms, one.ms);
        showing.threadMs = std::max(showing.threadMs, one.threadMs);
    }
    std::printf("  findings after the last step came %.0f ms after it; the window away %.0f/%.0f ms to show them\n",
                msSince(waited), showing.ms, showing.threadMs);
    times.push_back(showing);
    times.insert(times.end(), undos.begin(), undos.end());
    times.insert(times.end(), redos.begin(), redos.end());
    const auto byClock = [](const Away& a, const Away& b) { return a.ms < b.ms; };
    const auto byThread = [](const Away& a, const Away& b) { return a.threadMs < b.threadMs; };
    const double longest = std::max_element(times.begin(), times.end(), byClock)->ms;
    const double longestThread = std::max_element(times.begin(), times.end(), byThread)->threadMs;
    const double longestLater = std::max_element(times.begin() + 1, times.end(), byThread)->threadMs;
    std::printf("  peak resident +%ld KiB opening the table, then +%ld KiB for the edits, undos and redos\n",
                peakOpen - peakBefore, peakResidentKiB() - peakOpen);
    std::printf("  the window away at most 200 ms for an edit, undo or redo: %s (longest %.0f ms on the clock, "
                "%.0f ms of the thread's own; %.0f ms after the first edit)\n",
                longestThread <= 200 ? "holds" : "DOES NOT HOLD", longest, longestThread, longestLater);
    std::fflush(stdout);
    fs::remove(file);
}

}  // namespace

int main(int argc, char** argv) {
    const int edits = argc > 1 ? std::atoi(argv[1]) : 10000;
    const std::size_t mebibytes = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 60;
    const fs::path folder = fs::temp_directory_path() / ("irurc-bench-edits-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // each part in a process of its own, so that its peak of memory is its own
    const auto part = [&](const auto& run) {
        std::fflush(stdout);
        const pid_t child = ::fork();
        if (child == 0) {
            QApplication application(argc, argv);
            run();
            std::fflush(stdout);
            std::_Exit(0);
        }
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::printf("  (this part did not finish)\n");
        }
    };
    part([&] { manyEdits(folder, edits); });
    part([&] { bigEdits(folder, mebibytes, true, 10); });
    part([&] { bigEdits(folder, mebibytes, false, 10); });
    fs::remove_all(folder);
    return 0;
}
