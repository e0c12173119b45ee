// The load of a whole game folder, as a run of Kestrix does it at start for each edition: the
// paths from ZAD.INI in registry mode, user.reg and My Documents of the Wine prefix, the library
// check, the default portraits, the officer workspace's load (Bk.N13, the edit-data file, the name
// tables) and every exchange file of its folder, and the item file with its pictures. The input
// packs the prefix's files (see game_folder_input.h).

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "core/config/library_check.h"
#include "core/config/load_path.h"
#include "core/config/native_path.h"
#include "core/config/program_folder.h"
#include "core/editor/officer_workspace.h"
#include "core/items/item_file.h"
#include "core/items/item_pictures.h"
#include "core/portrait/portrait_library.h"
#include "core/settool/zad_ini.h"
#include "core/text/text.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/game_folder_input.h"

using namespace kestrix;
namespace fs = std::filesystem;

namespace {

fs::path Prefix() {
    return fuzz::ScratchFolder() / "prefix";
}

void LoadEdition(Edition edition, const std::string& programFolder) {
    const LoadPathResult loaded = LoadPath(edition, programFolder);
    const PathSettings& paths = loaded.paths;
    if (CheckLibraries(paths) == LibraryCheck::Ok) {
        PortraitDrawer drawer;
        for (const std::string& library : paths.KaoLibPaths()) {
            if (auto opened = OpenPortraitLibrary(NativePath(library)); opened)
                (void)drawer.Draw(*opened, 0);
        }
    }

    OfficerWorkspace workspace(
        edition, {NativePath(paths.WjDatPath), NativePath(paths.BushouFolder), ProgramFolder()});
    if (workspace.Load()) {
        for (const std::string& name : workspace.ExchangeFiles())
            (void)workspace.ImportExchange(name);
    }

    const Outcome<LoadedItemFile> items = LoadItemFile(NativePath(paths.KDataPath), edition);
    const auto pictures =
        OpenItemPictureLibrary(NativePath(TrimSpaces(paths.GamePath) + "grp\\kahou.n13"));
    if (items && pictures) {
        for (const ItemRecord& item : items->file.items) {
            if (item.enabled == 1)
                (void)DrawItemPicture(*pictures, item.itemPicture);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The registry and My Documents come from this prefix, as under Wine.
    ::setenv("WINEPREFIX", Prefix().c_str(), 1);
    ::setenv("USER", fuzz::kGameUser, 1);
    fuzz::LoadCodeTablesOnce();
    // Zad's default values: registry mode.
    std::ofstream(fuzz::ScratchFolder() / "Zad.ini", std::ios::binary) << ZadIniText({});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    fs::remove_all(Prefix(), ec);
    for (const auto& [index, bytes] : fuzz::UnpackGameFiles({data, size})) {
        const fs::path path = Prefix() / fuzz::kGameFiles[index];
        fs::create_directories(path.parent_path(), ec);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    const std::string programFolder = ProgramPathString(fuzz::ScratchFolder());
    for (const Edition edition : {kEditionJP, kEditionTC})
        LoadEdition(edition, programFolder);
    return 0;
}
