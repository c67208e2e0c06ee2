#pragma once
// What handlers, forms and controls throw to report a failure to the user: the guard
// that runs every handler shows its message in the error box.

#include <stdexcept>

namespace tk {

class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tk
