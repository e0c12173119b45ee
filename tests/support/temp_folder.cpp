#include "support/temp_folder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace kestrix::test {

namespace fs = std::filesystem;

TempFolder::TempFolder(std::string_view tag) {
    // mkdtemp picks a name no other test program (or run of this one) holds.
    std::string pattern =
        (fs::temp_directory_path() / ("kestrix-" + std::string(tag) + "-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    path_ = name.data();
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
