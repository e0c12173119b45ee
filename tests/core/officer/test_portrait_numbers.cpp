/*
 * Checks the mappings between portrait numbers. StoredPortraitNumber turns a browser selection
 * into the number kept in storage, ShowStoredPortrait turns a stored number back into a picture
 * and its selection, and RosterPortraitIndex turns a roster number into a picture index. Fixed
 * cases pin each range edge, including the gaps that map to nothing. A sweep over every group in
 * PortraitGroupTable checks that each offered picture survives a store followed by a show.
 */
#include "core/officer/portrait_numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace kestrix {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct StoreCase {
    std::int32_t selection;
    // Left empty where a selection has no stored number.
    std::optional<std::int32_t> stored;
};

TEST(StoredPortraitNumber, MapsEachSelectionRange) {
    const StoreCase cases[] = {
        {0, 0},       {1197, 1197}, {1198, 1219}, {1200, 1221}, {1316, 1337}, {1317, 4000},
        {1340, 4023}, {1341, 5001}, {1352, 5012}, {1353, 6000}, {1388, 6035}, {1389, {}},
        {1390, {}},   {1391, 1391}, {1401, 1401}, {1402, 7000}, {1417, 7015}, {1418, 8000},
        {1597, 8179}, {1598, {}},   {1699, {}},   {1700, 1700}, {1985, 1985}, {2799, 2799},
        {2800, {}},   {-1, {}},     {kMin, {}},   {kMax, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoredPortraitNumber(c.selection), c.stored) << "selection " << c.selection;
    }
}

struct ShowCase {
    std::int32_t stored;
    std::optional<ShownPortrait> shown;
};

// A Main-set picture whose selection equals its index.
ShownPortrait Main(std::int32_t index) {
    return {{PortraitSet::Main, index}, index};
}

TEST(ShowStoredPortrait, MapsEachNumberRange) {
    const ShowCase cases[] = {
        {0, Main(0)},
        {1197, Main(1197)},
        {1198, Main(1177)},
        {1221, Main(1200)},
        {1337, Main(1316)},
        {1338, {}},
        {1390, {}},
        {1391, Main(1391)},
        {1401, Main(1401)},
        {1402, {}},
        {1699, {}},
        {1700, ShownPortrait{{PortraitSet::Extended, 0}, 1700}},
        {1985, ShownPortrait{{PortraitSet::Extended, 285}, 1985}},
        {2799, ShownPortrait{{PortraitSet::Extended, 1099}, 2799}},
        {2800, {}},
        {3000, {}},
        {3999, {}},
        {4000, Main(1317)},
        {5000, Main(2317)},
        {5001, Main(1341)},
        {5999, Main(2339)},
        {6000, Main(1353)},
        {7000, Main(1402)},
        {7999, Main(2401)},
        {8000, Main(1418)},
        {8179, Main(1597)},
        {kMax, Main(kMax - 8000 + 1418)},
        {-1, {}},
        {kMin, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShowStoredPortrait(c.stored), c.shown) << "stored " << c.stored;
    }
}

// Every picture the browser offers stores a number that shows the same picture again.
TEST(PortraitNumbers, EveryBrowserPickSurvivesStoreAndShow) {
    for (int g = 0; g < PortraitGroupTable::kGroupCount; ++g) {
        const PortraitGroup& group = PortraitGroupTable::Group(g);
        // Both ends of each group are included.
        for (std::int32_t p = group.groupFirst; p <= group.groupLast; ++p) {
            const std::int32_t selection = PortraitGroupTable::SelectionOf(g, p);
            const auto stored = StoredPortraitNumber(selection);
            ASSERT_TRUE(stored.has_value()) << "group " << g << " picture " << p;
            const auto shown = ShowStoredPortrait(*stored);
            ASSERT_TRUE(shown.has_value()) << "stored " << *stored;
            EXPECT_EQ(shown->selection, selection);
            EXPECT_EQ(shown->picture, (PortraitPicture{group.set, p}));
        }
    }
}

TEST(PortraitNumbers, BasedGroupsStoreFromTheirBase) {
    for (int g = PortraitGroupTable::kFirstBasedGroup; g <= PortraitGroupTable::kLastBasedGroup;
         ++g) {
        const PortraitGroup& group = PortraitGroupTable::Group(g);
        EXPECT_EQ(StoredPortraitNumber(group.groupFirst), group.groupBase) << "group " << g;
    }
}

TEST(RosterPortraitIndex, MapsEachRosterRange) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {0, 0},       {75, 75},
        {1191, 1191}, {1291, 1291},
        {1292, 0},    {1699, 0},
        {1700, 1700}, {2799, 2799},
        {2800, 0},    {4000, 0},
        {4001, 1193}, {4022, 1214},
        {4999, 2191}, {5000, 0},
        {5001, 1215}, {5012, 1226},
        {5999, 2213}, {6000, 1227},
        {6094, 1321}, {7000, 1261},
        {7015, 1276}, {7999, 2260},
        {8000, 1277}, {-1, 0},
        {kMin, 0},    {kMax, kMax - 6723},
    };
    for (const auto& [number, index] : cases) {
        EXPECT_EQ(RosterPortraitIndex(number), index) << "roster number " << number;
    }
}

TEST(PictureOfSelection, ExtendedOnlyInItsRange) {
    // Only selections 1700–2799 go to the Extended set, at s − 1700. Any other selection stays
    // Main with its own value as the index, 2800 included.
    EXPECT_EQ(PictureOfSelection(1699), (PortraitPicture{PortraitSet::Main, 1699}));
    EXPECT_EQ(PictureOfSelection(1700), (PortraitPicture{PortraitSet::Extended, 0}));
    EXPECT_EQ(PictureOfSelection(2799), (PortraitPicture{PortraitSet::Extended, 1099}));
    EXPECT_EQ(PictureOfSelection(2800), (PortraitPicture{PortraitSet::Main, 2800}));
    EXPECT_EQ(PictureOfSelection(1193), (PortraitPicture{PortraitSet::Main, 1193}));
}

}  // namespace
}  // namespace kestrix
