#include "window/shared/message_bar.hpp"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QAccessibleWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace irurc {
namespace {

struct Colours {
    QColor ground;
    QColor text;
};

// Pale amber and pale blue with dark text, or their deep shades with light
// text in a dark palette: each pair well past 4.5:1.
Colours coloursOf(MessageBar::Kind kind) {
    const bool dark = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    if (kind == MessageBar::Kind::Warning) {
        return dark ? Colours{QColor(0x4d, 0x3a, 0x00), QColor(0xff, 0xe8, 0xa3)}
                    : Colours{QColor(0xff, 0xf3, 0xcd), QColor(0x3d, 0x2e, 0x00)};
    }
    return dark ? Colours{QColor(0x0f, 0x33, 0x52), QColor(0xd6, 0xe9, 0xff)}
                : Colours{QColor(0xdc, 0xeb, 0xfa), QColor(0x0b, 0x2a, 0x4a)};
}

// To screen readers the bar is an alert, which they read out as it appears.
QAccessibleInterface* accessibleAlert(const QString& className, QObject* object) {
    if (className != QLatin1String(MessageBar::staticMetaObject.className()) || !object->isWidgetType()) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
}

}  // namespace

MessageBar::MessageBar(QWidget* parent)
    : QFrame(parent), icon_(new QLabel(this)), text_(new QLabel(this)), offer_(new QToolButton(this)) {
    static const bool factory = (QAccessible::installFactory(accessibleAlert), true);
    Q_UNUSED(factory);
    setObjectName(QStringLiteral("MessageBar"));
    icon_->setObjectName(QStringLiteral("MessageIcon"));
    text_->setObjectName(QStringLiteral("MessageText"));
    offer_->setObjectName(QStringLiteral("MessageOffer"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    text_->setWordWrap(true);
    text_->setTextFormat(Qt::PlainText);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addWidget(icon_, 0, Qt::AlignTop);
    layout->addWidget(text_, 1);
    layout->addWidget(offer_, 0, Qt::AlignVCenter);
    offer_->hide();
    if (parent) parent->installEventFilter(this);
    // its colours and icon are made when it first says something: the
    // icon is the theme's, whose look-up a start does not wait for
    icon_->setAccessibleName(tr("Information"));
    clear();
}

QString MessageBar::text() const { return text_->text(); }

void MessageBar::say(Kind kind, const QString& text, const QString& detail, QAction* offer) {
    kind_ = kind;
    text_->setText(text);
    text_->setAccessibleName(QString());  // named by its text
    if (offer) {
        offer_->setDefaultAction(offer);
        offer_->setAccessibleName(QString());  // named by its command
    }
    offer_->setVisible(offer != nullptr);
    setToolTip(detail);
    setAccessibleName(kind == Kind::Warning ? tr("Warning: %1").arg(text) : tr("Information: %1").arg(text));
    setAccessibleDescription(detail);
    paint();
    layOver();
    show();
    if (isVisible()) {  // a window opened later is read out as a whole
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

// Hidden, it still has a name for a screen reader, as have its parts: no
// control of ours is unnamed.
void MessageBar::clear() {
    hide();
    text_->clear();
    const QString none = tr("No message");
    setAccessibleName(none);
    text_->setAccessibleName(none);
    if (!offer_->defaultAction()) offer_->setAccessibleName(tr("No command offered"));
}

void MessageBar::paint() {
    const Colours colours = coloursOf(kind_);
    QPalette palette;
    palette.setColor(QPalette::Window, colours.ground);
    palette.setColor(QPalette::WindowText, colours.text);
    palette.setColor(QPalette::Text, colours.text);
    setPalette(palette);
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    const QIcon icon = style()->standardIcon(kind_ == Kind::Warning ? QStyle::SP_MessageBoxWarning
                                                                    : QStyle::SP_MessageBoxInformation,
                                             nullptr, this);
    icon_->setPixmap(icon.pixmap(side, side));
    icon_->setAccessibleName(kind_ == Kind::Warning ? tr("Warning") : tr("Information"));
}

// Over the foot of the window, the whole of its width and as tall as the
// text needs there.
void MessageBar::layOver() {
    const QWidget* window = parentWidget();
    if (!window) return;
    const int width = window->width();
    const int height = hasHeightForWidth() ? heightForWidth(width) : sizeHint().height();
    setGeometry(0, window->height() - height, width, height);
    raise();
}

bool MessageBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) layOver();
    return QFrame::eventFilter(watched, event);
}

// The colours follow a palette turned light or dark.
void MessageBar::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::StyleChange) paint();
}

}  // namespace irurc
