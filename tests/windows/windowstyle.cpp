// Says what Windows holds of a top-level window's frame, the window found by its title:
//   windowstyle.exe TITLE
// prints "sizing border yes|no, maximise box yes|no" and exits 0, or exits 1 where no
// window has that title. Built for Windows by the tests and run under Wine.

#include <windows.h>

#include <cwchar>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fwprintf(stderr, L"usage: windowstyle.exe TITLE\n");
        return 2;
    }
    const HWND window = FindWindowW(nullptr, argv[1]);
    if (!window) {
        std::fwprintf(stderr, L"no window titled '%ls'\n", argv[1]);
        return 1;
    }
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    std::wprintf(L"sizing border %ls, maximise box %ls\n", (style & WS_THICKFRAME) ? L"yes" : L"no",
                 (style & WS_MAXIMIZEBOX) ? L"yes" : L"no");
    return 0;
}
