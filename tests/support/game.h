#pragma once
// A game for the tests, written by the same builder as `kestrix-cli demo`: a Wine prefix whose
// install keys name one game folder for both editions, with officers, exchange files and items in
// each edition's documents. Tests change in it what they are about.

#include <filesystem>

#include "core/config/edition.h"
#include "core/config/load_path.h"
#include "demo/demo_game.h"
#include "support/temp_folder.h"

namespace kestrix::test {

// The pictures are left out unless asked for: they are most of the demo's writing time.
inline constexpr demo::DemoContents kGameWithoutPictures{.portraitLibraries = false,
                                                         .itemPictures = false};

class TestGame {
  public:
    // Needs the code tables of the program folder loaded; throws when the game cannot be written.
    explicit TestGame(const demo::DemoContents& contents = kGameWithoutPictures);

    const std::filesystem::path& root() const { return root_.path(); }  // holds the prefix
    const std::filesystem::path& prefix() const { return prefix_; }
    std::filesystem::path gameFolder() const;                   // holds grp/
    std::filesystem::path editFolder(Edition edition) const;    // holds SETDATA/ and BUSHOU/
    std::filesystem::path itemFile(Edition edition) const;      // KDATA000.13T
    std::filesystem::path editDataFile(Edition edition) const;  // EDATA000.13q

    // The edition's paths as native program path strings, so that they resolve without a Wine
    // prefix in the environment.
    PathSettings paths(Edition edition) const;

  private:
    TempFolder root_{"game"};
    std::filesystem::path prefix_ = root_ / "prefix";
};

}  // namespace kestrix::test
