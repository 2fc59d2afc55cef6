// Where a window of ours opens: beside the converter, clear of its fields,
// Convert and switches and of the windows already open, its title bar on
// the screen, made smaller where the screen has little room, for screens
// of the sizes people have, at 100 % and 150 %, with a window manager's
// frames and without. Then the same on real windows.
#include <QtTest>

#include <QWidget>

#include "window/shared/placement.hpp"

namespace {

// Frames as a window manager draws them (a title bar of 20, borders of 1,
// a resizable window's foot of 5), or none without one.
struct Frames {
    int title, side, foot, resizableFoot;
};
constexpr Frames Managed{20, 1, 1, 5};
constexpr Frames Bare{0, 0, 0, 0};

// The converter's inside (401 x 431, its keypad from 174 down) and the
// table's and list's (the table's least height shows its sixteen rows),
// in frames, centred on the screen as the converter starts.
irurc::ConverterFrame converterOn(const QRect& screen, const Frames& f) {
    const QSize size(401 + 2 * f.side, 431 + f.title + f.foot);
    const QRect frame(screen.center() - QPoint(size.width() / 2, size.height() / 2), size);
    return {frame, QRect(frame.topLeft(), QSize(size.width(), f.title + 174))};
}
irurc::ConverterFrame converterAt(const QPoint& at, const Frames& f) {
    const QSize size(401 + 2 * f.side, 431 + f.title + f.foot);
    return {QRect(at, size), QRect(at, QSize(size.width(), f.title + 174))};
}
QSize framed(const QSize& inside, const Frames& f) {
    return inside + QSize(2 * f.side, f.title + f.resizableFoot);
}
const QSize TableWanted(747, 820), TableLeast(589, 560), ListWanted(796, 420), ListLeast(331, 258);

}  // namespace

Q_DECLARE_METATYPE(irurc::ConverterFrame)
Q_DECLARE_METATYPE(irurc::Placed)

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void placesAWindow_data() {
        QTest::addColumn<QRect>("screen");  // its free area
        QTest::addColumn<irurc::ConverterFrame>("converter");
        QTest::addColumn<QList<QRect>>("others");
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QSize>("least");
        QTest::addColumn<irurc::Placed>("placed");
        QTest::addColumn<bool>("othersMove");  // the window goes over another of ours, which then moves
        const auto row = [](const char* name, const QRect& screen, const Frames& f, const QList<QRect>& others,
                            bool table, const irurc::Placed& placed,
                            std::optional<irurc::ConverterFrame> converter = std::nullopt, bool othersMove = false) {
            QTest::newRow(name) << screen << converter.value_or(converterOn(screen, f)) << others
                                << framed(table ? TableWanted : ListWanted, f)
                                << framed(table ? TableLeast : ListLeast, f) << placed << othersMove;
        };
        // 1920 x 1080 at 100 % and 150 % (1280 x 720), a panel of 40 or 27
        // at the foot; 1366 x 768 and 1024 x 768 with a panel; without a
        // window manager the whole screen, no frames.
        const QRect fullHd(0, 0, 1920, 1040), fullHd150(0, 0, 1280, 693), hd(0, 0, 1366, 728), xga(0, 0, 1024, 728);
        row("1920x1080, table right", fullHd, Managed, {}, true, {{1169, 195, 749, 845}, {758, 293}});
        row("1920x1080 at 150%, converter to the left edge, table right", fullHd150, Managed, {}, true,
            {{411, 0, 749, 693}, {0, 120}});
        row("1366x768, converter to the left edge, table right", hd, Managed, {}, true,
            {{411, 0, 749, 728}, {0, 137}});
        row("1366x768, list open right of the converter: converter to the left edge, table over the list", hd,
            Managed, {QRect(893, 137, 473, 445)}, true, {{411, 0, 749, 728}, {0, 137}}, std::nullopt, true);
        row("1366x768, list over the converter's keypad", hd, Managed, {QRect(411, 0, 749, 728)}, false,
            {{0, 339, 403, 389}, {0, 137}}, converterAt({0, 137}, Managed));
        row("1366x768, list right of a narrower table", hd, Managed, {QRect(411, 0, 591, 728)}, false,
            {{1010, 137, 356, 445}, {0, 137}}, converterAt({0, 137}, Managed));
        row("1024x768, converter to the left edge, table right", xga, Managed, {}, true,
            {{411, 0, 613, 728}, {0, 137}});
        row("1024x768, list over the converter's keypad", xga, Managed, {QRect(411, 0, 613, 728)}, false,
            {{0, 339, 403, 389}, {0, 137}}, converterAt({0, 137}, Managed));
        row("1280x1024 without a window manager, converter to the left edge", QRect(0, 0, 1280, 1024), Bare, {}, true,
            {{409, 204, 747, 820}, {0, 296}});
        row("1366x768 without a window manager", QRect(0, 0, 1366, 768), Bare, {}, true,
            {{409, 0, 747, 768}, {0, 168}});
        row("second 1920x1080 on the right", QRect(1920, 0, 1920, 1040), Managed, {}, true,
            {{3089, 195, 749, 845}, {2678, 293}});
        row("1080x1920 upright, below", QRect(0, 0, 1080, 1880), Managed, {}, true,
            {{331, 1173, 749, 707}, {338, 713}});
        row("800x600, list right of the converter at the left edge", QRect(0, 0, 800, 560), Managed, {}, false,
            {{411, 53, 389, 445}, {0, 53}});
        // too small for the table: over the converter where it covers least
        row("800x600, table over the converter", QRect(0, 0, 800, 560), Managed, {}, true,
            {{209, 0, 591, 560}, {198, 53}});
    }

    void placesAWindow() {
        QFETCH(QRect, screen);
        QFETCH(irurc::ConverterFrame, converter);
        QFETCH(QList<QRect>, others);
        QFETCH(QSize, wanted);
        QFETCH(QSize, least);
        QFETCH(irurc::Placed, placed);
        const irurc::Placed got = irurc::Place(screen, converter, others, wanted, least);
        QCOMPARE(got.window, placed.window);
        QCOMPARE(got.converter, placed.converter);
        // title bars on the screen, the converter's fields in sight
        QVERIFY(screen.contains(got.window));
        const QPoint moved = got.converter - converter.frame.topLeft();
        QVERIFY(screen.contains(converter.frame.translated(moved)));
        if (screen.width() >= 1024) QVERIFY(!got.window.intersects(converter.kept.translated(moved)));
        QFETCH(bool, othersMove);
        for (const QRect& other : others) QVERIFY(othersMove || !got.window.intersects(other));
        // the table's sixteen rows wherever the screen is 768 high or more
        if (screen.height() >= 728 && wanted.height() > least.height()) QVERIFY(got.window.height() >= least.height());
    }

    // Two windows opened one after the other beside a real converter stand
    // apart, from its fields and from each other; a window closed again is
    // no longer in the way.
    void placesRealWindowsApart() {
        QWidget converter;
        converter.resize(200, 160);
        converter.move(converter.screen()->availableGeometry().center() - QPoint(100, 80));
        converter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&converter));
        const QRect fields(0, 0, 200, 60);
        QWidget first(&converter, Qt::Window), second(&converter, Qt::Window);
        first.resize(220, 300);
        second.resize(220, 300);
        irurc::Place(&converter, fields, &first, {&second});
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        irurc::Place(&converter, fields, &second, {&first});
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        const QRect kept(converter.mapToGlobal(fields.topLeft()), fields.size());
        QVERIFY(!first.frameGeometry().intersects(kept));
        QVERIFY(!second.frameGeometry().intersects(kept));
        QVERIFY(!second.frameGeometry().intersects(first.frameGeometry()));

        first.hide();
        second.hide();
        irurc::Place(&converter, fields, &second, {&first});
        QCOMPARE(second.pos(), first.pos());  // the first spot, free again
    }
};

QTEST_MAIN(PlacementTest)
#include "test_placement.moc"
