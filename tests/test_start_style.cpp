// The style the window starts with draws what the desktop's style draws,
// pixel for pixel, and reads no picture plugin to draw it.
#include <QtTest>

#include <QFile>
#include <QGroupBox>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QToolButton>
#include <QVBoxLayout>

#include "window/shared/start_style.hpp"

namespace {

// The picture plugins a process has loaded, where the system lists them.
std::optional<bool> picturePluginsLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return std::nullopt;
    return maps.readAll().contains("/imageformats/");
}

QImage drawn(QWidget& widget, QStyle* style) {
    widget.setStyle(style);
    widget.ensurePolished();
    return widget.grab().toImage();
}

}  // namespace

class StartStyleTest : public QObject {
    Q_OBJECT

private slots:
    // first, while nothing else has drawn a picture
    void drawsWithoutPicturePlugins() {
        QApplication::setStyle(new irurc::StartStyle(QStyleFactory::create(QStringLiteral("fusion"))));
        QWidget window;
        window.resize(300, 200);
        auto* box = new QGroupBox(&window);
        box->setGeometry(10, 10, 200, 150);
        auto* bar = new QMenuBar(&window);
        bar->addMenu(QStringLiteral("&Table"));
        window.grab();
        const std::optional<bool> loaded = picturePluginsLoaded();
        if (!loaded) QSKIP("the system lists no libraries loaded");
        QVERIFY(!*loaded);
    }

    void groupBoxesLookTheSame_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("flat");
        QTest::newRow("untitled") << QString() << false << false;
        QTest::newRow("titled") << QStringLiteral("Codes") << false << false;
        QTest::newRow("checkable untitled") << QString() << true << false;
        QTest::newRow("checkable titled") << QStringLiteral("Codes") << true << false;
        QTest::newRow("flat titled") << QStringLiteral("Codes") << false << true;
    }
    void groupBoxesLookTheSame() {
        QFETCH(QString, title);
        QFETCH(bool, checkable);
        QFETCH(bool, flat);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
        irurc::StartStyle ours(QStyleFactory::create(QStringLiteral("fusion")));
        for (const QSize size : {QSize(401, 393), QSize(385, 233), QSize(12, 12)}) {
            QGroupBox box(title);
            box.setCheckable(checkable);
            box.setFlat(flat);
            box.resize(size);
            const QImage theirs = drawn(box, fusion.get());
            QCOMPARE(drawn(box, &ours), theirs);
        }
    }

    // The menu bar's arrow for menus without room, drawn when it shows.
    void theMenuBarsArrowIsTheSame() {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
        irurc::StartStyle ours(QStyleFactory::create(QStringLiteral("fusion")));
        const QIcon theirs = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        const QIcon arrow = ours.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QVERIFY(!arrow.isNull());
        QCOMPARE(arrow.availableSizes(), theirs.availableSizes());
        for (const int side : {12, 16, 24, 32}) {
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
                QCOMPARE(arrow.pixmap(side, mode).toImage(), theirs.pixmap(side, mode).toImage());
                for (const qreal scale : {1.25, 1.5, 2.0}) {
                    QCOMPARE(QIcon(arrow).pixmap(QSize(side, side), scale, mode).toImage(),
                             theirs.pixmap(QSize(side, side), scale, mode).toImage());
                }
                const auto painted = [side, mode](const QIcon& icon) {
                    QImage image(side + 7, side + 3, QImage::Format_ARGB32_Premultiplied);
                    image.fill(Qt::transparent);
                    QPainter painter(&image);
                    icon.paint(&painter, image.rect(), Qt::AlignCenter, mode);
                    return image;
                };
                QCOMPARE(painted(arrow), painted(theirs));
            }
        }

        QWidget window;
        auto* bar = new QMenuBar(&window);
        for (int i = 0; i < 12; ++i) bar->addMenu(QStringLiteral("&Menu %1").arg(i));
        (new QVBoxLayout(&window))->setMenuBar(bar);
        window.resize(120, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QToolButton* more = bar->findChild<QToolButton*>();
        QVERIFY(more);
        QTRY_VERIFY(more->isVisible());
        QVERIFY(!more->icon().pixmap(16).isNull());
    }
};

QTEST_MAIN(StartStyleTest)
#include "test_start_style.moc"
