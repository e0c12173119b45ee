/*
 * Pins down kestrix::LeadingNumber and kestrix::TrimSpaces with tables of input text and expected
 * result. Each table is checked in a loop that streams the input as the failure message, so a
 * failing row names itself. The first table covers the forms a number can take: spaces and tabs
 * before and inside the digits, signs, &H and &O prefixes, E and D exponents, and text that stops
 * the reading. The second covers values a double cannot hold, which must come back finite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/text/text.h"

namespace {

struct NumberCase {
    const char* text;
    double value;
};

TEST(LeadingNumber, ReadsTheLeadingNumberLikeTheGameTools) {
    // Reading stops at the first character that cannot continue a number and keeps what came
    // before ("1abc" gives 1, "1e" gives 1). A leading "=" gives 0, and a space between digits is
    // skipped ("1 0" gives 10).
    const NumberCase cases[] = {
        {"1", 1},   {"0", 0},     {"", 0},     {"yes", 0},   {" 1", 1},    {"\t1 ", 1},
        {"= 1", 0}, {"2", 2},     {"1.0", 1},  {"1.5", 1.5}, {"1 0", 10},  {"-1", -1},
        {"+1", 1},  {"1abc", 1},  {"&H1", 1},  {"&h10", 16}, {"&O17", 15}, {"1e0", 1},
        {"1e", 1},  {"1E2", 100}, {"1D1", 10}, {".", 0},     {".5", 0.5},  {"01", 1},
    };
    // EXPECT_EQ compares exactly. That holds here because every expected value, such as 1.5, 0.5,
    // 100 or 16, is exactly representable as a double.
    for (const auto& c : cases)
        EXPECT_EQ(kestrix::LeadingNumber(c.text), c.value) << c.text;
    // This only requires that the huge exponent is read at all: 0 or 1 would mean the number or
    // its exponent was dropped. The next test pins the exact value.
    const double huge = kestrix::LeadingNumber("1e999999");
    EXPECT_NE(huge, 0);
    EXPECT_NE(huge, 1);
}

// Numbers a double cannot hold: too small reads as 0, too large as the largest double of its
// sign, so that no reader ever takes an infinity further.
TEST(LeadingNumber, NumbersOutsideTheRangeOfADoubleStayFinite) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    // 400 digits take a plain digit string far past the double range of about 1.8e308 without any
    // exponent.
    const std::string zeros(400, '0');
    const std::string nines(400, '9');
    // Worked rows: "0." + 400 zeros + "1e400" is 1e-401 times 1e400, so 0.1. 400 nines are about
    // 1e400, so with e-500 they give 1e-100. 300 hex or 400 octal digits carry 1200 bits and give
    // the largest double. "0x10" reads the 0 and stops at the x.
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {"1e-400", 0},
        {"-1e-400", 0},
        {"1e400", kLargest},
        {"-1e400", -kLargest},
        {"1D400", kLargest},
        {"1e5", 100000},
        {" 12abc", 12},
        {"", 0},
        {"0x10", 0},
        {"1e-310", 1e-310},  // a subnormal double is still a number
        {"1" + zeros, kLargest},
        {"-" + nines, -kLargest},
        {zeros + "12", 12},
        {"0." + zeros + "1", 0},
        {"0." + zeros + "1e400", 0.1},
        {nines + "e-500", 1e-100},
        {"1e99999999999999999999999999", kLargest},
        {"1e-99999999999999999999999999", 0},
        {"&H" + std::string(300, 'F'), kLargest},
        {"&O" + std::string(400, '7'), kLargest},
    };
    for (const auto& c : cases) {
        const double value = kestrix::LeadingNumber(c.text);
        EXPECT_TRUE(std::isfinite(value)) << c.text;
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so the long digit strings behind
        // 0.1 and 1e-100 need not round to exactly the same double.
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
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
    // The brackets in the failure message make leading and trailing whitespace visible.
    for (const auto& c : cases)
        EXPECT_EQ(kestrix::TrimSpaces(c.text), c.trimmed) << '[' << c.text << ']';
}

}  // namespace
