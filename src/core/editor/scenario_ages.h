#pragma once
// The editor's year labels (SMJS): the death year and the officer's age in each of the game's six
// scenarios, worked out from the texts of the birth-year and lifespan boxes.

#include <array>
#include <string>
#include <string_view>

namespace kestrix {

// Start years of the scenarios, in the order of the labels lb_sm(1) .. lb_sm(6).
inline constexpr std::array<int, 6> kScenarioYears{1546, 1555, 1568, 1575, 1582, 1565};

struct ScenarioAges {
    std::string deathYear;            // lb_sm(0): decimal text
    std::array<std::string, 6> ages;  // lb_sm(1..6): Simplified code-page-936 texts
};

// Birth year Y and lifespan L are the numbers of the box texts (leading number, none gives 0).
// A scenario starting in year S shows "诞生前" while Y > S, "已成仙" once Y + L < S, and otherwise
// the age S − Y + 1 as " N岁". A scenario starting in the birth year or in the death year shows
// the age: the officer lives during that year.
ScenarioAges ComputeScenarioAges(std::string_view birthYear, std::string_view lifespan);

}  // namespace kestrix
