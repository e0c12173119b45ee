#include <gtest/gtest.h>

#include <string>

#include "core/text/text.h"

namespace {

struct NumberCase {
    const char* text;
    double value;
};

TEST(LeadingNumber, ReadsTheLeadingNumberLikeTheGameTools) {
    const NumberCase cases[] = {
        {"1", 1},   {"0", 0},     {"", 0},     {"yes", 0},   {" 1", 1},    {"\t1 ", 1},
        {"= 1", 0}, {"2", 2},     {"1.0", 1},  {"1.5", 1.5}, {"1 0", 10},  {"-1", -1},
        {"+1", 1},  {"1abc", 1},  {"&H1", 1},  {"&h10", 16}, {"&O17", 15}, {"1e0", 1},
        {"1e", 1},  {"1E2", 100}, {"1D1", 10}, {".", 0},     {".5", 0.5},  {"01", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kestrix::LeadingNumber(c.text), c.value) << c.text;
    const double huge = kestrix::LeadingNumber("1e999999");
    EXPECT_NE(huge, 0);
    EXPECT_NE(huge, 1);
}

TEST(TrimSpaces, RemovesOnlyTheSpacesAtBothEnds) {
    const struct {
        const char* text;
        const char* trimmed;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {" a ", "a"},
        {"a b", "a b"},
        {"  C:\\x\\ ", "C:\\x\\"},
        {"\ta\t", "\ta\t"},
        {" \na ", "\na"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kestrix::TrimSpaces(c.text), c.trimmed) << '[' << c.text << ']';
}

}  // namespace
