// One reading of a code table's file: the table, its findings and its
// summary, all from one pass over the file, and the file as it stood before
// it was read. Whoever shows the table takes all of it from here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stop_token>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "codes/table_check.hpp"
#include "system/save_file.hpp"
#include "system/system.hpp"

namespace irurc {

// Findings about single lines are kept up to here; the rest are counted.
inline constexpr std::size_t MostLineFindings = 10000;

struct TableReading {
    std::filesystem::path file;
    sys::FileIdentity identity;  // the file as it stood before this reading
    std::error_code error;       // why the file did not read; then nothing below counts
    CheckSummary summary;        // with the table as loaded
    std::vector<Finding> findings;       // in the order found
    std::uint64_t findingsNotShown = 0;  // findings about single lines past MostLineFindings
    // Only the table and the findings about its codes are known yet: the
    // rest of the findings, and of the summary, are still being found.
    bool partial = false;
    // What saves cut off left beside the file (the old bytes of a write in
    // place that the file holds a mix of; one at most), found when the file
    // is read to become the table: at start-up and by Open table.
    std::vector<sys::Leftover> leftovers;

    const CodeTable& table() const { return summary.table; }
    std::uint64_t findingCount() const { return findings.size() + findingsNotShown; }
};

// Reads and checks `file`, opened as ReadDataFile opens it. A stop asked
// of `stop` (from any thread) ends the reading early: its error is then
// std::errc::operation_canceled.
TableReading ReadTable(const std::filesystem::path& file, std::stop_token stop = {});

// The same for a file's bytes held in memory (a table being edited), as
// `file` with `identity` would give them; `stop` as for ReadTable.
TableReading ReadTableText(std::string_view bytes, const std::filesystem::path& file,
                           const sys::FileIdentity& identity, std::stop_token stop = {});

// A file's bytes whole, with its identity as they were read; or why not.
struct FileBytes {
    std::string bytes;
    sys::FileIdentity identity;
    std::error_code error;
};

// Reads `file`, opened as ReadDataFile opens it, when it holds no more than
// `most` bytes (std::errc::file_too_large otherwise). A file written while
// it was read is read again.
FileBytes ReadFileBytes(const std::filesystem::path& file, std::uint64_t most);

}  // namespace irurc
