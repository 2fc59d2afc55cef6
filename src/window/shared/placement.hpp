// Where a window of ours goes when it opens: beside the converter, never on
// it nor on another window of ours that is open.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace irurc {

// The frame of a window of wanted frame size `wanted`, at least `least`, on
// a screen whose free area is `screen`, beside the converter's frame and
// clear of it and of the frames `others` by a small gap. Of the spots that
// hold the window whole, the one nearest the converter: right of it before
// left, below, above, level with its top where it can. Where none holds it
// whole, the window is made smaller, no smaller than `least`, where the
// most of it fits; where no spot is clear of the other windows, one clear
// of the converter, over them as little as may be. Only where even that
// is impossible does it cover, whole (as far as the screen holds it) or
// only `least` wide, where it covers least: the converter before the
// others. The converter stays where it is.
QRect Place(const QRect& screen, const QRect& converter, const QList<QRect>& others, const QSize& wanted,
            const QSize& least);

// Places `window` (a window, with its size set) on the converter's screen
// as Place has it, made smaller where it must, clear of the windows among
// `others` that are open (others may be null; `window` itself is skipped).
// The least size is the one the window gives (its minimum size, else its
// layout's).
void Place(QWidget* converter, QWidget* window, const QList<QWidget*>& others);

// The top-left corners of the two frames.
struct Placement {
    QPoint converter;
    QPoint table;
    bool operator==(const Placement&) const = default;
};

// Place for a table window of frame size `table` at that size and with no
// other window open; the converter stays.
Placement PlaceBeside(const QRect& screen, const QRect& converter, const QSize& table);

// Place for `table` against the converter and every other window of the
// converter's that is open.
void PlaceBeside(QWidget* converter, QWidget* table);

}  // namespace irurc
