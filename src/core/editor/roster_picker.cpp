/*
 * Builds one search key per roster row, finds the next row whose key holds a search text by
 * walking the rows in a circle, and turns OK in a picker mode into what the editor receives. The
 * keys are copies taken when rebuild runs, so a change to the roster or the officer table shows in
 * searches only after rebuild is called again.
 */
#include "core/editor/roster_picker.h"

#include "core/encoding/unicode.h"
#include "core/io/messages.h"
#include "core/text/game_text.h"
#include "core/text/text.h"

namespace kestrix {

void RosterSearchIndex::rebuild(const HistoricalRoster& roster, const OfficerTable* table,
                                Edition edition) {
    keys_.clear();
    keys_.reserve(static_cast<std::size_t>(roster.RowCount()));
    for (int r = 0; r < roster.RowCount(); ++r) {
        const RosterRow& row = *roster.Row(r);
        std::string key = Cp936ToUtf8(roster.ShownName(r));
        // The name copy is indexed twice, as stored and converted to UiScript::FT, so a search
        // written in either script finds the row.
        for (const std::string& form : {row.nameCopy, ToUiScript(row.nameCopy, UiScript::FT)}) {
            key += '\n';
            key += Cp936ToUtf8(form);
        }
        // Rows from kFirstNewOfficerRow on stand for table slots: the row two past it is slot 2.
        // Its readings are added only while that slot is below officerCount.
        const int slot = r - HistoricalRoster::kFirstNewOfficerRow;
        if (table != nullptr && slot >= 0 && slot < table->officerCount) {
            const OfficerRecord& record = table->slots[static_cast<std::size_t>(slot)].record;
            const std::string family = Cp936ToUtf8(ShowText(record.familyReading, edition));
            const std::string given = Cp936ToUtf8(ShowText(record.givenReading, edition));
            key += '\n';
            key += family;
            key += given;
        }
        keys_.push_back(std::move(key));
    }
}

bool RosterSearchIndex::matches(int row, std::string_view needle) const {
    if (row < 0 || row >= rowCount())
        return false;
    // A needle with a line break could join two texts of the key.
    if (needle.find('\n') != std::string_view::npos)
        return false;
    return keys_[static_cast<std::size_t>(row)].find(needle) != std::string::npos;
}

std::optional<int> NextRosterHit(const RosterSearchIndex& index, std::string_view text,
                                 int currentRow) {
    const int rows = index.rowCount();
    if (rows == 0)
        return std::nullopt;
    const std::string needle = TrimSpaces(text);
    // A current row out of range counts as no selection. With 5 rows and currentRow 3, rows 4, 0,
    // 1, 2 and 3 are tried in that order.
    const int start = currentRow < 0 || currentRow >= rows ? 0 : currentRow + 1;
    for (int step = 0; step < rows; ++step) {
        const int r = (start + step) % rows;
        if (index.matches(r, needle))
            return r;
    }
    return std::nullopt;
}

PickerOutcome PickerOk(int pickerMode, int row, const HistoricalRoster& roster) {
    const RosterRow* cells = roster.Row(row);
    if (pickerMode == kBloodClanPickerMode) {
        // Row 0, no selection, or a row whose clan cell is blank after trimming all give the
        // no-clan choice with "-1" for both value and row.
        if (row >= 1 && cells != nullptr && !TrimSpaces(cells->bloodClan).empty())
            return PickBloodClan{roster.ShownName(row), cells->bloodClan, std::to_string(row)};
        return PickBloodClan{FixedTextInScript("无血族", roster.script()), "-1", "-1"};
    }
    if (pickerMode < kAffinityPickerMode || pickerMode > kFatherPickerMode)
        return PickNothing{};
    // The affinity box refuses row 0 and no selection. The other boxes accept row 0 as clearing
    // the box.
    if (pickerMode == kAffinityPickerMode && (row < 1 || cells == nullptr))
        return PickRefused{msg::kAffinityOfficerRequired};
    // Modes 3 to 6 become boxes 0 to 3.
    const int box = pickerMode - kAffinityPickerMode;
    if (cells == nullptr)
        return PickNothing{};
    if (row == 0)
        return PickRelatedOfficer{box, RelatedOfficerView{"-1", {}, std::nullopt}};
    return PickRelatedOfficer{
        box, RelatedOfficerView{std::to_string(HistoricalRoster::OfficerOfRow(row)),
                                roster.ShownName(row), RosterPicture(row, *cells)}};
}

}  // namespace kestrix
