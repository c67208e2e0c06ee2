#pragma once
// Whether an X window bears exactly the title given: the test tools that wait for a
// program's window find it by its title.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>

namespace tk::test {

inline bool hasTitle(Display* display, Window window, const std::string& title)
{
    char* name = nullptr;
    if (XFetchName(display, window, &name) == 0 || name == nullptr)
        return false;
    const bool same = title == name;
    XFree(name);
    return same;
}

} // namespace tk::test
