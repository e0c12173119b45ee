// save_crash_helper edit-data|item|portrait FILE: loads the file, changes every record the same
// way each time (so the bytes a completed save leaves are known) and saves it once through the
// program's own save, as the first save of a run (so it also writes the backup); a portrait
// library gets one picture replaced, coloured after what the picture held before. It writes 'R' to
// its standard output just before the save and 'D' once the save succeeded, so that the crash test
// can kill it inside the save.

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/config/program_folder.h"
#include "core/encoding/encoding.h"
#include "core/items/item_file.h"
#include "core/officer/edit_data_file.h"
#include "core/portrait/picture_import.h"

using namespace kestrix;

namespace {

void Signal(char c) {
    while (::write(STDOUT_FILENO, &c, 1) < 0) {
    }
}

int Fail(const std::string& why) {
    std::fprintf(stderr, "save_crash_helper: %s\n", why.c_str());
    return 1;
}

int SaveEditData(const char* path) {
    EditDataFile file(path);
    auto table = std::make_unique<OfficerTable>();
    if (const auto load = file.Load(*table); !load)
        return Fail(load.problem().Text());
    table->emptySlotBlock = ReadEmptySlotBlock(ProgramFolder());
    for (int s = 0; s < table->officerCount; ++s) {
        OfficerRecord& r = table->slots[static_cast<std::size_t>(s)].record;
        r.leadership = (r.leadership + 1) % 120;
    }
    Signal('R');
    if (const Outcome<> saved = file.SaveAll(*table); !saved)
        return Fail(saved.problem().Text());
    Signal('D');
    return 0;
}

int SaveItems(const char* path) {
    // The item load shows names through the code tables.
    if (const Outcome<> tables = LoadAllTables(ProgramFolder()); !tables.ok())
        return Fail(tables.problem().Text());
    Outcome<LoadedItemFile> loaded = LoadItemFile(path, kEditionJP);
    if (!loaded)
        return Fail(loaded.problem().Text());
    for (ItemRecord& item : loaded->file.items)
        item.itemPicture = (item.itemPicture + 1) % 73;
    ItemFileSaver saver;
    Signal('R');
    if (const Outcome<> saved = saver.Save(path, loaded->file); !saved)
        return Fail(saved.problem().Text());
    Signal('D');
    return 0;
}

int ImportPortrait(const char* path) {
    constexpr int kIndex = 5;
    const Outcome<PictureTexture> where = FindPictureTexture(path, kIndex);
    if (!where)
        return Fail(where.problem().Text());
    Outcome<Bytes> file = ReadFileBytes(path);
    if (!file)
        return Fail(file.problem().Text());
    std::uint32_t hash = 2166136261u;
    for (std::uint64_t i = 0; i < where->bytes; ++i)
        hash = (hash ^ (*file)[where->at + i]) * 16777619u;
    RgbaImage image{where->width, where->height, {}, false};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    for (std::size_t p = 0; p < image.pixels.size(); p += 4) {
        const auto x = static_cast<std::uint32_t>(p / 4 % static_cast<std::size_t>(image.width));
        image.pixels[p] = static_cast<std::uint8_t>(hash + x);
        image.pixels[p + 1] = static_cast<std::uint8_t>((hash >> 8) + x * 3);
        image.pixels[p + 2] = static_cast<std::uint8_t>(hash >> 16);
    }
    Signal('R');
    if (const Outcome<> saved = ImportPicture(path, kIndex, image); !saved)
        return Fail(saved.problem().Text());
    Signal('D');
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return Fail("usage: save_crash_helper edit-data|item|portrait FILE");
    if (std::strcmp(argv[1], "edit-data") == 0)
        return SaveEditData(argv[2]);
    if (std::strcmp(argv[1], "item") == 0)
        return SaveItems(argv[2]);
    if (std::strcmp(argv[1], "portrait") == 0)
        return ImportPortrait(argv[2]);
    return Fail(std::string("unknown kind ") + argv[1]);
}
