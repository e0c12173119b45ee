#pragma once
// One edit of the officer table kept as the run of slots it replaced, so that it can be undone and
// done again: an add or a modify holds one slot each way, a delete the slots that moved down, a
// reload whatever the file changed.

#include <cstdint>
#include <vector>

#include "core/officer/edit_data_file.h"

namespace kestrix {

struct TableChange {
    std::size_t first = 0;            // the first slot that differs
    std::vector<OfficerSlot> before;  // slots first.. before the edit
    std::vector<OfficerSlot> after;   // the slots that took their place
    std::int16_t countBefore = 0;
    std::int16_t countAfter = 0;
    EditDataHeader headerBefore{};
    EditDataHeader headerAfter{};
    EmptySlotBlock emptyBefore{};
    EmptySlotBlock emptyAfter{};

    // True when the two tables were the same.
    bool empty() const;
};

// What turned `before` into `after`: the slots between their common start and their common end.
TableChange DiffTables(const OfficerTable& before, const OfficerTable& after);

// Puts the table into the state before (undo) or after (redo) the change. The table must be in
// the other state.
void UndoChange(OfficerTable& table, const TableChange& change);
void RedoChange(OfficerTable& table, const TableChange& change);

}  // namespace kestrix
