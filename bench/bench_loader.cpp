// Loading a table from disk, against `wc -l` reading the same file, in one
// run. Files: a 256-line table, and 64 MiB of junk on one line (of 'x', or
// of blanks, the slowest kind) before the same table.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "codes/code_table.hpp"
#include "codes/data_file.hpp"
#include "cli/cli.hpp"
#include "memory.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path folder = fs::temp_directory_path() / ("irurc-bench-" + std::to_string(::getpid()));

std::string table() {
    std::string text;
    for (int n = 0; n < 256; ++n) text += std::to_string(n) + ">" + std::to_string(255 - n) + "\r\n";
    return text;
}

// Written a mebibyte at a time, so that making it costs no memory either.
fs::path file(const std::string& name, char junk, std::size_t junkBytes) {
    const fs::path path = folder / name;
    if (fs::exists(path)) return path;
    fs::create_directories(folder);
    std::ofstream out(path, std::ios::binary);
    const std::string block(std::size_t{1} << 20, junk);
    for (std::size_t left = junkBytes; left > 0;) {
        const std::size_t n = std::min(left, block.size());
        out.write(block.data(), static_cast<std::streamsize>(n));
        left -= n;
    }
    if (junkBytes > 0) out << "\r\n";
    out << table();
    return path;
}

void load(benchmark::State& state, const fs::path& path) {
    irurc::CodeTable table;
    const long before = peakResidentKiB();
    for (auto _ : state) {
        if (irurc::ReadTableFile(path, table) || table.size() != 256) {
            state.SkipWithError("the table did not load");
            break;
        }
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
    state.counters["peak_growth_KiB"] = static_cast<double>(peakResidentKiB() - before);
}

void wcL(benchmark::State& state, const fs::path& path) {
    const std::string command = "wc -l < '" + path.string() + "' > /dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("wc failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
}

// irurc-cli ir2urc on 100 MB of codes ("1F" lines) from a file, answers
// written to /dev/null: the whole command as main() runs it.
void BM_Convert_100MBOfCodes(benchmark::State& state) {
    const fs::path table = file("table.dat", 'x', 0);
    const fs::path codes = folder / "codes.txt";
    const std::size_t bytes = 100'000'000;
    if (!fs::exists(codes)) {
        std::ofstream out(codes, std::ios::binary);
        std::string block;
        for (int i = 0; i < (1 << 18); ++i) block += "1F\n";
        for (std::size_t left = bytes; left > 0;) {
            const std::size_t n = std::min(left, block.size());
            out.write(block.data(), static_cast<std::streamsize>(n));
            left -= n;
        }
    }
    const long before = peakResidentKiB();
    for (auto _ : state) {
        std::ifstream in(codes, std::ios::binary);
        std::ofstream out("/dev/null", std::ios::binary);
        std::ostringstream err;
        if (irurc::cli::Run({"ir2urc", "--file", table.string()}, {in, out, err}) != 0) {
            state.SkipWithError("the codes did not convert");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
    state.counters["peak_growth_KiB"] = static_cast<double>(peakResidentKiB() - before);
}
BENCHMARK(BM_Convert_100MBOfCodes)->UseRealTime()->Unit(benchmark::kMillisecond);

const std::size_t junk = std::size_t{64} << 20;

void BM_Load_Table256(benchmark::State& s) { load(s, file("table.dat", 'x', 0)); }
void BM_WcL_Table256(benchmark::State& s) { wcL(s, file("table.dat", 'x', 0)); }
void BM_Load_64MiBJunkLine(benchmark::State& s) { load(s, file("junk-x.dat", 'x', junk)); }
void BM_WcL_64MiBJunkLine(benchmark::State& s) { wcL(s, file("junk-x.dat", 'x', junk)); }
void BM_Load_64MiBBlankLine(benchmark::State& s) { load(s, file("junk-blank.dat", ' ', junk)); }
void BM_WcL_64MiBBlankLine(benchmark::State& s) { wcL(s, file("junk-blank.dat", ' ', junk)); }

// Real time throughout: wc's work is done in another process.
BENCHMARK(BM_Load_Table256)->UseRealTime();
BENCHMARK(BM_WcL_Table256)->UseRealTime();
BENCHMARK(BM_Load_64MiBJunkLine)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WcL_64MiBJunkLine)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_64MiBBlankLine)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WcL_64MiBBlankLine)->UseRealTime()->Unit(benchmark::kMillisecond);

struct Cleanup {
    ~Cleanup() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
} cleanup;

}  // namespace

BENCHMARK_MAIN();
