#include "tests/support/click.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace tk::test {

void click(QWidget* control, Qt::MouseButton button)
{
    if (!control) {
        ADD_FAILURE() << "no control to click";
        return;
    }
    if (!control->isVisible()) {
        ADD_FAILURE() << "a hidden control cannot be clicked: " << control->objectName().toStdString();
        return;
    }
    QWidget* window = control->window();
    QWindow* handle = window->windowHandle();
    if (!handle) {
        ADD_FAILURE() << "the window of " << control->objectName().toStdString() << " is not on screen";
        return;
    }
    // The window system hands the click to whatever lies there, as it would the user's,
    // or to nothing while a modal window blocks this one.
    QTest::mouseClick(handle, button, Qt::NoModifier, control->mapTo(window, control->rect().center()));
}

} // namespace tk::test
