#pragma once
// The one temporary folder of the tests.

#include <filesystem>
#include <string_view>

namespace kestrix::test {

// A fresh, empty folder of its own under the system's temporary folder, removed with everything in
// it at the end of its scope, also when a test took away the permissions of what it made there.
// `tag` goes into the folder's name, to tell the tests' folders apart when one is left behind.
class TempFolder {
  public:
    explicit TempFolder(std::string_view tag = "test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const {
        return path_ / relative;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace kestrix::test
