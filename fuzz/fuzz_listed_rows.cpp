// Listed rows: any bytes read as a list, in every direction and form, as
// irurc-cli reads them (pushed in pieces, the first byte telling how big)
// and as the list window does (the whole text at once): both find the same
// layout and the same rows, whatever the encoding, line ends and quotes;
// every cell lies within its row and in order, the code cell apart from the
// kept ones, and a CSV field written for a cell reads back as that cell (an
// apostrophe before one a spreadsheet would take for a formula).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "codes/list_input.hpp"
#include "codes/listed_rows.hpp"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

struct Collected final : irurc::ListInput::Rows {
    std::optional<irurc::ListLayout> layout;
    std::vector<std::u16string> rows;
    std::vector<std::uint64_t> lines;
    void start(const irurc::ListLayout& found, const std::vector<std::u16string_view>&) override {
        check(!layout);
        layout = found;
    }
    void row(std::u16string_view row, std::uint64_t line) override {
        check(layout.has_value());
        check(lines.empty() || line > lines.back());
        rows.emplace_back(row);
        lines.push_back(line);
    }
    void cut(std::uint64_t) override { std::abort(); }  // no input here is that long
};

void checkRow(const irurc::ListedRow& row, std::u16string_view line) {
    std::size_t last = 0;
    for (const irurc::CellSpan cell : row.kept) {
        check(cell.begin <= cell.end && cell.end <= line.size() && cell.begin >= last);
        check(cell.end <= row.code.begin || cell.begin >= row.code.end || row.code.empty());
        last = cell.end;
        irurc::CellText(line, cell);
    }
    check(row.kept.size() <= irurc::MostCells + 1);
    check(row.code.end <= line.size());
    check(row.kind != irurc::ListedRow::Kind::Code || row.reading.code.has_value());
    check(row.names() <= row.kept.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t piece = data[0] % 16 + 1;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::u16string text = irurc::Widened(irurc::DecodedText(bytes));
    for (const auto direction : {irurc::Direction::IrToUrc, irurc::Direction::UrcToIr}) {
        for (const auto form : {irurc::CodeForm::Hex, irurc::CodeForm::Decimal}) {
            // as irurc-cli reads it
            Collected piecewise;
            irurc::ListInput input(direction, form, std::nullopt, piecewise);
            for (std::size_t at = 0; at < bytes.size(); at += piece) {
                input.push(std::string_view(bytes).substr(at, piece));
                check(input.held() <= text.size());
            }
            input.end();
            // as the list window reads it
            const irurc::ListLayout layout = irurc::FindLayout(direction, form, std::nullopt, text, true);
            check(piecewise.layout == layout);
            irurc::RowEnds ends(layout.separator);
            irurc::ListReader reader(direction, form, layout);
            std::size_t r = 0;
            for (auto span = irurc::NextRow(ends, text, 0); span; span = irurc::NextRow(ends, text, span->next), ++r) {
                check(span->begin <= span->end && span->end <= span->next && span->next <= text.size());
                const std::u16string_view line = std::u16string_view(text).substr(span->begin, span->end - span->begin);
                check(r < piecewise.rows.size() && piecewise.rows[r] == line);
                checkRow(reader.read(line), line);
            }
            check(r == piecewise.rows.size());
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
        const std::string shown = irurc::ReadsAsFormula(bytes) ? "'" + bytes : bytes;
        check(irurc::CellText(line, cells[0]) == irurc::Widened(shown));
    }
    return 0;
}
