#pragma once
// The text of the error box that reports a failure escaping an event handler.

#include <string>

namespace tk {

// The message with a full stop appended when its last character sorts after '.'
// ("Cannot open AVI" -> "Cannot open AVI."; "Done." and "Stop!" stay as they are).
std::string errorBoxText(const std::string& message);

} // namespace tk
