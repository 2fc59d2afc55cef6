#include "window/table/grid_model.hpp"

#include <algorithm>

#include <QApplication>
#include <QBrush>
#include <QPalette>

#include "window/shared/code_words.hpp"
#include "window/shared/colours.hpp"
#include "window/table/table_session.hpp"
#include "numtext/numtext.hpp"

namespace irurc {
namespace {

constexpr int Codes = MaxCode + 1;

QString hexOf(Code code) { return QString::fromStdString(DecToHex(code)); }

// An IR code as the table window writes it: two digits.
QString irText(Code code) { return CodeWords::hexDigits(code); }

}  // namespace

QColor GridModel::hatchColour(const QPalette& palette) {
    return standingOut(palette.color(QPalette::Mid), palette.color(QPalette::Text), palette.color(QPalette::Base), 3);
}

// Amber, darkened on a light ground.
QColor GridModel::markColour(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    const QColor amber(0xff, 0xb3, 0x00);
    return standingOut(amber, base.lightnessF() > amber.lightnessF() ? Qt::black : Qt::white, base, 3);
}

// The grid keeps its shape whatever the table, so a new table is every
// cell changed, not a reset: the current cell, the selection and a cell
// being typed into stay as they are.
void GridModel::setTable(const CodeTable& table, std::set<Code> irRepeated, std::set<Code> urcRepeated) {
    table_ = table;
    irRepeated_ = std::move(irRepeated);
    urcRepeated_ = std::move(urcRepeated);
    emit dataChanged(index(0, 0), index(rowCount() - 1, columns() - 1));
}

void GridModel::setByUrc(bool byUrc) {
    if (byUrc == byUrc_) return;
    beginResetModel();
    byUrc_ = byUrc;
    endResetModel();
}

std::optional<Code> GridModel::codeAt(const QModelIndex& index) const {
    if (!index.isValid()) return {};
    const Code code = index.row() * columns() + index.column();
    if (code >= Codes) return {};
    return code;
}

QModelIndex GridModel::cellOf(Code code) const {
    if (code < 0 || code >= Codes) return {};
    return index(code / columns(), code % columns());
}

QModelIndexList GridModel::cellsShowing(Side codeSide, Code code) const {
    if (codeSide == side()) {
        const QModelIndex cell = cellOf(code);
        return cell.isValid() ? QModelIndexList{cell} : QModelIndexList{};
    }
    QModelIndexList cells;
    for (Code own = 0; own < Codes; ++own) {
        const QModelIndex cell = cellOf(own);
        if (partnerAt(cell) == code) cells << cell;
    }
    return cells;
}

std::optional<Code> GridModel::partnerAt(const QModelIndex& index) const {
    const auto code = codeAt(index);
    if (!code) return {};
    return byUrc_ ? table_.URCtoIR(*code) : table_.IRtoURC(*code);
}

// The code or its partner stands on more than one line: which line decides
// is the file's order, not the person's intent.
bool GridModel::repeatedAt(const QModelIndex& index) const {
    const auto code = codeAt(index);
    const auto partner = partnerAt(index);
    if (!code || !partner) return false;
    const std::set<Code>& own = byUrc_ ? urcRepeated_ : irRepeated_;
    const std::set<Code>& partners = byUrc_ ? irRepeated_ : urcRepeated_;
    return own.contains(*code) || partners.contains(*partner);
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : (Codes + columns() - 1) / columns();
}

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns(); }

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    return codeAt(index) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags;
}

// A code typed into a cell becomes its code's partner, and an emptied cell
// loses its pair: one undo step, made before this returns. The grid shows
// the table that comes of it as the session announces it.
bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const auto code = codeAt(index);
    if (!code || role != Qt::EditRole) return false;
    const QString text = value.toString().trimmed();
    const auto named = [](Side side, Code c) {
        return side == Side::URC ? QStringLiteral("URC %1").arg(c)
                                 : QStringLiteral("IR %1").arg(irText(c));
    };
    const Side own = side();
    const Side other = own == Side::URC ? Side::IR : Side::URC;
    if (text.isEmpty()) {
        return session_.edit({{own, *code, std::nullopt}}, tr("Clear %1").arg(named(own, *code)));
    }
    const CodeReading read = ReadCode(partnerForm(), text.toStdString());
    if (!read.code) {
        session_.refuse(CodeWords::refused(text, read.why));
        return false;
    }
    return session_.edit({{own, *code, read.code}},
                         tr("Pair %1 with %2").arg(named(own, *code), named(other, *read.code)));
}

QString GridModel::cellText(const QModelIndex& index) const {
    const auto partner = partnerAt(index);
    if (!partner) return {};
    return byUrc_ ? irText(*partner) : QString::number(*partner);
}

QString GridModel::rowLabel(int row) const {
    return byUrc_ ? QString::number(row * 10) : hexOf(row) + QLatin1Char('x');
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    const auto code = codeAt(index);
    if (!code) {
        if (index.isValid() && role == Qt::BackgroundRole) return QApplication::palette().window();
        return {};
    }
    const auto partner = partnerAt(index);
    const bool repeated = repeatedAt(index);
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return cellText(index);
        case Qt::TextAlignmentRole:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            if (!partner) return QBrush(hatchColour(QApplication::palette()), Qt::BDiagPattern);
            if (repeated) return QBrush(markColour(QApplication::palette()));
            return {};
        case Qt::ForegroundRole: {
            if (!repeated) return {};
            const QColor ground = markColour(QApplication::palette());
            return QBrush(contrast(ground, Qt::black) >= contrast(ground, Qt::white) ? Qt::black : Qt::white);
        }
        case EditedRole:
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole: {
            const auto ir = [](Code c) { return QStringLiteral("IR %1 (%2)").arg(irText(c), QString::number(c)); };
            const auto urc = [](Code c) { return QStringLiteral("URC %1").arg(c); };
            const QString from = byUrc_ ? urc(*code) : ir(*code);
            if (role == EditedRole) return byUrc_ ? tr("IR code for %1").arg(from) : tr("URC code for %1").arg(from);
            if (!partner) return tr("%1: no pair").arg(from);
            const QString to = byUrc_ ? ir(*partner) : urc(*partner);
            return repeated ? tr("%1 pairs with %2; on more than one line of the table").arg(from, to)
                            : tr("%1 pairs with %2").arg(from, to);
        }
        default:
            return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    return orientation == Qt::Horizontal ? hexOf(section) : rowLabel(section);
}

QString GridModel::text(const QModelIndexList& cells) const {
    if (cells.isEmpty()) return {};
    const bool whole = cells.size() == Codes;
    int top = rowCount(), bottom = 0, left = columns(), right = 0;
    for (const QModelIndex& cell : cells) {
        top = std::min(top, cell.row());
        bottom = std::max(bottom, cell.row());
        left = std::min(left, cell.column());
        right = std::max(right, cell.column());
    }
    QStringList lines;
    if (whole) {
        QStringList header{byUrc_ ? QStringLiteral("URC") : QStringLiteral("IR")};
        for (int column = 0; column < columns(); ++column) header << hexOf(column);
        lines << header.join(QLatin1Char('\t'));
    }
    for (int row = top; row <= bottom; ++row) {
        QStringList line;
        if (whole) line << rowLabel(row);
        for (int column = left; column <= right; ++column) {
            const QModelIndex cell = index(row, column);
            if (!codeAt(cell)) break;  // past 255: no cells, not empty ones
            line << (cells.contains(cell) ? cellText(cell) : QString());
        }
        lines << line.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace irurc
