#pragma once
// The application title that message boxes and the error box carry. It is kept here,
// apart from the application and its forms, so that showing a box needs no form.

#include <QString>

#include <optional>

namespace tk {

// The title the running application set, or by default the program file's name (see
// defaultTitle).
QString applicationTitle();

// The title boxes carry from now on; no title puts the default back.
void setApplicationTitle(std::optional<QString> title);

} // namespace tk
