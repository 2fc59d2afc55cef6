// Where a window of ours opens: beside the converter, clear of it and of
// the windows already open, made smaller where the screen has little room,
// for screens of the sizes people have. Then the same on real windows.
#include <QtTest>

#include <QWidget>

#include "window/shared/placement.hpp"

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    // Frames, and free areas of screens (a panel of 40 at the foot).
    void placesAWindow_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("converter");
        QTest::addColumn<QList<QRect>>("others");
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QRect>("placed");
        QTest::addColumn<bool>("clear");  // of the converter and the others
        const QRect fullHd(0, 0, 1920, 1040);
        const QRect centred(760, 300, 401, 420);
        const QRect tableRight(1169, 240, 700, 800);
        QTest::newRow("1920x1080") << fullHd << centred << QList<QRect>{} << QSize(700, 800)
                                   << QRect(1169, 240, 700, 800) << true;
        QTest::newRow("1920x1080, a window open on the right")
            << fullHd << centred << QList<QRect>{tableRight} << QSize(730, 420) << QRect(22, 300, 730, 420) << true;
        QTest::newRow("1920x1080, windows open on both sides, made lower below")
            << fullHd << centred << QList<QRect>{tableRight, QRect(22, 300, 730, 420)} << QSize(700, 800)
            << QRect(461, 728, 700, 312) << true;
        QTest::newRow("1920x1080, converter at the right edge")
            << fullHd << QRect(1500, 100, 401, 420) << QList<QRect>{} << QSize(700, 800)
            << QRect(792, 100, 700, 800) << true;
        QTest::newRow("second 1920x1080 on the right")
            << QRect(1920, 0, 1920, 1040) << QRect(2000, 100, 401, 420) << QList<QRect>{} << QSize(700, 800)
            << QRect(2409, 100, 700, 800) << true;
        QTest::newRow("1080x1920 upright, below") << QRect(0, 0, 1080, 1880) << QRect(339, 200, 401, 420)
                                                  << QList<QRect>{} << QSize(700, 800) << QRect(339, 628, 700, 800)
                                                  << true;
        QTest::newRow("1366x768, made narrower") << QRect(0, 0, 1366, 728) << QRect(482, 154, 401, 420)
                                                 << QList<QRect>{} << QSize(700, 800) << QRect(891, 0, 475, 728)
                                                 << true;
        QTest::newRow("1024x768, made narrower") << QRect(0, 0, 1024, 728) << QRect(311, 154, 401, 420)
                                                 << QList<QRect>{} << QSize(700, 700) << QRect(720, 28, 304, 700)
                                                 << true;
        QTest::newRow("1024x768, a window open on the right, made narrower left")
            << QRect(0, 0, 1024, 728) << QRect(311, 154, 401, 420) << QList<QRect>{QRect(720, 28, 304, 700)}
            << QSize(700, 420) << QRect(0, 154, 303, 420) << true;
        QTest::newRow("1366x768, both sides taken: over a window, not the converter")
            << QRect(0, 0, 1366, 728) << QRect(482, 154, 401, 420)
            << QList<QRect>{QRect(891, 0, 475, 728), QRect(0, 154, 474, 420)} << QSize(700, 420)
            << QRect(0, 308, 474, 420) << false;
        QTest::newRow("800x600, no room: as narrow as it may be, where it covers least")
            << QRect(0, 0, 800, 560) << QRect(199, 70, 401, 420) << QList<QRect>{} << QSize(700, 800)
            << QRect(540, 0, 260, 560) << false;
        QTest::newRow("1920x1080 at scale 2, made narrower") << QRect(0, 0, 960, 520) << QRect(279, 50, 401, 420)
                                                             << QList<QRect>{} << QSize(700, 800)
                                                             << QRect(688, 0, 272, 520) << true;
    }

    void placesAWindow() {
        QFETCH(QRect, screen);
        QFETCH(QRect, converter);
        QFETCH(QList<QRect>, others);
        QFETCH(QSize, wanted);
        QFETCH(QRect, placed);
        QFETCH(bool, clear);
        const QRect got = irurc::Place(screen, converter, others, wanted, QSize(260, 240));
        QCOMPARE(got, placed);
        QVERIFY(screen.contains(got));
        if (clear) {
            QVERIFY(!got.intersects(converter));
            for (const QRect& other : others) QVERIFY(!got.intersects(other));
        }
    }

    // Two windows opened one after the other beside a real converter stand
    // apart, from it and from each other; a window closed again is no
    // longer in the way.
    void placesRealWindowsApart() {
        QWidget converter;
        converter.resize(200, 160);
        converter.move(converter.screen()->availableGeometry().center() - QPoint(100, 80));
        converter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&converter));
        QWidget first(&converter, Qt::Window), second(&converter, Qt::Window);
        first.resize(220, 300);
        second.resize(220, 300);
        irurc::Place(&converter, &first, {&second});
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        irurc::PlaceBeside(&converter, &second);
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QVERIFY(!first.frameGeometry().intersects(converter.frameGeometry()));
        QVERIFY(!second.frameGeometry().intersects(converter.frameGeometry()));
        QVERIFY(!second.frameGeometry().intersects(first.frameGeometry()));

        first.hide();
        second.hide();
        irurc::Place(&converter, &second, {&first});
        QCOMPARE(second.pos(), first.pos());  // the first spot, free again
    }
};

QTEST_MAIN(PlacementTest)
#include "test_placement.moc"
