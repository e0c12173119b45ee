/*
 * Low-level helpers for the configuration layer: a line reader with bounded memory over a raw
 * filebuf, the home folder taken from HOME or the password database, XDG base folders built on it,
 * and ASCII case-insensitive comparison.
 */
#include "core/config/detail.h"

#include <cstdlib>
#include <system_error>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>

#include <vector>
#endif

namespace kestrix::config_detail {

LineReader::LineReader(const std::filesystem::path& path, std::size_t maxLine) : maxLine_(maxLine) {
    std::error_code ec;
    // A folder opens as a stream on some systems and a device may never end: only regular files.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec))
        return;
    // Binary mode keeps the CR bytes, so that Next can treat CR LF, LF and a lone CR alike.
    open_ = file_.open(path, std::ios::in | std::ios::binary) != nullptr;
}

bool LineReader::Next(std::string& line, bool& tooLong) {
    using Traits = std::filebuf::traits_type;
    line.clear();
    tooLong = false;
    if (!open_)
        return false;
    int c = file_.sbumpc();
    // An end of file at the very start means no line is left, while a last line with no line end
    // still returns true below.
    if (Traits::eq_int_type(c, Traits::eof()))
        return false;
    while (!Traits::eq_int_type(c, Traits::eof())) {
        if (c == '\n')
            break;
        if (c == '\r') {
            // Peek, not bump: after a lone CR the next byte is kept as the start of the following
            // line.
            if (file_.sgetc() == '\n')
                file_.sbumpc();
            break;
        }
        // Bytes past maxLine are read and dropped, so memory stays bounded while the reader still
        // reaches the end of the line.
        if (line.size() < maxLine_) {
            line.push_back(static_cast<char>(c));
        } else {
            tooLong = true;
        }
        c = file_.sbumpc();
    }
    return true;
}

std::filesystem::path HomeFolder() {
#ifdef _WIN32
    return {};
#else
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf may answer -1 when it has no limit to report; 16384 bytes is used then.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return {};
#endif
}

std::filesystem::path XdgFolder(const char* variable, const std::filesystem::path& fallback) {
    // Only an absolute value is taken; an empty or relative variable falls back to home/fallback.
    if (const char* value = std::getenv(variable); value != nullptr && *value == '/')
        return value;
    const auto home = HomeFolder();
    return home.empty() ? std::filesystem::path() : home / fallback;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'a' && x <= 'z')
            x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = static_cast<char>(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

}  // namespace kestrix::config_detail
