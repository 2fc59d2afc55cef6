// The table's findings as rows of a model: a finding's line and its words,
// and the notes under them (more lines with findings, lines still being
// checked, or none at all). Told what changed, so that the rows that stay
// keep their place, and a view its current row, its selection and where it
// is scrolled to.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QAbstractTableModel>

#include "codes/table_check.hpp"

namespace irurc {

class FindingsModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { LineColumn, TextColumn };
    // The finding's place in the list given, on each row of a finding.
    static constexpr int PlaceRole = Qt::UserRole;

    explicit FindingsModel(QObject* parent = nullptr);

    // The findings now: rows the same as before stay, rows between them are
    // changed in place, and only as many as the count changed by are
    // removed or added, at the end of what changed.
    void show(const std::vector<Finding>& found, std::uint64_t notShown, bool partial);

    // The finding of a row; none for a note.
    const Finding* findingAt(const QModelIndex& row) const;
    const std::vector<Finding>& findings() const { return findings_; }
    // No finding: the one row says so.
    bool none() const { return findings_.empty(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Row {
        std::optional<std::size_t> place;  // in findings_; none for a note
        std::uint64_t line = 0;
        QString text;
        QString heard;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rowsOf(const std::vector<Finding>& found, std::uint64_t notShown, bool partial) const;

    std::vector<Finding> findings_;
    std::vector<Row> rows_;
};

}  // namespace irurc
