// The window's colours: fields and switches painted on the desktop's
// palette, light or dark, with the contrast that keeps them readable.
#pragma once

#include <QColor>

class QWidget;

namespace irurc {

// The palette's field colour (Base), which follows the desktop's scheme.
QColor fieldColour();

// The contrast of two colours as WCAG 2.1 defines it, 1 to 21.
double contrast(const QColor& a, const QColor& b);

// `share` of the way from `from` to `to`.
QColor blend(const QColor& from, const QColor& to, double share);

// `colour` moved towards `to`, a tenth of the way at a time, until it has
// `ratio` against `ground` (or all the way).
QColor standingOut(const QColor& colour, const QColor& to, const QColor& ground, double ratio);

// Paints a field or a switch (both draw on Base, with Text). The field
// colour is the palette's own and follows it; any other colour is fixed,
// and so is the black text on it.
void setColour(QWidget* control, const QColor& colour);

}  // namespace irurc
