#include "window/shared/placement.hpp"

#include <algorithm>

#include <QScreen>
#include <QWidget>

namespace irurc {
namespace {

// Room left between the two windows.
constexpr int Gap = 8;

// The start of `length` placed as near `wanted` as the span [low, high)
// lets it; at `low` when the span is too short.
int within(int wanted, int length, int low, int high) { return std::max(low, std::min(wanted, high - length)); }

}  // namespace

Placement PlaceBeside(const QRect& screen, const QRect& converter, const QSize& table) {
    const int screenEnd = screen.x() + screen.width();
    const int screenFoot = screen.y() + screen.height();
    const int besideTop = within(converter.y(), table.height(), screen.y(), screenFoot);
    const int right = converter.x() + converter.width() + Gap;
    if (right + table.width() <= screenEnd) return {converter.topLeft(), {right, besideTop}};
    const int left = converter.x() - Gap - table.width();
    if (left >= screen.x()) return {converter.topLeft(), {left, besideTop}};
    const int below = converter.y() + converter.height() + Gap;
    if (below + table.height() <= screenFoot) {
        return {converter.topLeft(), {within(converter.x(), table.width(), screen.x(), screenEnd), below}};
    }
    const int pairWidth = converter.width() + Gap + table.width();
    if (pairWidth <= screen.width()) {
        const int centred = converter.x() - (pairWidth - converter.width()) / 2;
        const int pairLeft = within(centred, pairWidth, screen.x(), screenEnd);
        const int top = within(converter.y(), converter.height(), screen.y(), screenFoot);
        return {{pairLeft, top},
                {pairLeft + converter.width() + Gap, within(top, table.height(), screen.y(), screenFoot)}};
    }
    return {converter.topLeft(), {within(screenEnd, table.width(), screen.x(), screenEnd), besideTop}};
}

void PlaceBeside(QWidget* converter, QWidget* table) {
    const QScreen* screen = converter->screen();
    if (!screen) return;
    const QRect free = screen->availableGeometry();
    // The table window has no frame yet; the converter's is the one the
    // same desktop will give it.
    const QSize frame = converter->frameGeometry().size() - converter->size();
    table->resize(table->size().boundedTo(free.size() - frame));
    const Placement placed = PlaceBeside(free, converter->frameGeometry(), table->size() + frame);
    if (placed.converter != converter->frameGeometry().topLeft()) converter->move(placed.converter);
    table->move(placed.table);
}

}  // namespace irurc
