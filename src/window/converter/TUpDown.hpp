// An up/down control attached to a text field: two arrow buttons that step
// the field's number by one within 0..255, without wrapping. The Up and
// Down keys step it too while the field has the focus.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace irurc {

class TUpDown : public QWidget {
    Q_OBJECT
public:
    enum class Button { Up, Down };

    explicit TUpDown(QWidget* parent = nullptr);

    // `name`: the field's, for the arrows' own ("IR / Dec up").
    void setAssociate(QLineEdit* field, const QString& name);

    // Steps from the field's number when it holds one, otherwise from the
    // last position; writes the new number into the field and raises
    // clicked() only when the number changed.
    void step(Button button);

signals:
    void clicked(irurc::TUpDown::Button button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    QLineEdit* associate_ = nullptr;
    int position_ = 0;
};

}  // namespace irurc
