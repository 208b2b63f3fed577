# Cross-compiles for Windows with the mingw-w64 toolchain (x86_64), posix thread model,
# and finds the project's own builds of libjpeg-turbo and GoogleTest in .cache/deps/win64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

get_filename_component(_lumivane_top "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(LUMIVANE_DEPS_PREFIX "${_lumivane_top}/.cache/deps/win64" CACHE PATH "Windows dependencies for win64")
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 "${LUMIVANE_DEPS_PREFIX}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
