#include "toolkit/rules/errorboxtext.h"

namespace tk {

std::string errorBoxText(const std::string& message)
{
    // Bytes compare unsigned, so a message ending in any non-ASCII letter (its UTF-8
    // bytes are all above 0x7F) gets the full stop like any other letter.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + '.';
    return message;
}

} // namespace tk
