#include "window/list/codes_model.hpp"

#include <algorithm>

#include "codes/listed_rows.hpp"
#include "frames/code_views.hpp"
#include "window/shared/code_words.hpp"

namespace irurc {
namespace {

constexpr std::uint32_t MostReadings = 255;

}  // namespace

CodesModel::CodesModel(QObject* parent) : QAbstractTableModel(parent) { setTable(table_); }

void CodesModel::clear() {
    beginResetModel();
    std::vector<Row>().swap(rows_);
    std::vector<Held>().swap(held_);
    names_ = {QString()};
    orders_ = {std::nullopt};
    nameIndices_.clear();
    problems_ = {QString()};
    remotes_.clear();
    deviceIndices_.clear();
    deviceKeys_.clear();
    deviceRows_.clear();
    counts_.fill(0);
    subdevices_ = 0;
    narrow_ = Narrow::None;
    which_ = 0;
    std::vector<std::uint32_t>().swap(shown_);
    endResetModel();
}

std::uint16_t CodesModel::nameIndex(const std::string& name) {
    if (name.empty()) return 0;
    const auto [at, added] = nameIndices_.try_emplace(name, static_cast<std::uint16_t>(names_.size()));
    if (added) {
        if (names_.size() > 0xFFFE) {
            nameIndices_.erase(at);
            return 0;
        }
        names_.push_back(QString::fromStdString(name));
        orders_.push_back(frames::OrderOf(name));
    }
    return at->second;
}

std::optional<CodesModel::Held> CodesModel::choiceOf(const Row& row, int choice) const {
    if (choice < 0 || choice >= row.count) return std::nullopt;
    for (std::uint32_t i = row.first; i < row.first + row.held; ++i) {
        Held held = held_[i];
        if (choice == 0) return held;
        --choice;
        if (held.also == 0) continue;
        if (choice == 0) {
            std::swap(held.protocol, held.also);
            return held;
        }
        --choice;
    }
    return std::nullopt;
}

bool CodesModel::matches(const Row& row) const {
    switch (narrow_) {
    case Narrow::None: return true;
    case Narrow::Remote: return row.remote == which_ + 1;
    case Narrow::Device: {
        const std::optional<Held> held = takenOf(row);
        if (!held) return false;
        const auto found = deviceIndices_.find({held->protocol, held->device, held->subdevice});
        return found != deviceIndices_.end() && found->second == which_;
    }
    }
    return true;
}

// A row's device and command counted in (by 1) or out (by -1).
void CodesModel::count(const Row& row, int by) {
    const std::optional<Held> held = takenOf(row);
    if (!held) return;
    if (held->subdevice >= 0) subdevices_ += by;
    const DeviceKey key{held->protocol, held->device, held->subdevice};
    auto [at, added] = deviceIndices_.try_emplace(key, static_cast<int>(deviceKeys_.size()));
    if (added) {
        deviceKeys_.push_back(key);
        deviceRows_.push_back(0);
    }
    deviceRows_[static_cast<std::size_t>(at->second)] += by;
    if (held->command <= 0xFF && matches(row)) counts_[held->command] += by;
}

// The reading in the order chosen for the list's words, where the row has
// one.
void CodesModel::orderTaken(Row& row) {
    if (!order_) return;
    for (std::uint8_t i = 0; i < row.count; ++i) {
        const std::optional<Held> held = choiceOf(row, i);
        if (orders_[held->how] == order_) {
            row.taken = i;
            return;
        }
    }
}

void CodesModel::add(std::vector<frames::CodeEntry>&& entries) {
    // a first subdevice brings its column: the whole list shown anew
    const bool anew = !hasSubdevices() && std::ranges::any_of(entries, [](const frames::CodeEntry& entry) {
        return std::ranges::any_of(entry.readings, [](const frames::Reading& r) { return r.decoding.subdevice.has_value(); });
    });
    std::vector<Row> fresh;
    fresh.reserve(entries.size());
    std::vector<std::uint32_t> shownNow;
    for (frames::CodeEntry& entry : entries) {
        Row row;
        row.name = std::move(entry.name);
        row.line = entry.line;
        row.first = static_cast<std::uint32_t>(held_.size());
        if (!entry.remote.empty()) {
            const QString remote = QString::fromStdString(entry.remote);
            qsizetype at = remotes_.indexOf(remote);
            if (at < 0 && remotes_.size() < 0xFFFE) {
                remotes_ << remote;
                at = remotes_.size() - 1;
            }
            row.remote = static_cast<std::uint16_t>(at + 1);
        }
        // each reading, and the one it is just as well (NEC2 for NEC1)
        for (const frames::Reading& reading : entry.readings) {
            const frames::Decoding& d = reading.decoding;
            Held held;
            held.device = d.device;
            held.command = d.command;
            held.subdevice = d.subdevice && *d.subdevice <= 0x7FFFFFFF ? static_cast<std::int32_t>(*d.subdevice) : -1;
            held.toggle = d.toggle ? static_cast<std::int16_t>(*d.toggle) : std::int16_t{-1};
            held.how = nameIndex(reading.how);
            held.protocol = nameIndex(d.protocol);
            held.also = nameIndex(d.alsoProtocol);
            if (row.count + 2u > MostReadings) break;
            held_.push_back(held);
            ++row.held;
            row.count = static_cast<std::uint8_t>(row.count + (held.also == 0 ? 1 : 2));
        }
        if (row.count == 0) {
            problems_.push_back(QString::fromStdString(entry.problem));
            row.problem = static_cast<std::uint32_t>(problems_.size() - 1);
        }
        orderTaken(row);
        count(row, 1);
        if (narrow_ != Narrow::None && matches(row)) {
            shownNow.push_back(static_cast<std::uint32_t>(rows_.size() + fresh.size()));
        }
        fresh.push_back(std::move(row));
    }
    const auto added = static_cast<int>(narrow_ == Narrow::None ? fresh.size() : shownNow.size());
    const int first = rowCount();
    if (anew) {
        beginResetModel();
    } else if (added > 0) {
        beginInsertRows({}, first, first + added - 1);
    }
    rows_.insert(rows_.end(), std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
    shown_.insert(shown_.end(), shownNow.begin(), shownNow.end());
    if (anew) {
        endResetModel();
    } else if (added > 0) {
        endInsertRows();
    }
}

void CodesModel::setTable(const CodeTable& table) {
    table_ = table;
    for (std::size_t code = 0; code < conversions_.size(); ++code) {
        conversions_[code] = ConvertCode(table_, Direction::IrToUrc, static_cast<Code>(code));
    }
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

std::size_t CodesModel::rowIndex(int row) const {
    return narrow_ == Narrow::None ? static_cast<std::size_t>(row) : shown_[static_cast<std::size_t>(row)];
}

const CodesModel::Row& CodesModel::shown(int row) const { return rows_[rowIndex(row)]; }

std::vector<CodesModel::Choice> CodesModel::choicesOf(int row) const {
    std::vector<Choice> choices;
    if (row < 0 || row >= rowCount()) return choices;
    const Row& r = shown(row);
    for (std::uint8_t i = 0; i < r.count; ++i) {
        const Held held = *choiceOf(r, i);
        frames::Decoding d;
        d.protocol = names_[held.protocol].toStdString();
        d.alsoProtocol = names_[held.also].toStdString();
        d.device = held.device;
        d.command = held.command;
        if (held.subdevice >= 0) d.subdevice = static_cast<std::uint32_t>(held.subdevice);
        if (held.toggle >= 0) d.toggle = static_cast<std::uint8_t>(held.toggle);
        choices.push_back({names_[held.protocol], names_[held.how], std::move(d)});
    }
    return choices;
}

int CodesModel::takenOf(int row) const { return row < 0 || row >= rowCount() ? -1 : shown(row).taken; }

std::optional<frames::Decoding> CodesModel::decodingOf(int row) const {
    const std::vector<Choice> choices = choicesOf(row);
    if (choices.empty()) return std::nullopt;
    return choices[static_cast<std::size_t>(shown(row).taken)].decoding;
}

void CodesModel::changed(int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); }

void CodesModel::take(int row, int choice) {
    if (row < 0 || row >= rowCount()) return;
    Row& r = rows_[rowIndex(row)];
    if (choice < 0 || choice >= r.count || choice == r.taken) return;
    const bool hadSubdevices = hasSubdevices();
    count(r, -1);
    r.taken = static_cast<std::uint8_t>(choice);
    count(r, 1);
    if (hadSubdevices != hasSubdevices()) {
        beginResetModel();
        endResetModel();
    } else {
        changed(row);
    }
}

void CodesModel::takeWordOrder(frames::WordOrder order) {
    order_ = order;
    beginResetModel();
    counts_.fill(0);
    subdevices_ = 0;
    std::fill(deviceRows_.begin(), deviceRows_.end(), 0);
    for (Row& row : rows_) {
        orderTaken(row);
        count(row, 1);
    }
    if (narrow_ != Narrow::None) {
        shown_.clear();
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (matches(rows_[i])) shown_.push_back(static_cast<std::uint32_t>(i));
        }
    }
    endResetModel();
}

std::optional<Code> CodesModel::codeOf(int row) const {
    if (row < 0 || row >= rowCount()) return std::nullopt;
    const std::optional<Held> held = takenOf(shown(row));
    if (!held || held->command > 0xFF) return std::nullopt;
    return static_cast<Code>(held->command);
}

QStringList CodesModel::devices() const {
    QStringList devices;
    for (const auto& [protocol, device, subdevice] : deviceKeys_) {
        devices << CodeWords::device(names_[protocol], device,
                                     subdevice >= 0 ? std::optional(static_cast<std::uint32_t>(subdevice)) : std::nullopt);
    }
    return devices;
}

void CodesModel::narrow(Narrow to, int which) {
    beginResetModel();
    narrow_ = to;
    which_ = which;
    std::vector<std::uint32_t>().swap(shown_);
    counts_.fill(0);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        if (!matches(row)) continue;
        if (to != Narrow::None) shown_.push_back(static_cast<std::uint32_t>(i));
        if (const std::optional<Held> held = takenOf(row); held && held->command <= 0xFF) ++counts_[held->command];
    }
    endResetModel();
}

qsizetype CodesModel::convertedRows() const {
    qsizetype converted = 0;
    for (std::size_t code = 0; code < counts_.size(); ++code) {
        if (conversions_[code].converted()) converted += counts_[code];
    }
    return converted;
}

int CodesModel::columnOf(Column column) const {
    if (hasSubdevices() || column < Subdevice) return column;
    return column == Subdevice ? -1 : column - 1;
}

CodesModel::Column CodesModel::columnAt(int column) const {
    if (!hasSubdevices() && column >= Subdevice) ++column;
    return static_cast<Column>(column);
}

QString CodesModel::heading(int column) const {
    switch (columnAt(column)) {
    case Name: return tr("Name");
    case Protocol: return tr("Protocol");
    case Device: return tr("Device");
    case Subdevice: return tr("Subdevice");
    case IrHex: return tr("IR / Hex");
    case IrDec: return tr("IR / Dec");
    case Urc: return tr("URC / Dec");
    case Reason: return tr("Reason");
    default: return {};
    }
}

QString CodesModel::protocolText(const Held& held) const { return names_[held.protocol]; }

QString CodesModel::reason(const Row& row) const {
    const std::optional<Held> held = takenOf(row);
    if (!held) {
        const QString& problem = problems_[row.problem];
        return problem.isEmpty() ? tr("not decoded") : tr("not decoded: %1").arg(problem);
    }
    if (held->command > 0xFF) return tr("its command %1 is past 255, the last IR code").arg(held->command);
    return CodeWords::whyNot(conversions_[held->command]);
}

QString CodesModel::cell(int row, int column) const {
    const Row& r = shown(row);
    const std::optional<Held> held = takenOf(r);
    const Column which = columnAt(column);
    if (which == Name) {
        QString name = QString::fromStdString(r.name);
        for (QChar& c : name) {
            if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
        }
        return name;
    }
    if (which == Reason) return reason(r);
    if (!held) return {};
    switch (which) {
    case Protocol: return protocolText(*held);
    case Device: return QString::number(held->device);
    case Subdevice: return held->subdevice >= 0 ? QString::number(held->subdevice) : QString();
    default: break;
    }
    if (held->command > 0xFF) return which == IrDec ? QString::number(held->command) : QString();
    const Conversion& c = conversions_[held->command];
    switch (which) {
    case IrHex: return QString::fromStdString(HexCode::Padded(static_cast<Code>(held->command)));
    case IrDec: return QString::number(held->command);
    case Urc: return c.knowsUrc() ? QString::fromStdString(DecimalCode::Written(c.urc)) : QString();
    default: return {};
    }
}

void CodesModel::appendHeading(QString& text) const {
    for (int column = 0; column < columnCount(); ++column) {
        if (column > 0) text += QLatin1Char('\t');
        text += heading(column);
    }
    text += QLatin1Char('\n');
}

void CodesModel::appendRows(QString& text, int first, int last) const {
    for (int row = first; row <= last; ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (column > 0) text += QLatin1Char('\t');
            text += cell(row, column);
        }
        text += QLatin1Char('\n');
    }
}

std::string CodesModel::csv() const {
    std::string out;
    const auto line = [&](auto field) {
        for (int column = 0; column < columnCount(); ++column) {
            if (column > 0) out += ',';
            AppendCsvField(out, field(column).toStdString());
        }
        out += '\n';
    };
    line([&](int column) { return heading(column); });
    for (int row = 0; row < rowCount(); ++row) line([&](int column) { return cell(row, column); });
    return out;
}

int CodesModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return static_cast<int>(narrow_ == Narrow::None ? rows_.size() : shown_.size());
}

int CodesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : hasSubdevices() ? Columns : Columns - 1;
}

QVariant CodesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Column which = columnAt(index.column());
    switch (role) {
    case Qt::DisplayRole: return cell(index.row(), index.column());
    case Qt::ToolTipRole: {
        if (which == Name || which == Reason) return cell(index.row(), index.column());
        if (which != Protocol) return {};
        // the other readings, where there are
        const std::vector<Choice> choices = choicesOf(index.row());
        if (choices.size() < 2) return {};
        const auto& taken = choices[static_cast<std::size_t>(takenOf(index.row()))];
        return taken.how.isEmpty() ? tr("Read as %1; it reads other ways too").arg(taken.protocol)
                                   : tr("Read as %1, %2; it reads other ways too").arg(taken.protocol, taken.how);
    }
    case Qt::TextAlignmentRole:
        return which == Name || which == Protocol || which == Reason ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                                     : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant CodesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) {
        return section < rowCount() ? QVariant(static_cast<qulonglong>(shown(section).line)) : QVariant();
    }
    return heading(section);
}

}  // namespace irurc
