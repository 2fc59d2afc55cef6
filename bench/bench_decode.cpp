// irurc-cli decode on learned Pronto frames (NEC1, every command of a
// device), beside irurc-cli ir2urc on plain codes ("A7", a line each) of the
// same bytes: the whole command as main() runs it, its input made as it is
// read (no file holds it) and its answers thrown away; then a million frames
// with the growth of the peak memory, which stays that of a few frames
// however many come. A measurement, not a test.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/cli.hpp"
#include "frames/frame.hpp"
#include "frames/pronto.hpp"
#include "memory.hpp"
#include "scratch.hpp"

namespace fs = std::filesystem;

namespace {

const Scratch scratch("irurc-bench-decode");

fs::path table() { return scratch.table(); }

// `lines` over and over, each ending in LF, whole lines up to `bytes`.
class Lines final : public std::streambuf {
public:
    Lines(const std::vector<std::string>& lines, std::size_t bytes) : lines_(lines), left_(bytes) {}

protected:
    int_type underflow() override {
        buffer_.clear();
        while (left_ > 0 && buffer_.size() < (std::size_t{1} << 16)) {
            const std::string& line = lines_[next_ % lines_.size()];
            if (line.size() + 1 > left_) {
                left_ = 0;
                break;
            }
            ++next_;
            left_ -= line.size() + 1;
            buffer_ += line;
            buffer_ += '\n';
        }
        if (buffer_.empty()) return traits_type::eof();
        setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
        return traits_type::to_int_type(buffer_.front());
    }

private:
    const std::vector<std::string>& lines_;
    std::size_t left_;
    std::size_t next_ = 0;
    std::string buffer_;
};

const std::vector<std::string>& frames() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> lines;
        for (std::uint32_t command = 0; command < 256; ++command) {
            const auto frame = irurc::frames::Encode({"NEC1", 4, std::nullopt, command, std::nullopt, {}});
            lines.push_back("Key " + std::to_string(command) + ": " + irurc::frames::ProntoText(*frame));
        }
        return lines;
    }();
    return all;
}

const std::vector<std::string>& plainCodes() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> lines;
        const char* digits = "0123456789ABCDEF";
        for (int code = 0; code < 256; ++code) lines.push_back({digits[code >> 4], digits[code & 15]});
        return lines;
    }();
    return all;
}

std::size_t frameBytes(std::size_t count) {
    std::size_t all = 0;
    for (const std::string& line : frames()) all += line.size() + 1;
    return all * count / frames().size();
}

void run(benchmark::State& state, const std::string& command, const std::vector<std::string>& lines,
         std::size_t bytes) {
    const fs::path file = table();
    const long before = peakResidentKiB();
    for (auto _ : state) {
        Lines input(lines, bytes);
        std::istream in(&input);
        std::ofstream out("/dev/null", std::ios::binary);
        std::ostringstream err;
        if (irurc::cli::Run({command, "--file", file.string()}, {in, out, err}) != 0) {
            state.SkipWithError(("the codes did not convert: " + err.str().substr(0, 200)).c_str());
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
    state.counters["peak_growth_MiB"] = static_cast<double>(peakResidentKiB() - before) / 1024.0;
}

constexpr std::size_t ComparedFrames = 100'000;

void BM_Decode_ProntoFrames(benchmark::State& state) {
    run(state, "decode", frames(), frameBytes(ComparedFrames));
}
void BM_Ir2urc_PlainCodesOfTheSameBytes(benchmark::State& state) {
    run(state, "ir2urc", plainCodes(), frameBytes(ComparedFrames));
}
void BM_Decode_MillionFrames(benchmark::State& state) { run(state, "decode", frames(), frameBytes(1'000'000)); }

BENCHMARK(BM_Ir2urc_PlainCodesOfTheSameBytes)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode_ProntoFrames)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode_MillionFrames)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
