#pragma once

#include <QProxyStyle>

namespace irurc {

// The desktop's own style, as it is, which loads two pictures its own way:
// the group boxes' frame, and the menu bar's arrow for menus that have no
// room. Read as Qt reads them, each would first ask every picture plugin
// whether it reads the file (a third of a megabyte of libraries loaded
// before the window is drawn). Here the frame is read by the one reader it
// needs, and the arrow only once it shows.
class StartStyle : public QProxyStyle {
public:
    explicit StartStyle(QStyle* base = nullptr);  // the desktop's, by default

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    mutable QPixmap groupBoxFrame_;
};

}  // namespace irurc
