// ZAD.INI: every lookup LoadPath makes, in both editions, and the mapping of the paths it yields to
// the file system (drive letters, case-insensitive components).

#include <string>

#include "core/config/load_path.h"
#include "core/config/native_path.h"
#include "core/config/registry.h"
#include "fuzz/fuzz_support.h"

using namespace kestrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteScratchFile("ZAD.INI", {data, size});
    const std::string programFolder = ProgramPathString(fuzz::ScratchFolder());
    PathEnvironment environment;
    environment.readRegistryString = [](RegistryRoot, std::string_view, std::string_view) {
        return std::string("C:\\KOEI\\Nobunaga13PK\\");
    };
    environment.getMyDoc = [] { return std::string("C:\\users\\player\\Documents"); };
    for (const Edition edition : {kEditionJP, kEditionTC}) {
        const LoadPathResult loaded = LoadPath(edition, programFolder, environment);
        const PathSettings& p = loaded.paths;
        for (const std::string& path : {p.GamePath, p.WjDatPath, p.EditKaoPath, p.KDataPath})
            (void)NativePath(path, fuzz::ScratchFolder());
        for (const std::string& path : p.KaoLibPaths())
            (void)NativePath(path, fuzz::ScratchFolder());
    }
    return 0;
}
