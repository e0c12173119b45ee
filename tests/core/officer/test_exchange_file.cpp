/*
 * Tests exchange files that hold one officer as a 16-byte header followed by one slot.
 * WriteExchangeFile and ReadExchangeFile work through an ExchangeFile buffer whose slot persists
 * between calls, so an export starts from whatever the last import left. ParseExchange reads raw
 * bytes into that buffer, and ExchangeDamage decides whether bytes form a whole file. Cases cover
 * sizes by link flags, short and damaged files, and overwriting.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/io/messages.h"
#include "core/officer/exchange_file.h"
#include "core/officer/officer_fixtures.h"

namespace kestrix {
namespace {

namespace fs = std::filesystem;
using test::MakeSlot;
using test::SlotBytes;

Bytes ExchangeBytes(const OfficerSlot& slot) {
    // The header is the 13-byte tag and three spaces, 16 bytes in all, which is what every export
    // writes.
    Bytes b = {'N', 'O', 'B', 'U', '1', '3', 'E', 'D', 'I', 'T', '_', 'V', '7', 0x20, 0x20, 0x20};
    test::Append(b, SlotBytes(slot));
    return b;
}

TEST(ExchangeFileTest, ExportWritesHeaderAndSlotOfTheRightSize) {
    const test::TempFolder dir("export");
    struct Case {
        std::int32_t favoured, disliked;
        std::size_t size;
    };
    // A slot with no flag of 1 takes 371 bytes, giving 387; each flag of 1 adds 4, so one gives
    // 391 and two give 395.
    for (const Case c : {Case{0, 0, 387}, Case{1, 0, 391}, Case{0, 1, 391}, Case{1, 1, 395}}) {
        ExchangeFile buffer;
        buffer.header.fill(0x55);  // whatever the last import had
        buffer.slot = MakeSlot(4, 0, c.favoured, c.disliked);
        const fs::path path = dir.path() / ("out" + std::to_string(c.size) + ".13P");
        ASSERT_TRUE(WriteExchangeFile(path, buffer).ok());
        const Bytes written = *ReadFileBytes(path);
        EXPECT_EQ(written.size(), c.size);
        // The written header is the fixed tag, not the 0x55 bytes left in the buffer.
        EXPECT_EQ(written, ExchangeBytes(buffer.slot));

        ExchangeFile back;
        EXPECT_TRUE(ReadExchangeFile(path, back).ok());
        EXPECT_EQ(back.slot, buffer.slot);
    }
}

TEST(ExchangeFileTest, ImportReadsASpareLinkValueAndStaysAligned) {
    const OfficerSlot slot = MakeSlot(7, 1, 1, 0);
    Bytes bytes = ExchangeBytes(slot);
    bytes[0] = 'x';                       // the header is not checked
    bytes.insert(bytes.end(), 50, 0xAB);  // nothing after the slot is read
    ExchangeFile buffer;
    // ParseExchange takes the 16 bytes before the slot as header without checking them and stops
    // after the slot, so the 50 trailing bytes still give a complete read.
    const ExchangeRead r = ParseExchange(bytes, buffer);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(buffer.header[0], 'x');
    EXPECT_EQ(buffer.slot, slot);
    EXPECT_EQ(buffer.slot.spareLink.value, 0x5A5A5A5A);
    EXPECT_EQ(buffer.slot.favouredOfficer.value, 10007);
    EXPECT_EQ(buffer.slot.companion.styleIndex, slot.companion.styleIndex);
}

TEST(ExchangeFileTest, ShortFilesReadWithoutError) {
    const Bytes full = ExchangeBytes(MakeSlot(2, 0, 1, 1));
    // Lengths run from nothing to one byte short: none completes, and none makes the parse fail.
    for (std::size_t length :
         {std::size_t{0}, std::size_t{10}, std::size_t{16}, std::size_t{200}, full.size() - 1}) {
        ExchangeFile buffer;
        buffer.slot = MakeSlot(30);
        const ExchangeRead r = ParseExchange(std::span(full).first(length), buffer);
        EXPECT_FALSE(r.complete) << length;
        // keptWord occupies slot bytes 16 and 17, file bytes 32 and 33, so every length above 36
        // includes it.
        if (length > 16 + 20) {
            EXPECT_EQ(buffer.slot.record.keptWord, MakeSlot(2).record.keptWord);
        }
        // styleIndex lies past every length below 387 and reads 0 although the buffer held
        // MakeSlot(30)'s value, so missing bytes read as zero.
        if (length < 16 + 371) {
            EXPECT_EQ(buffer.slot.companion.styleIndex, 0) << length;
        }
    }
    const test::TempFolder dir("short");
    ExchangeFile buffer;
    // A file that does not exist is a failure, not an empty read.
    EXPECT_FALSE(ReadExchangeFile(dir.path() / "none.13B", buffer).ok());
}

// A file that is not one whole officer never reaches the buffer: the problem names the file and
// says why, and the buffer keeps what it held.
TEST(ExchangeFileTest, FilesThatAreNotWholeExchangeFilesAreRefused) {
    const test::TempFolder dir("damaged");
    const Bytes whole = ExchangeBytes(MakeSlot(2, 0, 1, 1));  // 16 + 379
    const Bytes plain = ExchangeBytes(MakeSlot(3));           // 16 + 371
    // One changed tag byte makes the header check fail.
    Bytes junkHeader = whole;
    junkHeader[3] = 'X';
    // Two flagless slots make 16 + 742 = 758 bytes, past the 399 that the longest single officer
    // file (16 + 383) can take.
    Bytes twoOfficers = plain;
    test::Append(twoOfficers, SlotBytes(MakeSlot(4)));
    // 387 bytes plus 12 zeros is exactly 399, within the limit, so it reads.
    Bytes tail = plain;
    tail.insert(tail.end(), 12, 0x00);  // what an overwrite of a longer officer leaves
    const std::string text = "not an officer";
    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;  // empty: read
    } cases[] = {
        {"empty", {}, "文件只有 0 字节，完整的武将文件需要 387 字节"},
        {"text", Bytes(text.begin(), text.end()), "文件只有 14 字节，完整的武将文件需要 387 字节"},
        {"hundred", Bytes(whole.begin(), whole.begin() + 100),
         "文件只有 100 字节，完整的武将文件需要 387 字节"},
        {"one short", Bytes(whole.begin(), whole.end() - 1),
         "文件只有 394 字节，完整的武将文件需要 395 字节"},
        {"junk header", junkHeader, "文件开头不是 NOBU13EDIT_V7"},
        {"two officers", twoOfficers, "文件超过单个武将文件的 399 字节，多出的内容不是这名武将的"},
        {"whole", whole, ""},
        {"overwritten tail", tail, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = dir.path() / (std::string(c.name) + ".13B");
        test::WriteBytes(path, c.bytes);
        ExchangeFile buffer;
        buffer.slot = MakeSlot(30);
        const Outcome<> read = ReadExchangeFile(path, buffer);
        // ExchangeDamage gives the same reason from the bytes alone; for "one short" the 395
        // required follows from the two flags of 1 already in the file.
        EXPECT_EQ(std::string(c.reason), ExchangeDamage(c.bytes).value_or(""));
        if (*c.reason == '\0') {
            EXPECT_TRUE(read.ok());
            EXPECT_NE(buffer.slot, MakeSlot(30));
            continue;
        }
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.problem(),
                  (Problem{msg::kExchangeDamaged, path, c.reason, ProblemKind::Damaged}));
        // The refused read leaves MakeSlot(30) in the buffer.
        EXPECT_EQ(buffer.slot, MakeSlot(30));
    }
}

// Export builds on the buffer: what it does not set carries the last import's values.
TEST(ExchangeFileTest, BufferCarriesTheLastImportIntoTheNextExport) {
    const test::TempFolder dir("buffer");
    ExchangeFile buffer;
    // A default buffer exports a zero keptWord, at file byte 32.
    ASSERT_TRUE(WriteExchangeFile(dir.path() / "first.13P", buffer).ok());
    EXPECT_EQ(ReadFileBytes(dir.path() / "first.13P")->at(16 + 16),
              0);  // keptWord before any import

    const OfficerSlot imported = MakeSlot(12);
    ParseExchange(ExchangeBytes(imported), buffer);
    buffer.slot.record.birthYear = 1234;  // what an export sets
    ASSERT_TRUE(WriteExchangeFile(dir.path() / "second.13P", buffer).ok());
    ExchangeFile back;
    ASSERT_TRUE(ReadExchangeFile(dir.path() / "second.13P", back).ok());
    // The imported keptWord and keptShort reach the export because the export only changes the
    // fields it sets.
    EXPECT_EQ(back.slot.record.keptWord, imported.record.keptWord);
    EXPECT_EQ(back.slot.companion.keptShort, imported.companion.keptShort);
    EXPECT_EQ(back.slot.record.birthYear, 1234);
}

TEST(ExchangeFileTest, ExportOverwritesAnOlderFileOfTheSameName) {
    const test::TempFolder dir("overwrite");
    const fs::path path = dir.path() / "name.13P";
    ExchangeFile buffer;
    buffer.slot = MakeSlot(1, 0, 1, 1);
    ASSERT_TRUE(WriteExchangeFile(path, buffer).ok());
    buffer.slot = MakeSlot(2);
    ASSERT_TRUE(WriteExchangeFile(path, buffer).ok());
    ExchangeFile back;
    // The shorter officer leaves the older file's last bytes behind; it still reads as one officer.
    ASSERT_EQ(ReadFileBytes(path)->size(), 395u);
    ASSERT_TRUE(ReadExchangeFile(path, back).ok());
    EXPECT_EQ(back.slot, MakeSlot(2));

    // A missing folder makes the export fail with a message.
    const Outcome<> r = WriteExchangeFile(dir.path() / "missing folder" / "new.13P", buffer);
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.problem().Text().empty());
}

}  // namespace
}  // namespace kestrix
