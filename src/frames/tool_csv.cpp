// A CSV an IR tool exports: a heading row naming its protocol, device,
// subdevice and function (or command) columns, then a code a row.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frames/file_readers.hpp"
#include "frames/scan.hpp"

namespace irurc::frames::detail {

namespace {

constexpr std::size_t kMostCells = 256;

// The cells of a row split at `separator`, quotes around a cell (and a
// doubled quote inside) as CSV writes them.
void SplitCells(std::string_view row, char separator, std::vector<std::string>& cells) {
    cells.clear();
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < row.size() && row[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            cells.emplace_back(scan::Trim(cell));
            cell.clear();
            if (cells.size() == kMostCells) return;
        } else {
            cell += c;
        }
    }
    cells.emplace_back(scan::Trim(cell));
}

// The separator a heading row uses: the one of comma, semicolon and tab it
// holds most of.
char SeparatorOf(std::string_view heading) {
    std::size_t best = 0;
    char separator = ',';
    for (const char c : {',', ';', '\t'}) {
        const auto count = static_cast<std::size_t>(std::count(heading.begin(), heading.end(), c));
        if (count > best) {
            best = count;
            separator = c;
        }
    }
    return separator;
}

enum Column : std::uint8_t { kProtocol, kDevice, kSubdevice, kCommand, kName, kColumns };

std::optional<Column> ColumnOf(std::string_view heading) {
    struct Named {
        std::string_view heading;
        Column column;
    };
    static constexpr std::array<Named, 12> kHeadings{{{"protocol", kProtocol},
                                                      {"device", kDevice},
                                                      {"address", kDevice},
                                                      {"subdevice", kSubdevice},
                                                      {"sub device", kSubdevice},
                                                      {"sub-device", kSubdevice},
                                                      {"function", kCommand},
                                                      {"command", kCommand},
                                                      {"name", kName},
                                                      {"button", kName},
                                                      {"key", kName},
                                                      {"label", kName}}};
    for (const Named& named : kHeadings)
        if (scan::EqualNoCase(scan::Trim(heading), named.heading)) return named.column;
    return std::nullopt;
}

struct Columns {
    std::array<std::optional<std::size_t>, kColumns> at;
    bool whole() const { return at[kProtocol] && at[kDevice] && at[kCommand]; }
};

Columns ColumnsOf(const std::vector<std::string>& headings) {
    Columns columns;
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const auto column = ColumnOf(headings[i]);
        if (column && !columns.at[*column]) columns.at[*column] = i;
    }
    return columns;
}

class ToolCsvReader final : public LineReader {
public:
    explicit ToolCsvReader(const CodesReader::Sink& sink) : sink_(sink) {}

    void line(std::uint64_t number, std::string_view text) override {
        if (scan::Trim(text).empty()) return;
        if (!columns_.whole()) {
            separator_ = SeparatorOf(text);
            SplitCells(text, separator_, cells_);
            columns_ = ColumnsOf(cells_);
            return;
        }
        SplitCells(text, separator_, cells_);
        bool blank = true;
        for (const std::string& cell : cells_) blank = blank && cell.empty();
        if (blank) return;
        entry_.line = number;
        entry_.name.clear();
        entry_.readings.clear();
        entry_.problem.clear();
        const std::string& name = cell(kName);
        entry_.name = name.substr(0, 200);
        if (!columns_.at[kName]) {
            // no name column: the row's other cells name it
            for (std::size_t i = 0; i < cells_.size(); ++i) {
                if (i == columns_.at[kProtocol] || i == columns_.at[kDevice] || i == columns_.at[kSubdevice] ||
                    i == columns_.at[kCommand] || cells_[i].empty())
                    continue;
                if (!entry_.name.empty()) entry_.name += ' ';
                entry_.name += cells_[i].substr(0, 200);
                if (entry_.name.size() > 200) break;
            }
        }
        entry_.problem = read();
        sink_(entry_);
    }
    void end() override {}

private:
    const std::string& cell(Column column) const {
        static const std::string none;
        const auto& at = columns_.at[column];
        return at && *at < cells_.size() ? cells_[*at] : none;
    }

    std::string read() {
        Decoding decoding;
        decoding.protocol = cell(kProtocol).substr(0, 40);
        if (decoding.protocol.empty()) return "the row has no protocol";
        // the names known here in their own spelling
        for (const std::string_view known : Protocols())
            if (scan::EqualNoCase(known, decoding.protocol)) decoding.protocol = known;
        std::string device = cell(kDevice);
        std::string subdevice = cell(kSubdevice);
        // "64.64": a device and its subdevice in one cell
        if (const std::size_t dot = device.find('.'); dot != std::string::npos && subdevice.empty()) {
            subdevice = device.substr(dot + 1);
            device.resize(dot);
        }
        auto number = [](const std::string& text, std::string_view what, std::uint32_t& into, std::string& why) {
            const auto value = scan::PlainNumber(text);
            if (!value || *value > 0xFFFFFFFFu) {
                why = "the " + std::string(what) + " \"" + scan::Shown(text) + "\" is no number";
                return false;
            }
            into = static_cast<std::uint32_t>(*value);
            return true;
        };
        std::string why;
        if (device.empty()) return "the row has no device";
        if (!number(device, "device", decoding.device, why)) return why;
        // the public IR databases write a subdevice of -1 for none
        if (!subdevice.empty() && subdevice != "-1") {
            std::uint32_t value = 0;
            if (!number(subdevice, "subdevice", value, why)) return why;
            decoding.subdevice = value;
        }
        if (cell(kCommand).empty()) return "the row has no command";
        if (!number(cell(kCommand), "command", decoding.command, why)) return why;
        entry_.readings.push_back({{}, std::move(decoding)});
        return {};
    }

    const CodesReader::Sink& sink_;
    char separator_ = ',';
    Columns columns_;
    std::vector<std::string> cells_;
    CodeEntry entry_;
};

}  // namespace

bool IsToolCsvHeading(std::string_view line) {
    std::vector<std::string> cells;
    SplitCells(line, SeparatorOf(line), cells);
    return ColumnsOf(cells).whole();
}

std::unique_ptr<LineReader> MakeToolCsvReader(const CodesReader::Sink& sink) {
    return std::make_unique<ToolCsvReader>(sink);
}

}  // namespace irurc::frames::detail
