/*
 * Wraps the demo game builder for tests. The constructor writes a demo game into a prefix folder
 * inside a temporary root and throws if that fails. Every path getter is derived from that prefix,
 * and paths() turns them into the native path strings the program's settings hold for one edition.
 */
#include "support/game.h"

#include <stdexcept>

#include "core/config/native_path.h"

namespace kestrix::test {

namespace fs = std::filesystem;

TestGame::TestGame(const demo::DemoContents& contents) {
    // The game is written while the object is constructed, so a TestGame that exists always has
    // its files on disk.
    if (const Outcome<> written = demo::WriteDemoGame(prefix_, contents); !written)
        throw std::runtime_error("the test game was not written: " + written.problem().Text());
}

fs::path TestGame::gameFolder() const {
    return demo::DemoGameFolder(prefix_);
}

fs::path TestGame::editFolder(Edition edition) const {
    return demo::DemoEditFolder(prefix_, edition);
}

fs::path TestGame::itemFile(Edition edition) const {
    return editFolder(edition) / "SETDATA" / "KDATA000.13T";
}

fs::path TestGame::editDataFile(Edition edition) const {
    return editFolder(edition) / "SETDATA" / "EDATA000.13q";
}

PathSettings TestGame::paths(Edition edition) const {
    PathSettings p;
    // Folder strings end in a backslash and the file strings do not. The portrait path reuses the
    // game folder string.
    p.GamePath = ProgramPathString(gameFolder()) + "\\";
    p.EditKaoPath = p.GamePath;
    p.WjDatPath = ProgramPathString(editDataFile(edition));
    p.BushouFolder = ProgramPathString(editFolder(edition) / "BUSHOU") + "\\";
    p.KDataPath = ProgramPathString(itemFile(edition));
    return p;
}

}  // namespace kestrix::test
