// Where the table window goes: beside the converter, never on it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace irurc {

// The top-left corners of the two windows' frames.
struct Placement {
    QPoint converter;
    QPoint table;
    bool operator==(const Placement&) const = default;
};

// Where a table window of frame size `table` goes on a screen whose free
// area is `screen`, the converter's frame standing at `converter`: right of
// the converter where the screen has room, else left of it, else below it;
// the converter stays. Where none has room but the two fit side by side,
// the pair is centred together where the converter stood (moved no more
// than into the screen), the converter on the left and staying at its
// height. Only a screen too narrow for both lets the table window cover
// the converter, at the screen's right edge.
Placement PlaceBeside(const QRect& screen, const QRect& converter, const QSize& table);

// Moves `table` (a window, with its size set) and, where it must,
// `converter` as PlaceBeside has them on the converter's screen. The table
// window is made no larger than that screen.
void PlaceBeside(QWidget* converter, QWidget* table);

}  // namespace irurc
