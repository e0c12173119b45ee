/*
 * Records an officer-table edit as the differing middle run of slots, plus the count, header and
 * empty-slot block on each side, and replays it either way by splicing that run back in.
 * DiffTables takes the tables in edit order, and UndoChange and RedoChange expect the table to be
 * in the opposite state.
 */
#include "core/editor/table_change.h"

#include <algorithm>

namespace kestrix {

namespace {

// Erases `removed` slots at `first` and inserts `inserted` there; first + removed must not pass
// the end of `slots`.
void Replace(std::vector<OfficerSlot>& slots, std::size_t first, std::size_t removed,
             const std::vector<OfficerSlot>& inserted) {
    const auto at = slots.begin() + static_cast<std::ptrdiff_t>(first);
    slots.erase(at, at + static_cast<std::ptrdiff_t>(removed));
    slots.insert(slots.begin() + static_cast<std::ptrdiff_t>(first), inserted.begin(),
                 inserted.end());
}

}  // namespace

bool TableChange::empty() const {
    return before.empty() && after.empty() && countBefore == countAfter &&
           headerBefore == headerAfter && emptyBefore == emptyAfter;
}

TableChange DiffTables(const OfficerTable& before, const OfficerTable& after) {
    const std::vector<OfficerSlot>& a = before.slots;
    const std::vector<OfficerSlot>& b = after.slots;
    const std::size_t shorter = std::min(a.size(), b.size());
    std::size_t first = 0;
    while (first < shorter && a[first] == b[first])
        ++first;
    // The common end, aligned at the ends, never reaching into the common start.
    std::size_t tail = 0;
    // The bound shorter − first keeps the common end from overlapping the common start: a = [X, Y]
    // and b = [X, Y, Y] give first 2 and tail 0, so before is empty and after is [Y].
    while (tail < shorter - first && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;

    TableChange change;
    change.first = first;
    change.before.assign(a.begin() + static_cast<std::ptrdiff_t>(first),
                         a.end() - static_cast<std::ptrdiff_t>(tail));
    change.after.assign(b.begin() + static_cast<std::ptrdiff_t>(first),
                        b.end() - static_cast<std::ptrdiff_t>(tail));
    change.countBefore = before.officerCount;
    change.countAfter = after.officerCount;
    change.headerBefore = before.header;
    change.headerAfter = after.header;
    change.emptyBefore = before.emptySlotBlock;
    change.emptyAfter = after.emptySlotBlock;
    return change;
}

void UndoChange(OfficerTable& table, const TableChange& change) {
    // Undo removes the after run, whose length is what the table holds at `first` now, and puts
    // the before run back in its place.
    Replace(table.slots, change.first, change.after.size(), change.before);
    table.officerCount = change.countBefore;
    table.header = change.headerBefore;
    table.emptySlotBlock = change.emptyBefore;
}

void RedoChange(OfficerTable& table, const TableChange& change) {
    Replace(table.slots, change.first, change.before.size(), change.after);
    table.officerCount = change.countAfter;
    table.header = change.headerAfter;
    table.emptySlotBlock = change.emptyAfter;
}

}  // namespace kestrix
