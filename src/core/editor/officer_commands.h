#pragma once
// The editor's commands on the officer table with the name tables that follow it: Add, Modify,
// Delete record, and the refresh of the new-officer rows after a load.

#include <string>

#include "core/config/edition.h"
#include "core/editor/name_tables.h"
#include "core/editor/officer_form.h"
#include "core/io/problem.h"
#include "core/officer/edit_data_file.h"

namespace kestrix {

// The name tables that live for the whole run beside the officer table.
struct NameTables {
    HistoricalRoster roster;
    DistributedNames distributed;
};

// After a load: the roster's new-officer rows become exactly one row per officer, in slot order,
// and every officer with a distribution from 1500 on puts its name into the distributed list.
void RefreshNameTables(const OfficerTable& table, NameTables& names, Edition edition);

// Add: builds a new officer in slot officerCount (on top of what that slot holds), names its
// distribution item, sets roster row 2307 + slot and counts it. Refused, nothing changed, when the
// table holds 1000 officers.
Outcome<> AddOfficer(OfficerTable& table, NameTables& names, const OfficerForm& values,
                     Edition edition, const ShownOfficer* shown = nullptr);

// Modify: stores the values over slot `currentSlot`, names its distribution item (an item it held
// under another number stays) and rewrites its roster row. Refused, nothing changed, when
// currentSlot is not an officer of the table.
Outcome<> ModifyOfficer(OfficerTable& table, NameTables& names, int currentSlot,
                        const OfficerForm& values, Edition edition,
                        const ShownOfficer* shown = nullptr);

// Delete record for grid row `gridRow` (slot gridRow − 1): the officer's distribution item goes
// back to "无配信武将" and the later officers move down. The roster rows stay until the next load.
// Refused with "选择记录错误！" for a row that is no officer.
Outcome<> DeleteOfficer(OfficerTable& table, NameTables& names, int gridRow);

}  // namespace kestrix
