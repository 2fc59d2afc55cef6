// The window's colours: fields and switches painted on the desktop's
// palette, light or dark, with the contrast that keeps them readable.
#pragma once

#include <QColor>

class QLineEdit;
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

// `colour` as it shows drawn over `ground`: its transparency blended in.
QColor drawnOver(const QColor& colour, const QColor& ground);

// Keeps a field's placeholder text readable: the palette's grey, as drawn
// on the field, moved towards the field's text until it has 4.5:1 there.
// Set again after each change of the field's palette.
void keepPlaceholderReadable(QLineEdit* field);
// The same grey for a hint drawn on the window (a label over fields), moved
// towards the window's text.
void keepHintReadable(QWidget* hint);

// Keeps the selected cells and rows of a view readable: a selection colour
// too close to its text is deepened (or lightened) until the text has 4.5:1
// on it as drawn (5.5:1 as colours), whether the view's window is active or
// not.
void keepSelectedTextReadable(QWidget* view);

// Paints a field or a switch (both draw on Base, with Text). The field
// colour is the palette's own and follows it; any other colour is fixed,
// and so is the black text on it.
void setColour(QWidget* control, const QColor& colour);

}  // namespace irurc
