// The codes reader on a file of a million learned Pronto frames, beside
// reading plain hex codes of the same bytes: the frames' cost per byte,
// and the memory it takes (which stays the same however many frames come).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frames/codes_file.hpp"
#include "frames/frame.hpp"
#include "frames/pronto.hpp"
#include "memory.hpp"
#include "numtext/numtext.hpp"

namespace {

// The NEC frames of every command of device 4, as Pronto lines.
const std::vector<std::string>& frames() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> all;
        for (std::uint32_t command = 0; command < 256; ++command) {
            const auto frame = irurc::frames::Encode({"NEC1", 4, std::nullopt, command, std::nullopt, {}});
            all.push_back("Key " + std::to_string(command) + ": " + irurc::frames::ProntoText(*frame));
        }
        return all;
    }();
    return lines;
}

constexpr std::size_t kFrames = 1'000'000;

void ProntoFrames(benchmark::State& state) {
    std::size_t bytes = 0, decoded = 0;
    for (auto _ : state) {
        irurc::frames::CodesReader reader([&](const irurc::frames::CodeEntry& entry) {
            decoded += entry.readings.empty() ? 0 : 1;
        });
        for (std::size_t i = 0; i < kFrames; ++i) {
            const std::string& line = frames()[i % 256];
            bytes += line.size() + 1;
            reader.line(line);
        }
        reader.end();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.counters["decoded"] = static_cast<double>(decoded) / static_cast<double>(state.iterations());
    state.counters["peak_KiB"] = static_cast<double>(peakResidentKiB());
}

// Plain codes, a line each ("A7"), as many bytes as the frames above.
void PlainCodes(benchmark::State& state) {
    std::size_t frameBytes = 0;
    for (std::size_t i = 0; i < 256; ++i) frameBytes += frames()[i].size() + 1;
    const std::size_t lines = frameBytes * (kFrames / 256) / 3;
    std::size_t bytes = 0;
    long sum = 0;
    static const char* kDigits = "0123456789ABCDEF";
    for (auto _ : state) {
        for (std::size_t i = 0; i < lines; ++i) {
            const char text[2] = {kDigits[i >> 4 & 0xF], kDigits[i & 0xF]};
            sum += irurc::HexToDec(std::string_view(text, 2));
            bytes += 3;
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

BENCHMARK(ProntoFrames)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PlainCodes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
