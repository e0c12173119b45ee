#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/config/detail.h"
#include "core/config/documents_folder.h"
#include "core/config/ini.h"
#include "core/config/native_path.h"
#include "core/config/registry.h"
#include "core/encoding/unicode.h"

#ifdef _WIN32
#include <windows.h>
// windows.h first
#include <shlobj.h>
#endif

namespace fs = std::filesystem;

namespace kestrix {

namespace {

// The entry of `folder` named `name` in any letter case, when it is a folder.
std::optional<std::string> FindFolder(const fs::path& folder, std::string_view name) {
    auto found = config_detail::FindIgnoringCase(folder, name);
    std::error_code ec;
    // A file that matches the name does not count: only a folder is returned.
    if (found && !fs::is_directory(folder / *found, ec))
        return std::nullopt;
    return found;
}

std::string WithoutTrailingSeparators(std::string path) {
    // The size > 1 test keeps a lone "/" root instead of emptying it.
    while (path.size() > 1 && (path.back() == '\\' || path.back() == '/'))
        path.pop_back();
    return path;
}

}  // namespace

std::string WineDocumentsFolder(const fs::path& prefix, std::string_view user) {
    // users is the native drive_c/users of the prefix, reached through NativePath's drive mapping.
    const fs::path users = NativePath("C:\\users", prefix);
    std::optional<std::string> userFolder;
    if (!user.empty())
        userFolder = FindFolder(users, user);
    if (!userFolder) {
        // Proton and copied prefixes name the user differently ("steamuser"): take the one user.
        std::vector<std::string> names;
        std::error_code ec;
        // A listing error ends the scan quietly, and an entry whose type cannot be read is skipped
        // as not a folder.
        for (fs::directory_iterator it(users, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::directory_iterator(); it.increment(ec)) {
            std::error_code dirEc;
            std::string name = it->path().filename().string();
            if (fs::is_directory(it->path(), dirEc) &&
                !config_detail::EqualsIgnoringAsciiCase(name, "Public")) {
                names.push_back(std::move(name));
            }
        }
        // Sorting makes the choice independent of listing order: the alphabetically first user
        // folder wins.
        std::sort(names.begin(), names.end());
        if (!names.empty())
            userFolder = names.front();
    }
    if (!userFolder)
        return {};
    // Documents is preferred to My Documents; when neither exists, "Documents" is still returned.
    std::string documents = "Documents";
    if (auto found = FindFolder(users / *userFolder, "Documents")) {
        documents = *found;
    } else if (auto old = FindFolder(users / *userFolder, "My Documents")) {
        documents = *old;
    }
    // Names come from the file system as UTF-8 and are turned into the program's code-page-936
    // form.
    return "C:\\users\\" + Utf8ToCp936(*userFolder) + "\\" + Utf8ToCp936(documents);
}

std::string XdgDocumentsFolder(const fs::path& home, const fs::path& configHome) {
    fs::path documents = home / "Documents";
    // When user-dirs.dirs is missing the reader stays closed and the loop never runs, which leaves
    // home/Documents.
    config_detail::LineReader reader(configHome / "user-dirs.dirs", kMaxConfigLine);
    std::string line;
    bool tooLong = false;
    while (reader.Next(line, tooLong)) {
        std::string_view text = line;
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
            text.remove_prefix(1);
        }
        constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=";
        // Every valid line overwrites documents, so the last XDG_DOCUMENTS_DIR in the file
        // applies.
        if (tooLong || !text.starts_with(kKey))
            continue;
        text.remove_prefix(kKey.size());
        // The value is "$HOME/relative" or "/absolute", in double quotes.
        if (text.size() < 2 || text.front() != '"')
            continue;
        const auto close = text.find('"', 1);
        if (close == std::string_view::npos)
            continue;
        const std::string_view value = text.substr(1, close - 1);
        // "$HOME/Docs" gives home/Docs and a bare "$HOME" gives home itself; a value in any other
        // form is ignored.
        if (value.starts_with("$HOME")) {
            std::string_view relative = value.substr(5);
            while (!relative.empty() && relative.front() == '/')
                relative.remove_prefix(1);
            documents = relative.empty() ? home : home / relative;
        } else if (value.starts_with("/")) {
            documents = value;
        }
    }
    return WithoutTrailingSeparators(ProgramPathString(documents));
}

std::string GetMyDoc() {
#ifdef _WIN32
    PWSTR folder = nullptr;
    std::string result;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &folder))) {
        result = WithoutTrailingSeparators(ProgramPathString(fs::path(folder)));
    }
    // The string is freed whether or not the call succeeded.
    CoTaskMemFree(folder);
    return result;
#else
    const fs::path prefix = WinePrefix();
    std::error_code ec;
    if (!prefix.empty() && fs::is_directory(prefix / "drive_c", ec)) {
        // USER names the preferred user folder; without it the first other user folder is taken.
        const char* user = std::getenv("USER");
        std::string documents = WineDocumentsFolder(prefix, user != nullptr ? user : "");
        if (!documents.empty())
            return documents;
    }
    // Without a usable prefix, the native XDG folder is used, read from XDG_CONFIG_HOME or
    // ~/.config.
    return XdgDocumentsFolder(config_detail::HomeFolder(),
                              config_detail::XdgFolder("XDG_CONFIG_HOME", ".config"));
#endif
}

}  // namespace kestrix
