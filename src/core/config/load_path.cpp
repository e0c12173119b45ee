#include "core/config/load_path.h"

#include <string>

#include "core/config/ini.h"
#include "core/text/text.h"

namespace kestrix {

namespace {

std::array<std::string, 3> Libraries(std::string_view folder, const char* large, const char* middle,
                                     const char* small) {
    const std::string base = TrimSpaces(folder);
    return {base + large, base + middle, base + small};
}

}  // namespace

std::array<std::string, 3> PathSettings::KaoLibPaths() const {
    return Libraries(GamePath, "grp\\KAO_l.N13", "grp\\KAO_M.N13", "grp\\KAO_s.N13");
}

std::array<std::string, 3> PathSettings::EditKaoLibPaths() const {
    return Libraries(EditKaoPath, "grp\\EDIT_KAO_l.N13", "grp\\EDIT_KAO_M.n13",
                     "grp\\EDIT_KAO_s.N13");
}

std::string_view InstallKey(Edition edition) {
    if (edition == kEditionJP)
        return "Software\\KOEI\\Nobunaga13pk\\Install";
    if (edition == kEditionTC)
        return "Software\\KOEI\\Nobunaga13PK Tc\\Install";
    return {};
}

std::string_view MyDocSubFolder(Edition edition) {
    if (edition == kEditionJP)
        return "\\KOEI\\Nobunaga13\\EDIT\\";
    if (edition == kEditionTC)
        return "\\KOEI\\Nobunaga13 Tc\\EDIT\\";
    return {};
}

LoadPathResult LoadPath(Edition edition, std::string_view programFolder) {
    return LoadPath(edition, programFolder, PathEnvironment{});
}

LoadPathResult LoadPath(Edition edition, std::string_view programFolder,
                        const PathEnvironment& environment) {
    LoadPathResult result;
    if (edition != kEditionJP && edition != kEditionTC)
        return result;
    const bool tc = edition == kEditionTC;
    const std::string iniFile = std::string(programFolder) + "\\Zad.ini";
    auto readIni = [&](std::string_view key) {
        IniResult ini = LoadIni(iniFile, key);
        if (!ini.warning.empty())
            result.warnings.push_back(std::move(ini.warning));
        return ini.value;
    };
    auto myDocFile = [&](const char* name) {
        return TrimSpaces(environment.getMyDoc()) + std::string(MyDocSubFolder(edition)) + name;
    };

    PathSettings& p = result.paths;
    if (LeadingNumber(readIni("AUTOREADPATH")) == 1) {
        p.GamePath = TrimSpaces(environment.readRegistryString(RegistryRoot::CurrentUser,
                                                               InstallKey(edition), "InstallInfo"));
        p.EditKaoPath = p.GamePath;
        p.WjDatPath = myDocFile("SETDATA\\EDATA000.13q");
        p.BushouFolder = myDocFile("BUSHOU\\");
        p.KDataPath = myDocFile("SETDATA\\KDATA000.13T");
    } else if (LeadingNumber(readIni("AUTOREADPATH")) == 0) {
        p.GamePath = TrimSpaces(readIni(tc ? "GAMEPATH_TC" : "GAMEPATH"));
        p.WjDatPath = TrimSpaces(readIni(tc ? "WJDAT_TC" : "WJDAT"));
        p.EditKaoPath = TrimSpaces(readIni(tc ? "EDITKAOPATH_TC" : "EDITKAOPATH"));
        p.KDataPath = myDocFile("SETDATA\\KDATA000.13T");
        p.BushouFolder = myDocFile("BUSHOU\\");
    }
    return result;
}

}  // namespace kestrix
