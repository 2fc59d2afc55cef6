#include "window/shared/placement.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include <QEvent>
#include <QPointer>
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
// less of the converter's fields covered, less of the others, less of the
// converter; then more of the window shown; then nearer the converter, on
// the side it prefers, level with it, in line with its left edge.
struct Score {
    long long coversFields = 0;
    long long coversOthers = 0;
    long long coversConverter = 0;
    long long shrunk = 0;
    int apart = 0;
    int beside = 0;
    int level = 0;
    int inLine = 0;
    auto key() const { return std::tie(coversFields, coversOthers, coversConverter, shrunk, apart, beside, level, inLine); }
    bool operator<(const Score& other) const { return key() < other.key(); }
};

Score scored(const QRect& window, const ConverterFrame& converter, const QList<QRect>& others, const QSize& wanted) {
    Score score;
    score.coversFields = area(window.intersected(converter.kept));
    for (const QRect& other : others) score.coversOthers += area(window.intersected(other));
    score.coversConverter = area(window.intersected(converter.frame));
    score.shrunk = static_cast<long long>(wanted.width()) * wanted.height() - area(window);
    score.apart = distance(window, converter.frame);
    score.beside = side(window, converter.frame);
    score.level = std::abs(window.top() - converter.frame.top());
    score.inLine = std::abs(window.left() - converter.frame.left());
    return score;
}

class Placing {
public:
    Placing(const QRect& screen, const ConverterFrame& converter, const QList<QRect>& others, const QSize& wanted,
            const QSize& least)
        : screen_(screen), converter_(converter), others_(others), wanted_(wanted),
          most_(wanted.boundedTo(screen.size())), smallest_(least.boundedTo(most_)) {}

    // The best spot, at least the least size, clear of every frame of
    // `avoided` by the gap.
    std::optional<QRect> clearOf(const QList<QRect>& avoided) {
        best_.reset();
        // Every free rectangle is bounded on each side by the screen's edge
        // or a gap away from a frame, so these edges find them all.
        std::vector<int> lefts{screen_.left()}, rights{screen_.right() + 1}, tops{screen_.top()},
            bottoms{screen_.bottom() + 1};
        for (const QRect& t : avoided) {
            lefts.push_back(t.right() + 1 + Gap);
            rights.push_back(t.left() - Gap);
            tops.push_back(t.bottom() + 1 + Gap);
            bottoms.push_back(t.top() - Gap);
        }
        const auto clear = [&](const QRect& r) {
            return std::none_of(avoided.begin(), avoided.end(),
                                [&](const QRect& t) { return r.intersects(t.adjusted(-Gap, -Gap, Gap, Gap)); });
        };
        for (const int left : lefts) {
            for (const int right : rights) {
                if (left < screen_.left() || right > screen_.right() + 1 || right - left < smallest_.width()) continue;
                for (const int top : tops) {
                    for (const int bottom : bottoms) {
                        if (top < screen_.top() || bottom > screen_.bottom() + 1 || bottom - top < smallest_.height()) {
                            continue;
                        }
                        const QRect room(QPoint(left, top), QPoint(right - 1, bottom - 1));
                        if (!clear(room)) continue;
                        for (const QRect& spot : spots(room, most_.boundedTo(room.size()))) consider(spot);
                    }
                }
            }
        }
        if (!best_) return std::nullopt;
        return best_->second;
    }

    // No room anywhere: whole (as the screen has room), or only as narrow
    // as it may be, where it covers least, against any edge of the screen
    // or of a frame. Lower it would show too few of its rows to be of use.
    QRect coveringLeast() {
        best_.reset();
        QList<QRect> taken = others_;
        taken << converter_.frame << converter_.kept;
        for (const QSize& size : {most_, QSize(smallest_.width(), most_.height())}) {
            const auto at = [&](int x, int y) {
                consider({QPoint(within(x, size.width(), screen_.left(), screen_.right() + 1),
                                 within(y, size.height(), screen_.top(), screen_.bottom() + 1)),
                          size});
            };
            for (const QRect& spot : spots(screen_, size)) consider(spot);
            for (const QRect& t : taken) {
                for (const int x : {t.right() + 1 + Gap, t.left() - Gap - size.width()}) {
                    for (const int y : {t.bottom() + 1 + Gap, t.top() - Gap - size.height(), t.top()}) at(x, y);
                }
            }
        }
        return best_->second;
    }

private:
    // The spots in `room` (free or not) for a window of `size`: in line
    // with the converter's edges or a gap beside them, as near as the room
    // lets it.
    std::vector<QRect> spots(const QRect& room, const QSize& size) const {
        const QRect& c = converter_.frame;
        const std::array xs{c.right() + 1 + Gap, c.left() - Gap - size.width(), c.left()};
        const std::array ys{c.top(), c.bottom() + 1 + Gap, c.top() - Gap - size.height(), converter_.kept.bottom() + 1 + Gap};
        std::vector<QRect> found;
        for (const int x : xs) {
            for (const int y : ys) {
                found.emplace_back(QPoint(within(x, size.width(), room.left(), room.right() + 1),
                                          within(y, size.height(), room.top(), room.bottom() + 1)),
                                   size);
            }
        }
        return found;
    }

    void consider(const QRect& window) {
        const Score score = scored(window, converter_, others_, wanted_);
        if (!best_ || score < best_->first) best_ = {{score, window}};
    }

    QRect screen_;
    ConverterFrame converter_;
    QList<QRect> others_;
    QSize wanted_, most_, smallest_;
    std::optional<std::pair<Score, QRect>> best_;
};

bool clearOfAll(const QRect& frame, const QList<QRect>& others) {
    return std::none_of(others.begin(), others.end(),
                        [&](const QRect& o) { return frame.intersects(o.adjusted(-Gap, -Gap, Gap, Gap)); });
}

}  // namespace

Placed Place(const QRect& screen, const ConverterFrame& converter, const QList<QRect>& others, const QSize& wanted,
             const QSize& least) {
    // Clear of every frame, the converter where it is.
    if (const auto spot = Placing(screen, converter, others, wanted, least).clearOf(QList<QRect>(others) << converter.frame)) {
        return {*spot, converter.frame.topLeft()};
    }
    // The converter along to the nearer side edge of the screen, then to
    // the other, where it lands clear of the others.
    std::array<int, 2> edges{screen.left(), screen.right() + 1 - converter.frame.width()};
    if (std::abs(edges[1] - converter.frame.left()) < std::abs(edges[0] - converter.frame.left())) {
        std::swap(edges[0], edges[1]);
    }
    for (const int x : edges) {
        const QPoint by(x - converter.frame.left(), 0);
        const ConverterFrame moved{converter.frame.translated(by), converter.kept.translated(by)};
        if (by.isNull() || !screen.contains(moved.frame) || !clearOfAll(moved.frame, others)) continue;
        if (const auto spot = Placing(screen, moved, others, wanted, least).clearOf(QList<QRect>(others) << moved.frame)) {
            return {*spot, moved.frame.topLeft()};
        }
    }
    // Over the converter's keypad, clear of its fields and the others; then
    // clear of its fields, over the others as little as may be.
    Placing placing(screen, converter, others, wanted, least);
    for (const QList<QRect>& avoided : {QList<QRect>(others) << converter.kept, QList<QRect>{converter.kept}}) {
        if (const auto spot = placing.clearOf(avoided)) return {*spot, converter.frame.topLeft()};
    }
    // The converter at an edge, clear of the others, and the window beside
    // it over another window of ours (which then moves out of its way where
    // it can), rather than over the converter's fields.
    for (const int x : edges) {
        const QPoint by(x - converter.frame.left(), 0);
        const ConverterFrame moved{converter.frame.translated(by), converter.kept.translated(by)};
        if (by.isNull() || !screen.contains(moved.frame) || !clearOfAll(moved.frame, others)) continue;
        if (const auto spot = Placing(screen, moved, others, wanted, least).clearOf({moved.frame})) {
            return {*spot, moved.frame.topLeft()};
        }
    }
    return {placing.coveringLeast(), converter.frame.topLeft()};
}

namespace {

void placed(QWidget* converter, const QRect& kept, QWidget* window, const QList<QWidget*>& others, QSize least,
            const std::optional<QRect>& placedFirst);

// A window moved out of the way of one opening (and made smaller for it)
// gets its size back when that one closes, and is placed again beside the
// converter as it then stands.
class RoomBack final : public QObject {
public:
    RoomBack(QWidget* opened, QWidget* converter, const QRect& kept, QWidget* moved, const QSize& before)
        : QObject(opened), converter_(converter), moved_(moved), kept_(kept), before_(before) {
        opened->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Hide) return false;
        if (converter_ && moved_ && moved_->isVisible()) {
            moved_->resize(before_);
            placed(converter_, kept_, moved_, {}, {}, std::nullopt);
        }
        deleteLater();
        return false;
    }

private:
    QPointer<QWidget> converter_, moved_;
    QRect kept_;
    QSize before_;
};

// Places `window` clear of `others` and of the frame `placedFirst` (of a
// window about to open); without one, a window of ours it covers then
// moves out of its way, where there is room for it elsewhere.
void placed(QWidget* converter, const QRect& kept, QWidget* window, const QList<QWidget*>& others, QSize least,
            const std::optional<QRect>& placedFirst) {
    const QScreen* screen = converter->screen();
    if (!screen) return;
    // A window not yet shown has no frame; the converter's is the one the
    // same desktop will give it.
    const QRect frame = converter->frameGeometry();
    const QMargins margins(converter->geometry().left() - frame.left(), converter->geometry().top() - frame.top(),
                           frame.right() - converter->geometry().right(),
                           frame.bottom() - converter->geometry().bottom());
    const QRect keptFrame(frame.topLeft(), QPoint(frame.right(), converter->mapToGlobal(kept.bottomLeft()).y()));
    QList<QRect> open;
    for (const QWidget* other : others) {
        if (other && other != window && other != converter && other->isVisible()) open << other->frameGeometry();
    }
    if (placedFirst) open << *placedFirst;
    if (least.isEmpty()) least = window->minimumSize().isNull() ? window->minimumSizeHint() : window->minimumSize();
    const QSize frameSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    const Placed spot = Place(screen->availableGeometry(), {frame, keptFrame}, open, window->size() + frameSize,
                              least.expandedTo({1, 1}) + frameSize);
    if (spot.converter != frame.topLeft()) converter->move(spot.converter);
    // Where the window's inside goes, so that its frame lands where it was
    // placed whether or not the desktop has told us its frame yet.
    window->setGeometry(spot.window.marginsRemoved(margins));

    if (placedFirst) return;
    for (QWidget* other : others) {
        if (!other || other == window || other == converter || !other->isVisible()) continue;
        if (!other->frameGeometry().intersects(spot.window)) continue;
        QList<QWidget*> rest = others;
        rest.removeAll(other);
        const QRect before = other->frameGeometry();
        const QSize size = other->size();
        placed(converter, kept, other, rest, {}, spot.window);
        // left where it was unless it is now clear of the window
        if (other->frameGeometry().intersects(spot.window)) {
            other->setGeometry(before.marginsRemoved(margins));
        } else {
            other->raise();  // in sight, over the converter's keypad, say
            new RoomBack(window, converter, kept, other, size);
        }
    }
}

}  // namespace

void Place(QWidget* converter, const QRect& kept, QWidget* window, const QList<QWidget*>& others, QSize least) {
    placed(converter, kept, window, others, least, std::nullopt);
}

}  // namespace irurc
