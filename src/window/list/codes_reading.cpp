#include "window/list/codes_reading.hpp"

#include <chrono>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "codes/list_input.hpp"
#include "system/system.hpp"

namespace irurc {
namespace {

// What is read of a file at a time.
constexpr std::size_t ChunkBytes = std::size_t{1} << 16;

}  // namespace

CodesReading::CodesReading(QObject* parent, std::function<void(Batch&&)> codes,
                           std::function<void(const Outcome&)> ended)
    : QObject(parent), codes_(std::move(codes)), ended_(std::move(ended)), thread_(this) {}

CodesReading::~CodesReading() { thread_.letGo(); }

void CodesReading::stop() {
    stop_.request_stop();
    ++generation_;
    reading_ = false;
}

void CodesReading::readFile(const std::filesystem::path& file) {
    start([file]() -> Source {
        auto openError = std::make_shared<std::error_code>();
        auto opened = std::make_shared<std::optional<sys::File>>(sys::File::OpenRegular(file, *openError));
        return [opened, openError](std::string& chunk, std::error_code& error) {
            if (!*opened) {
                error = *openError ? *openError : std::make_error_code(std::errc::no_such_file_or_directory);
                return false;
            }
            chunk.resize(ChunkBytes);
            try {
                chunk.resize((*opened)->read(chunk.data(), ChunkBytes));
            } catch (const std::system_error& failed) {
                error = failed.code();
                return false;
            }
            return !chunk.empty();
        };
    });
}

void CodesReading::readText(const QString& text) {
    auto bytes = std::make_shared<std::string>(text.toStdString());
    start([bytes]() -> Source {
        return [bytes, given = false](std::string& chunk, std::error_code&) mutable {
            if (given) return false;
            given = true;
            chunk = std::move(*bytes);
            return true;
        };
    });
}

// The lines of the source fed to a reader of codes, its codes handed on in
// batches, no more batches ahead of the window than it takes.
void CodesReading::start(std::function<Source()> source) {
    stop();
    reading_ = true;
    const std::uint64_t generation = generation_;
    auto ahead = std::make_shared<std::atomic<int>>(0);
    stop_ = thread_.run(
        [source = std::move(source), generation, ahead](std::stop_token stopped, const OffThread::Hand<Landing>& hand) {
            Batch batch;
            Outcome outcome;
            const auto send = [&] {
                while (ahead->load() >= BatchesAhead && !stopped.stop_requested()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
                ++*ahead;
                hand(Landing{generation, ahead, std::move(batch), std::nullopt});
                batch = {};
            };
            frames::CodesReader reader([&](const frames::CodeEntry& entry) {
                batch.push_back(entry);
                ++outcome.codes;
                if (batch.size() >= CodesABatch) send();
            });
            const Source read = source();
            // lines as irurc-cli reads them: a byte-order mark told, CR, LF
            // and CR LF ending a line
            ByteLines lines([&](std::string_view line) { reader.line(line); });
            std::string chunk;
            while (!stopped.stop_requested() && read(chunk, outcome.error)) lines.push(chunk);
            if (stopped.stop_requested()) return;
            lines.end();
            if (!outcome.error) reader.end();
            if (!batch.empty()) send();
            outcome.kind = reader.kind();
            hand(Landing{generation, nullptr, {}, outcome});
        },
        &CodesReading::landed);
}

// A batch, or the end, of the reading under way; those of a reading
// stopped since are dropped.
void CodesReading::landed(Landing landing) {
    if (landing.ahead) --*landing.ahead;
    if (landing.generation != generation_) return;
    if (!landing.outcome) {
        codes_(std::move(landing.batch));
        return;
    }
    reading_ = false;
    ended_(*landing.outcome);
}

}  // namespace irurc
