#include <gtest/gtest.h>

#include <cstring>

#include "core/officer/exchange_file.h"
#include "core/officer/officer_fixtures.h"

namespace kestrix {
namespace {

namespace fs = std::filesystem;
using test::MakeSlot;
using test::SlotBytes;

Bytes ExchangeBytes(const OfficerSlot& slot) {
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
    for (const Case c : {Case{0, 0, 387}, Case{1, 0, 391}, Case{0, 1, 391}, Case{1, 1, 395}}) {
        ExchangeFile buffer;
        buffer.header.fill(0x55);  // whatever the last import had
        buffer.slot = MakeSlot(4, 0, c.favoured, c.disliked);
        const fs::path path = dir.path() / ("out" + std::to_string(c.size) + ".13P");
        ASSERT_TRUE(WriteExchangeFile(path, buffer).ok());
        const Bytes written = *ReadFileBytes(path);
        EXPECT_EQ(written.size(), c.size);
        EXPECT_EQ(written, ExchangeBytes(buffer.slot));

        ExchangeFile back;
        const Outcome<ExchangeRead> r = ReadExchangeFile(path, back);
        EXPECT_TRUE(r.ok() && r->complete);
        EXPECT_EQ(back.slot, buffer.slot);
    }
}

TEST(ExchangeFileTest, ImportReadsASpareLinkValueAndStaysAligned) {
    const OfficerSlot slot = MakeSlot(7, 1, 1, 0);
    Bytes bytes = ExchangeBytes(slot);
    bytes[0] = 'x';                       // the header is not checked
    bytes.insert(bytes.end(), 50, 0xAB);  // nothing after the slot is read
    ExchangeFile buffer;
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
    for (std::size_t length :
         {std::size_t{0}, std::size_t{10}, std::size_t{16}, std::size_t{200}, full.size() - 1}) {
        ExchangeFile buffer;
        buffer.slot = MakeSlot(30);
        const ExchangeRead r = ParseExchange(std::span(full).first(length), buffer);
        EXPECT_FALSE(r.complete) << length;
        if (length > 16 + 20) {
            EXPECT_EQ(buffer.slot.record.keptWord, MakeSlot(2).record.keptWord);
        }
        if (length < 16 + 371) {
            EXPECT_EQ(buffer.slot.companion.styleIndex, 0) << length;
        }
    }
    const test::TempFolder dir("short");
    ExchangeFile buffer;
    EXPECT_FALSE(ReadExchangeFile(dir.path() / "none.13B", buffer).ok());
}

// Export builds on the buffer: what it does not set carries the last import's values.
TEST(ExchangeFileTest, BufferCarriesTheLastImportIntoTheNextExport) {
    const test::TempFolder dir("buffer");
    ExchangeFile buffer;
    ASSERT_TRUE(WriteExchangeFile(dir.path() / "first.13P", buffer).ok());
    EXPECT_EQ(ReadFileBytes(dir.path() / "first.13P")->at(16 + 16),
              0);  // keptWord before any import

    const OfficerSlot imported = MakeSlot(12);
    ParseExchange(ExchangeBytes(imported), buffer);
    buffer.slot.record.birthYear = 1234;  // what an export sets
    ASSERT_TRUE(WriteExchangeFile(dir.path() / "second.13P", buffer).ok());
    ExchangeFile back;
    ASSERT_TRUE(ReadExchangeFile(dir.path() / "second.13P", back).ok());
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
    ASSERT_TRUE(ReadExchangeFile(path, back)->complete);
    EXPECT_EQ(back.slot, MakeSlot(2));

    const Outcome<> r = WriteExchangeFile(dir.path() / "missing folder" / "new.13P", buffer);
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.problem().Text().empty());
}

}  // namespace
}  // namespace kestrix
