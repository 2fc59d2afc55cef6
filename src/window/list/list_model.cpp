#include "window/list/list_model.hpp"

#include <algorithm>

#include <QTimer>

#include "window/shared/code_words.hpp"

namespace irurc {
namespace {

// What one slice of reading takes on before the window has its turn again.
constexpr int RowsASlice = 20000;
constexpr qsizetype CharactersASlice = qsizetype{1} << 20;

// A cell's text shown in the list, and in its tooltip, up to so many
// characters; the cell elides it to its width, the copy has it whole.
constexpr qsizetype CellCharacters = 200;
constexpr qsizetype TooltipCharacters = 2000;

QString viewed(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// A tab or a line end inside a cell would open a column or a row of its
// own when copied, so it is a blank there and here alike.
QString flattened(QString text) {
    for (QChar& c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
    }
    return text;
}

QString shortened(const QString& text, qsizetype most) {
    return text.size() > most ? text.left(most) + QChar(0x2026) : text;
}

std::u16string_view viewOf(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.constData()), static_cast<std::size_t>(text.size())};
}

}  // namespace

ListModel::ListModel(QObject* parent) : QAbstractTableModel(parent), slices_(new QTimer(this)) {
    slices_->setInterval(0);
    connect(slices_, &QTimer::timeout, this, &ListModel::readSlice);
    convertAll();
}

void ListModel::setText(QString text, Direction direction, CodeForm irForm) {
    clear();
    mended_.clear();
    text_ = std::move(text);
    if (text_.startsWith(QChar(0xFEFF))) text_.remove(0, 1);  // a byte-order mark is no text
    chosen_.reset();
    setDirection(direction, irForm);
}

void ListModel::setCodeColumn(std::optional<std::size_t> column) {
    chosen_ = column;
    setDirection(direction_, irForm_);
}

void ListModel::setDirection(Direction direction, CodeForm irForm) {
    beginResetModel();
    direction_ = direction;
    irForm_ = irForm;
    next_ = 0;
    lineNumber_ = 0;
    starts_.clear();
    lengths_.clear();
    lines_.clear();
    readings_.clear();
    counts_.fill(0);
    std::vector<CachedRow>().swap(cached_);
    convertAll();
    findLayout();
    endResetModel();
    if (text_.isEmpty()) {
        slices_->stop();
        emit read();
    } else {
        slices_->start();
    }
}

// The codes' column and the heading, by the first rows (or the column
// chosen); the heading's cells name the columns.
void ListModel::findLayout() {
    const std::u16string_view text = viewOf(text_);
    std::optional<CodeColumn> column;
    if (chosen_) column = CodeColumn{*chosen_, false};
    layout_ = FindLayout(direction_, irForm_, column, text, true);
    reader_.emplace(direction_, irForm_, layout_);
    firstCells_ = 0;
    headingCells_.clear();
    const std::size_t part = *LayoutPart(text, true);
    RowEnds ends(layout_.separator);
    std::vector<CellSpan> cells;
    ListReader heading(direction_, irForm_, layout_);
    bool first = true;
    for (std::optional<RowSpan> row = NextRow(ends, text, 0); row && row->begin < part;
         row = NextRow(ends, text, row->next)) {
        const std::u16string_view line = text.substr(row->begin, row->end - row->begin);
        SplitCells(line, layout_.separator, cells);
        firstCells_ = std::max(firstCells_, cells.size());
        const ListedRow& read = heading.read(line);
        if (!first || read.kind == ListedRow::Kind::Blank) continue;
        first = false;
        if (read.kind != ListedRow::Kind::Heading) continue;
        for (const CellSpan cell : read.kept) headingCells_ << viewed(CellText(line, cell));
    }
    names_ = static_cast<int>(std::min<qsizetype>(headingCells_.size(), MostNames));
}

void ListModel::setTable(const CodeTable& table) {
    table_ = table;
    convertAll();
    if (rowCount() > 0) emit dataChanged(index(0, names_), index(rowCount() - 1, columnOf(Reason)));
}

void ListModel::clear() {
    beginResetModel();
    slices_->stop();
    text_ = QString();
    next_ = 0;
    lineNumber_ = 0;
    // swapped with empty ones, so that their memory goes back too
    std::vector<qsizetype>().swap(starts_);
    std::vector<std::uint32_t>().swap(lengths_);
    std::vector<std::uint32_t>().swap(lines_);
    std::vector<std::uint16_t>().swap(readings_);
    counts_.fill(0);
    headingCells_.clear();
    names_ = 0;
    reader_.reset();
    std::vector<CachedRow>().swap(cached_);
    endResetModel();
}

bool ListModel::reading() const { return next_ < text_.size(); }

void ListModel::readFirstSlice() {
    if (next_ == 0 && reading()) readSlice();
}

qsizetype ListModel::convertedRows() const {
    qsizetype converted = 0;
    for (std::size_t code = 0; code < NoCode; ++code) {
        if (conversions_[code].converted()) converted += counts_[code];
    }
    return converted;
}

std::size_t ListModel::bytesHeld() const {
    return static_cast<std::size_t>(text_.capacity()) * sizeof(QChar) + starts_.capacity() * sizeof(qsizetype) +
           (lengths_.capacity() + lines_.capacity()) * sizeof(std::uint32_t) +
           readings_.capacity() * sizeof(std::uint16_t);
}

void ListModel::convertAll() {
    for (std::size_t code = 0; code < NoCode; ++code) {
        conversions_[code] = ConvertCode(table_, direction_, static_cast<Code>(code));
    }
}

// A slice of rows read: added at once, then the window's turn.
void ListModel::readSlice() {
    const qsizetype start = next_;
    const std::size_t before = starts_.size();
    std::vector<std::uint16_t> slice;
    std::size_t names = static_cast<std::size_t>(names_);
    const std::u16string_view text = viewOf(text_);
    RowEnds ends(layout_.separator);
    while (next_ < text_.size()) {
        const std::optional<RowSpan> span = NextRow(ends, text, static_cast<std::size_t>(next_));
        if (!span) {
            next_ = text_.size();
            break;
        }
        const std::uint32_t number = ++lineNumber_;
        lineNumber_ += static_cast<std::uint32_t>(span->lineEnds);
        next_ = static_cast<qsizetype>(span->next);
        std::u16string_view line = text.substr(span->begin, span->end - span->begin);
        std::uint32_t length = static_cast<std::uint32_t>(line.size());
        if (!mended_.empty()) {
            if (const auto mended = mended_.find(number); mended != mended_.end()) line = mended->second;
        }
        const ListedRow& row = reader_->read(line);
        switch (row.kind) {
            case ListedRow::Kind::Blank:
            case ListedRow::Kind::Heading: break;
            case ListedRow::Kind::Code:
                slice.push_back(static_cast<std::uint16_t>(*row.reading.code));
                ++counts_[slice.back()];
                break;
            case ListedRow::Kind::NotACode:
                slice.push_back(static_cast<std::uint16_t>(NoCode + static_cast<std::uint16_t>(row.reading.why)));
                break;
            case ListedRow::Kind::NoCodeCell: slice.push_back(NoCodeCell); break;
        }
        if (starts_.size() - before < slice.size()) {
            starts_.push_back(static_cast<qsizetype>(span->begin));
            lengths_.push_back(length);
            lines_.push_back(number);
            names = std::max(names, row.names());
        }
        // the next row belongs to the next slice, once this one is full
        if (static_cast<int>(slice.size()) >= RowsASlice || next_ - start >= CharactersASlice) break;
    }
    const int columns = static_cast<int>(std::min<std::size_t>(names, MostNames));
    if (columns > names_) {
        beginInsertColumns({}, names_, columns - 1);
        names_ = columns;
        endInsertColumns();
    }
    // the rows' places are kept as read; the model has them once told
    if (!slice.empty()) {
        const auto rows = static_cast<int>(before);
        beginInsertRows({}, rows, rows + static_cast<int>(slice.size()) - 1);
        readings_.insert(readings_.end(), slice.begin(), slice.end());
        endInsertRows();
    }
    if (start == 0 && reading() && next_ > 0) {
        // room for the rows the rest will likely bring, by the lines read
        // so far, made once rather than grown a doubling at a time
        const auto likely = static_cast<std::size_t>(static_cast<double>(starts_.size()) *
                                                     static_cast<double>(text_.size()) / static_cast<double>(next_) *
                                                     1.05);
        starts_.reserve(likely);
        lengths_.reserve(likely);
        lines_.reserve(likely);
        readings_.reserve(likely);
    }
    if (!reading()) {
        slices_->stop();
        emit read();
    }
}

std::u16string_view ListModel::line(int row) const {
    const auto r = static_cast<std::size_t>(row);
    if (!mended_.empty()) {
        if (const auto mended = mended_.find(lines_[r]); mended != mended_.end()) return mended->second;
    }
    return {reinterpret_cast<const char16_t*>(text_.constData()) + starts_[r], lengths_[r]};
}

const ListedRow& ListModel::cellsOf(int row) const {
    if (cached_.empty()) cached_.resize(CachedRows);
    CachedRow& cached = cached_[static_cast<std::size_t>(row) % CachedRows];
    if (row != cached.row) {
        ListReader::Read(line(row), direction_, irForm_, layout_, false, cached.read, cached.cells);
        cached.row = row;
    }
    return cached.read;
}

std::optional<Code> ListModel::codeOf(int row) const {
    if (row < 0 || row >= rowCount()) return std::nullopt;
    const std::uint16_t reading = readings_[static_cast<std::size_t>(row)];
    if (reading >= NoCode) return std::nullopt;
    return Code{reading};
}

int ListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(readings_.size());
}

int ListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : names_ + Columns; }

QString ListModel::nameCell(int row, int column) const {
    const ListedRow& cells = cellsOf(row);
    const auto at = static_cast<std::size_t>(column);
    if (at >= cells.kept.size()) return {};
    const std::u16string_view text = line(row);
    if (column < MostNames - 1 || cells.kept.size() <= MostNames) return viewed(CellText(text, cells.kept[at]));
    // the last column holds the rest of a row with more cells than columns
    QStringList rest;
    for (std::size_t i = at; i < cells.kept.size(); ++i) rest << viewed(CellText(text, cells.kept[i]));
    return rest.join(QLatin1Char('\t'));
}

QString ListModel::sourceText(int row) const {
    const ListedRow& cells = cellsOf(row);
    return viewed(CellText(line(row), cells.code));
}

QString ListModel::cell(int row, int column) const {
    if (column < names_) return flattened(nameCell(row, column));
    const int which = column - names_;
    const std::uint16_t reading = readings_[static_cast<std::size_t>(row)];
    if (reading == NoCodeCell) return which == Reason ? CodeWords::noCodeCell() : QString();
    if (reading >= NoCode) {
        // the code as written, in the column of what it was read as
        const int source = direction_ == Direction::UrcToIr ? Urc : irForm_ == CodeForm::Hex ? IrHex : IrDec;
        if (which == source) return flattened(sourceText(row));
        return which == Reason ? CodeWords::notACode(static_cast<NotACode>(reading - NoCode)) : QString();
    }
    const Conversion& c = conversions_[reading];
    switch (which) {
    case IrHex: return c.knowsIr() ? QString::fromStdString(HexCode::Padded(c.ir)) : QString();
    case IrDec: return c.knowsIr() ? QString::fromStdString(DecimalCode::Written(c.ir)) : QString();
    case Urc: return c.knowsUrc() ? QString::fromStdString(DecimalCode::Written(c.urc)) : QString();
    default: return CodeWords::whyNot(c);
    }
}

QString ListModel::wholeCell(int row, int column) const {
    return column < names_ ? nameCell(row, column) : cell(row, column);
}

QString ListModel::heading(int column) const {
    if (column >= names_) {
        switch (column - names_) {
        case IrHex: return tr("IR / Hex");
        case IrDec: return tr("IR / Dec");
        case Urc: return tr("URC / Dec");
        case Reason: return tr("Reason");
        default: return {};
        }
    }
    if (column < headingCells_.size()) return headingCells_[column];
    // the column's place in the rows as pasted, the code's column left out
    const std::size_t code = layout_.column.index;
    const auto at = static_cast<std::size_t>(column);
    return tr("Column %1").arg(layout_.column.fromEnd || at < code ? at + 1 : at + 2);
}

void ListModel::appendHeading(QString& text) const {
    for (int column = 0; column < columnCount(); ++column) {
        if (column > 0) text += QLatin1Char('\t');
        text += flattened(heading(column));
    }
    text += QLatin1Char('\n');
}

void ListModel::appendRows(QString& text, int first, int last) const {
    for (int row = first; row <= last; ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (column > 0) text += QLatin1Char('\t');
            text += cell(row, column);
        }
        text += QLatin1Char('\n');
    }
}

std::string ListModel::csv() const {
    std::string out;
    const auto row = [&](auto field) {
        for (int column = 0; column < columnCount(); ++column) {
            if (column > 0) out += ',';
            AppendCsvField(out, field(column).toStdString());
        }
        out += "\r\n";  // as RFC 4180 has it
    };
    row([&](int column) { return heading(column); });
    for (int r = 0; r < rowCount(); ++r) {
        row([&](int column) { return wholeCell(r, column); });
    }
    return out;
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: return shortened(cell(index.row(), column), CellCharacters);
    // the code as it is written, to mend
    case Qt::EditRole: return column == sourceColumn() ? sourceText(index.row()) : QVariant();
    case Qt::ToolTipRole:
        if (column < names_ || column == columnOf(Reason)) return shortened(cell(index.row(), column), TooltipCharacters);
        return {};
    case Qt::TextAlignmentRole:
        return column < names_ || column == columnOf(Reason) ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                             : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
    }
}

int ListModel::sourceColumn() const {
    return columnOf(direction_ == Direction::UrcToIr ? Urc : irForm_ == CodeForm::Hex ? IrHex : IrDec);
}

std::uint16_t ListModel::readingOf(const ListedRow& row) const {
    switch (row.kind) {
    case ListedRow::Kind::Code: return static_cast<std::uint16_t>(*row.reading.code);
    case ListedRow::Kind::NotACode:
        return static_cast<std::uint16_t>(NoCode + static_cast<std::uint16_t>(row.reading.why));
    default: return NoCodeCell;
    }
}

// The code cell's text replaced in the row's line, the rest of the line as
// it was; quoted where the code would split the cell.
bool ListModel::mendCode(int row, const QString& code) {
    if (row < 0 || row >= rowCount()) return false;
    const auto r = static_cast<std::size_t>(row);
    if (readings_[r] == NoCodeCell) return false;
    const ListedRow& cells = cellsOf(row);
    const std::u16string_view was = line(row);
    QString written = code.trimmed();
    if (written.contains(QLatin1Char(',')) || written.contains(QLatin1Char(';')) ||
        written.contains(QLatin1Char('"')) || written.contains(QLatin1Char(' '))) {
        written = QLatin1Char('"') + written.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    }
    std::u16string now(was.substr(0, cells.code.begin));
    now.append(reinterpret_cast<const char16_t*>(written.constData()), static_cast<std::size_t>(written.size()));
    now.append(was.substr(cells.code.end));
    mended_[lines_[r]] = std::move(now);
    cached_[r % CachedRows].row = -1;  // read again as mended
    ListedRow read;
    std::vector<CellSpan> spans;
    ListReader::Read(line(row), direction_, irForm_, layout_, false, read, spans);
    if (readings_[r] < NoCode) --counts_[readings_[r]];
    readings_[r] = readingOf(read);
    if (readings_[r] < NoCode) ++counts_[readings_[r]];
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    return true;
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == sourceColumn() &&
        readings_[static_cast<std::size_t>(index.row())] != NoCodeCell) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

bool ListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    return mendCode(index.row(), value.toString());
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // the headings of names and reasons begin where their cells' texts do,
    // so that a narrowed one loses its end, never its start
    if (role == Qt::TextAlignmentRole && orientation == Qt::Horizontal &&
        (section < names_ || section == columnOf(Reason))) {
        return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) {
        // the line's own number: blank lines have no row
        return section < rowCount() ? QVariant(lines_[static_cast<std::size_t>(section)]) : QVariant();
    }
    return shortened(heading(section), CellCharacters);
}

}  // namespace irurc
