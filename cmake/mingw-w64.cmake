# Cross-building for 64-bit Windows with Debian's mingw-w64 compiler, in its posix-threads
# flavour (the one whose C++ runtime has std::thread and std::mutex).
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DTRIO_WINDOWS_QT=<Qt for Windows> ...
# TRIO_WINDOWS_QT is the prefix of a Qt built for Windows (scripts/windows-qt.sh prints it);
# it is searched like the compiler's own folder, so find_package(Qt6) finds it there and
# never the host's Qt. The same file builds that Qt, without the variable.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TRIO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TRIO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TRIO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TRIO_MINGW_TRIPLET}-windres)

# try_compile projects read this file again: they get the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TRIO_WINDOWS_QT)
set(CMAKE_FIND_ROOT_PATH /usr/${TRIO_MINGW_TRIPLET})
if(TRIO_WINDOWS_QT)
  list(APPEND CMAKE_FIND_ROOT_PATH ${TRIO_WINDOWS_QT})
endif()
# Programs run on the build machine (moc, uic, rcc come from the host's Qt of the same
# version); libraries, headers and packages only from the target's folders.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config answers for the target alone: the host's .pc files would hand Linux include
# folders and libraries to the Windows compiler.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/${TRIO_MINGW_TRIPLET}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
