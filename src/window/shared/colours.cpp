#include "window/shared/colours.hpp"

#include <algorithm>
#include <cmath>

#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace irurc {

QColor fieldColour() { return QGuiApplication::palette().color(QPalette::Base); }

double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor blend(const QColor& from, const QColor& to, double share) {
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()));
}

QColor standingOut(const QColor& colour, const QColor& to, const QColor& ground, double ratio) {
    QColor moved = colour;
    for (int step = 1; step <= 10 && contrast(moved, ground) < ratio; ++step) moved = blend(colour, to, step / 10.0);
    return moved;
}

QColor drawnOver(const QColor& colour, const QColor& ground) {
    QColor drawn = blend(ground, colour, colour.alphaF());
    drawn.setAlpha(255);
    return drawn;
}

void keepPlaceholderReadable(QLineEdit* field) {
    QPalette palette = field->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor ground = palette.color(group, QPalette::Base);
        palette.setColor(group, QPalette::PlaceholderText,
                         standingOut(drawnOver(palette.color(group, QPalette::PlaceholderText), ground),
                                     palette.color(group, QPalette::Text), ground, 4.5));
    }
    field->setPalette(palette);
}

void keepSelectedTextReadable(QWidget* view) {
    QPalette palette = view->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = palette.color(group, QPalette::HighlightedText);
        const QColor away = text.lightnessF() > 0.5 ? Qt::black : Qt::white;
        // smoothed, thin letters show lighter than their colour: 5.5:1 as
        // colours keeps 4.5:1 as drawn
        palette.setColor(group, QPalette::Highlight,
                         standingOut(palette.color(group, QPalette::Highlight), away, text, 5.5));
    }
    view->setPalette(palette);
}

void setColour(QWidget* control, const QColor& colour) {
    QPalette palette;  // nothing of its own: all from the window
    if (colour != fieldColour()) {
        palette.setColor(QPalette::Base, colour);
        palette.setColor(QPalette::Text, Qt::black);
        palette.setColor(QPalette::PlaceholderText, QColor(0x40, 0x40, 0x40));
    }
    if (!qobject_cast<QLineEdit*>(control)) {  // a field paints its own background
        control->setAutoFillBackground(true);
        // A switch's indicator is outlined in a shade darker than Window,
        // which may stand out little from Base (in a dark palette not at
        // all): there Window is moved towards Text until that shade has
        // 4.5:1, so that the thin, smoothed outline as drawn keeps the 3:1
        // that controls need.
        const QPalette window = QGuiApplication::palette();
        const QColor base = window.color(QPalette::Base);
        const QColor text = window.color(QPalette::Text);
        QColor outlined = window.color(QPalette::Window);
        for (int step = 1; step <= 10 && contrast(outlined.darker(140), base) < 4.5; ++step) {
            outlined = blend(window.color(QPalette::Window), text, step / 10.0);
        }
        palette.setColor(QPalette::Window, outlined);
    }
    control->setPalette(palette);
}

}  // namespace irurc
