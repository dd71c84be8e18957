# Cross-compiles for 64-bit Windows with Debian's mingw-w64 toolchain.
# The "-posix" compilers are used because their libstdc++ has std::thread,
# std::mutex and friends, which the "-win32" variant lacks.
#
#   cmake -DCMAKE_TOOLCHAIN_FILE=secure-server/cmake/mingw-toolchain.cmake ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)
set(CMAKE_ASM_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_AR ${MINGW_TRIPLET}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${MINGW_TRIPLET}-ranlib CACHE FILEPATH "")

# Libraries and headers come from the mingw sysroot and from the folders the
# caller adds (the cross-built dependencies), never from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Windows 10 API level; keep <windows.h> small and free of min/max macros.
# NGHTTP2_STATICLIB: the library is linked statically, so its declarations
# must not be marked dllimport.
set(_mingw_defs "-D_WIN32_WINNT=0x0A00 -DWINVER=0x0A00 -DWIN32_LEAN_AND_MEAN -DNOMINMAX -DNGHTTP2_STATICLIB")
set(CMAKE_C_FLAGS_INIT "${_mingw_defs}")
# Boost 1.74's Asio uses std::exchange without including <utility>, which
# GCC 12's headers no longer pull in transitively.
set(CMAKE_CXX_FLAGS_INIT "${_mingw_defs} -include utility")

# One self-contained executable: no libstdc++, libgcc or winpthread DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")


# Tests of the Windows build run under Wine (ctest uses this emulator).
find_program(VELKOR_WINE wine)
if(VELKOR_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${VELKOR_WINE}")
endif()
