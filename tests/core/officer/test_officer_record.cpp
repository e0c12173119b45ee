/*
 * Pins down the byte layout of one officer slot as WriteSlot and ReadSlot use it. A slot is a
 * fixed 319-byte record, then three links, then a 40-byte companion. Each link is a 4-byte flag
 * followed by a 4-byte value only when the flag is exactly 1. Tests check each field's offset,
 * round trips for every mix of flag values, alignment of slots read back to back, and reads of
 * data cut short.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>
#include <vector>

#include "core/officer/officer_fixtures.h"
#include "core/officer/officer_record.h"

namespace kestrix {
namespace {

using test::MakeSlot;
using test::SlotBytes;

// Reads a little-endian 32-bit value, as the slot stores its integers; the bytes are joined as
// unsigned before the cast, so the sign comes only from the top byte.
std::int32_t I32At(const Bytes& b, std::size_t at) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(b[at]) |
                                     (static_cast<std::uint32_t>(b[at + 1]) << 8) |
                                     (static_cast<std::uint32_t>(b[at + 2]) << 16) |
                                     (static_cast<std::uint32_t>(b[at + 3]) << 24));
}

// The cast to int16_t restores the sign: bytes 0x18 0xFC give -1000.
std::int16_t I16At(const Bytes& b, std::size_t at) {
    return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}

TEST(OfficerRecordTest, EveryFieldSitsAtItsOffset) {
    const OfficerSlot s = MakeSlot(5, 1, 0, 1);  // links of 8, 4 and 8 bytes
    const Bytes b = SlotBytes(s);
    // The 319-byte record, spare and disliked links with values (8 bytes each), favoured flag
    // alone (4) and the 40-byte companion make 379 bytes.
    ASSERT_EQ(b.size(), 319u + 8 + 4 + 8 + 40);
    const OfficerRecord& r = s.record;
    const OfficerCompanion& c = s.companion;

    // The slot opens with its own 14-byte tag and two spaces, then keptWord at 16 and the five
    // presets from 18 to 37.
    EXPECT_EQ(std::string(b.begin(), b.begin() + 14), "NOBU13EDITB_V7");
    EXPECT_EQ(b[14], 0x20);
    EXPECT_EQ(b[15], 0x20);
    EXPECT_EQ(I16At(b, 16), r.keptWord);

    // Favoured's flag is 0, so no value follows it: disliked's flag comes straight after at 331,
    // its value at 335, and the companion starts at 339.
    const std::vector<std::tuple<const char*, std::size_t, std::int32_t>> ints = {
        {"preset1", 18, r.preset1},
        {"preset2", 22, r.preset2},
        {"preset3", 26, r.preset3},
        {"preset4", 30, r.preset4},
        {"preset5", 34, r.preset5},
        {"gender", 251, r.gender},
        {"portraitNumber", 255, r.portraitNumber},
        {"birthYear", 259, r.birthYear},
        {"deathYear", 263, r.deathYear},
        {"origin", 267, r.origin},
        {"clearedLong", 271, r.clearedLong},
        {"fatherOfficer", 275, r.fatherOfficer},
        {"affinityOfficer", 279, r.affinityOfficer},
        {"leadership", 283, r.leadership},
        {"valour", 287, r.valour},
        {"intellect", 291, r.intellect},
        {"politics", 295, r.politics},
        {"aptitude1", 299, r.aptitude[0]},
        {"aptitude5", 315, r.aptitude[4]},
        {"spareLink flag", 319, 1},
        {"spareLink value", 323, s.spareLink.value},
        {"favouredOfficer flag", 327, 0},
        {"dislikedOfficer flag", 331, 1},
        {"dislikedOfficer value", 335, s.dislikedOfficer.value},
        {"duty", 339, c.duty},
        {"homeCastle", 343, c.homeCastle},
        {"status", 347, c.status},
        {"officerId", 351, c.officerId},
        {"appearance", 355, c.appearance},
        {"voice", 359, c.voice},
        {"distribution", 367, c.distribution},
        {"bloodClan", 371, c.bloodClan},
        {"styleIndex", 375, c.styleIndex},
    };
    for (const auto& [name, offset, value] : ints) {
        EXPECT_EQ(I32At(b, offset), value) << name;
    }
    // tactic and keptShort are the companion's two 16-bit fields, between voice at 359 and
    // distribution at 367.
    EXPECT_EQ(I16At(b, 363), c.tactic);
    EXPECT_EQ(I16At(b, 365), c.keptShort);

    // lineBreak bytes sit at 134, 171 and 208, between the biography lines, and clearedBytes fills
    // 245 to 250 before gender at 251.
    const std::vector<std::tuple<const char*, std::size_t, std::span<const char>>> texts = {
        {"familyName", 38, r.familyName},    {"familyReading", 49, r.familyReading},
        {"givenName", 68, r.givenName},      {"givenReading", 79, r.givenReading},
        {"biography1", 98, r.biography[0]},  {"biography2", 135, r.biography[1]},
        {"biography3", 172, r.biography[2]}, {"biography4", 209, r.biography[3]},
    };
    for (const auto& [name, offset, field] : texts) {
        EXPECT_EQ(0, std::memcmp(b.data() + offset, field.data(), field.size())) << name;
    }
    EXPECT_EQ(b[134], r.lineBreak[0]);
    EXPECT_EQ(b[171], r.lineBreak[1]);
    EXPECT_EQ(b[208], r.lineBreak[2]);
    EXPECT_EQ(0, std::memcmp(b.data() + 245, r.clearedBytes.data(), 6));
}

// Flags 0 and 1, and values a damaged or foreign file may hold.
TEST(OfficerRecordTest, EveryFlagCombinationRoundTripsByteForByte) {
    // Four values per link give 64 slots; only a flag of exactly 1 carries a value, so sizes range
    // over 371, 375, 379 and 383.
    const std::int32_t flags[] = {0, 1, 2, -1};
    int seed = 0;
    for (auto spare : flags) {
        for (auto favoured : flags) {
            for (auto disliked : flags) {
                const OfficerSlot original = MakeSlot(++seed, spare, favoured, disliked);
                const Bytes bytes = SlotBytes(original);
                const std::size_t expected =
                    371 + 4 * ((spare == 1) + (favoured == 1) + (disliked == 1));
                ASSERT_EQ(bytes.size(), expected);
                EXPECT_EQ(original.StoredSize(), expected);

                OfficerSlot read;
                const SlotRead r = ReadSlot(bytes, 0, read);
                EXPECT_TRUE(r.complete);
                EXPECT_EQ(r.size, expected);
                EXPECT_EQ(read, original) << spare << " " << favoured << " " << disliked;
                // Writing the read slot again must give the same bytes.
                EXPECT_EQ(SlotBytes(read), bytes);
            }
        }
    }
}

TEST(OfficerRecordTest, AFlagOtherThanOneIsKeptAndWrittenAlone) {
    OfficerSlot s = MakeSlot(1, 2, 0, -5);
    s.spareLink.value = 77;  // in memory only: a flag of 2 carries no value
    const Bytes b = SlotBytes(s);
    ASSERT_EQ(b.size(), 371u);
    EXPECT_EQ(I32At(b, 319), 2);
    EXPECT_EQ(I32At(b, 327), -5);
    EXPECT_EQ(I32At(b, 331), s.companion.duty);  // the companion follows the flags directly

    OfficerSlot read = MakeSlot(8);
    // Reading into a slot that already holds MakeSlot(8) shows which fields the read overwrites.
    ReadSlot(b, 0, read);
    EXPECT_EQ(read.spareLink.flag, 2);
    EXPECT_EQ(read.dislikedOfficer.flag, -5);
    // A value the file did not carry stays what the slot held.
    EXPECT_EQ(read.favouredOfficer.value, MakeSlot(8).favouredOfficer.value);
}

TEST(OfficerRecordTest, MixedFlagsKeepEveryLaterSlotAligned) {
    const std::vector<OfficerSlot> slots = {MakeSlot(1, 1, 1, 1), MakeSlot(2), MakeSlot(3, 0, 1, 0),
                                            MakeSlot(4, 3, 1, 1)};
    Bytes data;
    for (const auto& s : slots)
        test::Append(data, SlotBytes(s));
    // Each read reports the bytes its slot took, and adding them must land on the start of the
    // next slot and finally on the end of the data.
    std::size_t offset = 0;
    for (const auto& expected : slots) {
        OfficerSlot read;
        const SlotRead r = ReadSlot(data, offset, read);
        ASSERT_TRUE(r.complete);
        EXPECT_EQ(read, expected);
        offset += r.size;
    }
    EXPECT_EQ(offset, data.size());
}

TEST(OfficerRecordTest, CutDataReadsWithinBoundsAndSaysSo) {
    const Bytes full = SlotBytes(MakeSlot(6, 1, 1, 1));
    for (std::size_t length = 0; length < full.size(); ++length) {
        const Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
        // The target starts with MakeSlot(9)'s fields so leftover content would show.
        OfficerSlot read = MakeSlot(9);
        const SlotRead r = ReadSlot(cut, 0, read);
        EXPECT_FALSE(r.complete) << length;
        // size is the number of bytes actually consumed, which for cut data is all of them.
        EXPECT_EQ(r.size, length);
        // What was there is read; the rest is zeros, never the old content or stray memory.
        Bytes padded = cut;
        padded.resize(full.size(), 0);
        OfficerSlot fromPadded = MakeSlot(9);
        ReadSlot(padded, 0, fromPadded);
        EXPECT_EQ(read, fromPadded) << length;
    }
    OfficerSlot read;
    // An offset past the end consumes nothing.
    EXPECT_EQ(ReadSlot(full, full.size() + 1000, read).size, 0u);
}

}  // namespace
}  // namespace kestrix
