#pragma once
// The checks before an officer is stored: values the game's own screens never offer, which the
// game may show wrongly or choke on, and the one value it is known to crash on.

#include <string>
#include <vector>

#include "core/officer/officer_record.h"

namespace kestrix {

struct OfficerFinding {
    // True for a value the game crashes on: storing it is refused. Otherwise the player is asked.
    bool refused = false;
    std::string text;  // UTF-8, one line naming the field, the value and what the game offers
};

// Every finding of one officer, refusals first.
std::vector<OfficerFinding> CheckOfficer(const OfficerSlot& slot);

}  // namespace kestrix
