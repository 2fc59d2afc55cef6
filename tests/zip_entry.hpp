// One file's bytes out of a zip archive (an .xlsx), found by its name in the
// archive's central directory and inflated with zlib; empty when it is not
// there or does not inflate.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <zlib.h>

inline std::string zipEntry(std::string_view zip, std::string_view name) {
    const auto u16 = [&](std::size_t at) {
        return at + 2 <= zip.size() ? std::uint32_t(std::uint8_t(zip[at])) | std::uint32_t(std::uint8_t(zip[at + 1])) << 8
                                    : 0u;
    };
    const auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    // the end of the central directory: the last record of the archive
    std::size_t end = zip.size() >= 22 ? zip.size() - 22 : 0;
    while (end > 0 && u32(end) != 0x06054b50) --end;
    if (u32(end) != 0x06054b50) return {};
    std::size_t at = u32(end + 16);
    for (std::uint32_t entry = 0; entry < u16(end + 10) && u32(at) == 0x02014b50; ++entry) {
        const std::uint32_t method = u16(at + 10), packed = u32(at + 20), size = u32(at + 24);
        const std::uint32_t nameLength = u16(at + 28), extra = u16(at + 30), comment = u16(at + 32);
        const std::size_t local = u32(at + 42);
        if (zip.substr(at + 46, nameLength) == name) {
            const std::size_t data = local + 30 + u16(local + 26) + u16(local + 28);
            if (data + packed > zip.size()) return {};
            if (method == 0) return std::string(zip.substr(data, size));
            std::string out(size, '\0');
            z_stream stream{};
            if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return {};
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.data() + data));
            stream.avail_in = packed;
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = size;
            const int done = inflate(&stream, Z_FINISH);
            inflateEnd(&stream);
            return done == Z_STREAM_END ? out : std::string();
        }
        at += 46 + nameLength + extra + comment;
    }
    return {};
}
