/*
 * Maps the program's code-page-936 path strings onto the file system. NativePath converts the
 * string to UTF-8 and maps a leading drive letter through the Wine prefix's dosdevices links. It
 * then walks each component, taking the exact name when it exists and otherwise a case-insensitive
 * match from FindIgnoringCase. ProgramPathString converts the other way, and FileExists tests a
 * program path through NativePath.
 */
#include <algorithm>
#include <string>
#include <system_error>

#include "core/config/detail.h"
#include "core/config/native_path.h"
#include "core/config/registry.h"
#include "core/encoding/unicode.h"

namespace fs = std::filesystem;

namespace kestrix {

namespace {

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Case folding of a UTF-8 file name; plain ASCII names take the short road.
std::string FoldCase(std::string_view name) {
    std::string folded;
    if (IsAscii(name)) {
        // ASCII names are lowered byte by byte and other names go through Unicode case folding;
        // FindIgnoringCase folds both sides, so they compare alike.
        folded.assign(name);
        for (char& c : folded) {
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        }
        return folded;
    }
    return FoldCaseUtf8(name);
}

#ifndef _WIN32
bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// The folder a drive letter stands for in a Wine prefix.
fs::path DriveFolder(char letter, const fs::path& prefix) {
    const char lower =
        (letter >= 'A' && letter <= 'Z') ? static_cast<char>(letter - 'A' + 'a') : letter;
    // Drive "D" is looked up as prefix/dosdevices/d:.
    const fs::path link = prefix / "dosdevices" / (std::string(1, lower) + ":");
    std::error_code ec;
    if (fs::is_symlink(link, ec)) {
        const fs::path target = fs::read_symlink(link, ec);
        if (!ec) {
            // A relative link target is read from the dosdevices folder and normalised.
            return target.is_absolute() ? target : (link.parent_path() / target).lexically_normal();
        }
    }
    // A plain entry, or a link whose target could not be read, is used as it is when it exists.
    if (fs::exists(link, ec))
        return link;
    // A prefix that Wine has not finished setting up still keeps C: in drive_c.
    if (lower == 'c')
        return prefix / "drive_c";
    // Any other missing drive gives the bare link path, so nothing is found under it.
    return link;
}
#endif

}  // namespace

namespace config_detail {

std::optional<std::string> FindIgnoringCase(const fs::path& folder, std::string_view name) {
    const std::string wanted = FoldCase(name);
    std::optional<std::string> best;
    std::error_code ec;
    // An empty folder stands for the current folder, so relative paths resolve there.
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder,
                              fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string entry = it->path().filename().string();
        // Among several case variants, the smallest name in byte order wins, so the answer does
        // not depend on listing order.
        if (FoldCase(entry) == wanted && (!best || entry < *best))
            best = std::move(entry);
    }
    return best;
}

}  // namespace config_detail

fs::path NativePath(std::string_view path) {
    return NativePath(path, WinePrefix());
}

fs::path NativePath(std::string_view path, const fs::path& winePrefix) {
    if (path.empty())
        return {};
    const std::string utf8 = Cp936ToUtf8(path);
    // A NUL would cut the name short at the system call and find another file.
    if (utf8.empty() || utf8.find('\0') != std::string::npos)
        return {};
#ifdef _WIN32
    (void)winePrefix;
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
#else
    fs::path result;
    std::string_view rest = utf8;
    // Only an ASCII letter followed by ':' counts as a drive: "C:\KOEI" maps C: and leaves "\KOEI"
    // to walk.
    if (rest.size() >= 2 && rest[1] == ':' &&
        ((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= 'a' && rest[0] <= 'z'))) {
        result = DriveFolder(rest[0], winePrefix);
        rest.remove_prefix(2);
    } else if (IsSeparator(rest[0])) {
        result = "/";
    }
    bool resolving = true;
    std::size_t pos = 0;
    while (pos < rest.size()) {
        std::size_t end = pos;
        while (end < rest.size() && !IsSeparator(rest[end]))
            ++end;
        const std::string_view component = rest.substr(pos, end - pos);
        pos = end + 1;
        // Doubled separators and "." components add nothing.
        if (component.empty() || component == ".")
            continue;
        // ".." is appended as it is and never resolved against link targets.
        if (resolving && component != "..") {
            std::error_code ec;
            const fs::path exact = result / component;
            // symlink_status lets a dangling link still count as an exact match.
            if (fs::exists(fs::symlink_status(exact, ec))) {
                result = exact;
                continue;
            }
            if (auto found = config_detail::FindIgnoringCase(result, component)) {
                result /= *found;
                continue;
            }
            // Nothing by that name: the rest cannot exist either.
            resolving = false;
        }
        // Once a component is missing, later ones keep their given case: "C:\new\File" becomes
        // drive_c/new/File.
        result /= component;
    }
    // A trailing separator in the input is kept as an empty file name, so a folder path still ends
    // with a separator.
    if (IsSeparator(utf8.back()) && !result.empty() && result.has_filename())
        result /= "";
    return result;
#endif
}

std::string ProgramPathString(const fs::path& native) {
    const std::u8string u8 = native.u8string();
    // u8string yields UTF-8 on every platform, which the code-page conversion expects.
    return Utf8ToCp936(std::string(u8.begin(), u8.end()));
}

bool FileExists(std::string_view path) {
    if (path.empty())
        return false;
    const fs::path native = NativePath(path);
    if (native.empty())
        return false;
    std::error_code ec;
    const fs::file_status status = fs::status(native, ec);
    // An error from status, such as a broken link, counts as no file.
    return !ec && fs::exists(status) && !fs::is_directory(status);
}

}  // namespace kestrix
