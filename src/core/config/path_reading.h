#pragma once
// The pieces LoadPath reads an edition's paths with, shared with Zad, which reads both editions'
// the same way: the lookups in ZAD.INI with their warnings, the mode AUTOREADPATH sets, and the
// registry's game folder and My Documents, each trimmed of spaces.

#include <string>
#include <string_view>
#include <vector>

#include "core/config/edition.h"
#include "core/config/load_path.h"

namespace kestrix {

// Where AUTOREADPATH says the paths come from.
enum class PathSource {
    Registry,  // 1: the install keys and My Documents
    ZadIni,    // 0: the file's own lines (also a missing key, an empty or non-numeric value)
    None,      // any other number: nothing is read
};

// Lookups in one configuration file, each a fresh LoadIni; the warning of every failed lookup is
// kept, in order, for the caller to show.
class ZadIniLookups {
  public:
    explicit ZadIniLookups(std::string fileName) : fileName_(std::move(fileName)) {}

    // The value of `key` without its leading and trailing spaces.
    std::string Value(std::string_view key);
    // AUTOREADPATH read as the game's tools read it: a 1 means the registry; otherwise the key is
    // read once more and a 0 means the file's own lines.
    PathSource Source();

    const std::vector<std::string>& warnings() const { return warnings_; }
    std::vector<std::string> TakeWarnings() { return std::move(warnings_); }

  private:
    std::string Raw(std::string_view key);

    std::string fileName_;
    std::vector<std::string> warnings_;
};

// The game folder an edition's install key names (InstallInfo under InstallKey), trimmed.
std::string InstalledGameFolder(Edition edition, const PathEnvironment& environment);

// My Documents as the environment answers it, trimmed.
std::string DocumentsFolder(const PathEnvironment& environment);

}  // namespace kestrix
