#include "data_file.hpp"

#include <algorithm>
#include <cstring>
#include <istream>

#include "system/system.hpp"

namespace irurc {
namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';
constexpr char CtrlZ = '\x1a';
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t Unknown = static_cast<std::size_t>(-1);

// The end of the run of `c` that starts at `from`, compared a block at a time.
const char* pastRun(const char* from, const char* to, char c) {
    constexpr std::size_t Block = 64;
    std::array<char, Block> run;
    run.fill(c);
    while (static_cast<std::size_t>(to - from) >= Block && std::memcmp(from, run.data(), Block) == 0) {
        from += Block;
    }
    while (from != to && *from == c) ++from;
    return from;
}

}  // namespace

std::string PairText(const CodePair& pair) { return std::to_string(pair.urc) + '>' + std::to_string(pair.ir); }

std::size_t BytesSource::read(char* to, std::size_t most) {
    const std::size_t count = std::min(most, rest_.size());
    if (count > 0) std::memcpy(to, rest_.data(), count);
    rest_.remove_prefix(count);
    return count;
}

std::size_t StreamSource::read(char* to, std::size_t most) {
    in_.read(to, static_cast<std::streamsize>(most));
    if (in_.bad()) throw std::system_error(std::make_error_code(std::errc::io_error), "read");
    return static_cast<std::size_t>(in_.gcount());
}

std::size_t StoppableSource::read(char* to, std::size_t most) {
    if (stop_.stop_requested()) {
        throw std::system_error(std::make_error_code(std::errc::operation_canceled));
    }
    return from_.read(to, most);
}

std::optional<CodePair> ParsePair(std::string_view line) {
    const std::size_t split = line.find('>');
    const std::string_view left = split == std::string_view::npos ? line.substr(0, 1)
                                                                  : line.substr(0, split);
    const std::string_view right =
        split == std::string_view::npos ? line : line.substr(split + 1);
    const auto urc = TextToInt(left);
    const auto ir = TextToInt(right);
    if (!urc || !ir) return std::nullopt;
    return CodePair{*urc, *ir};
}

DataReader::DataReader(ByteSource& in, std::size_t chunkBytes, bool fileStart)
    : in_(in), chunkBytes_(std::clamp<std::size_t>(chunkBytes, 1, BufferBytes)), started_(!fileStart) {}

DataReader::DataReader(std::istream& in, std::size_t chunkBytes, bool fileStart)
    : stream_(std::in_place, in), in_(*stream_),
      chunkBytes_(std::clamp<std::size_t>(chunkBytes, 1, BufferBytes)), started_(!fileStart) {}

bool DataReader::refill() {
    // the first read takes in a byte-order mark whole
    const std::size_t want = started_ ? chunkBytes_ : std::max(chunkBytes_, ByteOrderMark.size());
    pos_ = 0;
    end_ = drained_ ? 0 : sys::ReadFull(in_, buffer_.data(), want);
    drained_ = end_ < want;
    if (!started_) {
        started_ = true;
        if (std::string_view(buffer_.data(), end_).starts_with(ByteOrderMark)) {
            pos_ = ByteOrderMark.size();
            if (pos_ == end_) return refill();  // the mark was all this read gave
        }
    }
    stops_.fill(Unknown);
    return pos_ < end_;
}

// The first CR, LF or Ctrl-Z at or after pos_, or end_. Each byte kind's next
// place is remembered, so a buffer of many lines is searched once per kind.
std::size_t DataReader::nextStop() {
    static constexpr std::array<char, 3> kinds{CR, LF, CtrlZ};
    std::size_t nearest = end_;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        if (stops_[k] == Unknown || stops_[k] < pos_) {
            const void* hit = std::memchr(buffer_.data() + pos_, kinds[k], end_ - pos_);
            stops_[k] = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) -
                                                       buffer_.data())
                            : end_;
        }
        nearest = std::min(nearest, stops_[k]);
    }
    return nearest;
}

// Keeps one byte of the line in its shortened form (see DataLine::text).
// Blanks are only ever allowed before a number, and there their count does
// not matter; zeros count only after a non-zero digit. A zero that follows a
// hex digit may be such a zero, so only zeros after anything else are cut.
void DataReader::keep(char c) {
    const char last = lastKept();
    if (!zeros_.keeps(c, last)) return;
    if (c == ' ' && last == ' ') return;
    if (textLength_ == text_.size()) {
        overlong_ = true;
        return;
    }
    text_[textLength_++] = c;
}

void DataReader::take(const char* from, const char* to) {
    const auto count = static_cast<std::size_t>(to - from);
    length_ += count;
    const std::size_t toHead = std::min(count, head_.size() - headLength_);
    std::memcpy(head_.data() + headLength_, from, toHead);
    headLength_ += toHead;
    while (from != to && !overlong_) {
        const char c = *from;
        if (dropsRunOf(c)) {
            from = pastRun(from, to, c);  // as keep() would drop them one by one
        } else {
            keep(c);
            ++from;
        }
    }
}

// Whether keep() now drops every further `c`: a blank after a blank, or a
// zero after two leading zeros. Only such runs keep a long line alive.
bool DataReader::dropsRunOf(char c) const {
    return (c == ' ' && lastKept() == ' ') || (c == '0' && zeros_.cutsEveryZero());
}

bool DataReader::next(DataLine& line) {
    if (finished_) return false;
    textLength_ = headLength_ = 0;
    length_ = 0;
    zeros_.reset();
    overlong_ = false;
    bool any = false;  // the line has content or an end: it exists
    LineEnd ending = LineEnd::None;

    for (;;) {
        if (pos_ == end_ && !refill()) {
            finished_ = true;
            break;
        }
        const std::size_t stop = nextStop();
        if (stop > pos_) {
            take(buffer_.data() + pos_, buffer_.data() + stop);
            any = true;
            pos_ = stop;
            if (pos_ == end_) continue;
        }
        const char c = buffer_[pos_++];
        if (c == CtrlZ) {
            finished_ = true;
            ctrlZLine_ = lines_ + 1;
            textAfterCtrlZ_ = pos_ < end_ || refill();
            break;
        }
        any = true;
        if (c == LF) {
            ending = LineEnd::LF;
        } else {
            ending = LineEnd::CR;
            if ((pos_ < end_ || refill()) && buffer_[pos_] == LF) {
                ++pos_;
                ending = LineEnd::CRLF;
            }
        }
        break;
    }
    if (!any) return false;

    line.number = ++lines_;
    line.overlong = overlong_;
    line.text = overlong_ ? std::string_view{} : std::string_view(text_.data(), textLength_);
    line.head = std::string_view(head_.data(), headLength_);
    line.length = length_;
    line.end = ending;
    return true;
}

void LoadTable(ByteSource& in, CodeTable& table) {
    DataReader reader(in);
    LoadTable(reader, table);
}

void LoadTable(std::istream& in, CodeTable& table) {
    DataReader reader(in);
    LoadTable(reader, table);
}

void LoadTable(DataReader& reader, CodeTable& table) {
    table.clear();
    DataLine line;
    while (!table.full() && reader.next(line)) {
        if (const auto pair = ParsePair(line.text)) table.add(pair->urc, pair->ir);
    }
}

bool FileExist(const std::filesystem::path& name) {
    std::error_code error;
    return sys::File::OpenRegular(name, error).has_value();
}

void ReadDataFile(const std::filesystem::path& name, const std::function<void(ByteSource&)>& read) {
    std::error_code error;
    std::optional<sys::File> file = sys::File::OpenRegular(name, error);
    if (!file) throw std::system_error(error, sys::TextOf(name));
    read(*file);
}

void ReadDataFile(const std::filesystem::path& name, const std::function<void(std::istream&)>& read) {
    std::error_code error;
    std::optional<sys::File> file = sys::File::OpenRegular(name, error);
    if (!file) throw std::system_error(error, sys::TextOf(name));
    sys::FileBuffer buffer(std::move(*file));
    std::istream in(&buffer);
    in.exceptions(std::ios::badbit);  // the system's own reason comes through
    read(in);
}

std::error_code ReadTableFile(const std::filesystem::path& name, CodeTable& table) {
    try {
        ReadDataFile(name, [&](ByteSource& in) { LoadTable(in, table); });
    } catch (const std::system_error& failure) {
        table.clear();
        return failure.code();
    }
    return {};
}

}  // namespace irurc
