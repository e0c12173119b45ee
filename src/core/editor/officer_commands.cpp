/*
 * Runs Add, Modify and Delete on the officer table and keeps the two name tables in step with it.
 * Each store builds the slot with BuildSlot, writes the officer's shown name under its
 * distribution number and puts its roster row at the slot's new-officer row. Delete only resets
 * the distributed name, so the roster keeps rows for officers that are gone until
 * RefreshNameTables rebuilds them from the table.
 */
#include "core/editor/officer_commands.h"

#include "core/io/messages.h"

namespace kestrix {

namespace {

const OfficerSlot& SlotAt(const OfficerTable& table, int s) {
    return table.slots[static_cast<std::size_t>(s)];
}

// Row 2307 + s of the roster from the stored slot. After a delete the roster still holds the rows
// of the officers before it, so a new officer overwrites its row when there is one.
void PutRosterRow(HistoricalRoster& roster, int s, const OfficerSlot& slot, Edition edition) {
    // The existing row is overwritten first, and a row is appended only when SetNewOfficerRow
    // reports that there is none for s.
    if (!roster.SetNewOfficerRow(s, slot, edition))
        roster.AppendNewOfficerRow(slot, edition);
}

}  // namespace

void RefreshNameTables(const OfficerTable& table, NameTables& names, Edition edition) {
    // Trimming and then appending in slot order drops rows left behind by deleted officers and
    // gives exactly one row per officer.
    names.roster.TrimNewOfficerRows();
    for (int s = 0; s < table.officerCount; ++s) {
        names.roster.AppendNewOfficerRow(SlotAt(table, s), edition);
    }
    for (int s = 0; s < table.officerCount; ++s) {
        const OfficerSlot& slot = SlotAt(table, s);
        names.distributed.SetDistributedName(slot.companion.distribution,
                                             DisplayNameOf(slot, edition));
    }
}

Outcome<> AddOfficer(OfficerTable& table, NameTables& names, const OfficerForm& values,
                     Edition edition, const ShownOfficer* shown) {
    const int s = table.officerCount;
    // A negative officerCount is refused together with a full table, so the index below always
    // lies within slots.
    if (s < 0 || s >= kTableSlots) {
        return Problem{msg::kTableFull, {}, {}, ProblemKind::Full};
    }
    OfficerSlot& slot = table.slots[static_cast<std::size_t>(s)];
    // The slot's current contents serve as the base, so fields the editor never writes keep
    // whatever that slot held.
    slot = BuildSlot(values, slot, s, edition, shown);
    names.distributed.SetDistributedName(slot.companion.distribution, DisplayNameOf(slot, edition));
    PutRosterRow(names.roster, s, slot, edition);
    // The officer is counted only after both name tables hold it.
    table.officerCount = static_cast<std::int16_t>(s + 1);
    return {};
}

Outcome<> ModifyOfficer(OfficerTable& table, NameTables& names, int currentSlot,
                        const OfficerForm& values, Edition edition, const ShownOfficer* shown) {
    if (currentSlot < 0 || currentSlot >= table.officerCount) {
        return Problem{msg::kNoOfficerSelected, {}, {}, ProblemKind::Refused};
    }
    OfficerSlot& slot = table.slots[static_cast<std::size_t>(currentSlot)];
    slot = BuildSlot(values, slot, currentSlot, edition, shown);
    names.distributed.SetDistributedName(slot.companion.distribution, DisplayNameOf(slot, edition));
    PutRosterRow(names.roster, currentSlot, slot, edition);
    return {};
}

Outcome<> DeleteOfficer(OfficerTable& table, NameTables& names, int gridRow) {
    if (gridRow < 1 || gridRow > table.officerCount)
        return Problem{msg::kWrongRecord, {}, {}};
    // The name is reset before DeleteSlot moves the later officers down, while gridRow − 1 still
    // indexes this officer.
    names.distributed.ResetDistributedName(SlotAt(table, gridRow - 1).companion.distribution);
    table.DeleteSlot(gridRow - 1);
    return {};
}

}  // namespace kestrix
