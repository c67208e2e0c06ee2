#pragma once
// Applies the style properties a .ui file gives a form and its controls as dynamic
// properties: `fontHeight` (negative = pixels, positive = points) and `fontColor`
// (a colour, or a name such as "clNavy"), and a plain button's `iconFile`. Tooltips get
// plain line breaks.

class QWidget;

namespace tk {

// Applies the properties of the widget and of all its descendants, parents first.
void applyControlStyle(QWidget* root);

} // namespace tk
