#pragma once
// Applies the style properties a .ui file gives a form and its controls as dynamic
// properties: `fontHeight` (negative = pixels, positive = points) and `fontColor`
// (a colour, or a name such as "clNavy"), and a plain button's `iconFile`. Tooltips get
// plain line breaks; labels get back the CR LF breaks uic takes from their captions.

class QColor;
class QWidget;

namespace tk {

// Applies the properties of the widget and of all its descendants, parents first.
void applyControlStyle(QWidget* root);

// The colour of a control's text, as a form's `fontColor` gives it, set at run time.
void setFontColor(QWidget* widget, const QColor& color);

} // namespace tk
