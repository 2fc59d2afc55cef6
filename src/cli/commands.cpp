#include <algorithm>
#include <array>
#include <cctype>
#include <iomanip>
#include <optional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli.hpp"
#include "cli/code_rows.hpp"
#include "frames/codes_file.hpp"
#include "codes/code_table.hpp"
#include "codes/conversion.hpp"
#include "codes/data_file.hpp"
#include "codes/list_input.hpp"
#include "codes/listed_rows.hpp"
#include "codes/table_check.hpp"
#include "numtext/code_forms.hpp"
#include "numtext/numtext.hpp"
#include "system/system.hpp"

namespace irurc::cli {
namespace {

std::string inQuotes(std::string_view text) {
    std::string q(1, '\'');
    q += Printable(text);
    q += '\'';
    return q;
}

std::string display(const std::filesystem::path& file) { return PrintablePath(sys::TextOf(file)); }

// The table in `file`; one that cannot be opened or read throws, named with
// its reason, as for every command.
CodeTable loadTable(const std::filesystem::path& file) {
    CodeTable table;
    ReadDataFile(file, [&](std::istream& in) { LoadTable(in, table); });
    return table;
}

}  // namespace

std::string PrintablePath(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            shown += Printable(std::string_view(&c, 1));
        } else {
            shown += c;
        }
    }
    return shown;
}

int Check(const std::filesystem::path& file, const Streams& io) {
    const std::string where = display(file);
    const CheckSummary summary = CheckTableFile(file, [&](const Finding& finding) {
        io.out << where;
        if (finding.line != 0) io.out << ':' << finding.line;
        io.out << ": " << finding.describe() << '\n';
    });
    if (const std::string look = LookOf(summary).said(); !look.empty()) io.out << where << ": " << look << '\n';
    io.out << where << ": " << summary.describe() << '\n';
    return summary.clean ? Ok : FoundSomething;
}

int Grid(const std::filesystem::path& file, Side side, const Streams& io) {
    const CodeTable table = loadTable(file);
    const bool byUrc = side == Side::URC;
    std::vector<std::string> cells;
    std::size_t width = 1;
    for (Code code = 0; code <= MaxCode; ++code) {
        const auto partner = byUrc ? table.URCtoIR(code) : table.IRtoURC(code);
        cells.push_back(partner ? IntToText(*partner) : ".");
        width = std::max(width, cells.back().size());
    }
    io.out << (byUrc ? "URC" : "IR ");
    for (int low = 0; low < 16; ++low) io.out << ' ' << std::setw(static_cast<int>(width)) << DecToHex(low);
    io.out << '\n';
    for (int high = 0; high < 16; ++high) {
        io.out << DecToHex(high) << "x ";
        for (int low = 0; low < 16; ++low) {
            io.out << ' ' << std::setw(static_cast<int>(width)) << cells[static_cast<std::size_t>(high * 16 + low)];
        }
        io.out << '\n';
    }
    return Ok;
}

namespace {

// Each answer, made once for each code 0-255: the line a code converts to,
// or why it does not.
struct Answer {
    std::string line;      // IR hex, IR decimal, URC; empty when it does not convert
    std::string problem;   // after the code in a diagnostic
};

std::array<Answer, MaxCode + 1> answers(const CodeTable& table, Direction direction,
                                        const std::filesystem::path& file) {
    std::array<Answer, MaxCode + 1> all;
    for (Code code = 0; code <= MaxCode; ++code) {
        Answer& answer = all[static_cast<std::size_t>(code)];
        const Conversion c = ConvertCode(table, direction, code);
        if (c.converted()) {
            answer.line = HexCode::Padded(c.ir) + '\t' + DecimalCode::Written(c.ir) + '\t' +
                          DecimalCode::Written(c.urc) + '\n';
        } else {
            answer.problem = c.why();
            if (c.outcome == Conversion::Outcome::NoPair) answer.problem += " in " + display(file);
        }
    }
    return all;
}

}  // namespace

// Converts each code to its partner, as the window's Convert does, and
// names on `io.err` each code that does not convert.
int Convert(const std::filesystem::path& file, Direction direction, CodeForm irForm,
            const std::vector<std::string>& codes, const Streams& io) {
    const auto all = answers(loadTable(file), direction, file);
    const std::string from = direction == Direction::IrToUrc ? "IR" : "URC";
    const CodeForm form = SourceForm(direction, irForm);
    int status = Ok;
    for (const std::string& code : codes) {
        const CodeReading source = ReadCode(form, code);
        const Answer* known = source.code ? &all[static_cast<std::size_t>(*source.code)] : nullptr;
        if (known && !known->line.empty()) {
            io.out << known->line;
            continue;
        }
        io.err << "irurc-cli: " << from << " code " << inQuotes(code) << " "
               << (known ? std::string_view(known->problem) : source.said()) << "\n";
        status = FoundSomething;
    }
    return status;
}

namespace {

// A list's rows converted and written one by one, in tab-separated lines or
// as CSV: the row's own cells, then IR hex, IR decimal and URC.
class RowWriter final : public ListInput::Rows {
public:
    RowWriter(const CodeTable& table, Direction direction, CodeForm irForm, const ListOutput& how,
              const std::filesystem::path& file, const Streams& io)
        : direction_(direction), irForm_(irForm), how_(how), io_(io), all_(answers(table, direction, file)) {
        for (Code code = 0; code <= MaxCode; ++code) {
            conversions_[static_cast<std::size_t>(code)] = ConvertCode(table, direction, code);
        }
    }

    // The layout found by the first rows (or the column asked for), and how
    // many cells of names the rows have.
    void start(const ListLayout& layout, const std::vector<std::u16string_view>& first) override {
        reader_.emplace(direction_, irForm_, layout);
        ListReader counter(direction_, irForm_, layout);
        for (const std::u16string_view row : first) names_ = std::max(names_, counter.read(row).names());
        if (how_.csv && !layout.heading) writeHeading({});
    }

    void cut(std::uint64_t number) override {
        io_.err << "irurc-cli: line " << number << ": longer than " << (ListInput::MostLineCharacters >> 20)
                << " MiB; read up to there\n";
    }

    void row(std::u16string_view line, std::uint64_t number) override {
        const ListedRow& row = reader_->read(line);
        if (row.kind == ListedRow::Kind::Blank) return;
        std::vector<std::string> kept;
        for (std::size_t i = 0; i < row.names(); ++i) kept.push_back(cellText(line, row.kept[i]));
        switch (row.kind) {
            case ListedRow::Kind::Blank: return;
            case ListedRow::Kind::Heading: writeHeading(kept); return;
            case ListedRow::Kind::NoCodeCell:
                io_.err << "irurc-cli: line " << number << ": no code in column " << codeColumn() << "\n";
                status_ = FoundSomething;
                writeFields(kept, {}, "has no code in the codes' column");
                return;
            case ListedRow::Kind::NotACode:
            case ListedRow::Kind::Code: break;
        }
        const std::string codeText = cellText(line, row.code);
        if (!row.reading.code) {
            status_ = FoundSomething;
            io_.err << "irurc-cli: line " << number << ": " << from() << " code " << inQuotes(codeText) << " "
                    << row.reading.said() << "\n";
            if (row.names() == 0 && !how_.csv) return;
            // the code as written, in the column of what it was read as
            std::array<std::string_view, 3> codes;
            codes[direction_ == Direction::UrcToIr ? 2 : irForm_ == CodeForm::Hex ? 0 : 1] = codeText;
            writeFields(kept, codes, row.reading.said());
            return;
        }
        const auto code = static_cast<std::size_t>(*row.reading.code);
        const Conversion& c = conversions_[code];
        if (!c.converted()) {
            io_.err << "irurc-cli: line " << number << ": " << from() << " code " << inQuotes(codeText) << " "
                    << all_[code].problem << "\n";
            status_ = FoundSomething;
        }
        if (!c.converted() && row.names() == 0 && !how_.csv) return;  // a bare code: said on the error stream alone
        const std::string irHex = c.knowsIr() ? HexCode::Padded(c.ir) : "";
        const std::string irDec = c.knowsIr() ? DecimalCode::Written(c.ir) : "";
        const std::string urc = c.knowsUrc() ? DecimalCode::Written(c.urc) : "";
        writeFields(kept, {irHex, irDec, urc}, c.why());
    }

    int status() const { return status_; }

private:
    std::string from() const { return direction_ == Direction::IrToUrc ? "IR" : "URC"; }

    // The code column as a person counts it; from the end, as the last but
    // so many.
    std::string codeColumn() const {
        const CodeColumn column = reader_->layout().column;
        if (!column.fromEnd) return std::to_string(column.index + 1);
        return column.index == 0 ? std::string("last") : "last but " + std::to_string(column.index);
    }

    // A cell as the person meant it, quotes taken off, as the bytes it came
    // as (each character of the row is one byte).
    static std::string cellText(std::u16string_view line, CellSpan cell) {
        const auto narrowed = [](std::u16string_view text) {
            std::string bytes(text.size(), '\0');
            std::transform(text.begin(), text.end(), bytes.begin(), [](char16_t c) { return static_cast<char>(c); });
            return bytes;
        };
        if (cell.empty() || line[cell.begin] != u'"') return narrowed(line.substr(cell.begin, cell.size()));
        return narrowed(CellText(line, cell));
    }

    void writeHeading(const std::vector<std::string>& names) {
        std::vector<std::string> fields;
        for (std::size_t i = 0; i < std::max(names_, names.size()); ++i) {
            fields.push_back(i < names.size() ? names[i] : "Column " + std::to_string(i + 1));
        }
        writeFields(fields, {"IR / Hex", "IR / Dec", "URC / Dec"}, "Reason");
    }

    void writeFields(const std::vector<std::string>& names, std::array<std::string_view, 3> codes,
                     std::string_view why) {
        line_.clear();
        const auto field = [&](std::string_view text) {
            if (how_.csv) {
                AppendCsvField(line_, text);
                line_ += ',';
                return;
            }
            // a tab or a line end inside a cell would make a column or row of its own
            for (const char c : text) line_ += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
            line_ += '\t';
        };
        for (std::size_t i = 0; i < std::max(names_, names.size()); ++i) {
            field(i < names.size() ? std::string_view(names[i]) : std::string_view());
        }
        for (const std::string_view code : codes) field(code);
        if (how_.csv) field(why);
        line_.back() = '\n';
        io_.out << line_;
        if (line_.capacity() > (std::size_t{1} << 20)) std::string().swap(line_);
    }

    Direction direction_;
    CodeForm irForm_;
    ListOutput how_;
    const Streams& io_;
    std::array<Answer, MaxCode + 1> all_;
    std::array<Conversion, MaxCode + 1> conversions_;
    std::optional<ListReader> reader_;
    std::size_t names_ = 0;
    std::string line_;
    int status_ = Ok;
};

// The bytes of an input to ir2urc, to the list's rows or, where its first
// lines are those of a file of codes, to its codes. What the first lines are
// is told by what they hold alone, never by how they came: the first that
// shows a kind of code file decides, else LayoutRows lines that are not
// blank, a mebibyte of text, the end of the input, or (at a terminal) the
// person stopping make it a list.
class ListOrCodes {
public:
    ListOrCodes(ListInput& list, CodeRows* codes, std::string source)
        : list_(list), codes_(codes), source_(std::move(source)), first_([this](std::string_view line) { look(line); }) {
        decided_ = codes_ == nullptr;  // a list, as nothing else is read
    }

    void push(std::string_view bytes) {
        if (decided_) {
            feed(bytes);
            return;
        }
        held_ += bytes;
        first_.push(bytes);
        // a line that long is no line of a file of codes, and makes the first
        // lines past their most once it ends
        if (!decided_ && first_.pending() >= MostFirstBytes) decide(false);
        if (decided_) replay();
    }
    void pause() {
        if (!decided_) {
            decide(false);
            replay();
        }
        if (!isCodes_) list_.pause();
    }
    void end() {
        if (!decided_) {
            first_.end();
            if (!decided_) decide(false);
            replay();
        }
        if (!isCodes_) {
            list_.end();
            return;
        }
        lines_->end();
        reader_->end();
    }

private:
    // The first lines' text looked at, at most: a file of codes shows its
    // kind well within it (and none of its lines is so long).
    static constexpr std::size_t MostFirstBytes = std::size_t{1} << 20;

    // A frame or a word in a list's cells (split by tabs, or followed by a
    // separator: "Mute;0x20DF906F;") is a list's row: the list reads the
    // frame in its code column.
    static bool showsCodes(std::string_view line) {
        const frames::FileKind kind = frames::CodesReader::KindOf({line});
        if (kind == frames::FileKind::Unknown) return false;
        if (kind != frames::FileKind::Pronto && kind != frames::FileKind::Words) return true;
        if (line.find('\t') != std::string_view::npos) return false;
        const std::size_t last = line.find_last_not_of(" \r");
        return last == std::string_view::npos || (line[last] != ';' && line[last] != ',');
    }

    void look(std::string_view line) {
        if (decided_) return;
        if (showsCodes(line)) {
            decide(true);
            return;
        }
        seen_ += line.size() + 1;
        if ((line.find_first_not_of(" \t") != std::string_view::npos && ++filled_ == LayoutRows) ||
            seen_ >= MostFirstBytes) {
            decide(false);
        }
    }
    void decide(bool codes) {
        decided_ = true;
        isCodes_ = codes && codes_ != nullptr;
        if (isCodes_) {
            reader_.emplace([this](const frames::CodeEntry& code) { codes_->entry(code, source_); });
            lines_.emplace([this](std::string_view line) { reader_->line(line); });
            codes_->heading();
        }
    }
    void replay() {
        const std::string held = std::move(held_);
        std::string().swap(held_);
        feed(held);
    }
    void feed(std::string_view bytes) {
        if (isCodes_) {
            lines_->push(bytes);
        } else {
            list_.push(bytes);
        }
    }

    ListInput& list_;
    CodeRows* codes_;
    std::string source_;
    ByteLines first_;
    std::string held_;
    std::size_t filled_ = 0;
    std::size_t seen_ = 0;
    bool decided_ = false;
    bool isCodes_ = false;
    std::optional<frames::CodesReader> reader_;
    std::optional<ByteLines> lines_;
};

}  // namespace

int ConvertList(const std::filesystem::path& file, Direction direction, CodeForm irForm, const ListOutput& how,
                const Streams& io) {
    const CodeTable table = loadTable(file);
    RowWriter rows(table, direction, irForm, how, file, io);
    std::optional<CodeColumn> column;
    if (how.column) column = CodeColumn{*how.column - 1, false};
    ListInput list(direction, irForm, column, rows);
    // IR codes may come as a file of codes; a column chosen makes it a list
    std::optional<CodeRows> codes;
    if (direction == Direction::IrToUrc && !how.column) codes.emplace(table, file, false, how.csv, io);
    const std::string source = how.input.empty() ? "standard input" : display(how.input);
    ListOrCodes input(list, codes ? &*codes : nullptr, source);
    const auto read = [&](std::istream& in, bool terminal) {
        ForEachPiece(in, io.out, [&](std::string_view bytes) { input.push(bytes); }, [&] {
            if (terminal) input.pause();
        });
        input.end();
    };
    if (how.input.empty()) {
        read(io.in, io.terminal);
    } else {
        ReadDataFile(how.input, [&](std::istream& in) { read(in, false); });
    }
    return std::max(rows.status(), codes ? codes->status() : Ok);
}

}  // namespace irurc::cli
