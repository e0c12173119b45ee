#pragma once
// The game's item edit file KDATA000.13T: a 20-byte header and 100 item records of 249 bytes,
// read and written byte for byte, with the captions the item editor shows for its fields.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/config/edition.h"
#include "core/io/fields.h"
#include "core/io/file_io.h"
#include "core/io/problem.h"

namespace kestrix {

inline constexpr std::size_t kItemHeaderBytes = 20;
inline constexpr std::size_t kItemRecordBytes = 249;
inline constexpr std::size_t kItemSlots = 100;
inline constexpr std::size_t kItemFileBytes = kItemHeaderBytes + kItemSlots * kItemRecordBytes;
inline constexpr std::size_t kItemNameBytes = 15;
inline constexpr std::size_t kItemReadingBytes = 33;
inline constexpr std::size_t kItemBiographyBytes = 153;
inline constexpr int kItemKindCount = 36;
inline constexpr int kItemOriginCount = 3;
inline constexpr int kItemLevelCount = 10;

struct ItemRecord {
    std::array<std::uint8_t, 14> kept0{};  // offset 0
    std::array<std::uint8_t, 2> kept14{};  // offset 14
    std::int16_t kept16 = 0;               // offset 16
    std::array<std::uint8_t, 8> kept18{};  // offset 18
    std::int32_t enabled = 0;              // 1 in use, 0 not
    std::string itemName;                  // 15 bytes, game encoding, 0x00-filled
    std::string itemReading;               // 33 bytes
    std::string itemBiography;             // 153 bytes
    std::int16_t kept231 = 0;              // offset 231
    std::int32_t itemPicture = 0;          // index in kahou.n13
    std::int32_t itemLevel = 0;            // 1 .. 10, 10 the highest
    std::int32_t itemKind = 0;             // 0 .. 35
    std::int32_t itemOrigin = 0;           // 0 .. 2
};

// The record's fields, each once: name, offset, width.
template <class R, class Visit>
requires std::is_same_v<std::remove_const_t<R>, ItemRecord>
void ForEachField(R& r, Visit&& visit) {
    using enum FieldShow;
    visit(Field{"kept0", 0, 14, Hex}, r.kept0);
    visit(Field{"kept14", 14, 2, Hex}, r.kept14);
    visit(Field{"kept16", 16, 2, Hex}, r.kept16);
    visit(Field{"kept18", 18, 8, Hex}, r.kept18);
    visit(Field{"enabled", 26, 4}, r.enabled);
    visit(Field{"itemName", 30, kItemNameBytes, Text}, r.itemName);
    visit(Field{"itemReading", 45, kItemReadingBytes, Text}, r.itemReading);
    visit(Field{"itemBiography", 78, kItemBiographyBytes, Text}, r.itemBiography);
    visit(Field{"kept231", 231, 2, Hex}, r.kept231);
    visit(Field{"itemPicture", 233, 4}, r.itemPicture);
    visit(Field{"itemLevel", 237, 4}, r.itemLevel);
    visit(Field{"itemKind", 241, 4}, r.itemKind);
    visit(Field{"itemOrigin", 245, 4}, r.itemOrigin);
}

struct ItemDataFile {
    std::array<std::uint8_t, kItemHeaderBytes> header{};
    std::array<ItemRecord, kItemSlots> items;
    int itemCount = 0;  // records whose name is not empty
};

// The header every save writes: "NOBU13EDIT_V7", three spaces, version 7.
std::array<std::uint8_t, kItemHeaderBytes> ItemFileHeader();

// Record and file layout without any conversion. Parse reads exactly the bytes given; a short
// input reads as zero bytes past its end.
ItemRecord ParseItemRecord(const std::uint8_t* record);
void WriteItemRecord(const ItemRecord& record, std::uint8_t* out);
Bytes SerializeItemFile(const ItemDataFile& file);  // kItemFileBytes bytes

// The item file as read: the table prepared for the editor, and the header as found in the file.
struct LoadedItemFile {
    ItemDataFile file;
    std::array<std::uint8_t, kItemHeaderBytes> headerRead{};
};

// Reads the item file for an edition: a short or missing file reads as zeros, itemCount is
// counted by the name rule, every reading is replaced by the fixed one and the header by
// ItemFileHeader(). A file that exists but cannot be read is a problem (msg::kItemFileUnreadable
// with the file), so that a later save cannot overwrite it with empty items.
Outcome<LoadedItemFile> LoadItemFile(const std::filesystem::path& path, Edition edition);

// Whether a record's name shows as empty for the edition.
bool IsItemNameEmpty(const ItemRecord& record, Edition edition);

// Saves the header and the 100 records from offset 0, keeping bytes beyond them, crash-safe.
// The first save of a run copies the old file to ItemBackupPath(path) first.
class ItemFileSaver {
  public:
    Outcome<> Save(const std::filesystem::path& path, const ItemDataFile& file);

  private:
    bool savedOnce_ = false;
};
std::filesystem::path ItemBackupPath(const std::filesystem::path& path);

// A screen text stored into an item field of `width` bytes: spaces trimmed, converted to the
// game encoding, 0x00-filled and cut to exactly `width` bytes.
std::string StoreItemText(std::string_view screenText, std::size_t width, Edition edition);
// A field's text for the screen: the bytes up to the first 0x00, converted from the game encoding.
std::string ShowItemText(std::string_view field, Edition edition);

// The level option buttons run from "一等級" (level 10) to "十等級" (level 1). Any stored value is
// safe: a level outside 1..10 has no option (-1), an option outside 0..9 no level (0).
int ItemLevelToOption(std::int32_t itemLevel);
std::int32_t OptionToItemLevel(int option);

// Captions, code-page-936 text: kinds 0..35, origins 0..2, level options 0..9. Out of range: empty.
const std::string& ItemKindCaption(int kind);
const std::string& ItemOriginCaption(int origin);
const std::string& ItemLevelOptionCaption(int option);

}  // namespace kestrix
