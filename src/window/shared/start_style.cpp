#include "window/shared/start_style.hpp"

#include <functional>
#include <optional>
#include <utility>

#include <QGuiApplication>
#include <QGroupBox>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <qdrawutil.h>

namespace irurc {
namespace {

// An icon made the first time it is drawn or measured.
class LaterIcon : public QIconEngine {
public:
    explicit LaterIcon(std::function<QIcon()> make) : make_(std::move(make)) {}

    // The icon asks its engine for device pixels: at a scale above 1 for
    // sizes already scaled, which the icon made takes unscaled.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const QPaintDevice* device = painter->device();
        const qreal scale = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return made().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return scale > 1.0 ? made().pixmap(size / scale, scale, mode, state) : pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return made().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return made().availableSizes(mode, state);
    }
    bool isNull() override { return made().isNull(); }
    QString key() const override { return QStringLiteral("irurc-later"); }
    QIconEngine* clone() const override { return new LaterIcon(*this); }

private:
    const QIcon& made() {
        if (!icon_) icon_ = make_();
        return *icon_;
    }

    std::function<QIcon()> make_;
    std::optional<QIcon> icon_;  // once made
};

// Fusion's frame stands this far below a title, or below the top without one.
constexpr int FrameBelowTitle = 3;

bool isFusion(const QStyle* style) { return style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0; }

}  // namespace

StartStyle::StartStyle(QStyle* base) : QProxyStyle(base) {}

void StartStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (element != PE_FrameGroupBox || !isFusion(baseStyle())) {
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    if (groupBoxFrame_.isNull()) {
        QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
        reader.setAutoDetectImageFormat(false);
        groupBoxFrame_ = QPixmap::fromImage(reader.read());
    }
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const int title = box && !box->isCheckable() && box->title().isEmpty()
                          ? 0
                          : qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
    const int top = title + FrameBelowTitle;
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), groupBoxFrame_);
}

QIcon StartStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    if (icon != SP_ToolBarHorizontalExtensionButton || option) return QProxyStyle::standardIcon(icon, option, widget);
    return QIcon(new LaterIcon([style = QPointer<const StartStyle>(this), icon, widget = QPointer<const QWidget>(widget)] {
        return style ? style->QProxyStyle::standardIcon(icon, nullptr, widget) : QIcon();
    }));
}

}  // namespace irurc
