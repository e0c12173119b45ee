/*
 * Thin wrappers used by LoadPath over LoadIni and the path environment; each lookup opens the file
 * anew and keeps its warning.
 */
#include "core/config/path_reading.h"

#include "core/config/ini.h"
#include "core/text/text.h"

namespace kestrix {

std::string ZadIniLookups::Raw(std::string_view key) {
    IniResult ini = LoadIni(fileName_, key);
    // Only a failed read leaves a warning; a key that is not found just gives an empty value.
    if (!ini.warning.empty())
        warnings_.push_back(std::move(ini.warning));
    return std::move(ini.value);
}

std::string ZadIniLookups::Value(std::string_view key) {
    return TrimSpaces(Raw(key));
}

PathSource ZadIniLookups::Source() {
    // AUTOREADPATH is read a second time when it is not 1, so a missing file adds two warnings
    // here.
    if (LeadingNumber(Raw("AUTOREADPATH")) == 1)
        return PathSource::Registry;
    if (LeadingNumber(Raw("AUTOREADPATH")) == 0)
        return PathSource::ZadIni;
    return PathSource::None;
}

std::string InstalledGameFolder(Edition edition, const PathEnvironment& environment) {
    return TrimSpaces(environment.readRegistryString(RegistryRoot::CurrentUser, InstallKey(edition),
                                                     "InstallInfo"));
}

std::string DocumentsFolder(const PathEnvironment& environment) {
    return TrimSpaces(environment.getMyDoc());
}

}  // namespace kestrix
