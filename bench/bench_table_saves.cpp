// How long the window's event loop is away while a long table is saved and
// first edited, with the converter and its table window open. A
// measurement, not a test: it prints, and passes or fails nothing.
//
// A table of about MEBIBYTES MiB (60 by default): 256 pairs, then lines that
// are no pair. A timer ticks every millisecond on the window's thread; the
// longest gap between two ticks, from the command until it has landed, is
// the time the window was away (nothing else it does counts). Each, in turn:
//   - the table window opened, its bytes read ahead meanwhile;
//   - the first edit, typed at once (the bytes still being read);
//   - Ctrl+S in place (the file has a second name, so that it is written
//     into itself), Save as (a new file), and Ctrl+S (the file replaced by
//     the new one);
//   - the file replaced on disk by another program, read again, and the
//     first edit after it, at once.
// Resident memory before the table window opened, while it is open, and
// once it closed with its edits saved; and the peak.
//
//   bash scripts/bench.sh    (or, by hand, after cmake --preset bench and
//   cmake --build --preset bench --target bench_table_saves:
//   QT_QPA_PLATFORM=offscreen build-bench/bench_table_saves [MEBIBYTES])
#include <QApplication>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "window/converter/Unit1.hpp"
#include "window/table/table_document.hpp"
#include "window/table/table_session.hpp"
#include "window/table/table_window.hpp"

#include "memory.hpp"
#include "quiet_host.hpp"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Saves as the file it is told.
class SavingHost final : public irurc::Host {
public:
    fs::path savedAs;

    fs::path programFolder(std::error_code& error) const override { return quiet_.programFolder(error); }
    void showMessage(QWidget* w, const QString& text, const QString& detail) override {
        quiet_.showMessage(w, text, detail);
    }
    void showText(QWidget* w, const QString& title, const QString& text) override { quiet_.showText(w, title, text); }
    bool ask(QWidget*, const QString&) override { return false; }
    Unsaved askToSave(QWidget*, const QString&) override { return Unsaved::Cancel; }
    NameTaken askToSaveOver(QWidget*, const QString&, const QString&) override { return NameTaken::Cancel; }
    bool choose(QWidget*, const QString&, const QString&, const QString&, const QString&) override { return true; }
    void halt(int code) override { std::exit(code); }
    fs::path chooseTableFile(QWidget*, const fs::path&) override { return {}; }
    fs::path chooseSaveFile(QWidget*, const fs::path&) override { return savedAs; }
    fs::path chooseListFile(QWidget*, const fs::path&) override { return {}; }

private:
    QuietHost quiet_;
};

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string pairLine(int n) { return std::to_string(n) + '>' + std::to_string(255 - n) + "\r\n"; }

void writeBig(const fs::path& file, std::size_t bytes, int round) {
    std::ofstream out(file, std::ios::binary);
    for (int n = 0; n < 256; ++n) out << pairLine((n + round) % 256);
    std::string block;
    while (block.size() < (std::size_t{1} << 20)) block += "a line of notes that is no code pair..\r\n";
    for (std::size_t written = 0; written < bytes; written += block.size()) out << block;
}

// The longest gap between two ticks of a timer that ticks every
// millisecond on the window's thread.
class Watch {
public:
    Watch() {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const auto now = Clock::now();
            longest_ = std::max(longest_, std::chrono::duration<double, std::milli>(now - last_).count());
            last_ = now;
        });
    }

    // `command`, run from the event loop, until `landed`: the longest the
    // loop was away, and the time until it landed.
    struct Figures {
        double longestMs = 0;
        double tookMs = 0;
        bool landed = false;
    };
    Figures run(const std::function<void()>& command, const std::function<bool()>& landed) {
        longest_ = 0;
        last_ = Clock::now();
        timer_.start(1);
        const auto start = Clock::now();
        QTimer::singleShot(0, command);
        QCoreApplication::processEvents();
        while (!landed() && msSince(start) < 120'000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        Figures figures{0, msSince(start), landed()};
        // a last tick, so that a stretch away at the end counts too
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        timer_.stop();
        figures.longestMs = longest_;
        return figures;
    }

private:
    QTimer timer_;
    Clock::time_point last_;
    double longest_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const std::size_t mebibytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 60;
    QApplication application(argc, argv);
    const fs::path folder = fs::temp_directory_path() / ("irurc-bench-saves-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "big.dat";
    writeBig(file, mebibytes << 20, 0);
    fs::create_hard_link(file, folder / "second name.dat");
    std::printf("Saves and first edits of a table of %.1f MiB, with the converter and the table window open\n",
                static_cast<double>(fs::file_size(file)) / (1 << 20));
    double worst = 0;
    {
        SavingHost host;
        irurc::TableSession session(host);
        irurc::TForm1 form(host, session, file);
        form.show();
        QCoreApplication::processEvents();
        waitForTheLook(session);
        Watch watch;
        int saves = 0;
        bool lastSaved = false;
        QObject::connect(&session, &irurc::TableSession::saveEnded, [&](bool saved) {
            ++saves;
            lastSaved = saved;
        });
        const auto report = [&](const char* what, const Watch::Figures& f) {
            worst = std::max(worst, f.longestMs);
            std::printf("  %-52s away at most %6.1f ms; done after %7.0f ms%s\n", what, f.longestMs, f.tookMs,
                        f.landed ? "" : " (DID NOT END)");
            std::fflush(stdout);
        };
        const auto edit = [&](int n) {
            session.edit({{irurc::Side::IR, static_cast<irurc::Code>(n), static_cast<irurc::Code>(n)}},
                         QStringLiteral("Edit"));
        };
        const auto saved = [&](int before) { return [&, before] { return saves > before; }; };

        const long closedKiB = residentKiB();
        report("table window opened (bytes read ahead meanwhile)",
               watch.run([&] { form.ShowTable(); }, [&] { return session.document()->hasBytes(); }));
        session.revert();  // read again, so that the first edit finds its bytes not yet read
        report("first edit, at once", watch.run([&] { edit(1); }, [&] { return session.isModified(); }));
        report("Ctrl+S in place (the file has a second name)",
               watch.run([&] { form.tableWindow()->save(); }, saved(saves)));
        edit(2);
        host.savedAs = folder / "copy.dat";
        report("Save as, a new file", watch.run([&] { form.tableWindow()->saveAs(); }, saved(saves)));
        edit(3);
        report("Ctrl+S (the file replaced by the new one)",
               watch.run([&] { form.tableWindow()->save(); }, saved(saves)));
        std::printf("  every save saved: %s\n", lastSaved && !session.isModified() ? "yes" : "NO");
        // another program replaces the file; it is read again, and edited
        writeBig(folder / "new.dat", mebibytes << 20, 1);
        const auto changed = std::make_shared<bool>(false);
        QObject::connect(&session, &irurc::TableSession::tableChanged, [changed] { *changed = true; });
        report("the file replaced on disk, read again",
               watch.run([&] { fs::rename(folder / "new.dat", folder / "copy.dat"); }, [changed] { return *changed; }));
        report("first edit after it, at once", watch.run([&] { edit(4); }, [&] { return session.isModified(); }));
        host.savedAs.clear();
        // saved and closed: the bytes go with the window
        form.tableWindow()->save();
        const int before = saves;
        watch.run([] {}, saved(before));
        const long openKiB = residentKiB();
        form.tableWindow()->close();
        // once the findings of the table saved are found
        watch.run([] {}, [&] { return !session.reading()->partial; });
        QCoreApplication::processEvents();
        std::printf("  resident: %ld KiB before the table window opened, %ld KiB with it open and edited, %ld KiB "
                    "once it closed (the file's bytes %s)\n",
                    closedKiB, openKiB, residentKiB(), session.document()->holdsBytes() ? "HELD STILL" : "let go");
    }
    std::printf("  the window away at most 200 ms: %s (longest %.1f ms); peak resident %ld KiB\n",
                worst <= 200 ? "holds" : "DOES NOT HOLD", worst, peakResidentKiB());
    fs::remove_all(folder);
    return 0;
}
