// The rows irurc-cli writes for the codes of a file of codes (see
// frames/codes_file.hpp): decode's, with the protocol's fields, and
// ir2urc's, the name and the codes alone.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "cli.hpp"
#include "codes/code_table.hpp"
#include "codes/conversion.hpp"
#include "frames/codes_file.hpp"

namespace irurc::cli {

class CodeRows {
public:
    // `full`: decode's columns (Name, Protocol, Device, Subdevice, IR / Hex,
    // IR / Dec, URC / Dec, Reason); else ir2urc's (Name, IR / Hex, IR / Dec,
    // URC / Dec, and the Reason in CSV).
    CodeRows(const CodeTable& table, const std::filesystem::path& tableFile, bool full, bool csv, const Streams& io);

    void heading();
    // A code's row; one that gives no URC code said on the error stream,
    // with `source` and its line (and in its row, where it could not be
    // read at all).
    void entry(const frames::CodeEntry& code, std::string_view source);
    int status() const { return status_; }

private:
    void write(const std::vector<std::string>& fields);

    bool full_;
    bool csv_;
    const Streams& io_;
    std::string tableName_;
    std::array<Conversion, MaxCode + 1> conversions_;
    std::string line_;
    int status_ = Ok;
};

// Hands the bytes of `in` to `take` as they come; whenever the input has
// nothing more at hand, calls `paused` and flushes `out`, so that each
// answer is out before the next is waited for.
void ForEachPiece(std::istream& in, std::ostream& out, const std::function<void(std::string_view)>& take,
                  const std::function<void()>& paused);

}  // namespace irurc::cli
