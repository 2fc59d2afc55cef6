#include "window/table/findings_model.hpp"

#include <algorithm>

#include "window/shared/code_words.hpp"

namespace irurc {
namespace {

// A tooltip that wraps, for texts longer than a screen is wide.
QString wrapping(const QString& text) { return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>"); }

}  // namespace

FindingsModel::FindingsModel(QObject* parent) : QAbstractTableModel(parent) {}

std::vector<FindingsModel::Row> FindingsModel::rowsOf(const std::vector<Finding>& found, std::uint64_t notShown,
                                                      bool partial) const {
    std::vector<Row> rows;
    rows.reserve(found.size() + 2);
    for (std::size_t i = 0; i < found.size(); ++i) {
        const QString text = CodeWords::finding(found[i]);
        // heard whole, from whichever column has the focus
        const QString heard = found[i].line ? tr("Line %1: %2").arg(found[i].line).arg(text) : text;
        rows.push_back({i, found[i].line, text, heard});
    }
    if (notShown > 0) {
        const QString more = tr("... and %1 more lines with findings").arg(notShown);
        rows.push_back({std::nullopt, 0, more, more});
    }
    if (partial) {
        const QString checking = tr("... the file's other lines are being checked");
        rows.push_back({std::nullopt, 0, checking, checking});
    }
    if (rows.empty()) {
        const QString none = tr("No findings");
        rows.push_back({std::nullopt, 0, none, none});
    }
    return rows;
}

void FindingsModel::show(const std::vector<Finding>& found, std::uint64_t notShown, bool partial) {
    std::vector<Row> now = rowsOf(found, notShown, partial);
    const bool wasNone = findings_.empty();
    findings_ = found;
    // The same rows before and after what changed stay as they are.
    const auto same = [](const Row& a, const Row& b) { return a.line == b.line && a.text == b.text; };
    std::size_t head = 0;
    while (head < rows_.size() && head < now.size() && same(rows_[head], now[head])) ++head;
    std::size_t tail = 0;
    while (tail < rows_.size() - head && tail < now.size() - head &&
           same(rows_[rows_.size() - 1 - tail], now[now.size() - 1 - tail])) {
        ++tail;
    }
    const int was = int(rows_.size() - head - tail);
    const int is = int(now.size() - head - tail);
    const int changed = std::min(was, is);
    if (is < was) {
        beginRemoveRows({}, int(head) + changed, int(head) + was - 1);
        rows_.erase(rows_.begin() + std::ptrdiff_t(head) + changed, rows_.begin() + std::ptrdiff_t(head) + was);
        endRemoveRows();
    } else if (is > was) {
        beginInsertRows({}, int(head) + was, int(head) + is - 1);
        rows_.insert(rows_.begin() + std::ptrdiff_t(head) + was, now.begin() + std::ptrdiff_t(head) + was,
                     now.begin() + std::ptrdiff_t(head) + is);
        endInsertRows();
    }
    // the places in the list given move even where the rows stay
    rows_ = std::move(now);
    if (changed > 0) emit dataChanged(index(int(head), 0), index(int(head) + changed - 1, TextColumn));
    if (wasNone != findings_.empty()) emit headerDataChanged(Qt::Horizontal, LineColumn, TextColumn);
}

const Finding* FindingsModel::findingAt(const QModelIndex& row) const {
    if (!row.isValid() || row.row() >= int(rows_.size())) return nullptr;
    const auto& place = rows_[std::size_t(row.row())].place;
    return place ? &findings_.at(*place) : nullptr;
}

int FindingsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int FindingsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant FindingsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const Row& row = rows_[std::size_t(index.row())];
    // the note that there are none spans the row, in its first column
    const bool none = findings_.empty() && !row.place && index.row() == 0 && rows_.size() == 1;
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == LineColumn) {
            if (none) return row.text;
            return row.line ? QVariant::fromValue<qulonglong>(row.line) : QVariant();
        }
        return none ? QVariant() : QVariant(row.text);
    case Qt::ToolTipRole:
        return index.column() == TextColumn && !none ? QVariant(wrapping(row.text)) : QVariant();
    case Qt::AccessibleTextRole:
        return row.heard;
    case PlaceRole:
        return row.place ? QVariant::fromValue(*row.place) : QVariant();
    default:
        return {};
    }
}

QVariant FindingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section == LineColumn ? tr("Line") : tr("Finding");
}

Qt::ItemFlags FindingsModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    if (!rows_[std::size_t(index.row())].place) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace irurc
