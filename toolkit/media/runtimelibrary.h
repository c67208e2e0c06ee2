#pragma once
// A shared library opened at run time, for the desktop libraries the sound module uses
// when they are there and does without when they are not. Closed again when this goes,
// unless kept loaded.

#include <dlfcn.h>

#include <type_traits>

namespace tk {

class RuntimeLibrary {
public:
    // Opens the library by its file name (as the dynamic loader looks it up); one that
    // cannot be opened binds nothing.
    explicit RuntimeLibrary(const char* fileName)
        : handle_(::dlopen(fileName, RTLD_NOW | RTLD_LOCAL))
    {
    }
    ~RuntimeLibrary()
    {
        if (handle_ && !keptLoaded_)
            ::dlclose(handle_);
    }
    RuntimeLibrary(const RuntimeLibrary&) = delete;
    RuntimeLibrary& operator=(const RuntimeLibrary&) = delete;

    // Sets the function pointer to the library's function of that name, or to null where
    // the library is not open or has no such function; says whether it found one.
    template<class Function>
    bool bind(Function& function, const char* name) const
    {
        static_assert(std::is_function_v<std::remove_pointer_t<Function>>, "binds a pointer to a function");
        function = handle_ ? reinterpret_cast<Function>(::dlsym(handle_, name)) : nullptr;
        return function != nullptr;
    }

    // The library stays loaded after this goes: for a library whose functions are kept
    // for the rest of the run, or one that cannot be unloaded.
    void keepLoaded() { keptLoaded_ = true; }

private:
    void* handle_;
    bool keptLoaded_ = false;
};

} // namespace tk
