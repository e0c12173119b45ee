// make_fuzz_seeds FOLDER: writes the seed corpora of the fuzz targets into FOLDER/<target>/ from
// the demo game (a whole demo is written to a temporary folder first) with its picture libraries
// cut to a few pictures, so that every seed stays small. Regression seeds (inputs that once found
// a fault) are kept beside these files under names starting with "regression-"; this program
// never touches them.

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "core/config/program_folder.h"
#include "core/encoding/encoding.h"
#include "core/encoding/unicode.h"
#include "core/officer/edit_data_file.h"
#include "core/settool/zad_ini.h"
#include "demo/demo_game.h"
#include "fuzz/game_folder_input.h"

using namespace kestrix;
using fuzz::PackGameFile;
namespace fs = std::filesystem;

namespace {

[[noreturn]] void Stop(const std::string& why) {
    std::fprintf(stderr, "make_fuzz_seeds: %s\n", why.c_str());
    std::exit(1);
}

void Write(const fs::path& file, const Bytes& bytes) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        Stop("cannot write " + file.string());
}

Bytes Read(const fs::path& file) {
    auto bytes = ReadFileBytes(file);
    if (!bytes)
        Stop("cannot read " + file.string());
    return *bytes;
}

Bytes BytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// An edit-data file up to and including the slot that ends its list: the 995 filler blocks after
// it add nothing a reader looks at.
Bytes CutEditData(const Bytes& file) {
    auto table = std::make_unique<OfficerTable>();
    ParseEditData(file, *table);
    std::size_t end = kEditDataHeaderSize;
    for (int s = 0; s < table->officerCount; ++s)
        end += table->slots[static_cast<std::size_t>(s)].StoredSize();
    end += kEmptySlotBlockSize;
    return Bytes(file.begin(),
                 file.begin() + static_cast<std::ptrdiff_t>(std::min(end, file.size())));
}

// The demo's documents folder of an edition inside a prefix.
fs::path EditFolder(const fs::path& prefix, const std::string& user, bool tc) {
    return prefix / "drive_c" / "users" / user / "Documents" / "KOEI" /
           (tc ? "Nobunaga13 Tc" : "Nobunaga13") / "EDIT";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        Stop("usage: make_fuzz_seeds FOLDER");
    const fs::path out = argv[1];
    if (const Outcome<> tables = LoadAllTables(ProgramFolder()); !tables.ok())
        Stop(tables.problem().Text());

    std::error_code ec;
    const fs::path prefix =
        fs::temp_directory_path() / ("kestrix-seeds-" + std::to_string(::getpid()));
    ::setenv("USER", fuzz::kGameUser, 1);
    if (const Outcome<> written = demo::WriteDemoGame(prefix); !written)
        Stop(written.problem().Text());

    const Bytes userReg = Read(prefix / "user.reg");
    Write(out / "user_reg" / "demo-user.reg", userReg);

    Bytes game;
    PackGameFile(game, 0, userReg);
    using demo::PortraitLibraryFile;
    using demo::PortraitSet;
    for (int size = 0; size < 3; ++size) {
        PackGameFile(game, static_cast<std::size_t>(1 + size),
                     PortraitLibraryFile(PortraitSet::Main, 1, size));
        PackGameFile(game, static_cast<std::size_t>(4 + size),
                     PortraitLibraryFile(PortraitSet::Extended, 1, size));
    }
    const Bytes itemPictures = demo::ItemPictureFile(1);
    PackGameFile(game, 7, itemPictures);
    Write(out / "item_pictures" / "demo-kahou.n13", itemPictures);
    // The small size holds a plain picture at index 8; the middle one two block textures.
    Write(out / "portrait_library" / "demo-KAO_s.N13",
          PortraitLibraryFile(PortraitSet::Main, 9, 2));
    Write(out / "portrait_library" / "demo-EDIT_KAO_M.n13",
          PortraitLibraryFile(PortraitSet::Extended, 2, 1));

    for (const bool tc : {false, true}) {
        const std::string edition = tc ? "tc" : "jp";
        const fs::path edit = EditFolder(prefix, fuzz::kGameUser, tc);
        const Bytes editData = CutEditData(Read(edit / "SETDATA" / "EDATA000.13q"));
        const Bytes items = Read(edit / "SETDATA" / "KDATA000.13T");
        Write(out / "edit_data" / ("demo-" + edition + "-EDATA000.13q"), editData);
        Write(out / "item_file" / ("demo-" + edition + "-KDATA000.13T"), items);
        PackGameFile(game, tc ? 11 : 8, editData);
        PackGameFile(game, tc ? 12 : 9, items);
        for (const char* name : {"HOJO.13B", "YAMADA.13P"}) {
            const Bytes exchange = Read(edit / "BUSHOU" / name);
            Write(out / "exchange" / ("demo-" + edition + "-" + name), exchange);
            if (std::string(name) == (tc ? "YAMADA.13P" : "HOJO.13B"))
                PackGameFile(game, tc ? 13 : 10, exchange);
        }
    }
    Write(out / "game_folder" / "demo-game", game);

    ZadIniValues registryMode;
    Write(out / "zad_ini" / "demo-registry-mode.ini", BytesOf(ZadIniText(registryMode)));
    ZadIniValues fileMode;
    fileMode.autoReadPath = false;
    fileMode.gamePath = fileMode.editKaoPath = "C:\\KOEI\\Nobunaga13PK\\";
    fileMode.gamePathTc = fileMode.editKaoPathTc = "/home/player/Nobunaga13PK/";
    fileMode.wjdat = "C:\\users\\player\\Documents\\KOEI\\Nobunaga13\\EDIT\\SETDATA\\EDATA000.13q";
    fileMode.wjdatTc = "c:/USERS/player/documents/edata000.13Q";
    Write(out / "zad_ini" / "demo-file-mode.ini", BytesOf(ZadIniText(fileMode)));

    const std::string name = Utf8ToCp936("织田信长 上杉谦信 1551 -1");
    Write(out / "text" / "demo-gbk", BytesOf(name));
    Write(out / "text" / "demo-sjis", BytesOf(GbkToSjis(name)));
    Write(out / "text" / "demo-big5", BytesOf(GbToBig5(name)));
    Write(out / "text" / "demo-utf8", BytesOf("织田信长 上杉謙信"));

    fs::remove_all(prefix, ec);
    return 0;
}
