#pragma once
// The rules of the historical officer picker: finding rows by name and what OK writes into the
// editor for the field being filled.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/config/edition.h"
#include "core/editor/name_tables.h"
#include "core/editor/officer_form.h"
#include "core/officer/edit_data_file.h"

namespace kestrix {

// The texts each roster row is found by, in UTF-8: the name as listed (a stand-in's "#338"), its
// Simplified and Traditional forms and, for a new officer, the readings of its names.
class RosterSearchIndex {
  public:
    // `table` gives the new officers' readings; it may be null.
    void rebuild(const HistoricalRoster& roster, const OfficerTable* table, Edition edition);

    int rowCount() const { return static_cast<int>(keys_.size()); }
    // Whether `needle` (UTF-8, already trimmed) occurs in one of row r's texts; an empty needle
    // occurs everywhere.
    bool matches(int row, std::string_view needle) const;

  private:
    std::vector<std::string> keys_;  // one per row: its texts joined by '\n'
};

// "查": the first row after `currentRow` whose texts hold `text` (trimmed of spaces), going on
// from row 0 after the last row and ending with `currentRow` itself, so that a repeated search
// walks through every hit in turn; `currentRow` −1 (nothing selected) starts at row 0. None when
// no row holds the text.
std::optional<int> NextRosterHit(const RosterSearchIndex& index, std::string_view text,
                                 int currentRow);

// pickerMode: the related-officer boxes are modes 3 .. 6 (box mode − 3), the blood clan 99.
inline constexpr int kAffinityPickerMode = 3;
inline constexpr int kFatherPickerMode = 6;
inline constexpr int kBloodClanPickerMode = 99;

// What OK in the picker does.
struct PickRefused {
    std::string message;  // UTF-8, from the catalogue
};
struct PickNothing {};  // the picker closes and the editor keeps its values
struct PickRelatedOfficer {
    int box = 0;
    RelatedOfficerView officer;
};
struct PickBloodClan {
    std::string label;  // Label7(0): the source's name, or "无血族", in the roster's script
    std::string value;  // tx_XZ
    std::string row;    // Label7(2): the source's roster row, or "-1"
};
using PickerOutcome = std::variant<PickRefused, PickNothing, PickRelatedOfficer, PickBloodClan>;

// OK with roster row `row` selected (−1 when none). The affinity officer must be chosen; "无"
// empties the other boxes; nothing chosen writes nothing.
PickerOutcome PickerOk(int pickerMode, int row, const HistoricalRoster& roster);

}  // namespace kestrix
