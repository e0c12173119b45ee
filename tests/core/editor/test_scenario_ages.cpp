#include "core/editor/scenario_ages.h"

#include <gtest/gtest.h>

#include <string>

#include "editor_fixtures.h"

namespace kestrix {
namespace {

using testing::Utf8;

struct AgesCase {
    const char* birthYear;
    const char* lifespan;
    const char* deathYear;
    // Scenarios in label order: 1546, 1555, 1568, 1575, 1582, 1565.
    std::array<const char*, 6> ages;
};

class ScenarioAgesTest : public ::testing::TestWithParam<AgesCase> {};

TEST_P(ScenarioAgesTest, LabelsFollowTheBoxTexts) {
    const AgesCase& c = GetParam();
    const ScenarioAges ages = ComputeScenarioAges(c.birthYear, c.lifespan);
    EXPECT_EQ(ages.deathYear, c.deathYear);
    for (std::size_t i = 0; i < ages.ages.size(); ++i)
        EXPECT_EQ(Utf8(ages.ages[i]), c.ages[i]) << "scenario " << kScenarioYears[i];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScenarioAgesTest,
    ::testing::Values(
        // Born in 1560, 30 years: not yet born in the first two, ages in the rest.
        AgesCase{"1560", "30", "1590", {"诞生前", "诞生前", " 9岁", " 16岁", " 23岁", " 6岁"}},
        // Born in 1500, 50 years: alive only in the first scenario.
        AgesCase{"1500", "50", "1550", {" 47岁", "已成仙", "已成仙", "已成仙", "已成仙", "已成仙"}},
        // Born in a scenario's start year: one year old in it.
        AgesCase{"1555", "20", "1575", {"诞生前", " 1岁", " 14岁", " 21岁", "已成仙", " 11岁"}},
        // Dying in a scenario's start year: still alive during it.
        AgesCase{"1540", "28", "1568", {" 7岁", " 16岁", " 29岁", "已成仙", "已成仙", " 26岁"}},
        // Leading numbers only; texts without digits count as 0.
        AgesCase{
            "1560年", "abc", "1560", {"诞生前", "诞生前", "已成仙", "已成仙", "已成仙", "已成仙"}},
        // Numbers at the ends of the 32-bit range do not overflow the death year.
        AgesCase{"2147483647",
                 "2147483647",
                 "4294967294",
                 {"诞生前", "诞生前", "诞生前", "诞生前", "诞生前", "诞生前"}}));

}  // namespace
}  // namespace kestrix
