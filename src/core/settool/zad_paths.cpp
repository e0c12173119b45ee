#include "core/settool/zad_paths.h"

namespace kestrix {

namespace {

// Zad's spelling of each edition's edit-data file under My Documents. It shows it and saves it as
// WJDAT; it names the file MyDocSubFolder + "SETDATA\EDATA000.13q" names, since every lookup of a
// program path ignores letter case.
constexpr const char* kJpDataFile = "\\KOEI\\Nobunaga13\\EDIT\\SETDATA\\EDATA000.13Q";
constexpr const char* kTcDataFile = "\\KOEI\\Nobunaga13 tc\\EDIT\\SETDATA\\EDATA000.13Q";

}  // namespace

ZadPathReading ReadZadPaths(std::string_view iniFile, const PathEnvironment& environment) {
    ZadPathReading reading;
    ZadIniLookups ini{std::string(iniFile)};
    ZadIniValues& v = reading.values;
    reading.source = ini.Source();
    switch (reading.source) {
        case PathSource::Registry: {
            v.autoReadPath = true;
            v.gamePath = v.editKaoPath = InstalledGameFolder(kEditionJP, environment);
            v.gamePathTc = v.editKaoPathTc = InstalledGameFolder(kEditionTC, environment);
            const std::string documents = DocumentsFolder(environment);
            v.wjdat = documents + kJpDataFile;
            v.wjdatTc = documents + kTcDataFile;
            break;
        }
        case PathSource::ZadIni:
            v.autoReadPath = false;
            v.gamePath = ini.Value("GAMEPATH");
            v.wjdat = ini.Value("WJDAT");
            v.editKaoPath = ini.Value("EDITKAOPATH");
            v.gamePathTc = ini.Value("GAMEPATH_TC");
            v.wjdatTc = ini.Value("WJDAT_TC");
            v.editKaoPathTc = ini.Value("EDITKAOPATH_TC");
            break;
        case PathSource::None:
            break;
    }
    reading.warnings = ini.TakeWarnings();
    return reading;
}

}  // namespace kestrix
