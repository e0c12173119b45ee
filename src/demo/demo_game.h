#pragma once
// The demo game: a synthetic setup shaped like a Wine prefix, so that Kestrix runs end to end
// without the game. Layout under the prefix:
//   user.reg                    install keys of both editions ("InstallInfo")
//   dosdevices/c: -> ../drive_c
//   drive_c/KOEI/Nobunaga13PK/grp/   the six portrait libraries and kahou.n13 (both editions)
//   drive_c/users/<user>/Documents/KOEI/Nobunaga13[ Tc]/EDIT/{SETDATA,BUSHOU}/
//   .kestrix-demo               marks the folder as a demo that may be written again

#include <filesystem>
#include <string>

#include "core/config/edition.h"
#include "core/io/file_io.h"
#include "core/io/problem.h"
#include "demo/demo_pictures.h"

namespace kestrix::demo {

inline constexpr const char* kDemoMarker = ".kestrix-demo";
inline constexpr int kMainPortraits = 1600;
inline constexpr int kExtendedPortraits = 1100;
inline constexpr int kItemPictures = 73;

// What goes into the demo. kestrix-cli writes everything; a test leaves out the pictures it does
// not look at, which are most of the time and the size.
struct DemoContents {
    bool portraitLibraries = true;  // the six KAO libraries
    bool itemPictures = true;       // kahou.n13
};

// One portrait library of the demo: its first `count` pictures of size 0 (large), 1 (middle) or
// 2 (small). The item picture library: its first `count` pictures. Seed corpora take a few.
Bytes PortraitLibraryFile(PortraitSet set, int count, int sizeIndex);
Bytes ItemPictureFile(int count);

// Writes the demo into `prefix`. A folder that exists, is not empty and is not an earlier demo
// is refused; an earlier demo is replaced. Needs the code tables and Bk.N13 of the program folder.
// A demo that could not be written whole is removed again.
Outcome<> WriteDemoGame(const std::filesystem::path& prefix, const DemoContents& contents = {});

// The game folder both editions' install keys name, as the game sees it ("C:\...\") and under
// the prefix.
inline constexpr const char* kDemoGameFolder = "C:\\KOEI\\Nobunaga13PK\\";
std::filesystem::path DemoGameFolder(const std::filesystem::path& prefix);

// The edition's EDIT folder (SETDATA, BUSHOU) in the documents of the prefix's user.
std::filesystem::path DemoEditFolder(const std::filesystem::path& prefix, Edition edition);

}  // namespace kestrix::demo
