#pragma once
// The record's portrait numbers in the game's numbering, the editor's portrait selections and the
// roster's portrait numbers. The relocated ranges come from the portrait group table, so these maps
// and the portrait browser cannot drift apart.

#include <cstdint>
#include <optional>

#include "core/portrait/portrait_groups.h"

namespace kestrix {

// A picture of one of the two portrait libraries.
struct PortraitPicture {
    PortraitSet set = PortraitSet::Main;
    std::int32_t index = 0;

    friend bool operator==(const PortraitPicture&, const PortraitPicture&) = default;
};

// What showing a stored portrait number gives: the picture to draw and the editor's selection.
struct ShownPortrait {
    PortraitPicture picture;
    std::int32_t selection = 0;

    friend bool operator==(const ShownPortrait&, const ShownPortrait&) = default;
};

// The stored number for a portrait selection; none for a selection that belongs to no picture,
// in which case the record keeps the number it holds.
std::optional<std::int32_t> StoredPortraitNumber(std::int32_t selection);

// The picture and selection for a stored number; none when the number names no picture (nothing is
// drawn and the editor keeps its selection).
std::optional<ShownPortrait> ShowStoredPortrait(std::int32_t stored);

// The library index for a roster portrait number (0 for a number that names no picture). An index
// of 1700..2799 is an extended-library selection.
std::int32_t RosterPortraitIndex(std::int32_t rosterNumber);

// Where a library index or selection is drawn from: 1700..2799 from the extended library at
// index − 1700, anything else from the main library.
PortraitPicture PictureOfSelection(std::int32_t selection);

}  // namespace kestrix
