#pragma once
// A control tells the application when the text it draws changes, with an event of its
// own sent to the control: whoever watches the application's events (the fonts a text
// needs, for one) sees it, and the control needs to know none of them.

#include <QEvent>

class QWidget;

namespace tk {

QEvent::Type textChangeEventType();

// Sends the event to `control`.
void tellTextChange(QWidget* control);

} // namespace tk
