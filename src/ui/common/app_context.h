#pragma once
// What the windows of one run of Kestrix share: the desktop they talk to, the program folder, the
// edition chosen in the launcher and the paths resolved once for it. main() owns the one instance;
// every window receives it by reference.

#include <filesystem>
#include <memory>
#include <optional>

#include "core/config/edition.h"
#include "core/config/load_path.h"
#include "core/config/wine_prefixes.h"
#include "ui/common/portrait_shelf.h"
#include "ui/common/shell.h"

namespace kestrix::ui {

struct AppContext {
    AppContext(Shell& s, std::filesystem::path folder)
        : shell(s), programFolder(std::move(folder)) {}

    Shell& shell;
    std::filesystem::path programFolder;  // native path of the folder of the running program
    Edition edition = kEditionJP;
    PathSettings paths;        // filled once by the launcher's LoadPath, read-only afterwards
    bool pathsLoaded = false;  // whether LoadPath has run
    // Where the launcher looks for the game's Wine prefix when neither WINEPREFIX nor ~/.wine
    // has it; unset, it does not look (a test that is not about it).
    std::optional<PrefixScanPlaces> prefixPlaces;
    // The file where the windows remember the player's choices for the next run (the display
    // script); unset, nothing is remembered (a test that is not about it).
    std::optional<std::filesystem::path> settingsFile;

    // The run's one portrait shelf, over the libraries of `paths`; made when first wanted, after
    // the paths are loaded.
    PortraitShelf& portraits() {
        if (!shelf_)
            shelf_ = std::make_unique<PortraitShelf>(paths.KaoLibPaths(), paths.EditKaoLibPaths());
        return *shelf_;
    }

  private:
    std::unique_ptr<PortraitShelf> shelf_;
};

}  // namespace kestrix::ui
