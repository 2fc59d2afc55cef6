#include "table_reading.hpp"

#include <algorithm>

#include "codes/data_file.hpp"

namespace irurc {
namespace {

// The check of `in` into `reading`: findings about single lines past
// MostLineFindings are only counted.
void check(ByteSource& in, TableReading& reading) {
    reading.summary = CheckTable(in, [&reading](const Finding& f) { reading.findings.push_back(f); },
                                 MostLineFindings, reading.findingsNotShown);
}

// `in` to its end into `bytes`, a block at a time, but no more than one
// byte past `most` (enough to tell a file too large); `expected` is the size
// the file had before.
void readBlocks(ByteSource& in, std::uint64_t most, std::uint64_t expected, std::string& bytes) {
    constexpr std::size_t Block = std::size_t{1} << 20;
    bytes.reserve(static_cast<std::size_t>(std::min(expected, most) + 1));
    while (bytes.size() <= most) {
        const std::uint64_t left = most - bytes.size();  // one more than this is still wanted
        const std::size_t want = left < Block ? static_cast<std::size_t>(left) + 1 : Block;
        const std::size_t had = bytes.size();
        bytes.resize(had + want);
        const std::size_t got = sys::ReadFull(in, bytes.data() + had, want);
        bytes.resize(had + got);
        if (got < want) break;  // the end
    }
}

}  // namespace

TableReading ReadTable(const std::filesystem::path& file, std::stop_token stop) {
    TableReading reading;
    reading.file = file;
    reading.identity = sys::IdentityOf(file);
    try {
        ReadDataFile(file, [&](ByteSource& in) {
            if (!stop.stop_possible()) return check(in, reading);
            StoppableSource checked(in, stop);
            check(checked, reading);
        });
    } catch (const std::system_error& failure) {
        reading.error = failure.code();
        reading.summary = {};
        reading.findings.clear();
        reading.findingsNotShown = 0;
    }
    return reading;
}

TableReading ReadTableText(std::string_view bytes, const std::filesystem::path& file,
                           const sys::FileIdentity& identity, std::stop_token stop) {
    TableReading reading;
    reading.file = file;
    reading.identity = identity;
    BytesSource buffer(bytes);
    if (!stop.stop_possible()) {
        check(buffer, reading);
        return reading;
    }
    try {
        StoppableSource in(buffer, stop);
        check(in, reading);
    } catch (const std::system_error& failure) {
        reading.error = failure.code();
        reading.summary = {};
        reading.findings.clear();
        reading.findingsNotShown = 0;
    }
    return reading;
}

FileBytes ReadFileBytes(const std::filesystem::path& file, std::uint64_t most) {
    FileBytes read;
    for (int attempt = 0; attempt < 3; ++attempt) {
        read.identity = sys::IdentityOf(file);
        read.error.clear();
        read.bytes.clear();
        if (read.identity.size > most) {
            read.error = std::make_error_code(std::errc::file_too_large);
            return read;
        }
        try {
            ReadDataFile(file, [&](ByteSource& in) { readBlocks(in, most, read.identity.size, read.bytes); });
        } catch (const std::system_error& failure) {
            read.error = failure.code();
            read.bytes.clear();
            return read;
        }
        if (read.bytes.size() > most) {
            read.error = std::make_error_code(std::errc::file_too_large);
            read.bytes.clear();
            return read;
        }
        if (sys::IdentityOf(file) == read.identity) return read;
    }
    read.error = std::make_error_code(std::errc::device_or_resource_busy);  // written all the while
    read.bytes.clear();
    return read;
}

}  // namespace irurc
