// Stepping through UTF-8 one character at a time: well-formed characters of every length, and
// ill-formed sequences counted as their longest start that could begin a character.

#include <gtest/gtest.h>

#include <string>

#include "core/encoding/unicode.h"

namespace kestrix {
namespace {

struct StepCase {
    std::string text;
    std::size_t length;
    bool valid;
};

TEST(Utf8Test, NextCharacterTakesWholeCharactersAndTheLongestBadStart) {
    const StepCase cases[] = {
        {"", 0, false},
        {"Ab", 1, true},
        {"\xC3\xA9x", 2, true},          // é
        {"\xE6\x96\xB0", 3, true},       // 新
        {"\xED\x9F\xBF", 3, true},       // U+D7FF, just below the surrogates
        {"\xF0\x9F\x98\x80", 4, true},   // U+1F600
        {"\xF4\x8F\xBF\xBF", 4, true},   // U+10FFFF
        {"\x80", 1, false},              // a trail byte alone
        {"\xC0\x80", 1, false},          // overlong NUL: C0 never leads
        {"\xE0\x80\x80", 1, false},      // overlong three-byte form
        {"\xED\xA0\x80", 1, false},      // a surrogate
        {"\xF4\x90\x80\x80", 1, false},  // past U+10FFFF
        {"\xF5\x80\x80\x80", 1, false},  // no such lead byte
        {"\xFF", 1, false},
        {"\xE6\x96", 2, false},  // cut off at the end
        {"\xE6\x96"
         "A",
         2, false},  // cut off by an ASCII character
        {"\xF0\x9F\x98", 3, false},
        {"\xF0\x9F\x98"
         "\xE6\x96\xB0",
         3, false},
    };
    for (const StepCase& c : cases) {
        const Utf8Step step = NextUtf8Character(c.text);
        EXPECT_EQ(step.length, c.length) << c.text;
        EXPECT_EQ(step.valid, c.valid) << c.text;
    }
}

TEST(Utf8Test, ValidOnlyWhenEveryCharacterIs) {
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_TRUE(IsValidUtf8("Kestrix \xE6\x96\xB0\xE6\xAD\xA6\xE5\xB0\x86 \xF0\x9F\x98\x80"));
    EXPECT_FALSE(IsValidUtf8("\xE6\x96\xB0\xE6\xAD"));
    EXPECT_FALSE(
        IsValidUtf8("a\xC0\x80"
                    "b"));
    EXPECT_FALSE(IsValidUtf8(std::string("\xED\xB0\x80", 3)));
}

}  // namespace
}  // namespace kestrix
