#include "toolkit/controls/spinedit.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace tk {

SpinEdit::SpinEdit(QWidget* parent)
    : QSpinBox(parent)
{
    lineEdit()->setReadOnly(true);
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    emit keyDown(event->key(), event->modifiers());
    QSpinBox::keyPressEvent(event);
    // The form has had the key through keyDown(); it must not get it a second time.
    event->accept();
}

void SpinEdit::hideEvent(QHideEvent* event)
{
    // A hidden control gives its focus back to its window, so the form's keys keep coming.
    if (hasFocus())
        window()->setFocus();
    QSpinBox::hideEvent(event);
}

} // namespace tk
