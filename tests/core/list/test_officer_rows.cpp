/*
 * Checks how OfficerRowOf turns one officer slot into a list row: the distributed mark, the
 * appearing flag with its colour and word, the slot number text and the joined name, and
 * separately the two row heights. Each case starts from SampleSlot, changes one field and reads
 * the row back, so every other field keeps SampleSlot's value. The main function registers the
 * code-table environment before any test runs.
 */
#include "core/list/officer_rows.h"

#include <gtest/gtest.h>

#include "core/editor/editor_fixtures.h"

namespace kestrix {
namespace {

using testing::Gbk;
using testing::SampleSlot;
using testing::SetBytes;
using testing::SetText;

// The boundary sits between 1499 and 1500: every value from 1500 up, 20000 included, is marked,
// and zero and negatives are not.
TEST(OfficerRows, DistributionMarkStartsAt1500) {
    struct Case {
        std::int32_t distribution;
        bool distributed;
    };
    for (const Case c : {Case{-1, false}, Case{0, false}, Case{1499, false}, Case{1500, true},
                         Case{1503, true}, Case{1599, true}, Case{20000, true}}) {
        OfficerSlot slot = SampleSlot(kEditionJP);
        slot.companion.distribution = c.distribution;
        EXPECT_EQ(OfficerRowOf(slot, 0, kEditionJP).distributed, c.distributed) << c.distribution;
    }
}

// Only the exact value 1 counts as appearing; 0, 2 and -1 all get the other colour and word, so
// the flag is an equality test and not a truth test.
TEST(OfficerRows, OnlyAppearanceOneAppears) {
    struct Case {
        std::int32_t appearance;
        bool appearing;
    };
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        OfficerSlot slot = SampleSlot(kEditionJP);
        slot.companion.appearance = c.appearance;
        const OfficerRow row = OfficerRowOf(slot, 0, kEditionJP);
        EXPECT_EQ(row.appearing, c.appearing) << c.appearance;
        const RgbColour expected = c.appearing ? RgbColour{240, 70, 50} : RgbColour{155, 255, 60};
        EXPECT_EQ(AppearanceColour(row.appearing), expected);
        EXPECT_STREQ(AppearanceWord(row.appearing), c.appearing ? "出场" : "待机");
    }
}

TEST(OfficerRows, SlotNumberAfterOneSpaceAndTrimmedNamesJoined) {
    // The Japanese edition stores Japanese forms, and shows them.
    for (const auto& [edition, shown] :
         {std::pair{kEditionJP, "織田信長"}, std::pair{kEditionTC, "织田信长"}}) {
        OfficerSlot slot = SampleSlot(edition);
        // Spaces as the game's files hold them: single bytes around the game's text.
        SetBytes(slot.record.familyName, ' ' + ToGameText(Gbk("织田"), edition) + ' ');
        SetBytes(slot.record.givenName, ToGameText(Gbk("信长"), edition) + "  ");
        // Slot 12 comes out as one space then the digits, and the name drops the spaces around
        // each part before joining family and given name with nothing between.
        const OfficerRow row = OfficerRowOf(slot, 12, edition);
        EXPECT_EQ(row.slotText, " 12");
        EXPECT_EQ(row.name, Gbk(shown));
    }
    OfficerSlot nameless = SampleSlot(kEditionJP);
    SetBytes(nameless.record.familyName, "");
    SetBytes(nameless.record.givenName, "");
    // With both names empty the row still carries the number text " 0" and an empty name, and both
    // trailing flags are true.
    EXPECT_EQ(OfficerRowOf(nameless, 0, kEditionJP), (OfficerRow{" 0", "", true, true}));
}

TEST(OfficerRows, RowHeights) {
    EXPECT_EQ(RowHeightTwips(true), 550);
    EXPECT_EQ(RowHeightTwips(false), 300);
}

}  // namespace
}  // namespace kestrix

// The code-table environment is registered before RUN_ALL_TESTS, so its setup runs ahead of every
// test; gtest takes ownership of the pointer.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new kestrix::testing::CodeTablesEnvironment);
    return RUN_ALL_TESTS();
}
