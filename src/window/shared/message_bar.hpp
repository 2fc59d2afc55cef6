// A message across the top of a window: an icon and a colour for its kind,
// the text beside them. Screen readers are alerted to each message shown.
#pragma once

#include <QFrame>

class QLabel;

namespace irurc {

class MessageBar final : public QFrame {
    Q_OBJECT
public:
    enum class Kind { Information, Warning };

    explicit MessageBar(QWidget* parent = nullptr);

    // Shows `text` until the next message, or until cleared. `detail` goes
    // to the tooltip.
    void say(Kind kind, const QString& text, const QString& detail = {});
    void clear();

    Kind kind() const { return kind_; }
    QString text() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void paint();

    Kind kind_ = Kind::Information;
    QLabel* icon_;
    QLabel* text_;
};

}  // namespace irurc
