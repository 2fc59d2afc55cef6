// Cells drawn as the style draws them, and the current one, while its view
// has the keyboard, framed in a line of Text and a line of Base: one of the
// two stands out from any cell, selected or not.
#pragma once

#include <QStyledItemDelegate>

namespace irurc {

class FocusFrame : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace irurc
