/*
 * Tests reading and writing the item file. LoadItemFile turns a path and edition into the header
 * bytes it read, a table of kItemSlots records and a count of the named slots. ItemFileSaver
 * writes that table back and makes a backup only before its first save. SampleFile gives a file
 * whose bytes follow a pattern, so any unexpected change shows up in a whole-file compare; At and
 * PutName place bytes by slot and field offset. Further tests cover short and missing files, the
 * name rule behind the count, error reports, text storing and the level, kind and origin captions.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "core/encoding/encoding.h"
#include "core/encoding/unicode.h"
#include "core/io/messages.h"
#include "core/items/item_file.h"
#include "core/portrait/fixtures.h"
#include "support/tables.h"

namespace kestrix {
namespace {

using testing::Poke32;

// Shift-JIS of the fixed reading, 13 hiragana.
const Bytes kSjisReading = {0x82, 0xC9, 0x82, 0xB6, 0x82, 0xE3, 0x82, 0xA4, 0x82,
                            0xB6, 0x82, 0xE3, 0x82, 0xA4, 0x82, 0xAB, 0x82, 0xE5,
                            0x82, 0xAD, 0x82, 0xD9, 0x82, 0xC4, 0x82, 0xA2};

class ItemFileTest : public testing::ScratchFolderTest {
  protected:
    // Runs once for the suite: the returned string is empty when the tables load, and otherwise it
    // is printed as the failure.
    static void SetUpTestSuite() { ASSERT_EQ(test::LoadProgramTables(), ""); }
    // The header comes first and the records follow back to back, so field 30 of slot 2 lies at
    // kItemHeaderBytes + 2 * kItemRecordBytes + 30.
    static std::size_t At(std::size_t slot, std::size_t offset) {
        return kItemHeaderBytes + slot * kItemRecordBytes + offset;
    }
    // Copies only the given bytes into the name field at record offset 30 and leaves the rest of
    // the field as it was. Callers therefore start from a zeroed field when the name needs zeros
    // after it.
    static void PutName(Bytes& file, std::size_t slot, std::string_view name) {
        std::copy(name.begin(), name.end(),
                  file.begin() + static_cast<std::ptrdiff_t>(At(slot, 30)));
    }
    // A full file whose every byte differs from its neighbours, names in slots 0 and 1 and a tail.
    static Bytes SampleFile() {
        // The five bytes past kItemFileBytes form a tail after the last record, which a save must
        // keep.
        Bytes file(kItemFileBytes + 5);
        for (std::size_t i = 0; i < file.size(); ++i)
            file[i] = static_cast<std::uint8_t>(i * 7 + 1);
        // Name fields are cleared in every slot, so pattern bytes cannot read as names and the
        // count stays at the two names set below.
        for (std::size_t slot = 0; slot < kItemSlots; ++slot) {
            std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(At(slot, 30)), kItemNameBytes,
                        0);
        }
        PutName(file, 0, "\x90\xB3\x8F\x40");  // 正宗 in Shift-JIS
        PutName(file, 1, "\x95\x73\x93\xAE");  // 不動
        return file;
    }
};

TEST_F(ItemFileTest, LoadThenSaveChangesOnlyReadingsAndHeaderAndKeepsTheTail) {
    const Bytes original = SampleFile();
    const auto path = Write("KDATA000.13T", original);
    const Outcome<LoadedItemFile> loaded = LoadItemFile(path, kEditionJP);
    ASSERT_TRUE(loaded) << loaded.problem().Text();
    // Only slots 0 and 1 carry names.
    EXPECT_EQ(loaded->file.itemCount, 2);
    // headerRead keeps the header bytes exactly as read, before any save replaces them.
    EXPECT_TRUE(std::equal(loaded->headerRead.begin(), loaded->headerRead.end(), original.begin()));
    const ItemRecord& first = loaded->file.items[0];
    EXPECT_EQ(Cp936ToUtf8(ShowItemText(first.itemName, kEditionJP)), "正宗");
    // enabled is the little-endian int32 at record offset 26, with byte 26 lowest and byte 29
    // highest.
    EXPECT_EQ(first.enabled,
              static_cast<std::int32_t>(original[At(0, 26)] | original[At(0, 27)] << 8 |
                                        original[At(0, 28)] << 16 | original[At(0, 29)] << 24));

    ItemFileSaver saver;
    const Outcome<> saved = saver.Save(path, loaded->file);
    ASSERT_TRUE(saved.ok()) << saved.problem().Text();
    const Bytes written = *ReadFileBytes(path);
    // The expected bytes are the original with three changes: the 16-byte signature at the start,
    // the int32 7 at offset 16, and every slot's reading field at offset 45 cleared and then
    // filled with the fixed reading. Everything else must stay, tail included.
    Bytes expected = original;
    const char header[] = "NOBU13EDIT_V7   ";
    std::copy_n(header, 16, expected.begin());
    Poke32(expected, 16, 7);
    // Empty slots get the reading too, so the check covers all kItemSlots records.
    for (std::size_t slot = 0; slot < kItemSlots; ++slot) {
        auto reading = expected.begin() + static_cast<std::ptrdiff_t>(At(slot, 45));
        std::fill_n(reading, kItemReadingBytes, 0);
        std::copy(kSjisReading.begin(), kSjisReading.end(), reading);
    }
    EXPECT_EQ(written, expected);
    // The backup is taken from the file as it stood before this saver's first write.
    EXPECT_EQ(*ReadFileBytes(ItemBackupPath(path)), original) << "backup before the first save";
}

// SampleFile is deterministic, so it is rebuilt below to stand for the file before any save.
TEST_F(ItemFileTest, OnlyTheFirstSaveOfARunMakesABackup) {
    const auto path = Write("KDATA000.13T", SampleFile());
    Outcome<LoadedItemFile> loaded = LoadItemFile(path, kEditionJP);
    ASSERT_TRUE(loaded);
    ItemFileSaver saver;
    ASSERT_TRUE(saver.Save(path, loaded->file).ok());
    const Bytes afterFirst = *ReadFileBytes(path);
    // Changing slot 3 makes the second save write different bytes, so an equal backup shows that
    // this save did not back up again.
    loaded->file.items[3].itemPicture = 42;
    ASSERT_TRUE(saver.Save(path, loaded->file).ok());
    EXPECT_EQ(*ReadFileBytes(ItemBackupPath(path)), SampleFile());
    EXPECT_NE(*ReadFileBytes(path), afterFirst);
}

TEST_F(ItemFileTest, ShortAndMissingFilesReadAsZeros) {
    // The file holds the header, one whole record and 40 bytes of the second record; the missing
    // path has no file at all.
    Bytes shortFile(kItemHeaderBytes + kItemRecordBytes + 40, 0);
    PutName(shortFile, 0, "\x93\xFA\x96\x7B");
    const auto shortPath = Write("short.13T", shortFile);
    const auto missingPath = dir_ / "KDATA000.13T";
    for (const auto& path : {shortPath, missingPath}) {
        const Outcome<LoadedItemFile> loaded = LoadItemFile(path, kEditionJP);
        ASSERT_TRUE(loaded) << loaded.problem().Text();
        // Only the short file has a name, in slot 0.
        EXPECT_EQ(loaded->file.itemCount, path == shortPath ? 1 : 0);
        // Slot 99 lies past the end of both files, yet it reads as zeros and its reading starts
        // with the first two bytes of kSjisReading.
        EXPECT_EQ(loaded->file.items[99].itemLevel, 0);
        EXPECT_EQ(loaded->file.items[99].itemReading.substr(0, 2), "\x82\xC9");
    }
    EXPECT_FALSE(std::filesystem::exists(missingPath)) << "loading creates nothing";
    ItemFileSaver saver;
    // LoadItemFile succeeds on the missing path, so ->file is valid. Saving it creates a full-size
    // file with no backup, because there was nothing to back up.
    ASSERT_TRUE(saver.Save(missingPath, LoadItemFile(missingPath, kEditionJP)->file).ok());
    EXPECT_EQ(std::filesystem::file_size(missingPath), kItemFileBytes);
    EXPECT_FALSE(std::filesystem::exists(ItemBackupPath(missingPath)));
}

TEST_F(ItemFileTest, NameRuleDecidesTheCount) {
    Bytes file(kItemFileBytes, 0);
    PutName(file, 0, "   ");                   // spaces only: empty
    PutName(file, 1, std::string("\0XY", 3));  // first byte 0x00: empty
    PutName(file, 2, " \x81\x40 ");            // a full-width space is a character
    PutName(file, 4, "\t\x7F");                // bytes without a shape show nothing: empty
    PutName(file, 5, "Z");                     // a Latin letter the game shows is a name
    PutName(file, 3, "\x93\xFA\x96\x7B");      // 日本 in Shift-JIS
    const Outcome<LoadedItemFile> loaded = LoadItemFile(Write("names.13T", file), kEditionJP);
    ASSERT_TRUE(loaded);
    // The count of 3 comes from slots 2, 3 and 5. Slots 0, 1 and 4 read as empty, and the zero
    // slots after them do too.
    EXPECT_EQ(loaded->file.itemCount, 3);
    EXPECT_TRUE(IsItemNameEmpty(loaded->file.items[4], kEditionJP));
    EXPECT_EQ(ShowItemText(loaded->file.items[5].itemName, kEditionJP), "Z");
    EXPECT_FALSE(IsItemNameEmpty(loaded->file.items[2], kEditionJP));
    EXPECT_TRUE(IsItemNameEmpty(loaded->file.items[1], kEditionJP));
    EXPECT_EQ(Cp936ToUtf8(ShowItemText(loaded->file.items[3].itemName, kEditionJP)), "日本");
}

TEST_F(ItemFileTest, UnreadableFileAndMissingFolderAreReported) {
    std::filesystem::create_directory(dir_ / "KDATA000.13T");
    const Outcome<LoadedItemFile> loaded = LoadItemFile(dir_ / "KDATA000.13T", kEditionJP);
    ASSERT_FALSE(loaded);
    // A folder at the file's path cannot be read as a file. The problem names that path and is of
    // kind Damaged.
    EXPECT_EQ(loaded.problem(), (Problem{msg::kItemFileUnreadable, dir_ / "KDATA000.13T", {}, ProblemKind::Damaged}));

    ItemFileSaver saver;
    const auto nowhere = dir_ / "missing" / "KDATA000.13T";
    // Loading the path in a missing folder still succeeds, just as a missing file does, so the
    // save is what fails here.
    const Outcome<> saved = saver.Save(nowhere, LoadItemFile(nowhere, kEditionJP)->file);
    EXPECT_FALSE(saved.ok());
    EXPECT_FALSE(saved.problem().Text().empty());
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

TEST_F(ItemFileTest, TextStoreTrimsConvertsPadsAndCuts) {
    // StoreItemText trims surrounding spaces, converts the screen text, pads with zeros to the
    // width and cuts before a character that does not fit whole. Seven two-byte characters take 14
    // of 15 bytes and one zero pads the rest, while the eighth would need bytes 15 and 16. At
    // width 4 two characters fill the field with no zero after them.
    const struct {
        std::string screen;
        std::size_t width;
        std::string field;
    } cases[] = {
        {"  " + Utf8ToCp936("日本") + "  ", 15, "\x93\xFA\x96\x7B" + std::string(11, '\0')},
        {Utf8ToCp936("一二三四五六七"), 15,
         std::string("\x88\xea\x93\xf1\x8e\x4f\x8e\x6c\x8c\xdc\x98\x5a\x8e\xb5") + '\0'},
        // Cut before the eighth character, which does not fit whole.
        {Utf8ToCp936("一二三四五六七八"), 15,
         std::string("\x88\xea\x93\xf1\x8e\x4f\x8e\x6c\x8c\xdc\x98\x5a\x8e\xb5") + '\0'},
        {Utf8ToCp936("日本"), 4, "\x93\xFA\x96\x7B"},
        {"", 3, std::string(3, '\0')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoreItemText(c.screen, c.width, kEditionJP), c.field) << c.screen;
    }
}

TEST(ItemCaptionsTest, LevelsOptionsKindsAndOrigins) {
    const struct {
        int level, option;
        const char* caption;
    } levels[] = {{10, 0, "一等級"}, {9, 1, "二等級"}, {8, 2, "三等級"}, {1, 9, "十等級"}};
    for (const auto& c : levels) {
        EXPECT_EQ(ItemLevelToOption(c.level), c.option);
        EXPECT_EQ(OptionToItemLevel(c.option), c.level);
        EXPECT_EQ(Cp936ToUtf8(ItemLevelOptionCaption(c.option)), c.caption);
    }
    // Any stored int32 is safe: no option for a level outside 1..10, no level for another option.
    for (const std::int32_t level : {INT32_MIN, INT32_MIN + 1, -1, 0, 11, INT32_MAX})
        EXPECT_EQ(ItemLevelToOption(level), -1) << level;
    for (const int option : {INT_MIN, -1, 10, INT_MAX})
        EXPECT_EQ(OptionToItemLevel(option), 0) << option;
    // Kinds run from 0 to 35 and origins from 0 to 2; the values just outside give empty captions.
    EXPECT_EQ(Cp936ToUtf8(ItemKindCaption(0)), "茶入(政)");
    EXPECT_EQ(Cp936ToUtf8(ItemKindCaption(18)), "军旗(统)");
    EXPECT_EQ(Cp936ToUtf8(ItemKindCaption(35)), "香木(忠)");
    EXPECT_EQ(Cp936ToUtf8(ItemOriginCaption(2)), "明国");
    for (const int outside : {-1, 36})
        EXPECT_TRUE(ItemKindCaption(outside).empty());
    EXPECT_TRUE(ItemOriginCaption(3).empty());
    // Level 0 has no option (-1), and option -1 has no caption.
    EXPECT_TRUE(ItemLevelOptionCaption(ItemLevelToOption(0)).empty());
}

}  // namespace
}  // namespace kestrix
