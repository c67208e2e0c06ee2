// The platform options of Qt for Windows, set before the QApplication is made.

#include "toolkit/forms/platformstart.h"

#include <QByteArray>

#include <windows.h>

namespace tk {
namespace {

bool runsUnderWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

} // namespace

// Qt for Windows has one platform, whatever a Linux desktop's variables (WAYLAND_DISPLAY,
// XDG_CURRENT_DESKTOP), which Wine hands on, say of the session.
//
// Under Wine the windows are drawn in the Linux machine's fonts: the free fonts that stand
// in for the ones the windows name. Windows' own font engines, as Wine provides them, draw
// the CFF outlines of Comic Neue faint (the darkest pixel of a black caption 76 of 255
// through GDI, 31 through DirectWrite, 0 on Linux) and Liberation Sans without smoothing;
// Qt's FreeType engine draws them as the Linux build does.
void chooseStartingPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && runsUnderWine())
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
}

// Windows draws every frame itself: no Wayland decoration plugin is in play.
bool hasDesktopStyleDecoration()
{
    return false;
}

} // namespace tk
