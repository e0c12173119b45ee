/*
 * Works out the editor's death-year label and six scenario age labels from the birth-year and
 * lifespan box texts, comparing each scenario's start year against the birth and death years.
 */
#include "core/editor/scenario_ages.h"

#include <cstdint>

#include "core/encoding/unicode.h"
#include "core/text/text.h"

namespace kestrix {

ScenarioAges ComputeScenarioAges(std::string_view birthYear, std::string_view lifespan) {
    // 64-bit: two 32-bit box numbers cannot overflow their sum.
    const std::int64_t born = NumberOfText(birthYear);
    const std::int64_t dies = born + NumberOfText(lifespan);
    ScenarioAges out;
    out.deathYear = std::to_string(dies);
    for (std::size_t i = 0; i < kScenarioYears.size(); ++i) {
        const std::int64_t start = kScenarioYears[i];
        // Example: born 1540 with lifespan 50 dies in 1590, so scenario 1546 shows " 7岁" (1546 −
        // 1540 + 1).
        if (born > start)
            out.ages[i] = Utf8ToCp936("诞生前");
        else if (dies < start)
            out.ages[i] = Utf8ToCp936("已成仙");
        else
            out.ages[i] =
                std::string(" ").append(std::to_string(start - born + 1)).append(Utf8ToCp936("岁"));
    }
    return out;
}

}  // namespace kestrix
