#pragma once
// Tests of the Linux side of the platform layer (the Wine prefix read as files, XDG folders, file
// names resolved without regard to case): the Windows build asks the system instead, and its own
// tests (test_windows_platform.cpp) cover that.

#include <gtest/gtest.h>

#ifdef _WIN32
#define KESTRIX_LINUX_ONLY() GTEST_SKIP() << "the Linux side of the platform layer"
#else
#define KESTRIX_LINUX_ONLY() static_cast<void>(0)
#endif
