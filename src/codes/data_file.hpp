// The data file _urc.dat: one code pair a line, "URC>IR", each code written
// as TextToInt reads it.
//
// Lines end at CR, LF or CR LF; a UTF-8 byte-order mark at the very start is
// skipped; a Ctrl-Z (code 26) ends the data. The reader holds no more than a
// fixed buffer whatever the length of a line or of the file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "codes/code_table.hpp"
#include "numtext/code_forms.hpp"
#include "system/system.hpp"

namespace irurc {

inline constexpr std::string_view DataFileName = "_urc.dat";

struct CodePair {
    Code urc = 0;
    Code ir = 0;
};

// Reads one line as a pair: the text before the first ">" is the URC code,
// the text after it the IR code. A line without ">" pairs its first
// character, as URC code, with the whole line, as IR code ("12" is 1 > 12).
std::optional<CodePair> ParsePair(std::string_view line);

// A pair as a line of the file writes it: "URC>IR" in decimal, no line end.
std::string PairText(const CodePair& pair);

enum class LineEnd : std::uint8_t { None, CR, LF, CRLF };

struct DataLine {
    std::uint64_t number = 0;  // 1-based
    // The line with every run of blanks cut to one blank and every run of
    // leading zeros to two zeros: it reads as a pair exactly when the line
    // does, and as the same pair. Empty, so no pair, when `overlong`.
    std::string_view text;
    // Longer, even so shortened, than any pair can be: never a pair.
    bool overlong = false;
    std::string_view head;     // the line's first bytes as they stand
    std::uint64_t length = 0;  // the line's bytes, without its end
    LineEnd end = LineEnd::None;
};

using sys::ByteSource;

// Bytes already in memory read in place, without a copy (a table's file
// being edited).
class BytesSource final : public ByteSource {
public:
    explicit BytesSource(std::string_view bytes) : rest_(bytes) {}
    std::size_t read(char* to, std::size_t most) override;

private:
    std::string_view rest_;
};

// A stream's bytes. A stream that goes bad throws std::system_error: the
// one it threw, with badbit in its exceptions(), or else an I/O error.
class StreamSource final : public ByteSource {
public:
    explicit StreamSource(std::istream& in) : in_(in) {}
    std::size_t read(char* to, std::size_t most) override;

private:
    std::istream& in_;
};

// Another source's bytes, until a stop is asked of `stop` (from any
// thread): then each read throws std::system_error with
// std::errc::operation_canceled.
class StoppableSource final : public ByteSource {
public:
    StoppableSource(ByteSource& from, std::stop_token stop) : from_(from), stop_(std::move(stop)) {}
    std::size_t read(char* to, std::size_t most) override;

private:
    ByteSource& from_;
    std::stop_token stop_;
};

class DataReader {
public:
    static constexpr std::size_t MaxPairText = 64;
    static constexpr std::size_t HeadBytes = 96;

    static constexpr std::size_t BufferBytes = std::size_t{1} << 16;

    // `chunkBytes` (1 to BufferBytes) is how much each read asks for; only
    // tests that cross many chunk ends make it small. Without `fileStart`,
    // `in` starts at a line in the middle of a file: no byte-order mark is
    // skipped there, and the lines are counted from 1 all the same.
    explicit DataReader(ByteSource& in, std::size_t chunkBytes = BufferBytes, bool fileStart = true);
    // The same through a StreamSource of its own.
    explicit DataReader(std::istream& in, std::size_t chunkBytes = BufferBytes, bool fileStart = true);
    DataReader(const DataReader&) = delete;
    DataReader& operator=(const DataReader&) = delete;

    // The next line; false at the end of the data. A source that fails
    // throws std::system_error.
    bool next(DataLine& line);

    // After the end: whether a Ctrl-Z ended the data, and whether any bytes
    // stood after it.
    bool endedAtCtrlZ() const { return ctrlZLine_ != 0; }
    bool textAfterCtrlZ() const { return textAfterCtrlZ_; }
    std::uint64_t ctrlZLine() const { return ctrlZLine_; }  // the line it stood on, or 0

private:
    bool refill();
    std::size_t nextStop();
    void take(const char* from, const char* to);
    void keep(char c);
    char lastKept() const { return textLength_ > 0 ? text_[textLength_ - 1] : '\0'; }
    bool dropsRunOf(char c) const;

    std::optional<StreamSource> stream_;  // when reading a stream
    ByteSource& in_;
    std::size_t chunkBytes_;
    std::array<char, BufferBytes> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::array<std::size_t, 3> stops_{};  // next CR, LF, Ctrl-Z in the buffer
    bool started_ = false;
    bool drained_ = false;  // the source gave its last byte: it is not asked again
    bool finished_ = false;
    bool textAfterCtrlZ_ = false;
    std::uint64_t lines_ = 0;
    std::uint64_t ctrlZLine_ = 0;

    // the line being read
    std::array<char, MaxPairText> text_;
    std::size_t textLength_ = 0;
    std::array<char, HeadBytes> head_;
    std::size_t headLength_ = 0;
    std::uint64_t length_ = 0;
    LeadingZeros zeros_;
    bool overlong_ = false;
};

// Fills `table` afresh with the pairs of the data, in order, until it is full
// (later lines are not read). Lines that are no pair are skipped. A source
// that fails throws std::system_error.
void LoadTable(ByteSource& in, CodeTable& table);
void LoadTable(std::istream& in, CodeTable& table);
void LoadTable(DataReader& reader, CodeTable& table);

// True when `name` is a regular file that opens for reading. A directory, a
// FIFO or a device is no data file.
bool FileExist(const std::filesystem::path& name);

// Opens `name` as FileExist tests it (what is opened is what is tested, and
// opening a FIFO never waits) and hands it to `read`. A file that cannot be
// opened, or that fails part-way, throws std::system_error with the
// system's reason, named after the file.
void ReadDataFile(const std::filesystem::path& name, const std::function<void(ByteSource&)>& read);
// The same, the file handed on as a stream (badbit in its exceptions()).
void ReadDataFile(const std::filesystem::path& name, const std::function<void(std::istream&)>& read);

// ReadDataFile, then LoadTable. Nothing when the whole file
// was read; otherwise the reason, and `table` is left empty: a file that
// fails half-way is no table.
std::error_code ReadTableFile(const std::filesystem::path& name, CodeTable& table);

}  // namespace irurc
