# Cross-compiles for Windows with the mingw-w64 toolchain (i686), posix thread model,
# and finds the project's own builds of libjpeg-turbo and GoogleTest in .cache/deps/win32.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR X86)

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

# Floating point in SSE2 registers, as in the 64-bit build: x87 keeps intermediate results at 80
# bits, so a quotient such as 16 / 3.2 truncates to 4 here and to 5 there. Every processor that
# runs Windows 8 or later has SSE2. (The compiler realigns the stack where Windows callbacks enter.)
set(_lumivane_fp "-msse2 -mfpmath=sse")
foreach(_lang C CXX)
  set(CMAKE_${_lang}_FLAGS_INIT "${_lumivane_fp}")
  # A build folder configured before these flags gets them on its next configure.
  if(DEFINED CACHE{CMAKE_${_lang}_FLAGS} AND NOT "$CACHE{CMAKE_${_lang}_FLAGS}" MATCHES "-mfpmath=sse")
    set_property(CACHE CMAKE_${_lang}_FLAGS PROPERTY VALUE "$CACHE{CMAKE_${_lang}_FLAGS} ${_lumivane_fp}")
  endif()
endforeach()

get_filename_component(_lumivane_top "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(LUMIVANE_DEPS_PREFIX "${_lumivane_top}/.cache/deps/win32" CACHE PATH "Windows dependencies for win32")
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32 "${LUMIVANE_DEPS_PREFIX}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
