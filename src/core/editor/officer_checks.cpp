/*
 * Checks one stored officer slot and returns its findings as UTF-8 lines. The only refusal is an
 * affinity officer numbered from kFirstNewOfficerNumber on, and it is pushed before anything else.
 * The warnings that follow cover each ability, the years, the castle, the voice and the origin
 * when outside its bounds, voice 6, and a death year that is not after the birth year.
 */
#include "core/editor/officer_checks.h"

#include "core/editor/ability_values.h"
#include "core/editor/name_tables.h"
#include "core/io/messages.h"

namespace kestrix {

namespace {

// One field's value with its inclusive bounds first..last, so that a single loop can test every
// field the same way.
struct Range {
    const char* field;  // UTF-8 caption as the editor shows it
    std::int64_t value;
    std::int64_t first;
    std::int64_t last;
};

// The warning for one field, e.g. 声 at 12 with bounds 0 and 11 fills the message with "声", "12",
// "0" and "11".
std::string RangeText(const Range& r) {
    return msg::Fill(msg::kFindingOutside, {r.field, std::to_string(r.value),
                                            std::to_string(r.first), std::to_string(r.last)});
}

}  // namespace

std::vector<OfficerFinding> CheckOfficer(const OfficerSlot& slot) {
    const OfficerRecord& r = slot.record;
    const OfficerCompanion& c = slot.companion;
    std::vector<OfficerFinding> findings;

    // The game quits when the affinity officer is a new officer.
    if (r.affinityOfficer >= kFirstNewOfficerNumber) {
        findings.push_back(
            {true, msg::Fill(msg::kFindingAffinity,
                             {std::to_string(r.affinityOfficer), msg::kAffinityNewOfficer})});
    }

    // The abilities come first, in kAbilities order and read through AbilityField, followed by the
    // fixed year, castle, voice and origin bounds.
    std::vector<Range> ranges;
    for (int k = 0; k < kAbilityCount; ++k) {
        const Ability& ability = kAbilities[static_cast<std::size_t>(k)];
        ranges.push_back(
            {ability.caption, AbilityField(slot, k), ability.minimum, ability.maximum});
    }
    ranges.insert(ranges.end(), {
                                    {"生年", r.birthYear, 1, 9999},
                                    {"死亡年", r.deathYear, 1, 9999},
                                    {"所属拠点", c.homeCastle, 0, kCastleCount - 1},
                                    {"声", c.voice, 0, 11},
                                    {"出自", r.origin, 0, 7},
                                });
    for (const Range& range : ranges) {
        if (range.value < range.first || range.value > range.last)
            findings.push_back({false, RangeText(range)});
    }
    // The voice list has no picture for 6.
    if (c.voice == 6)
        findings.push_back({false, msg::kFindingVoiceSix});
    // Both years are widened to 64 bits before the compare, and equal years count too: birth 1550
    // with death 1550 gives a finding.
    if (std::int64_t{r.deathYear} <= std::int64_t{r.birthYear}) {
        findings.push_back(
            {false, msg::Fill(msg::kFindingDeathYear,
                              {std::to_string(r.deathYear), std::to_string(r.birthYear)})});
    }
    return findings;
}

}  // namespace kestrix
