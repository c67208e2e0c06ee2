#pragma once
// Clicks as the mouse gives them: through the window system, so that a window a modal
// window blocks takes no click, as it takes none from the user.

#include <Qt>

class QWidget;

namespace tk::test {

// A click in the middle of the control. A missing or hidden control fails the test.
void click(QWidget* control, Qt::MouseButton button = Qt::LeftButton);

} // namespace tk::test
