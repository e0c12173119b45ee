/*
 * Maps between the portrait numbers the player selects, the numbers stored in an officer record,
 * and roster numbers, with PortraitGroupTable supplying each group's first, last and base. Numbers
 * below 1198 map to themselves. One group is shifted by 21, and each based group and the second
 * added group is rebased. The extended range passes through unchanged. StoredPortraitNumber and
 * ShowStoredPortrait are inverse walks over the same groups.
 */
#include "core/officer/portrait_numbers.h"

#include <array>
#include <limits>

namespace kestrix {

namespace {

using Table = PortraitGroupTable;

constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// "PK追加一": the game numbers its pictures from 1198 on 21 higher than their library index.
constexpr int kPkGroup = 10;
constexpr std::int32_t kPkShiftFirst = 1198;
constexpr std::int32_t kPkShift = 21;
// "PK追加二" keeps its library indices as numbers.
constexpr int kPk2Group = 11;

// Comparisons run in 64 bits, so a range end of INT32_MAX or a rebased sum cannot overflow.
constexpr bool Within(std::int64_t v, std::int64_t first, std::int64_t last) {
    return v >= first && v <= last;
}

// The stored numbers of based group g run from its base up to the next group's base; the last
// based group takes every number above its base.
constexpr std::int64_t LastNumberOfBasedGroup(int g) {
    // The last based group takes every number up to INT32_MAX. Any other group ends just below the
    // base of the group after it.
    return g == Table::kLastBasedGroup ? kInt32Max : Table::Group(g + 1).groupBase - 1;
}

// Roster numbers: each based group's thousand block, starting at the group's base ("姬" starts one
// higher), maps to library indices from its own first index.
struct RosterRange {
    std::int64_t first;
    std::int64_t last;
    std::int32_t firstIndex;
};
constexpr std::int32_t kRosterPlainLast = 1291;
constexpr std::array<std::int32_t, 5> kRosterFirstIndex{1193, 1215, 1227, 1261, 1277};

constexpr std::array<RosterRange, 5> MakeRosterRanges() {
    std::array<RosterRange, 5> ranges{};
    for (int g = Table::kFirstBasedGroup; g <= Table::kLastBasedGroup; ++g) {
        const std::int64_t base = Table::Group(g).groupBase;
        // Only the first based group starts one above its base. Every other group ends at the last
        // number of its base's thousand block: a base of 3000 gives 3000..3999.
        const std::int64_t first = g == Table::kFirstBasedGroup ? base + 1 : base;
        const std::int64_t last =
            g == Table::kLastBasedGroup ? kInt32Max : base / 1000 * 1000 + 999;
        const auto i = static_cast<std::size_t>(g - Table::kFirstBasedGroup);
        ranges[i] = {first, last, kRosterFirstIndex[i]};
    }
    return ranges;
}
constexpr std::array<RosterRange, 5> kRosterRanges = MakeRosterRanges();

}  // namespace

std::optional<std::int32_t> StoredPortraitNumber(std::int32_t selection) {
    if (Within(selection, 0, kPkShiftFirst - 1))
        return selection;
    // For example, selection 1198 is stored as 1219, and ShowStoredPortrait turns 1219 back into
    // 1198.
    if (Within(selection, kPkShiftFirst, Table::Group(kPkGroup).groupLast)) {
        return selection + kPkShift;
    }
    for (int g = Table::kFirstBasedGroup; g <= Table::kLastBasedGroup; ++g) {
        const PortraitGroup& group = Table::Group(g);
        if (Within(selection, group.groupFirst, group.groupLast)) {
            // A selection is placed at its offset within the group, counted from the group's base.
            // Selections in no listed range give nullopt, and the caller must handle that.
            return group.groupBase + (selection - group.groupFirst);
        }
    }
    const PortraitGroup& pk2 = Table::Group(kPk2Group);
    if (Within(selection, pk2.groupFirst, pk2.groupLast)) {
        return pk2.groupBase + (selection - pk2.groupFirst);
    }
    if (Within(selection, kExtendedSelectionBase, kExtendedSelectionLast))
        return selection;
    return std::nullopt;
}

std::optional<ShownPortrait> ShowStoredPortrait(std::int32_t stored) {
    const auto main = [](std::int64_t index) {
        const auto i = static_cast<std::int32_t>(index);
        return ShownPortrait{{PortraitSet::Main, i}, i};
    };
    if (Within(stored, 0, kPkShiftFirst - 1))
        return main(stored);
    if (Within(stored, kPkShiftFirst, Table::Group(kPkGroup).groupLast + kPkShift)) {
        return main(stored - kPkShift);
    }
    const PortraitGroup& pk2 = Table::Group(kPk2Group);
    if (Within(stored, pk2.groupBase, pk2.groupBase + pk2.Pictures() - 1)) {
        // The second added group and the extended range are tested before the based groups. A
        // stored number that also lies within a based group's open-ended span therefore goes to
        // them first.
        return main(pk2.groupFirst + (std::int64_t{stored} - pk2.groupBase));
    }
    if (Within(stored, kExtendedSelectionBase, kExtendedSelectionLast)) {
        return ShownPortrait{{PortraitSet::Extended, stored - kExtendedSelectionBase}, stored};
    }
    for (int g = Table::kFirstBasedGroup; g <= Table::kLastBasedGroup; ++g) {
        const PortraitGroup& group = Table::Group(g);
        if (Within(stored, group.groupBase, LastNumberOfBasedGroup(g))) {
            // The offset is taken in 64 bits and narrowed back to 32 bits by main.
            return main(group.groupFirst + (std::int64_t{stored} - group.groupBase));
        }
    }
    return std::nullopt;
}

std::int32_t RosterPortraitIndex(std::int32_t rosterNumber) {
    // The plain range up to 1291 wins over any roster range that overlaps it.
    if (Within(rosterNumber, 0, kRosterPlainLast))
        return rosterNumber;
    if (Within(rosterNumber, kExtendedSelectionBase, kExtendedSelectionLast))
        return rosterNumber;
    for (const RosterRange& range : kRosterRanges) {
        if (Within(rosterNumber, range.first, range.last)) {
            return static_cast<std::int32_t>(range.firstIndex + (rosterNumber - range.first));
        }
    }
    // A roster number outside every range shows picture 0 instead of failing.
    return 0;
}

PortraitPicture PictureOfSelection(std::int32_t selection) {
    if (Within(selection, kExtendedSelectionBase, kExtendedSelectionLast)) {
        return {PortraitSet::Extended, selection - kExtendedSelectionBase};
    }
    // Every non-extended selection is used directly as a main-set index, without the shift or
    // rebasing applied when it is stored.
    return {PortraitSet::Main, selection};
}

}  // namespace kestrix
