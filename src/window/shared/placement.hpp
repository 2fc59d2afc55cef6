// Where a window of ours goes when it opens: beside the converter, never on
// its fields nor on another window of ours that is open, its title bar on
// the screen.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace irurc {

// The converter's frame, and the part of it that is never covered: its
// title bar, menus, fields, Convert and switches. The rest of it (the
// keypad below them) a window may cover where the screen has no other room.
struct ConverterFrame {
    QRect frame;
    QRect kept;
};

// The frames as placed: the window's, and where the converter's frame now
// has its top-left corner.
struct Placed {
    QRect window;
    QPoint converter;
    bool operator==(const Placed&) const = default;
};

// The frame of a window of wanted frame size `wanted`, at least `least`, on
// a screen whose free area is `screen`, clear of the converter and the
// frames `others` by a small gap. Of the spots that hold it whole, the one
// nearest the converter: right of it before left, below, above, level with
// its top where it can; where none does, the window is made smaller, no
// smaller than `least`, where the most of it fits. Where there is no such
// spot, the converter moves along to the left or right edge of the screen
// (the nearer first) to make room beside it, if it lands clear of the
// others. Where even that leaves no room, the window goes over the
// converter's keypad, clear of what it keeps and of the others; then over
// the others as little as may be. Only where nothing else is possible does
// it cover the converter's fields, as little as may be.
Placed Place(const QRect& screen, const ConverterFrame& converter, const QList<QRect>& others, const QSize& wanted,
             const QSize& least);

// Places `window` (a window, with its size set) on the converter's screen
// as Place has it, made smaller where it must, clear of the windows among
// `others` that are open (others may be null; `window` itself is skipped),
// and moves the converter where Place moves it. `kept` is the part of the
// converter (in its own coordinates) never to be covered, from its top
// down; the window's frame is taken to be the converter's. The least size
// is `least`, else the one the window gives (its minimum size, else its
// layout's).
void Place(QWidget* converter, const QRect& kept, QWidget* window, const QList<QWidget*>& others,
           QSize least = {});

}  // namespace irurc
