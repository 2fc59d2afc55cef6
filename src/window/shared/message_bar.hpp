// A message over the foot of a window: an icon and a colour for its kind,
// the text beside them, and a command it offers. It lies over the window's
// controls rather than among them, so nothing moves when it comes or goes.
// Screen readers are alerted to each message shown.
#pragma once

#include <QFrame>

class QAction;
class QLabel;
class QToolButton;

namespace irurc {

class MessageBar final : public QFrame {
    Q_OBJECT
public:
    enum class Kind { Information, Warning };

    explicit MessageBar(QWidget* parent = nullptr);

    // Shows `text` until the next message, or until cleared. `detail` goes
    // to the tooltip; `offer`, when given, is a button beside the text.
    void say(Kind kind, const QString& text, const QString& detail = {}, QAction* offer = nullptr);
    void clear();

    Kind kind() const { return kind_; }
    QString text() const;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paint();
    void layOver();

    Kind kind_ = Kind::Information;
    QLabel* icon_;
    QLabel* text_;
    QToolButton* offer_;
};

}  // namespace irurc
