/*
 * Tests that DiffTables keeps only the slots that differ between two officer tables, and that
 * UndoChange and then RedoChange, applied to the edited table, give back first the state before
 * the edit and then the state after it. Each case edits a copy of a five-officer table, and
 * keptSlots is how many slots the change must store for its before side.
 */
#include "core/editor/table_change.h"

#include <gtest/gtest.h>

#include "core/officer/officer_fixtures.h"

namespace kestrix {
namespace {

using test::MakeSlot;

// Slot s holds MakeSlot(s + 1), so no two slots of a fresh table are equal. header[3] = 7 gives
// the header a value that the "reload" case then changes elsewhere.
OfficerTable TableOf(int officers) {
    OfficerTable table;
    for (int s = 0; s < officers; ++s)
        table.slots[static_cast<std::size_t>(s)] = MakeSlot(s + 1);
    table.officerCount = static_cast<std::int16_t>(officers);
    table.header[3] = 7;
    return table;
}

// Compares the four parts of a table that a change must restore. Undo and redo are judged by these
// alone.
bool Same(const OfficerTable& a, const OfficerTable& b) {
    return a.slots == b.slots && a.officerCount == b.officerCount && a.header == b.header &&
           a.emptySlotBlock == b.emptySlotBlock;
}

TEST(TableChangeTest, UndoAndRedoGiveBackEachStateAndKeepOnlyWhatChanged) {
    struct Case {
        const char* what;
        void (*edit)(OfficerTable&);
        std::size_t keptSlots;  // slots each way the change holds
    };
    const Case cases[] = {
        {"add", [](OfficerTable& t) { t.slots[5] = MakeSlot(77), t.officerCount = 6; }, 1},
        {"modify", [](OfficerTable& t) { t.slots[2].record.valour = 120; }, 1},
        {"delete the middle", [](OfficerTable& t) { ASSERT_TRUE(t.DeleteSlot(1)); }, 3},
        {"delete the last", [](OfficerTable& t) { ASSERT_TRUE(t.DeleteSlot(4)); }, 0},
        {"reload", [](OfficerTable& t) { t = TableOf(3), t.header[0] = 1; }, 2},
        {"nothing", [](OfficerTable&) {}, 0},
    };
    for (const Case& c : cases) {
        const OfficerTable before = TableOf(5);
        OfficerTable after = before;
        c.edit(after);
        const TableChange change = DiffTables(before, after);
        EXPECT_EQ(change.before.size(), c.keptSlots) << c.what;
        // A change is empty exactly when Same finds the tables equal. So "delete the last", which
        // keeps 0 slots yet alters the table, must still record the count or the empty block.
        EXPECT_EQ(change.empty(), Same(before, after)) << c.what;

        OfficerTable table = after;
        UndoChange(table, change);
        EXPECT_TRUE(Same(table, before)) << c.what;
        RedoChange(table, change);
        EXPECT_TRUE(Same(table, after)) << c.what;
    }
}

}  // namespace
}  // namespace kestrix
