// irurc-cli reading a list: a million named rows, UTF-8 and UTF-16, and a
// 32 MiB line of commas (then a code), from a file, each answered to
// /dev/null: the time and the growth of the peak memory (each run once, the
// largest last, so that each grows the peak of its own), the whole command
// as main() runs it. A measurement, not a test.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/cli.hpp"
#include "memory.hpp"
#include "scratch.hpp"

namespace fs = std::filesystem;

namespace {

const Scratch scratch("irurc-bench-list");

fs::path table() { return scratch.table(); }

void convert(benchmark::State& state, const fs::path& list, std::size_t bytes) {
    const fs::path file = table();
    const long before = peakResidentKiB();
    for (auto _ : state) {
        std::istringstream in;
        std::ofstream out("/dev/null", std::ios::binary);
        std::ostringstream err;
        irurc::cli::Run({"ir2urc", "--file", file.string(), "--input", list.string()}, {in, out, err});
        benchmark::DoNotOptimize(err);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
    state.counters["peak_growth_MiB"] = static_cast<double>(peakResidentKiB() - before) / 1024.0;
}

// A heading, then "Button n<TAB>code<TAB>from page 4", a million times;
// UTF-16 little-endian with its mark as Windows' PowerShell writes it.
void BM_ListCli_MillionNamedRows(benchmark::State& state) {
    const bool utf16 = state.range(0) == 1;
    const fs::path list = scratch.file(utf16 ? "named16.txt" : "named.txt");
    if (!fs::exists(list)) {
        std::string text = "Command\tCode\tNote\r\n";
        for (int n = 0; n < 1'000'000; ++n) text += "Button " + std::to_string(n) + "\t1F\tfrom page 4\r\n";
        std::ofstream out(list, std::ios::binary);
        if (!utf16) {
            out << text;
        } else {
            std::string wide = "\xFF\xFE";
            for (const char c : text) {
                wide += c;
                wide += '\0';
            }
            out << wide;
        }
    }
    convert(state, list, fs::file_size(list));
}
BENCHMARK(BM_ListCli_MillionNamedRows)->ArgName("utf16")->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ListCli_32MiBLineOfCommas(benchmark::State& state) {
    const fs::path list = scratch.file("commas.csv");
    const std::size_t commas = std::size_t{32} << 20;
    if (!fs::exists(list)) {
        std::ofstream out(list, std::ios::binary);
        const std::string block(std::size_t{1} << 20, ',');
        for (std::size_t n = 0; n < commas / block.size(); ++n) out << block;
        out << "\n1F\n";
    }
    convert(state, list, commas);
}
BENCHMARK(BM_ListCli_32MiBLineOfCommas)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
