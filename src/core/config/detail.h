#pragma once
// Helpers shared inside the configuration layer.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace kestrix::config_detail {

// Line-by-line reading of the small text files the configuration layer reads (ZAD.INI, user.reg,
// user-dirs.dirs) with bounded memory: a damaged file with enormous lines or no line ends is read
// in one pass and never held whole.
class LineReader {
  public:
    // Opens a regular file; anything else (missing, a folder, a device) leaves IsOpen() false.
    LineReader(const std::filesystem::path& path, std::size_t maxLine);

    bool IsOpen() const { return open_; }

    // The next line without its end (CR LF, LF or a lone CR). A line longer than maxLine comes
    // back cut to maxLine bytes with `tooLong` set; the rest of it is skipped. False at the end.
    bool Next(std::string& line, bool& tooLong);

  private:
    std::filebuf file_;
    std::size_t maxLine_;
    bool open_ = false;
};

// The user's home folder (HOME, else the password database); empty when unknown. Not on Windows.
std::filesystem::path HomeFolder();

// An XDG base folder: the variable when it holds an absolute path, else home/fallback ("~/.config"
// for XDG_CONFIG_HOME, "~/.local/share" for XDG_DATA_HOME). Empty when neither is known.
std::filesystem::path XdgFolder(const char* variable, const std::filesystem::path& fallback);

// ASCII letters compare without regard to case; every other byte must be equal.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// The name of the entry of `folder` (native, UTF-8) that equals `name` without regard to case,
// the first in sorted order when several do; nullopt when there is none or the folder cannot be
// listed.
std::optional<std::string> FindIgnoringCase(const std::filesystem::path& folder,
                                            std::string_view name);

}  // namespace kestrix::config_detail
