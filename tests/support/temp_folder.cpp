#include "support/temp_folder.h"

#include <stdlib.h>

#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace kestrix::test {

namespace fs = std::filesystem;

TempFolder::TempFolder(std::string_view tag) {
    std::string pattern =
        (fs::temp_directory_path() / ("kestrix-" + std::string(tag) + "-XXXXXX")).string();
#ifdef _WIN32
    // No mkdtemp: a random name until a folder of that name can be made anew.
    std::random_device random;
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
        std::string name = pattern;
        for (auto i = name.size() - 6; i < name.size(); ++i)
            name[i] = "abcdefghijklmnopqrstuvwxyz0123456789"[random() % 36];
        std::error_code ec;
        if (fs::create_directory(name, ec))
            path_ = name;
    }
    if (path_.empty())
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
#else
    // mkdtemp picks a name no other test program (or run of this one) holds.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    path_ = name.data();
#endif
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // Tests take permissions away to make saves fail; give them back so that all can go.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(path_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_symlink(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(path_, ec);
}

}  // namespace kestrix::test
