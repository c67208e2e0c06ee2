#pragma once
// The toolkit's modal message box and error box, titled with the application title.

#include <QString>

namespace tk {

// A modal box with the text and a single OK button (Enter and Esc press it too),
// centred on the screen.
void ShowMessage(const QString& text);

// The error box for a failure: the message (with the full stop rule of errorBoxText),
// the stop icon and an OK button.
void showError(const QString& message);

} // namespace tk
