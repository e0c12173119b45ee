/*
 * Exercises the edit-data file. ParseEditData reads a header and officer slots up to a terminating
 * slot. EditDataImage and EditDataFile::SaveAll write them back, with the empty-slot block filling
 * unused slots, and SaveAll takes a backup before the first save. Other tests cover refused saves
 * that leave the file untouched, and OfficerTable::DeleteSlot. Tables come from NewTable, which
 * loads the shipped empty-slot block. Slots come from MakeSlot, whose seeded fields make a
 * misplaced or dropped field show when whole slots or files are compared.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

#include "core/config/program_folder.h"
#include "core/officer/edit_data_file.h"
#include "core/officer/officer_fixtures.h"

namespace kestrix {
namespace {

namespace fs = std::filesystem;
using test::Append;
using test::MakeSlot;
using test::SlotBytes;

// Tables are large; keep them off the stack.
std::unique_ptr<OfficerTable> NewTable() {
    auto t = std::make_unique<OfficerTable>();
    // The block is read from the program folder so saves fill unused slots from it; an all-zero
    // block is one SaveAll refuses.
    t->emptySlotBlock = ReadEmptySlotBlock(ProgramFolder());
    return t;
}

// Three officers with mixed link flags, a terminator (itself with a link value) and trailing bytes.
struct ThreeOfficerFile {
    // Slot 1 carries link flags of 1 and slot 3 a flag of 1 and a flag of 2, so long and short
    // link forms both sit between the header and the terminator.
    std::vector<OfficerSlot> officers = {MakeSlot(1, 1, 0, 1), MakeSlot(2), MakeSlot(3, 0, 1, 2)};
    Bytes bytes;
    ThreeOfficerFile() {
        bytes = test::OddHeader();
        for (const auto& s : officers)
            Append(bytes, SlotBytes(s));
        Append(bytes, test::TerminatorBytes(1));
        // Trailing bytes after the terminator must never be read as officers.
        Bytes tail(5000);
        for (std::size_t i = 0; i < tail.size(); ++i)
            tail[i] = static_cast<std::uint8_t>(i * 7);
        Append(bytes, tail);
    }
};

TEST(EditDataFileTest, LoadKeepsHeaderAndStopsAtTheTerminator) {
    const ThreeOfficerFile file;
    auto table = NewTable();
    // A stale count of 9 shows that parsing replaces the count instead of building on it.
    table->officerCount = 9;
    const EditDataLoad load = ParseEditData(file.bytes, *table);
    EXPECT_TRUE(load.terminated);
    ASSERT_EQ(table->officerCount, 3);
    // Loading keeps the damaged header as it is; the tag is only reset when saving.
    EXPECT_TRUE(std::equal(table->header.begin(), table->header.end(), test::OddHeader().begin()));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(table->slots[i], file.officers[i]) << i;
    // The terminating slot stays in slot 3: a new officer is built on top of it.
    EXPECT_EQ(table->slots[3].companion.styleIndex, -1);
    // keptWord matches MakeSlot(99), so slot 3 holds the terminator itself and not leftover data.
    EXPECT_EQ(table->slots[3].record.keptWord, MakeSlot(99).record.keptWord);
}

TEST(EditDataFileTest, SaveAllWritesHeaderSlotsBlocksAndKeepsTheOldTail) {
    const test::TempFolder dir("save");
    const ThreeOfficerFile file;
    const fs::path path = dir.path() / "EDATA000.13q";
    test::WriteBytes(path, file.bytes);
    // The old file is longer than what Save all writes, so its last bytes stay.
    Bytes longer = file.bytes;
    // Sizes the old file past the longest possible save: 20 header bytes, three slots at their
    // 383-byte maximum and 997 empty blocks of 367 bytes, plus 3000 bytes of 0xEE that must
    // survive.
    longer.resize(20 + 3 * 383 + 997 * 367 + 3000, 0xEE);
    test::WriteBytes(path, longer);

    auto table = NewTable();
    EditDataFile edit(path);
    ASSERT_TRUE(edit.Load(*table).ok());
    ASSERT_EQ(table->officerCount, 3);
    const Outcome<> saved = edit.SaveAll(*table);
    ASSERT_TRUE(saved.ok()) << saved.problem().Text();

    // The expected file keeps old header bytes 13 to 19 and resets bytes 0 to 12 to the tag. Then
    // come the three slots and one empty block for each of the other 997 of the 1000 slots, and
    // finally the old file's bytes from that length on, since the save does not truncate.
    Bytes expected(longer.begin(), longer.begin() + 20);
    std::memcpy(expected.data(), "NOBU13EDIT_V7", 13);
    for (const auto& s : file.officers)
        Append(expected, SlotBytes(s));
    for (int i = 0; i < 997; ++i) {
        expected.insert(expected.end(), table->emptySlotBlock.begin(), table->emptySlotBlock.end());
    }
    expected.insert(expected.end(), longer.begin() + static_cast<std::ptrdiff_t>(expected.size()),
                    longer.end());
    EXPECT_EQ(*ReadFileBytes(path), expected);
    // The backup holds the file exactly as it was before this save.
    EXPECT_EQ(*ReadFileBytes(edit.BackupPath()), longer);

    // Loading the saved file gives the same officers back.
    auto again = NewTable();
    ASSERT_TRUE(edit.Load(*again).ok());
    ASSERT_EQ(again->officerCount, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(again->slots[i], file.officers[i]);
}

// The shipped block has to end the list for every count, whatever an old longer file left behind.
TEST(EditDataFileTest, ShippedBlockEndsEveryTableWhereItShould) {
    auto table = NewTable();
    for (int i = 0; i < kTableSlots; ++i)
        table->slots[i] = MakeSlot(i, i % 3 == 0, i % 5 == 0, 0);
    // Wherever the parser reads styleIndex inside this tail it finds 0x01010101, never -1, so only
    // what the image itself writes can end the list.
    const Bytes oldTail(kEditDataReadLimit, 0x01);  // styleIndex 0x01010101 wherever it is read
    auto back = NewTable();
    // Counts run from 0 to the full table, each parsed with and without the stale tail, and the
    // count read back must equal n every time.
    for (int n = 0; n <= kTableSlots; ++n) {
        table->officerCount = static_cast<std::int16_t>(n);
        Bytes image = EditDataImage(*table);
        for (bool withTail : {false, true}) {
            Bytes file = image;
            if (withTail)
                file.insert(file.end(), oldTail.begin(), oldTail.end());
            ParseEditData(file, *back);
            ASSERT_EQ(back->officerCount, n) << "tail " << withTail;
        }
        // Full slot contents are compared only at the ends of the range, where an off-by-one in
        // the block placement would show.
        if (n == 0 || n == 999 || n == 1000) {
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(back->slots[i], table->slots[i]);
        }
    }
    table->officerCount = 1000;
    Bytes full = EditDataImage(*table);
    // With 1000 officers no empty block is written: 371 bytes per slot plus 4 for each flag of 1,
    // here 334 spare flags (multiples of 3 below 1000) and 200 favoured flags (multiples of 5).
    EXPECT_EQ(full.size(), 20 + 1000 * 371 + 4 * (334 + 200));  // no block at all
}

TEST(EditDataFileTest, FilesWithoutTerminatorCountOnlyCompleteSlots) {
    const Bytes header = test::OddHeader();
    Bytes three = header;
    for (int i = 0; i < 3; ++i)
        Append(three, SlotBytes(MakeSlot(i, i, 1, 0)));
    Bytes cut = three;
    const Bytes fourth = SlotBytes(MakeSlot(3));
    cut.insert(cut.end(), fourth.begin(), fourth.begin() + 200);

    // Every file but the empty (new) one is damaged: the game ends its list with a terminator.
    struct Case {
        const char* name;
        Bytes bytes;
        int count;
        bool cutSlot;
        const char* damage;  // empty: not damaged
    };
    // The byte counts in the messages follow the slot sizes. Only a flag of exactly 1 adds 4
    // bytes, so the three slots take 375, 379 and 375 bytes. That makes 20 + 1129 = 1149, and 200
    // bytes of a fourth slot give 1349.
    const std::vector<Case> cases = {
        {"empty", {}, 0, false, ""},
        {"header only", header, 0, false,
         "文件在第 0 个武将之后结束，没有武将列表的结尾\n文件大小 20 字节，可以读出 0 个武将"},
        {"half a header", Bytes(header.begin(), header.begin() + 7), 0, false,
         "文件在文件头中间结束\n文件大小 7 字节，可以读出 0 个武将"},
        {"three slots, no terminator", three, 3, false,
         "文件在第 3 个武将之后结束，没有武将列表的结尾\n文件大小 1149 字节，可以读出 3 个武将"},
        {"fourth slot cut short", cut, 3, true,
         "文件在第 4 个武将中间结束\n文件大小 1349 字节，可以读出 3 个武将"},
    };
    for (const auto& c : cases) {
        auto table = NewTable();
        table->officerCount = 500;  // a previous load must never survive
        const EditDataLoad load = ParseEditData(c.bytes, *table);
        EXPECT_EQ(table->officerCount, c.count) << c.name;
        EXPECT_EQ(load.cutSlot, c.cutSlot) << c.name;
        EXPECT_FALSE(load.terminated) << c.name;
        // A case is damaged exactly when it has a message; only the empty file loads as a clean
        // new file.
        EXPECT_EQ(load.Damaged(), *c.damage != '\0') << c.name;
        if (load.Damaged()) {
            EXPECT_EQ(EditDataDamage(load, table->officerCount), c.damage) << c.name;
        }
    }

    // 1000 officers and no terminator: all of them.
    Bytes full = header;
    for (int i = 0; i < 1000; ++i)
        Append(full, SlotBytes(MakeSlot(i, 0, i % 2, 0)));
    Append(full, test::TerminatorBytes());
    auto table = NewTable();
    // A full 1000-slot table followed by a terminator is not damaged, and slot 999 is the last one
    // read.
    EXPECT_FALSE(ParseEditData(full, *table).Damaged());
    EXPECT_EQ(table->officerCount, 1000);
    EXPECT_EQ(table->slots[999], MakeSlot(999, 0, 1, 0));
}

TEST(EditDataFileTest, DamagedInputOfAnySizeLoadsSafely) {
    // A fixed seed keeps the random inputs the same on every run.
    std::mt19937 random(13);
    auto randomBytes = [&](std::size_t n) {
        Bytes b(n);
        for (auto& x : b)
            x = static_cast<std::uint8_t>(random());
        return b;
    };
    // Every slot with flags of 1 where they make slots longest, and flags of odd values.
    Bytes allOnes(20 + 1100 * 383, 0);
    // Puts a 1 at the start of every four-byte word after the header, in a file larger than 1000
    // longest slots; like every input here, it only has to leave the count within 0 to 1000.
    for (std::size_t i = 20; i + 4 <= allOnes.size(); i += 4)
        allOnes[i] = 1;
    const std::vector<Bytes> inputs = {randomBytes(1),
                                       randomBytes(21),
                                       randomBytes(390),
                                       randomBytes(400000),
                                       allOnes,
                                       Bytes(300000, 0xFF),
                                       randomBytes(10 * 1024 * 1024)};
    for (const auto& input : inputs) {
        auto table = NewTable();
        ParseEditData(input, *table);
        EXPECT_GE(table->officerCount, 0);
        EXPECT_LE(table->officerCount, 1000);
    }

    // Through the file layer a 10 MB file is read only as far as 1000 slots reach.
    const test::TempFolder dir("damaged");
    test::WriteBytes(dir.path() / "big.13q", inputs.back());
    auto table = NewTable();
    // The same 10 MB input read through EditDataFile still loads without error and keeps the count
    // at most 1000.
    EXPECT_TRUE(EditDataFile(dir.path() / "big.13q").Load(*table).ok());
    EXPECT_LE(table->officerCount, 1000);
}

TEST(EditDataFileTest, MissingFileLoadsEmptyAndIsNotCreated) {
    const test::TempFolder dir("missing");
    auto table = NewTable();
    table->officerCount = 4;
    EditDataFile edit(dir.path() / "EDATA000.13q");
    const Outcome<EditDataLoad> load = edit.Load(*table);
    ASSERT_TRUE(load.ok());
    // A missing file is reported through the load result, not as a failure, and the table comes
    // back empty.
    EXPECT_TRUE(load->missing);
    EXPECT_EQ(table->officerCount, 0);
    // Loading must not create the file.
    EXPECT_FALSE(fs::exists(edit.path()));

    // The first save creates it.
    table->slots[0] = MakeSlot(0);
    table->officerCount = 1;
    ASSERT_TRUE(edit.SaveAll(*table).ok());
    auto back = NewTable();
    ASSERT_TRUE(edit.Load(*back).ok());
    EXPECT_EQ(back->officerCount, 1);
    // There was no file to back up, so the first save leaves no backup behind.
    EXPECT_FALSE(fs::exists(edit.BackupPath()));
}

TEST(EditDataFileTest, FailedOrRefusedSavesLeaveTheFileAsItWas) {
    const test::TempFolder dir("refuse");
    const ThreeOfficerFile file;
    const fs::path path = dir.path() / "EDATA000.13q";
    test::WriteBytes(path, file.bytes);

    struct Case {
        const char* name;
        void (*change)(OfficerTable&);
    };
    // Each change is one SaveAll refuses. An officer with styleIndex -1 would read back as the end
    // of the list; the other two cases are an all-zero empty-slot block and a count above 1000.
    // Every refusal must carry a message and leave the file's bytes unchanged.
    const std::vector<Case> cases = {
        {"officer with styleIndex -1",
         [](OfficerTable& t) { t.slots[1].companion.styleIndex = -1; }},
        {"Bk.N13 missing: zero block", [](OfficerTable& t) { t.emptySlotBlock.fill(0); }},
        {"count out of range", [](OfficerTable& t) { t.officerCount = 1001; }},
    };
    for (const auto& c : cases) {
        auto table = NewTable();
        EditDataFile edit(path);
        ASSERT_TRUE(edit.Load(*table).ok());
        c.change(*table);
        const Outcome<> r = edit.SaveAll(*table);
        EXPECT_FALSE(r.ok()) << c.name;
        EXPECT_FALSE(r.problem().Text().empty()) << c.name;
        EXPECT_EQ(*ReadFileBytes(path), file.bytes) << c.name;
    }

    // A read-only file is reported, not overwritten.
    fs::permissions(path, fs::perms::owner_read);
    auto table = NewTable();
    EditDataFile edit(path);
    ASSERT_TRUE(edit.Load(*table).ok());
    const Outcome<> r = edit.SaveAll(*table);
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.problem().Text().empty());
    EXPECT_EQ(*ReadFileBytes(path), file.bytes);

    // A path inside a folder that does not exist cannot be saved either.
    EditDataFile nowhere(dir.path() / "no such folder" / "EDATA000.13q");
    EXPECT_FALSE(nowhere.SaveAll(*table).ok());
}

TEST(EditDataFileTest, BackupIsTakenBeforeTheFirstSaveOnly) {
    const test::TempFolder dir("backup");
    const ThreeOfficerFile file;
    const fs::path path = dir.path() / "EDATA000.13q";
    test::WriteBytes(path, file.bytes);
    auto table = NewTable();
    EditDataFile edit(path);
    ASSERT_TRUE(edit.Load(*table).ok());
    ASSERT_TRUE(edit.SaveAll(*table).ok());
    const Bytes afterFirst = *ReadFileBytes(path);
    // Deleting an officer makes the second save differ, yet the backup still holds the original
    // file, so it is taken only before the first save.
    table->DeleteSlot(0);
    ASSERT_TRUE(edit.SaveAll(*table).ok());
    EXPECT_EQ(*ReadFileBytes(edit.BackupPath()), file.bytes);
    EXPECT_NE(*ReadFileBytes(path), afterFirst);
}

TEST(EditDataFileTest, DeleteMovesLaterOfficersDownWithAllTheirParts) {
    auto table = NewTable();
    for (int i = 0; i < 5; ++i)
        table->slots[i] = MakeSlot(i, i % 2, 1, i == 3);
    table->officerCount = 5;

    ASSERT_TRUE(table->DeleteSlot(0));
    EXPECT_EQ(table->officerCount, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(table->slots[i], MakeSlot(i + 1, (i + 1) % 2, 1, i + 1 == 3)) << i;
    }
    EXPECT_EQ(table->slots[0].companion.officerId, 10001);  // ids are not renumbered
    EXPECT_EQ(table->slots[4], MakeSlot(4, 0, 1, 0));       // the old last slot keeps its copy

    ASSERT_TRUE(table->DeleteSlot(3));  // the last officer
    EXPECT_EQ(table->officerCount, 3);
    // Indices below 0 or at or past the count are refused and leave the count unchanged; 3 is now
    // one past the last officer.
    for (int bad : {-1, 3, 999, 1000}) {
        EXPECT_FALSE(table->DeleteSlot(bad)) << bad;
        EXPECT_EQ(table->officerCount, 3);
    }
}

TEST(EditDataFileTest, EmptySlotBlockFileMissingOrShortGivesZeros) {
    const test::TempFolder dir("block");
    EmptySlotBlock zeros{};
    // With no Bk.N13 in the folder the block is all zeros.
    EXPECT_EQ(ReadEmptySlotBlock(dir.path()), zeros);
    test::WriteBytes(dir.path() / "Bk.N13", {1, 2, 3});
    // A three-byte file fills the block's first three bytes and leaves the rest zero.
    const EmptySlotBlock shortBlock = ReadEmptySlotBlock(dir.path());
    EXPECT_EQ(shortBlock[2], 3);
    EXPECT_TRUE(
        std::all_of(shortBlock.begin() + 3, shortBlock.end(), [](auto b) { return b == 0; }));
    // The shipped one is there and 367 bytes long.
    EXPECT_EQ(fs::file_size(ProgramFolder() / "Bk.N13"), 367u);
}

}  // namespace
}  // namespace kestrix
