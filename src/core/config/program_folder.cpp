/*
 * Finds the running executable's folder and the per-user settings and data folders, choosing the
 * method per platform at compile time. The XDG-based answers stay empty when their base folder is
 * empty, instead of appending a name to nothing.
 */
#include <cstdlib>
#include <system_error>

#include "core/config/detail.h"
#include "core/config/program_folder.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace kestrix {

std::filesystem::path ProgramFolder() {
#ifdef _WIN32
    wchar_t buffer[32768];
    const DWORD n = GetModuleFileNameW(nullptr, buffer, 32768);
    return std::filesystem::path(std::wstring(buffer, n)).parent_path();
#else
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When /proc/self/exe cannot be read, the current folder stands in; that too is empty if it
    // fails.
    if (ec)
        return std::filesystem::current_path(ec);
    return exe.parent_path();
#endif
}

std::filesystem::path UserConfigFolder() {
#ifdef _WIN32
    return {};
#else
    const auto configHome = config_detail::XdgFolder("XDG_CONFIG_HOME", ".config");
    // Appending to an empty base would give a relative path, so the empty path is passed through
    // as it is.
    return configHome.empty() ? configHome : configHome / "kestrix";
#endif
}

std::filesystem::path UserDataFolder() {
#ifdef _WIN32
    const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
    if (local == nullptr || *local == L'\0')
        return {};
    return std::filesystem::path(local) / "Kestrix";
#else
    const auto dataHome = config_detail::XdgFolder("XDG_DATA_HOME", ".local/share");
    return dataHome.empty() ? dataHome : dataHome / "kestrix";
#endif
}

}  // namespace kestrix
