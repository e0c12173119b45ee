#pragma once
// What a row of the officer list shows for one slot of the table: the slot number, the name with
// the distribution mark, and whether the officer appears in the game, with the grid's colours.

#include <cstdint>
#include <string>

#include "core/config/edition.h"
#include "core/officer/officer_record.h"

namespace kestrix {

struct RgbColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const RgbColour&, const RgbColour&) = default;
};

// The header cells and the slot and name columns.
inline constexpr RgbColour kListHeaderColour{140, 190, 235};
inline constexpr RgbColour kAppearingColour{240, 70, 50};
inline constexpr RgbColour kWaitingColour{155, 255, 60};

// Fixed texts of the grid (UTF-8). Without portraits the name column starts with five spaces, the
// room a portrait takes at the cell's left.
inline constexpr const char* kSlotTitle = "编号";
inline constexpr const char* kNameTitle = "武将";
inline constexpr const char* kAppearanceTitle = "出/退";
inline constexpr const char* kNameIndent = "     ";
inline constexpr const char* kDistributedSuffix = "(配信)";
inline constexpr const char* kAppearingWord = "出场";
inline constexpr const char* kWaitingWord = "待机";

// Row heights in twips: with portraits every row (header included) is as high as the portrait
// box and a margin, without them a text line.
inline constexpr int kPortraitBoxTwips = 450;
inline constexpr int kPortraitRowTwips = kPortraitBoxTwips + 100;
inline constexpr int kTextRowTwips = 300;

struct OfficerRow {
    std::string slotText;  // " 0", " 1", …
    std::string name;      // family and given name, shown and trimmed (Simplified, code page 936)
    bool distributed = false;
    bool appearing = false;

    friend bool operator==(const OfficerRow&, const OfficerRow&) = default;
};

// Officers distributed by the game carry a distribution value of 1500 or more.
bool IsDistributed(std::int32_t distribution);
bool IsAppearing(std::int32_t appearance);

// The row of table slot `slot`.
OfficerRow OfficerRowOf(const OfficerSlot& officer, int slot, Edition edition);

// The back colour of the appearance cell.
RgbColour AppearanceColour(bool appearing);
// The appearance word (UTF-8).
const char* AppearanceWord(bool appearing);

int RowHeightTwips(bool portraits);

}  // namespace kestrix
