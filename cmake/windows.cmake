# The Windows build (MinGW-w64, the windows-cross preset): the core, kestrix-cli and the core
# GoogleTest programs. Qt for Windows is not part of it, so neither the windows nor anything that
# draws with Qt (the demo game, PNG output) is built; the Unicode edge uses the system's code pages
# instead of ICU. Included from the top-level CMakeLists.txt.

# The build machine's own build of this project (the default preset), whose host tools make the
# code tables and the reference results of the Unicode edge.
set(KESTRIX_HOST_BUILD "${PROJECT_SOURCE_DIR}/build" CACHE PATH
    "Native build folder whose host tools (code table generator) this build runs")

# Windows 7 APIs (SHGetKnownFolderPath, LCMapStringEx); no min/max macros over std::min/max.
add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601 NOMINMAX)
# One self-contained .exe: the GCC runtime, libstdc++ and winpthread linked in.
add_link_options(-static)

# CLI11 is a header-only library: its Debian headers serve the cross build as they are, from a
# folder of their own so that no other host header is seen.
find_path(KESTRIX_CLI11_HEADERS CLI/CLI.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(KESTRIX_CLI11_INCLUDE ${CMAKE_BINARY_DIR}/cli11-include)
file(MAKE_DIRECTORY ${KESTRIX_CLI11_INCLUDE})
file(CREATE_LINK ${KESTRIX_CLI11_HEADERS}/CLI ${KESTRIX_CLI11_INCLUDE}/CLI SYMBOLIC)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${KESTRIX_CLI11_INCLUDE})

if(KESTRIX_TESTS)
    # GoogleTest from Debian's source package (googletest), built with this compiler.
    set(KESTRIX_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source tree")
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
    # It names its targets GTest::gtest and GTest::gtest_main, as the installed package does.
    add_subdirectory(${KESTRIX_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()

add_subdirectory(tools/tables)
add_subdirectory(src/core)
# The registry, the known folders and CoTaskMemFree.
target_link_libraries(kestrix_core PUBLIC advapi32 shell32 ole32)
add_subdirectory(src/cli)
if(KESTRIX_TESTS)
    add_subdirectory(tests)
endif()
