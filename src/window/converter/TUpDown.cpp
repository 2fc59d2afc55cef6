/*
 * Arrow clicks and the Up and Down keys, caught by an event filter on the attached field, all end
 * in step(), which reads the field, moves the number and writes it back before it raises
 * clicked().
 */
#include "window/converter/TUpDown.hpp"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "numtext/code_forms.hpp"

namespace irurc {

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    for (QToolButton* arrow : {up_, down_}) {
        arrow->setArrowType(arrow == up_ ? Qt::UpArrow : Qt::DownArrow);
        arrow->setAutoRepeat(true);
        // A click on an arrow leaves the focus, and so the caret, in the field.
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    connect(up_, &QToolButton::clicked, this, [this] { step(Button::Up); });
    connect(down_, &QToolButton::clicked, this, [this] { step(Button::Down); });
}

void TUpDown::setAssociate(QLineEdit* field, const QString& name) {
    if (associate_) associate_->removeEventFilter(this);
    associate_ = field;
    // A null field detaches the control; step() then counts from position_ alone.
    if (associate_) associate_->installEventFilter(this);
    up_->setAccessibleName(tr("%1 up").arg(name));
    down_->setAccessibleName(tr("%1 down").arg(name));
    up_->setAccessibleDescription(tr("Adds one to %1").arg(name));
    down_->setAccessibleDescription(tr("Takes one from %1").arg(name));
}

void TUpDown::step(Button button) {
    const std::optional<Code> shown =
        associate_ ? TextToInt(associate_->text().toLatin1().toStdString()) : std::nullopt;
    const Code from = DecimalCode::Clamped(shown.value_or(position_));
    const Code to = DecimalCode::Clamped(from + (button == Button::Up ? 1 : -1));
    // At a limit nothing is written or raised: 255 and Up gives 256, clamped back to 255.
    if (to == from) return;
    position_ = to;
    if (associate_) associate_->setText(QString::number(to));
    // Raised after the field is written, so that a handler reading the field finds the new number.
    emit clicked(button);
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == associate_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? Button::Up : Button::Down);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::resizeEvent(QResizeEvent* /*event*/) {
    // The lower arrow takes the odd pixel: a height of 21 gives 10 above and 11 below.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace irurc
