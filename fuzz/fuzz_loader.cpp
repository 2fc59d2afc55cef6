// Any bytes as a data file: the streaming reader must load exactly what a
// plain split of the whole file into lines, each read with ParsePair, gives:
// at most 256 pairs, each read back from its own line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "codes/code_table.hpp"
#include "codes/data_file.hpp"

namespace {

std::vector<std::string_view> plainLines(std::string_view data) {
    if (data.starts_with("\xEF\xBB\xBF")) data.remove_prefix(3);
    data = data.substr(0, data.find('\x1a'));
    std::vector<std::string_view> lines;
    while (!data.empty()) {
        const std::size_t end = data.find_first_of("\r\n");
        lines.push_back(data.substr(0, end));
        if (end == std::string_view::npos) break;
        const bool crlf = data[end] == '\r' && end + 1 < data.size() && data[end + 1] == '\n';
        data.remove_prefix(end + (crlf ? 2 : 1));
    }
    return lines;
}

}  // namespace

// The reader again, asking for a few bytes at a time, so that lines, line
// ends and byte-order marks straddle the ends of its reads.
irurc::CodeTable loadInChunks(const std::string& data, std::size_t chunkBytes) {
    std::istringstream in(data);
    irurc::DataReader reader(in, chunkBytes);
    irurc::CodeTable table;
    irurc::LoadTable(reader, table);
    return table;
}

bool same(const irurc::CodeTable& a, const irurc::CodeTable& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t slot = 0; slot < a.size(); ++slot) {
        if (a.urc(slot) != b.urc(slot) || a.ir(slot) != b.ir(slot)) return false;
    }
    return true;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string data(reinterpret_cast<const char*>(bytes), size);
    std::istringstream in(data);
    irurc::CodeTable table;
    irurc::LoadTable(in, table);
    if (table.size() > irurc::CodeTable::Slots) std::abort();
    const std::size_t chunk = size > 0 ? 1 + bytes[size - 1] % 16 : 1;
    if (!same(table, loadInChunks(data, chunk))) std::abort();

    std::size_t slot = 0;
    for (const std::string_view line : plainLines(data)) {
        if (slot == table.size()) break;
        const auto pair = irurc::ParsePair(line);
        if (!pair) continue;
        if (pair->urc != table.urc(slot) || pair->ir != table.ir(slot)) std::abort();
        ++slot;
    }
    if (slot != table.size()) std::abort();
    return 0;
}
