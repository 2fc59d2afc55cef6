#include "window/shared/focus_frame.hpp"

#include <QPainter>

namespace irurc {

void FocusFrame::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    if (!option.state.testFlag(QStyle::State_HasFocus)) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(option.palette.color(QPalette::Text), 1));
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter->setPen(QPen(option.palette.color(QPalette::Base), 1));
    painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
    painter->restore();
}

}  // namespace irurc
