#pragma once
// Keeps the keyboard with the modal window: when the window system makes a window that
// a modal window blocks active (a click on the main window behind a dialog), the modal
// window asks to be active again, so that Enter and Escape reach it.

namespace tk {

// At every modal showing; watches the activation from the first on.
void keepKeyboardWithModalWindow();

} // namespace tk
