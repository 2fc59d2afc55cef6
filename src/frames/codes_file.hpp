// Files of codes as the public databases and tools hold them, each read by
// what it holds rather than its name: Pronto hex frames, lircd.conf, the
// hand-held multi-tool's signal files, 32-bit NEC-family words, and CSV
// exports with protocol / device / subdevice / function columns. Every code
// comes out as a CodeEntry, in the order of the file, as soon as it is read.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frames/frame.hpp"

namespace irurc::frames {

enum class FileKind : std::uint8_t {
    Unknown,     // not decided yet, or none of the kinds below
    Pronto,      // lines of Pronto hex frames, each maybe after a name
    Lircd,       // lircd.conf
    SignalFile,  // "Filetype: IR signals file"
    Words,       // lines of 32-bit words (0x20DF10EF), each maybe after a name
    ToolCsv,     // CSV with protocol, device, subdevice, function columns
};

// "Pronto hex", "lircd.conf", ... as a person knows the kind.
std::string_view NameOf(FileKind kind);

// One way to read a code, and what it reads as that way.
struct Reading {
    std::string how;  // "as sent", "as byte values", "little-endian"; empty where a code reads one way
    Decoding decoding;
};

// A code of a file.
struct CodeEntry {
    std::uint64_t line = 0;  // the line it starts on, from 1
    std::string name;        // the file's name for it; empty where it has none
    std::string remote;      // the remote (lircd.conf) it belongs to; empty where the file names none
    // The readings, the one taken first; none where the code reads as
    // nothing (then `problem` says why).
    std::vector<Reading> readings;
    // Why the code has no reading: malformed ("a Pronto frame of 7 words:
    // its words come in pairs"), or undecoded.
    std::string problem;
};

// Reads a file's lines one by one, its kind found by the first ones, and
// hands each code to `sink` as soon as it is read. Lines come as UTF-8 text
// without their line ends. Bounded: a code, a frame or a block past the
// sizes real files have is said and left out, never kept whole.
class CodesReader {
public:
    using Sink = std::function<void(const CodeEntry&)>;

    explicit CodesReader(Sink sink);
    ~CodesReader();
    CodesReader(const CodesReader&) = delete;
    CodesReader& operator=(const CodesReader&) = delete;

    void line(std::string_view text);
    // The input is over: what is still open is read or said.
    void end();

    // The kind found; Unknown until the first lines decide it, and at the
    // end of a file of none of the kinds.
    FileKind kind() const;

    // The kind of a file whose first lines are these, as the reader finds
    // it; Unknown where they are of none of the kinds.
    static FileKind KindOf(const std::vector<std::string_view>& firstLines);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace irurc::frames
