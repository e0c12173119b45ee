/*
 * Builds an edition's file paths. ZadIniLookups on programFolder + "\Zad.ini" picks the source
 * through AUTOREADPATH. In registry mode the game folder comes from the install key; in ZAD.INI
 * mode three keys are read, with a _TC suffix for the Traditional-Chinese edition. Both modes take
 * KDATA and the exchange folder from My Documents, and the warnings of every failed lookup come
 * back with the paths.
 */
#include "core/config/load_path.h"

#include <string>

#include "core/config/path_reading.h"
#include "core/text/text.h"

namespace kestrix {

namespace {

std::array<std::string, 3> Libraries(std::string_view folder, const char* large, const char* middle,
                                     const char* small) {
    const std::string base = TrimSpaces(folder);
    // Plain concatenation with no separator added: "C:\Game\" gives "C:\Game\grp\KAO_l.N13", so
    // the folder must end with "\".
    return {base + large, base + middle, base + small};
}

}  // namespace

std::array<std::string, 3> PathSettings::KaoLibPaths() const {
    return Libraries(GamePath, "grp\\KAO_l.N13", "grp\\KAO_M.N13", "grp\\KAO_s.N13");
}

std::array<std::string, 3> PathSettings::EditKaoLibPaths() const {
    // The middle file's extension is lower case here; NativePath still finds it in any letter
    // case.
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
    // Unknown editions return before Zad.ini is touched, so they also carry no warnings.
    if (edition != kEditionJP && edition != kEditionTC)
        return result;
    const bool tc = edition == kEditionTC;
    ZadIniLookups ini(std::string(programFolder) + "\\Zad.ini");
    auto myDocFile = [&](const char* name) {
        return DocumentsFolder(environment) + std::string(MyDocSubFolder(edition)) + name;
    };

    PathSettings& p = result.paths;
    switch (ini.Source()) {
        case PathSource::Registry:
            p.GamePath = InstalledGameFolder(edition, environment);
            // In registry mode the extended libraries are looked for in the game folder itself.
            p.EditKaoPath = p.GamePath;
            p.WjDatPath = myDocFile("SETDATA\\EDATA000.13q");
            p.BushouFolder = myDocFile("BUSHOU\\");
            p.KDataPath = myDocFile("SETDATA\\KDATA000.13T");
            break;
        case PathSource::ZadIni:
            p.GamePath = ini.Value(tc ? "GAMEPATH_TC" : "GAMEPATH");
            p.WjDatPath = ini.Value(tc ? "WJDAT_TC" : "WJDAT");
            p.EditKaoPath = ini.Value(tc ? "EDITKAOPATH_TC" : "EDITKAOPATH");
            p.KDataPath = myDocFile("SETDATA\\KDATA000.13T");
            p.BushouFolder = myDocFile("BUSHOU\\");
            break;
        case PathSource::None:
            // Other AUTOREADPATH numbers leave every path empty, but the warnings of the lookups
            // are still returned.
            break;
    }
    result.warnings = ini.TakeWarnings();
    return result;
}

}  // namespace kestrix
