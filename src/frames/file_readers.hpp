// The readers of the code files that span lines: lircd.conf, the
// multi-tool's signal file and an IR tool's CSV. Each is fed the file's
// lines one by one and hands each code to the sink as soon as it is whole.
// Internal to the frames library.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "frames/codes_file.hpp"

namespace irurc::frames::detail {

class LineReader {
public:
    virtual ~LineReader() = default;
    // `number` counts from 1; `text` is cleaned (no BOM, no CR).
    virtual void line(std::uint64_t number, std::string_view text) = 0;
    virtual void end() = 0;
};

std::unique_ptr<LineReader> MakeLircdReader(const CodesReader::Sink& sink);
std::unique_ptr<LineReader> MakeSignalFileReader(const CodesReader::Sink& sink);
std::unique_ptr<LineReader> MakeToolCsvReader(const CodesReader::Sink& sink);

// Whether a line is a lircd.conf's "begin remote", a CSV heading with a
// protocol, a device and a command column.
bool IsLircdStart(std::string_view line);
bool IsToolCsvHeading(std::string_view line);

}  // namespace irurc::frames::detail
