/*
 * Turns one table slot into the texts and flags of an officer-list row, and chooses the grid's
 * colour, word and row height from a single flag each.
 */
#include "core/list/officer_rows.h"

#include "core/editor/name_tables.h"

namespace kestrix {

bool IsDistributed(std::int32_t distribution) {
    return distribution >= DistributedNames::kFirstDistribution;
}

bool IsAppearing(std::int32_t appearance) {
    // Only 1 counts as appearing; 0, 2 or any other value shows as waiting.
    return appearance == 1;
}

OfficerRow OfficerRowOf(const OfficerSlot& officer, int slot, Edition edition) {
    // The slot number gets a leading space, so slot 7 shows as " 7".
    return {std::string(" ").append(std::to_string(slot)), DisplayNameOf(officer, edition),
            IsDistributed(officer.companion.distribution),
            IsAppearing(officer.companion.appearance)};
}

RgbColour AppearanceColour(bool appearing) {
    return appearing ? kAppearingColour : kWaitingColour;
}

const char* AppearanceWord(bool appearing) {
    return appearing ? kAppearingWord : kWaitingWord;
}

int RowHeightTwips(bool portraits) {
    return portraits ? kPortraitRowTwips : kTextRowTwips;
}

}  // namespace kestrix
