/*
 * Checks that ReadStatusLamps reports three lamps, one each for the portrait libraries, the edit
 * portrait libraries and the edit-data file. The tests create every file in a temporary folder and
 * then hide one at a time. Paths are built with backslashes, as the settings hold them, and go
 * through NativePath before the disk is touched.
 */
#include "core/list/status_lamps.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/config/native_path.h"

#include "core/officer/officer_fixtures.h"

namespace kestrix {
namespace {

namespace fs = std::filesystem;

struct Files {
    test::TempFolder folder{"lamps"};
    PathSettings paths;

    // Each file gets one byte of content, so all three lamps start lit; Touch creates missing
    // parent folders first.
    Files() {
        const std::string root = folder.path().string() + "/";
        paths.GamePath = root + "game\\";
        paths.EditKaoPath = root + "edit\\";
        paths.WjDatPath = root + "EDATA000.13q";
        for (const auto& file : paths.KaoLibPaths())
            Touch(file);
        for (const auto& file : paths.EditKaoLibPaths())
            Touch(file);
        Touch(paths.WjDatPath);
    }
    static void Touch(const std::string& file) {
        const fs::path path = NativePath(file);
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    }
};

TEST(StatusLamps, EachLampFollowsItsOwnFiles) {
    Files files;
    EXPECT_EQ(ReadStatusLamps(files.paths), (StatusLamps{true, true, true}));

    struct Case {
        std::string file;
        StatusLamps lamps;
    };
    const Case cases[] = {
        {files.paths.KaoLibPaths()[0], {false, true, true}},
        {files.paths.KaoLibPaths()[2], {false, true, true}},
        {files.paths.EditKaoLibPaths()[1], {true, false, true}},
        {files.paths.WjDatPath, {true, true, false}},
    };
    // Each file is renamed aside and then back, so a case disturbs only its own file, and the
    // second check proves the lamp comes back on.
    for (const Case& c : cases) {
        const fs::path path = NativePath(c.file);
        const fs::path aside = path.string() + ".aside";
        fs::rename(path, aside);
        EXPECT_EQ(ReadStatusLamps(files.paths), c.lamps) << c.file;
        fs::rename(aside, path);
        EXPECT_EQ(ReadStatusLamps(files.paths), (StatusLamps{true, true, true})) << c.file;
    }
}

TEST(StatusLamps, AFolderInPlaceOfTheDataFileIsNotTheFile) {
    Files files;
    const fs::path data = NativePath(files.paths.WjDatPath);
    fs::remove(data);
    // A folder at the data path must not count as the file, so the lamp depends on more than the
    // path existing.
    fs::create_directories(data);
    EXPECT_FALSE(ReadStatusLamps(files.paths).editData);
}

}  // namespace
}  // namespace kestrix
