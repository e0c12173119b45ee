// Each record's field list tiles its bytes exactly, and reading then writing any bytes through it
// gives the same bytes back: a field at a wrong offset or width, or one left out, shows here.

#include "core/io/fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/items/item_file.h"
#include "core/officer/officer_record.h"

namespace kestrix {
namespace {

template <class Record>
void ExpectTiles(std::size_t size, const char* name) {
    SCOPED_TRACE(name);
    std::vector<int> owners(size, 0);
    Record record{};
    ForEachField(record, [&](const Field& f, const auto&) {
        ASSERT_LE(f.End(), size) << f.name;
        for (std::size_t i = 0; i < f.count; ++i)
            for (std::size_t b = 0; b < f.width; ++b)
                ++owners[f.offset + i * f.stride + b];
    });
    for (std::size_t b = 0; b < size; ++b)
        EXPECT_EQ(owners[b], 1) << "byte " << b;

    // Every byte different, so that a swapped or shifted field changes the result.
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t b = 0; b < size; ++b)
        bytes[b] = static_cast<std::uint8_t>(b * 7 + 3);
    ReadFields(std::span<const std::uint8_t>(bytes), record);
    std::vector<std::uint8_t> again(size, 0xEE);
    WriteFields(record, std::span(again));
    EXPECT_EQ(again, bytes);
}

TEST(FieldListTest, EveryRecordIsTiledByItsFields) {
    ExpectTiles<OfficerRecord>(kOfficerRecordSize, "officer record");
    ExpectTiles<OfficerCompanion>(kOfficerCompanionSize, "officer companion");
    ExpectTiles<ItemRecord>(kItemRecordBytes, "item record");
}

TEST(FieldListTest, FieldsLandWhereTheGameKeepsThem) {
    // A few fields by hand, read from their documented offsets.
    std::vector<std::uint8_t> bytes(kOfficerRecordSize, 0);
    StoreI32(bytes.data() + 259, 1534);  // birth year
    StoreI16(bytes.data() + 16, -2);     // kept word
    bytes[134 + 2 * 37] = 0x0A;          // line break after the third biography line
    bytes[299 + 4 * 4] = 4;              // 兵器 aptitude
    OfficerRecord r;
    ReadFields(std::span<const std::uint8_t>(bytes), r);
    EXPECT_EQ(r.birthYear, 1534);
    EXPECT_EQ(r.keptWord, -2);
    EXPECT_EQ(r.lineBreak[2], 0x0A);
    EXPECT_EQ(r.aptitude[4], 4);

    ItemRecord item;
    item.itemName = "abc";  // a text shorter than its field is filled with 0x00
    item.itemLevel = -7;
    std::vector<std::uint8_t> out(kItemRecordBytes, 0xEE);
    WriteFields(item, std::span(out));
    EXPECT_EQ(std::string(out.begin() + 30, out.begin() + 45),
              std::string("abc") + std::string(12, '\0'));
    EXPECT_EQ(LoadI32(out.data() + 237), -7);
}

}  // namespace
}  // namespace kestrix
