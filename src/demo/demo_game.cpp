/*
 * Builds a synthetic game install under a folder laid out like a Wine prefix, so the program can
 * run without the real game. WriteDemoGame clears or refuses the folder through PrepareFolder,
 * then writes a marker, a registry file, the drive link, the picture libraries and each edition's
 * officer and item data, stopping at the first failure. A PartialDemoRemover created right after
 * preparation deletes what was written unless Complete is reached at the end. The portrait
 * libraries come from kSizes, which fixes each size's file names and dimensions and how often a
 * picture is stored plain or wide.
 */
#include "demo/demo_game.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <vector>

#include "core/encoding/unicode.h"
#include "core/io/messages.h"
#include "core/items/item_file.h"
#include "core/portrait/library_writer.h"
#include "core/portrait/texture.h"
#include "demo/demo_officers.h"
#include "demo/demo_pictures.h"

namespace kestrix::demo {

namespace fs = std::filesystem;

namespace {

// Both editions' install keys name the same game folder, so the libraries are written once.
constexpr const char* kGameFolderRelative = "drive_c/KOEI/Nobunaga13PK";

// The three sizes of a portrait: width, height and the share of plain pictures.
struct PortraitSize {
    const char* mainFile;
    const char* extendedFile;
    int width, height;
    int plainEvery;  // every n-th picture is stored as plain pixels
    int wideEvery;   // every n-th picture uses the wide form below
    int wideWidth, wideHeight;
};

constexpr std::array<PortraitSize, 3> kSizes = {{
    // Large: 128-texel textures, every 40th a 256-texel one.
    {"KAO_l.N13", "EDIT_KAO_l.N13", 112, 128, 97, 40, 160, 200},
    // Middle: 64-texel textures; a width of exactly 64 takes a 128-texel one.
    {"KAO_M.N13", "EDIT_KAO_M.n13", 60, 64, 9, 50, 64, 64},
    // Small: 64-texel textures.
    {"KAO_s.N13", "EDIT_KAO_s.N13", 32, 40, 9, 0, 0, 0},
}};

// Failure is judged only after close, so an error while flushing the last buffered bytes, such as
// a full disk, is reported too.
Outcome<> WriteAll(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        return Problem{msg::kDemoFileNotWritten, path, {}};
    return {};
}

}  // namespace

Bytes PortraitLibraryFile(PortraitSet set, int count, int sizeIndex) {
    // at() throws std::out_of_range for a sizeIndex outside 0..2.
    const PortraitSize& size = kSizes.at(static_cast<std::size_t>(sizeIndex));
    std::vector<LibraryPicture> pictures;
    pictures.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // With wideEvery 40, pictures 39, 79 and so on are wide; a wideEvery of 0, as for the
        // small size, turns wide pictures off and also avoids a modulo by zero.
        const bool wide = size.wideEvery > 0 && i % size.wideEvery == size.wideEvery - 1;
        const int w = wide ? size.wideWidth : size.width;
        const int h = wide ? size.wideHeight : size.height;
        const int side = PortraitTextureSide(w);
        const QImage image = DrawPortrait(set, i, w, h, side);
        LibraryPicture picture;
        picture.width = static_cast<std::int16_t>(w);
        picture.height = static_cast<std::int16_t>(h);
        // For the large size (plainEvery 97), pictures 96, 193 and so on are stored plain and the
        // rest block-encoded; a picture can be both wide and plain.
        if (i % size.plainEvery == size.plainEvery - 1) {
            picture.format = 0x0020;
            picture.data = PlainPixels(image, true);
        } else {
            picture.format = kBlockTextureFormat;
            picture.data = EncodeBlocks(image);
        }
        pictures.push_back(std::move(picture));
    }
    return BuildPortraitLibrary(pictures);
}

Bytes ItemPictureFile(int count) {
    std::vector<ItemPictureSource> pictures;
    for (int i = 0; i < count; ++i) {
        // Three sizes: 40 x 40 (stored 64 x 64), 64 x 64 (128 x 128), 100 x 80 (128 x 128).
        static constexpr int kW[3] = {40, 64, 100}, kH[3] = {40, 64, 80};
        // Sizes cycle with i: picture 0 is 40 x 40, 1 is 64 x 64, 2 is 100 x 80, and 3 starts
        // again at 40 x 40.
        const int w = kW[i % 3], h = kH[i % 3];
        const int wp = ItemPictureSide(w), hp = ItemPictureSide(h);
        pictures.push_back({static_cast<std::int16_t>(w), static_cast<std::int16_t>(h),
                            PlainPixels(DrawItem(i, w, h, wp, hp), false)});
    }
    return BuildItemPictureLibrary(pictures);
}

namespace {

// Wine's registry files are ASCII with backslashes doubled and other characters as \x escapes.
std::string RegistryString(const std::string& text) {
    std::string out;
    // Only backslash and double quote get a preceding backslash, so C:\A becomes C:\\A; every
    // other character passes unchanged.
    for (const char c : text) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out;
}

std::string UserReg() {
    const auto now = std::chrono::system_clock::now();
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    // Windows file time: 100-ns ticks since 1601.
    const unsigned long long fileTime =
        (static_cast<unsigned long long>(seconds) + 11644473600ULL) * 10000000ULL;
    char timeHex[32];
    // The file time goes into each key's #time line as lowercase hex without leading zeros.
    std::snprintf(timeHex, sizeof timeHex, "%llx", fileTime);
    std::string text =
        "WINE REGISTRY Version 2\n"
        ";; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n\n"
        "#arch=win32\n";
    // The two install keys are written with the same folder value, so both editions find the one
    // game folder the libraries go into; the key names already hold the doubled backslashes the
    // file needs.
    for (const char* key : {"Software\\\\KOEI\\\\Nobunaga13pk\\\\Install",
                            "Software\\\\KOEI\\\\Nobunaga13PK Tc\\\\Install"}) {
        text += std::string("\n[") + key + "] " + std::to_string(seconds) + "\n";
        text += std::string("#time=") + timeHex + "\n";
        text += "\"InstallInfo\"=\"" + RegistryString(kDemoGameFolder) + "\"\n";
    }
    return text;
}

std::string UserName() {
    const char* user = std::getenv("USER");
    // Falls back to "player" when USER is unset, empty or contains '/', which would otherwise add
    // folders to the EDIT path.
    return user && *user && std::string(user).find('/') == std::string::npos ? user : "player";
}

// Removes what an earlier demo wrote; refuses folders that are not one.
Outcome<> PrepareFolder(const fs::path& prefix) {
    std::error_code ec;
    if (fs::exists(prefix, ec)) {
        if (!fs::is_directory(prefix, ec))
            return Problem{msg::kDemoNotAFolder, prefix, {}};
        const bool empty = fs::is_empty(prefix, ec);
        // An empty folder or one holding the marker file is accepted; anything else is refused, so
        // no unrelated folder is emptied.
        if (!empty && !fs::is_regular_file(prefix / kDemoMarker, ec))
            return Problem{msg::kDemoFolderNotDemo, prefix, {}};
        // Only the three entries the demo writes are removed here; the marker and any other files
        // stay.
        for (const char* entry : {"drive_c", "dosdevices", "user.reg"}) {
            fs::remove_all(prefix / entry, ec);
            if (ec)
                return FileProblem(msg::kDemoOldFileNotRemoved, prefix / entry, ec);
        }
    }
    // Also creates a prefix that does not exist yet; for an existing one it does nothing.
    fs::create_directories(prefix, ec);
    if (ec)
        return FileProblem(msg::kDemoFolderNotCreated, prefix, ec);
    return {};
}

// Removes a demo that could not be written whole (a full disk, say), so that no partial game is
// left to be taken for a working one: the folder itself when the demo created it, else what the
// demo writes into it.
class PartialDemoRemover {
  public:
    PartialDemoRemover(fs::path prefix, bool prefixExisted)
        : prefix_(std::move(prefix)), prefixExisted_(prefixExisted) {}
    PartialDemoRemover(const PartialDemoRemover&) = delete;
    PartialDemoRemover& operator=(const PartialDemoRemover&) = delete;
    ~PartialDemoRemover() {
        if (complete_)
            return;
        // Cleanup errors are ignored: the destructor cannot report them, and the caller already
        // gets the problem that stopped the write.
        std::error_code ec;
        // A prefix the demo created is removed whole; in one that existed before, only the demo's
        // own entries go, the marker included.
        if (!prefixExisted_) {
            fs::remove_all(prefix_, ec);
            return;
        }
        for (const char* entry : {"drive_c", "dosdevices", "user.reg", kDemoMarker})
            fs::remove_all(prefix_ / entry, ec);
    }
    void Complete() { complete_ = true; }

  private:
    fs::path prefix_;
    bool prefixExisted_;
    bool complete_ = false;
};

}  // namespace

fs::path DemoGameFolder(const fs::path& prefix) {
    return prefix / kGameFolderRelative;
}

fs::path DemoEditFolder(const fs::path& prefix, Edition edition) {
    // The user folder comes from UserName at call time; the two editions differ only in the
    // edition folder name.
    return prefix / "drive_c" / "users" / UserName() / "Documents" / "KOEI" /
           (edition == kEditionJP ? "Nobunaga13" : "Nobunaga13 Tc") / "EDIT";
}

Outcome<> WriteDemoGame(const fs::path& prefix, const DemoContents& contents) {
    std::error_code ec;
    // Sampled before PrepareFolder can create the folder, so the remover knows whether the whole
    // prefix may be deleted.
    const bool prefixExisted = fs::exists(prefix, ec);
    if (Outcome<> prepared = PrepareFolder(prefix); !prepared)
        return prepared;
    // Created only after PrepareFolder succeeds, so a refused folder returns before any remover
    // exists and nothing in it is deleted.
    PartialDemoRemover remover(prefix, prefixExisted);
    // The marker goes first, so a prefix left behind by an interrupted run is recognised as a demo
    // by the next one.
    if (Outcome<> marked =
            WriteAll(prefix / kDemoMarker, {'k', 'e', 's', 't', 'r', 'i', 'x', '\n'});
        !marked)
        return marked;

    const std::string reg = UserReg();
    if (Outcome<> written = WriteAll(prefix / "user.reg", Bytes(reg.begin(), reg.end())); !written)
        return written;
    fs::create_directories(prefix / "dosdevices", ec);
    // The relative target keeps the drive link valid if the prefix folder is moved.
    fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:", ec);
    if (ec)
        return FileProblem(msg::kDemoLinkNotCreated, prefix / "dosdevices", ec);

    const fs::path grp = DemoGameFolder(prefix) / "grp";
    fs::create_directories(grp, ec);
    if (ec)
        return FileProblem(msg::kDemoFolderNotCreated, grp, ec);
    // The loop condition skips every portrait library when contents.portraitLibraries is false;
    // each size writes a main and an extended library.
    for (int s = 0; s < static_cast<int>(kSizes.size()) && contents.portraitLibraries; ++s) {
        const PortraitSize& size = kSizes[static_cast<std::size_t>(s)];
        if (Outcome<> written = WriteAll(grp / size.mainFile,
                                         PortraitLibraryFile(PortraitSet::Main, kMainPortraits, s));
            !written)
            return written;
        if (Outcome<> written =
                WriteAll(grp / size.extendedFile,
                         PortraitLibraryFile(PortraitSet::Extended, kExtendedPortraits, s));
            !written)
            return written;
    }
    if (contents.itemPictures) {
        if (Outcome<> written = WriteAll(grp / "kahou.n13", ItemPictureFile(kItemPictures));
            !written)
            return written;
    }

    for (const Edition edition : {kEditionJP, kEditionTC}) {
        const fs::path edit = DemoEditFolder(prefix, edition);
        fs::create_directories(edit / "SETDATA", ec);
        // BUSHOU is created only when SETDATA succeeded, so ec holds the first failure.
        if (!ec)
            fs::create_directories(edit / "BUSHOU", ec);
        if (ec)
            return FileProblem(msg::kDemoFolderNotCreated, edit, ec);
        if (Outcome<> written =
                WriteDemoOfficers(edit / "SETDATA" / "EDATA000.13q", edit / "BUSHOU", edition);
            !written)
            return written;
        if (Outcome<> written = WriteDemoItems(edit / "SETDATA" / "KDATA000.13T", edition);
            !written)
            return written;
    }
    // Reached only when every step succeeded; without it, the remover's destructor deletes the
    // demo on return.
    remover.Complete();
    return {};
}

}  // namespace kestrix::demo
