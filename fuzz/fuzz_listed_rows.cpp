// Listed rows: any bytes read as a list, in every direction and form, the
// layout found and each row read by it; every cell lies within its line and
// in order, the code cell apart from the kept ones, and a CSV field written
// for a cell reads back as that cell.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "codes/listed_rows.hpp"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::u16string> lines;
    std::size_t at = 0;
    while (at <= bytes.size()) {
        const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
        lines.push_back(irurc::Widened(std::string_view(bytes).substr(at, end - at)));
        at = end + 1;
    }
    const std::vector<std::u16string_view> views(lines.begin(), lines.end());
    for (const auto direction : {irurc::Direction::IrToUrc, irurc::Direction::UrcToIr}) {
        for (const auto form : {irurc::CodeForm::Hex, irurc::CodeForm::Decimal}) {
            irurc::ListReader reader(direction, form, irurc::GuessLayout(direction, form, views));
            for (const std::u16string_view line : views) {
                const irurc::ListedRow& row = reader.read(line);
                std::size_t last = 0;
                for (const irurc::CellSpan cell : row.kept) {
                    check(cell.begin <= cell.end && cell.end <= line.size() && cell.begin >= last);
                    check(cell.end <= row.code.begin || cell.begin >= row.code.end || row.code.empty());
                    last = cell.end;
                    irurc::CellText(line, cell);
                }
                check(row.code.end <= line.size());
                check(row.kind != irurc::ListedRow::Kind::Code || row.reading.code.has_value());
                check(row.names() <= row.kept.size());
            }
        }
    }
    // a field written as CSV is one cell of its row, read back whole
    if (bytes.find_first_of("\r\n") == std::string::npos) {
        std::string out;
        irurc::AppendCsvField(out, bytes);
        out += ",1";
        const std::u16string line = irurc::Widened(out);
        std::vector<irurc::CellSpan> cells;
        irurc::SplitCells(line, irurc::CellSeparator::Comma, cells);
        check(cells.size() == 2);
        check(irurc::CellText(line, cells[0]) == irurc::Widened(bytes));
    }
    return 0;
}
