#include "demo/demo_game.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <vector>

#include "core/encoding/unicode.h"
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

bool WriteAll(const fs::path& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        error = "无法写入 " + path.string();
        return false;
    }
    return true;
}

Bytes PortraitLibraryFile(PortraitSet set, int count, const PortraitSize& size) {
    std::vector<LibraryPicture> pictures;
    pictures.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const bool wide = size.wideEvery > 0 && i % size.wideEvery == size.wideEvery - 1;
        const int w = wide ? size.wideWidth : size.width;
        const int h = wide ? size.wideHeight : size.height;
        const int side = PortraitTextureSide(w);
        const QImage image = DrawPortrait(set, i, w, h, side);
        LibraryPicture picture;
        picture.width = static_cast<std::int16_t>(w);
        picture.height = static_cast<std::int16_t>(h);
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

Bytes ItemPictureFile() {
    std::vector<ItemPictureSource> pictures;
    for (int i = 0; i < kItemPictures; ++i) {
        // Three sizes: 40 x 40 (stored 64 x 64), 64 x 64 (128 x 128), 100 x 80 (128 x 128).
        static constexpr int kW[3] = {40, 64, 100}, kH[3] = {40, 64, 80};
        const int w = kW[i % 3], h = kH[i % 3];
        const int wp = ItemPictureSide(w), hp = ItemPictureSide(h);
        pictures.push_back({static_cast<std::int16_t>(w), static_cast<std::int16_t>(h),
                            PlainPixels(DrawItem(i, w, h, wp, hp), false)});
    }
    return BuildItemPictureLibrary(pictures);
}

// Wine's registry files are ASCII with backslashes doubled and other characters as \x escapes.
std::string RegistryString(const std::string& text) {
    std::string out;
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
    std::snprintf(timeHex, sizeof timeHex, "%llx", fileTime);
    std::string text =
        "WINE REGISTRY Version 2\n"
        ";; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n\n"
        "#arch=win32\n";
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
    return user && *user && std::string(user).find('/') == std::string::npos ? user : "player";
}

// Removes what an earlier demo wrote; refuses folders that are not one.
bool PrepareFolder(const fs::path& prefix, std::string& error) {
    std::error_code ec;
    if (fs::exists(prefix, ec)) {
        if (!fs::is_directory(prefix, ec)) {
            error = "不是文件夹：" + prefix.string();
            return false;
        }
        const bool empty = fs::is_empty(prefix, ec);
        if (!empty && !fs::is_regular_file(prefix / kDemoMarker, ec)) {
            error = "文件夹不是空的，也不是以前生成的演示游戏，不会覆盖：" + prefix.string();
            return false;
        }
        for (const char* entry : {"drive_c", "dosdevices", "user.reg"}) {
            fs::remove_all(prefix / entry, ec);
            if (ec) {
                error = "无法删除旧的演示文件：" + (prefix / entry).string();
                return false;
            }
        }
    }
    fs::create_directories(prefix, ec);
    if (ec) {
        error = "无法建立文件夹：" + prefix.string();
        return false;
    }
    return WriteAll(prefix / kDemoMarker, {'k', 'e', 's', 't', 'r', 'i', 'x', '\n'}, error);
}

}  // namespace

fs::path DemoGameFolder(const fs::path& prefix) {
    return prefix / kGameFolderRelative;
}

fs::path DemoEditFolder(const fs::path& prefix, Edition edition) {
    return prefix / "drive_c" / "users" / UserName() / "Documents" / "KOEI" /
           (edition == kEditionJP ? "Nobunaga13" : "Nobunaga13 Tc") / "EDIT";
}

DemoResult WriteDemoGame(const fs::path& prefix, const DemoContents& contents) {
    DemoResult result;
    std::string& error = result.message;
    if (!PrepareFolder(prefix, error))
        return result;
    std::error_code ec;

    const std::string reg = UserReg();
    if (!WriteAll(prefix / "user.reg", Bytes(reg.begin(), reg.end()), error))
        return result;
    fs::create_directories(prefix / "dosdevices", ec);
    fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:", ec);
    if (ec) {
        error = "无法建立 dosdevices/c: 链接";
        return result;
    }

    const fs::path grp = DemoGameFolder(prefix) / "grp";
    fs::create_directories(grp, ec);
    for (const PortraitSize& size : kSizes) {
        if (contents.portraitLibraries &&
            (!WriteAll(grp / size.mainFile,
                       PortraitLibraryFile(PortraitSet::Main, kMainPortraits, size), error) ||
             !WriteAll(grp / size.extendedFile,
                       PortraitLibraryFile(PortraitSet::Extended, kExtendedPortraits, size),
                       error))) {
            return result;
        }
    }
    if (contents.itemPictures && !WriteAll(grp / "kahou.n13", ItemPictureFile(), error))
        return result;

    for (const Edition edition : {kEditionJP, kEditionTC}) {
        const fs::path edit = DemoEditFolder(prefix, edition);
        fs::create_directories(edit / "SETDATA", ec);
        fs::create_directories(edit / "BUSHOU", ec);
        if (ec) {
            error = "无法建立文件夹：" + edit.string();
            return result;
        }
        if (!WriteDemoOfficers(edit / "SETDATA" / "EDATA000.13q", edit / "BUSHOU", edition,
                               error) ||
            !WriteDemoItems(edit / "SETDATA" / "KDATA000.13T", edition, error)) {
            return result;
        }
    }
    result.ok = true;
    result.message = "演示游戏已写入 " + prefix.string() +
                     "\n使用方法：WINEPREFIX=" + prefix.string() +
                     "，程序文件夹中的 Zad.ini 设为注册表模式（AUTOREADPATH=1）。";
    return result;
}

}  // namespace kestrix::demo
