/*
 * Tests the commands that add, modify and delete officers in an officer table. Each command must
 * also keep the name tables in step. Fixture fills n slots and runs RefreshNameTables, which
 * builds one roster row per officer after the 2307 built-in rows. It also puts each officer's name
 * into the distributed item of its distribution number. A refused command must leave the slots,
 * the count, the roster rows and, where checked, the distributed items as they were.
 */
#include "core/editor/officer_commands.h"

#include <gtest/gtest.h>

#include <string>

#include "editor_fixtures.h"

namespace kestrix {
namespace {

using testing::Gbk;
using testing::SampleSlot;
using testing::SetText;
using testing::Utf8;

// A table of n officers "将零", "将一", "将二" … and the name tables refreshed from it.
struct Fixture {
    OfficerTable table;
    NameTables names;

    // Slot s gets id 10000 + s and family name 将. Only slot 1 is distributed, with 1503, which is
    // item 4.
    explicit Fixture(int n) {
        for (int s = 0; s < n; ++s) {
            OfficerSlot& slot = table.slots[static_cast<std::size_t>(s)];
            slot = SampleSlot(kEditionJP);
            const char* const numerals[] = {"零", "一", "二", "三", "四"};
            SetText(slot.record.givenName, s < 5 ? numerals[s] : "众", kEditionJP);
            SetText(slot.record.familyName, "将", kEditionJP);
            slot.companion.officerId = 10000 + s;
            slot.companion.distribution = s == 1 ? 1503 : -1;
        }
        table.officerCount = static_cast<std::int16_t>(n);
        // The slot after the last officer, as a load leaves it.
        table.slots[static_cast<std::size_t>(n % kTableSlots)].companion.styleIndex = -1;
        // 0x7777 marks the slot after the last officer, so AddOfficer can be shown to keep that
        // slot's word. n % kTableSlots keeps the index inside the table when every slot is filled.
        table.slots[static_cast<std::size_t>(n % kTableSlots)].record.keptWord = 0x7777;
        RefreshNameTables(table, names, kEditionJP);
    }

    // Dereferences without a check, so pass only rows that exist.
    std::string RosterName(int row) const { return Utf8(names.roster.Row(row)->name); }
};

// distribution is the box's text as typed, for example "1510".
OfficerForm FormNamed(const char* family, const char* given, const char* distribution) {
    OfficerForm form;
    form.names = {Gbk(family), Gbk(given)};
    form.distribution = distribution;
    return form;
}

TEST(RefreshNameTables, LoadingTwiceLeavesOneRowPerOfficer) {
    // A second refresh must replace the new-officer rows, not add to them. Three officers give
    // 2310 rows, and after the count drops to 1 the roster shrinks to 2308.
    Fixture f(3);
    RefreshNameTables(f.table, f.names, kEditionJP);
    EXPECT_EQ(f.names.roster.RowCount(), 2307 + 3);
    EXPECT_EQ(f.RosterName(2307), "将零");
    EXPECT_EQ(f.RosterName(2309), "将二");
    EXPECT_EQ(Utf8(f.names.distributed.Item(4)), "将一");

    f.table.officerCount = 1;
    RefreshNameTables(f.table, f.names, kEditionJP);
    EXPECT_EQ(f.names.roster.RowCount(), 2308);
}

TEST(AddOfficer, BuildsOnTheNextSlotAndFollowsWithTheNameTables) {
    Fixture f(3);
    // The new officer goes to slot 3 with id 10003 and row 2310. Distribution 1510 fills item 11.
    ASSERT_TRUE(AddOfficer(f.table, f.names, FormNamed("羽柴", "秀吉", "1510"), kEditionJP).ok());
    EXPECT_EQ(f.table.officerCount, 4);
    const OfficerSlot& added = f.table.slots[3];
    EXPECT_EQ(added.companion.officerId, 10003);
    EXPECT_EQ(added.record.keptWord, 0x7777);  // what the slot held before
    EXPECT_EQ(added.companion.distribution, 1510);
    EXPECT_EQ(f.names.roster.RowCount(), 2311);
    EXPECT_EQ(f.RosterName(2310), "羽柴秀吉");
    EXPECT_EQ(Utf8(f.names.distributed.Item(11)), "羽柴秀吉");
}

TEST(AddOfficer, RefusedWhenTheTableIsFull) {
    // With every slot taken, the add is refused with a message containing 1000, and nothing
    // changes.
    Fixture f(kTableSlots);
    const OfficerTable before = f.table;
    const auto rowsBefore = f.names.roster.Rows();
    const auto itemsBefore = f.names.distributed.Items();
    const Outcome<> result =
        AddOfficer(f.table, f.names, FormNamed("羽柴", "秀吉", "1520"), kEditionJP);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.problem().what.find("1000"), std::string::npos);
    EXPECT_EQ(f.table.officerCount, before.officerCount);
    EXPECT_TRUE(f.table.slots == before.slots);
    EXPECT_EQ(f.names.roster.Rows(), rowsBefore);
    EXPECT_EQ(f.names.distributed.Items(), itemsBefore);
}

TEST(ModifyOfficer, StoresOverTheCurrentSlot) {
    Fixture f(3);
    // Slot 1 keeps its id 10001. Its row 2308 takes the new name, and distribution 1520 fills item
    // 21.
    ASSERT_TRUE(
        ModifyOfficer(f.table, f.names, 1, FormNamed("明智", "光秀", "1520"), kEditionJP).ok());
    EXPECT_EQ(f.table.officerCount, 3);
    EXPECT_EQ(f.table.slots[1].companion.officerId, 10001);
    EXPECT_EQ(f.table.slots[1].companion.distribution, 1520);
    EXPECT_EQ(f.RosterName(2308), "明智光秀");
    EXPECT_EQ(f.names.roster.RowCount(), 2310);
    EXPECT_EQ(Utf8(f.names.distributed.Item(21)), "明智光秀");
    // The item of its old number keeps the old name.
    EXPECT_EQ(Utf8(f.names.distributed.Item(4)), "将一");
}

TEST(ModifyOfficer, RefusedWithoutAnOfficerSlot) {
    // Slots -1 and 3 lie outside three officers, slot 0 of an empty table has no officer, and 999
    // is past the count.
    for (const auto& [count, slot] : {std::pair{3, -1}, {3, 3}, {0, 0}, {3, 999}}) {
        Fixture f(count);
        const OfficerTable before = f.table;
        const auto rowsBefore = f.names.roster.Rows();
        const Outcome<> result =
            ModifyOfficer(f.table, f.names, slot, FormNamed("明智", "光秀", "1520"), kEditionJP);
        EXPECT_FALSE(result.ok()) << count << " officers, slot " << slot;
        EXPECT_FALSE(result.problem().what.empty());
        EXPECT_TRUE(f.table.slots == before.slots);
        EXPECT_EQ(f.table.officerCount, before.officerCount);
        EXPECT_EQ(f.names.roster.Rows(), rowsBefore);
    }
}

TEST(DeleteOfficer, ResetsTheDistributedNameAndLeavesTheRoster) {
    Fixture f(5);
    const OfficerTable before = f.table;
    const auto rowsBefore = f.names.roster.Rows();
    // DeleteOfficer takes a row counted from 1. Later slots move up by one, so the slot now at
    // index 1 carries id 10002.
    ASSERT_TRUE(DeleteOfficer(f.table, f.names, 2).ok());  // slot 1, distribution 1503
    EXPECT_EQ(f.table.officerCount, 4);
    EXPECT_EQ(f.table.slots[1], before.slots[2]);
    EXPECT_EQ(f.table.slots[3], before.slots[4]);
    EXPECT_EQ(f.table.slots[1].companion.officerId, 10002);
    // The deleted officer's item goes back to the default. The roster rows stay, leaving one row
    // more than there are officers.
    EXPECT_EQ(Utf8(f.names.distributed.Item(4)), "无配信武将");
    EXPECT_EQ(f.names.roster.Rows(), rowsBefore);

    // Adding now writes the new officer into the row of its slot, not after the stale rows.
    ASSERT_TRUE(AddOfficer(f.table, f.names, FormNamed("新", "人", "-1"), kEditionJP).ok());
    // With 4 officers, the new one takes slot 4 and row 2307 + 4. The count stays at 2307 + 5, one
    // row per officer again.
    EXPECT_EQ(f.RosterName(2307 + 4), "新人");
    EXPECT_EQ(f.names.roster.RowCount(), 2307 + 5);
}

TEST(DeleteOfficer, RefusedForARowThatIsNoOfficer) {
    // Row 0 and negatives lie before the first officer, and 4 and 1000 lie past three officers.
    for (int row : {0, -1, 4, 1000}) {
        Fixture f(3);
        const OfficerTable before = f.table;
        const Outcome<> result = DeleteOfficer(f.table, f.names, row);
        EXPECT_FALSE(result.ok()) << row;
        EXPECT_EQ(result.problem().what, "选择记录错误！");
        EXPECT_TRUE(f.table.slots == before.slots);
        EXPECT_EQ(f.table.officerCount, 3);
    }
}

}  // namespace
}  // namespace kestrix
