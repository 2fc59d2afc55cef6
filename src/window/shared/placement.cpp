#include "window/shared/placement.hpp"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include <QScreen>
#include <QWidget>

namespace irurc {
namespace {

// Room left between two windows.
constexpr int Gap = 8;

// The start of `length` placed as near `wanted` as [low, high) lets it; at
// `low` when the span is too short.
int within(int wanted, int length, int low, int high) { return std::max(low, std::min(wanted, high - length)); }

long long area(const QRect& r) { return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height(); }

// How far apart two frames are, across and down together; 0 when they meet.
int distance(const QRect& a, const QRect& b) {
    const int across = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int down = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return across + down;
}

// Right of the converter first, then left, below, above, then anywhere.
int side(const QRect& window, const QRect& converter) {
    if (window.left() > converter.right()) return 0;
    if (window.right() < converter.left()) return 1;
    if (window.top() > converter.bottom()) return 2;
    if (window.bottom() < converter.top()) return 3;
    return 4;
}

// Of two spots for the window, which is better: (for a spot that covers)
// less of the converter covered, less of the others; then more of the
// window shown; then nearer the converter, on the side it prefers, level
// with it, in line with its left edge.
struct Score {
    long long coversConverter = 0;
    long long coversOthers = 0;
    long long shrunk = 0;
    int apart = 0;
    int beside = 0;
    int level = 0;
    int inLine = 0;
    auto key() const { return std::tie(coversConverter, coversOthers, shrunk, apart, beside, level, inLine); }
    bool operator<(const Score& other) const { return key() < other.key(); }
};

Score scored(const QRect& window, const QRect& converter, const QList<QRect>& others, const QSize& wanted) {
    Score score;
    score.coversConverter = area(window.intersected(converter));
    for (const QRect& other : others) score.coversOthers += area(window.intersected(other));
    score.shrunk = static_cast<long long>(wanted.width()) * wanted.height() - area(window);
    score.apart = distance(window, converter);
    score.beside = side(window, converter);
    score.level = std::abs(window.top() - converter.top());
    score.inLine = std::abs(window.left() - converter.left());
    return score;
}

}  // namespace

QRect Place(const QRect& screen, const QRect& converter, const QList<QRect>& others, const QSize& wanted,
            const QSize& least) {
    const QSize most = wanted.boundedTo(screen.size());
    const QSize smallest = least.boundedTo(most);
    QList<QRect> taken = others;
    taken.prepend(converter);

    // Every free rectangle is bounded on each side by the screen's edge or
    // a gap away from a taken frame, so these edges find them all.
    std::vector<int> lefts{screen.left()}, rights{screen.right() + 1}, tops{screen.top()}, bottoms{screen.bottom() + 1};
    for (const QRect& t : taken) {
        lefts.push_back(t.right() + 1 + Gap);
        rights.push_back(t.left() - Gap);
        tops.push_back(t.bottom() + 1 + Gap);
        bottoms.push_back(t.top() - Gap);
    }
    const auto clear = [](const QRect& r, const QList<QRect>& of) {
        return std::none_of(of.begin(), of.end(),
                            [&](const QRect& t) { return r.intersects(t.adjusted(-Gap, -Gap, Gap, Gap)); });
    };
    // The spots in `room` (free or not) for a window of `size`: in line
    // with the converter's edges or a gap beside them, as near as the room
    // lets it.
    const auto spots = [&](const QRect& room, const QSize& size) {
        const std::array xs{converter.right() + 1 + Gap, converter.left() - Gap - size.width(), converter.left()};
        const std::array ys{converter.top(), converter.bottom() + 1 + Gap, converter.top() - Gap - size.height()};
        std::vector<QRect> found;
        for (const int x : xs) {
            for (const int y : ys) {
                found.emplace_back(QPoint(within(x, size.width(), room.left(), room.right() + 1),
                                          within(y, size.height(), room.top(), room.bottom() + 1)),
                                   size);
            }
        }
        return found;
    };

    std::optional<std::pair<Score, QRect>> best;
    const auto consider = [&](const QRect& window) {
        const Score score = scored(window, converter, others, wanted);
        if (!best || score < best->first) best = {{score, window}};
    };
    // Clear of every frame; else of the converter at least, over the
    // other windows as little as may be.
    for (const QList<QRect>& avoided : {taken, QList<QRect>{converter}}) {
        for (const int left : lefts) {
            for (const int right : rights) {
                if (left < screen.left() || right > screen.right() + 1 || right - left < smallest.width()) continue;
                for (const int top : tops) {
                    for (const int bottom : bottoms) {
                        if (top < screen.top() || bottom > screen.bottom() + 1 || bottom - top < smallest.height()) {
                            continue;
                        }
                        const QRect room(QPoint(left, top), QPoint(right - 1, bottom - 1));
                        if (!clear(room, avoided)) continue;
                        for (const QRect& spot : spots(room, most.boundedTo(room.size()))) consider(spot);
                    }
                }
            }
        }
        if (best) return best->second;
    }

    // No room anywhere: whole (as the screen has room), or only as narrow
    // as it may be, where it covers least, against any edge of the screen
    // or of a frame. Lower it would show too few of its rows to be of use.
    for (const QSize& size : {most, QSize(smallest.width(), most.height())}) {
        const auto at = [&](int x, int y) {
            consider({QPoint(within(x, size.width(), screen.left(), screen.right() + 1),
                             within(y, size.height(), screen.top(), screen.bottom() + 1)),
                      size});
        };
        for (const QRect& spot : spots(screen, size)) consider(spot);
        for (const int x : lefts) {
            for (const int y : tops) at(x, y);
            for (const int y : bottoms) at(x, y - size.height());
        }
        for (const int x : rights) {
            for (const int y : bottoms) at(x - size.width(), y - size.height());
            for (const int y : tops) at(x - size.width(), y);
        }
    }
    return best->second;
}

void Place(QWidget* converter, QWidget* window, const QList<QWidget*>& others) {
    const QScreen* screen = converter->screen();
    if (!screen) return;
    // A window not yet shown has no frame; the converter's is the one the
    // same desktop will give it.
    const QSize frame = converter->frameGeometry().size() - converter->size();
    QList<QRect> open;
    for (const QWidget* other : others) {
        if (other && other != window && other != converter && other->isVisible()) open << other->frameGeometry();
    }
    const QSize least = window->minimumSize().isNull() ? window->minimumSizeHint() : window->minimumSize();
    const QRect placed =
        Place(screen->availableGeometry(), converter->frameGeometry(), open, window->size() + frame,
              least.expandedTo({1, 1}) + frame);
    window->resize(placed.size() - frame);
    window->move(placed.topLeft());
}

Placement PlaceBeside(const QRect& screen, const QRect& converter, const QSize& table) {
    return {converter.topLeft(), Place(screen, converter, {}, table, table).topLeft()};
}

void PlaceBeside(QWidget* converter, QWidget* table) {
    QList<QWidget*> others;
    for (QWidget* child : converter->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) others << child;
    }
    Place(converter, table, others);
}

}  // namespace irurc
