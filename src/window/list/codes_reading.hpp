// A codes file (or a pasted text of codes) read on a thread of its own, by
// what it holds: its codes come to the window's thread in batches as they
// are decoded, so that a file of a million frames never holds the window,
// and at the end what kind it was or why it could not be read.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <system_error>
#include <vector>

#include <QObject>
#include <QString>

#include "frames/codes_file.hpp"
#include "window/shared/off_thread.hpp"

namespace irurc {

class CodesReading final : public QObject {
    Q_OBJECT
public:
    struct Outcome {
        frames::FileKind kind = frames::FileKind::Unknown;
        std::error_code error;  // the file could not be opened or read
        std::uint64_t codes = 0;
    };
    using Batch = std::vector<frames::CodeEntry>;

    // Codes go to `codes` and the end to `ended`, on the window's thread.
    CodesReading(QObject* parent, std::function<void(Batch&&)> codes, std::function<void(const Outcome&)> ended);
    ~CodesReading() override;

    // Reads the file, or the text, from the start; a read under way stops
    // and nothing more of it comes.
    void readFile(const std::filesystem::path& file);
    void readText(const QString& text);
    void stop();
    bool reading() const { return reading_; }

    // At most so many codes a batch, and batches posted and not yet taken.
    static constexpr std::size_t CodesABatch = 2000;
    static constexpr int BatchesAhead = 4;

private:
    using Source = std::function<bool(std::string& chunk, std::error_code& error)>;
    void start(std::function<Source()> source);
    // What the reading's thread hands on: a batch of codes, or the end.
    struct Landing {
        std::uint64_t generation = 0;
        std::shared_ptr<std::atomic<int>> ahead;  // a batch's: its count of batches not yet taken
        Batch batch;
        std::optional<Outcome> outcome;
    };
    void landed(Landing landing);

    std::function<void(Batch&&)> codes_;
    std::function<void(const Outcome&)> ended_;
    OffThread thread_;
    std::stop_source stop_;
    std::uint64_t generation_ = 0;
    bool reading_ = false;
};

}  // namespace irurc
