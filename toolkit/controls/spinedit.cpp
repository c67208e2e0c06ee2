#include "toolkit/controls/spinedit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

namespace tk {

SpinEdit::SpinEdit(QWidget* parent)
    : QSpinBox(parent)
{
    lineEdit()->setReadOnly(true);
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    emit keyDown(event->key(), event->modifiers());
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Qt's spin box takes ten steps with Ctrl held: an arrow key here is always one.
        stepBy(event->key() == Qt::Key_Up ? 1 : -1);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        break;
    default:
        QSpinBox::keyPressEvent(event);
    }
    // The form has had the key through keyDown(); it must not get it a second time.
    event->accept();
}

void SpinEdit::wheelEvent(QWheelEvent* event)
{
    // Not a step: the wheel goes on to whatever lies below, as over any other control.
    event->ignore();
}

void SpinEdit::hideEvent(QHideEvent* event)
{
    // A hidden control gives its focus back to its window, so the form's keys keep coming.
    if (hasFocus())
        window()->setFocus();
    QSpinBox::hideEvent(event);
}

} // namespace tk
