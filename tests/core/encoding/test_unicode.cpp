// The Unicode edge on the bytes where code-page converters disagree: control codes, bytes no code
// page maps, and characters no code page has. Both builds (ICU, Windows code pages) run these.

#include <gtest/gtest.h>

#include <string>

#include "core/encoding/unicode.h"

namespace kestrix {
namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD

TEST(UnicodeTest, ShiftJisControlCodesStayThemselves) {
    EXPECT_EQ(SjisToUtf8("\x1A\x1C\x7F"), "\x1A\x1C\x7F");
    EXPECT_EQ(SjisToUtf8("a\x1A\x82\xA0"), "a\x1A\xE3\x81\x82");  // a SUB, あ
    EXPECT_EQ(Cp936ToUtf8("\x1A\x1C\x7F"), "\x1A\x1C\x7F");
    EXPECT_EQ(Big5ToUtf8("\x1A\x1C\x7F"), "\x1A\x1C\x7F");
}

TEST(UnicodeTest, BytesNoCodePageMapsBecomeTheReplacementCharacter) {
    const std::string r = kReplacement;
    EXPECT_EQ(SjisToUtf8("\xA0"), r);
    EXPECT_EQ(SjisToUtf8("\x81"), r);            // a lead byte at the end
    EXPECT_EQ(SjisToUtf8("\x81\x20"), r + " ");  // a lead byte before one that cannot trail
    EXPECT_EQ(Cp936ToUtf8("\xB0"), r);
    EXPECT_EQ(Cp936ToUtf8("\xB0\x20"
                          "A"),
              r + " A");
    EXPECT_EQ(Big5ToUtf8("\xA1"), r);
}

TEST(UnicodeTest, ACharacterWithoutFormIsOneQuestionMark) {
    EXPECT_EQ(Utf8ToCp936("a\xF0\x9F\x98\x80"
                          "b"),
              "a?b");                            // U+1F600
    EXPECT_EQ(Utf8ToBig5("\xE5\x89\x91"), "?");  // 剑, Simplified only
    EXPECT_EQ(Utf8ToCp936Exact("a\xF0\x9F\x98\x80"), std::nullopt);
    EXPECT_EQ(Utf8ToBig5Exact("\xE5\x89\x91"), std::nullopt);
    EXPECT_EQ(Utf8ToCp936Exact("\xE6\x96\xB0"), std::string("\xD0\xC2"));  // 新
}

}  // namespace
}  // namespace kestrix
