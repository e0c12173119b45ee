/*
 * Checks how officer text moves between the editor's CP936 strings and the fixed-width byte fields
 * of each game edition. StoreText trims, converts and cuts a typed string into a field padded with
 * 0x00. ShowText reads a field back to CP936, and the tests compare it as UTF-8.
 * StoreBiographyLine fills one 36-byte biography line and sets that line's break byte. The fixture
 * loads the program tables once for the whole suite, while NumberOfText, a plain TEST, runs
 * without that fixture.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/encoding/encoding.h"
#include "core/encoding/unicode.h"
#include "core/officer/officer_text.h"
#include "support/tables.h"

namespace kestrix {
namespace {

class OfficerTextTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_EQ(test::LoadProgramTables(), ""); }
};

// Typed input is given in CP936, the encoding StoreText takes and ShowText returns.
std::string Gbk(const char* utf8) {
    return Utf8ToCp936(utf8);
}

// Pads raw bytes with 0x00 to the field's width, the shape StoreText returns; every case passes
// bytes shorter than the width.
std::string Field(const std::string& text, std::size_t width) {
    std::string f = text;
    f.resize(width, '\0');
    return f;
}

const std::string kOdaSjis = "\x90\x44\x93\x63";  // 織田
const std::string kOdaBig5 = "\xc2\xb4\xa5\xd0";  // 織田

TEST_F(OfficerTextTest, StoreRule) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t width;
        Edition edition;
        std::string expected;
    };
    // Six two-byte characters make 12 bytes, so an 11-byte field keeps five whole characters (10
    // bytes) and one 0x00, not a lone first byte of the sixth.
    const std::string sixChars = kOdaSjis + kOdaSjis + kOdaSjis;  // 12 bytes
    // Every expected value is exactly width bytes long. The Traditional edition stores the
    // Simplified typed text as the bytes of kOdaBig5, and Edition{7}, not a known edition, gives
    // all zeros.
    const std::vector<Case> cases = {
        {"trimmed name", "  " + Gbk("織田") + " ", 11, kEditionJP, Field(kOdaSjis, 11)},
        {"six two-byte characters cut between characters to 10 bytes", Gbk("織田織田織田"), 11,
         kEditionJP, sixChars.substr(0, 10) + '\0'},
        {"Latin letters become full-width in Shift-JIS", 'A' + Gbk("田") + 'B', 19, kEditionJP,
         Field("\x82\x60\x93\x63\x82\x61", 19)},
        {"empty", "", 11, kEditionJP, std::string(11, '\0')},
        {"BIG5 of the Simplified text", Gbk("织田"), 11, kEditionTC, Field(kOdaBig5, 11)},
        {"unknown edition stores nothing", Gbk("织田"), 11, Edition{7}, std::string(11, '\0')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoreText(c.text, c.width, c.edition, true), c.expected) << c.name;
    }
}

// A text longer than its field keeps the whole characters that fit: never a lone lead byte, which
// the game would read together with the next byte.
TEST_F(OfficerTextTest, LongTextsAreCutBetweenCharacters) {
    for (const std::size_t width : {11u, 15u, 19u, 33u, 36u, 153u}) {
        std::string typed;
        std::string shown;
        // One character more than fits: width 11 types 6 characters (12 bytes), and width 36 types
        // 19 (38 bytes), so every width overflows.
        for (std::size_t i = 0; i < width / 2 + 1; ++i)
            typed += Gbk("田");
        // The expected UTF-8 holds width/2 characters of three bytes each, the count that fits in
        // two-byte units.
        for (std::size_t i = 0; i < width / 2; ++i)
            shown += "田";
        // Japanese: all two-byte, so an odd width leaves one 0x00 and an even one none.
        const std::string jp = StoreText(typed, width, kEditionJP, true);
        EXPECT_EQ(jp.size(), width);
        // Width 11 keeps 10 bytes, so the first 0x00 sits at byte 10. Width 36 keeps 36 bytes, so
        // no 0x00 is found.
        EXPECT_EQ(jp.find('\0'), width % 2 ? width - 1 : std::string::npos) << width;
        EXPECT_EQ(Cp936ToUtf8(ShowText(jp, kEditionJP)), shown) << width;
        // Traditional Chinese: one ASCII letter first moves the edge by one byte.
        const std::string tc = StoreText("a" + typed, width, kEditionTC, true);
        // The ASCII letter takes one byte, then whole two-byte characters follow: width 11 gives 1
        // + 2*5 = 11 with no padding, and width 36 gives 1 + 2*17 = 35 with one 0x00.
        const std::size_t kept = 1 + 2 * ((width - 1) / 2);
        EXPECT_EQ(tc.substr(kept), std::string(width - kept, '\0')) << width;
        // Each kept character is three bytes in UTF-8, hence 3 * ((width - 1) / 2) bytes of shown.
        EXPECT_EQ(Cp936ToUtf8(ShowText(tc, kEditionTC)),
                  'a' + shown.substr(0, 3 * ((width - 1) / 2)))
            << width;
    }
}

TEST_F(OfficerTextTest, ShowRule) {
    struct Case {
        const char* name;
        std::string field;
        Edition edition;
        std::string shown;  // UTF-8
    };
    const std::vector<Case> cases = {
        {"name padded with zeros", Field(kOdaSjis, 11), kEditionJP, "織田"},
        {"field of 11 bytes that ends inside a character",
         (kOdaSjis + kOdaSjis + kOdaSjis).substr(0, 11), kEditionJP, "織田織田織"},
        {"all zeros", std::string(19, '\0'), kEditionJP, ""},
        {"BIG5 shows Simplified", Field(kOdaBig5, 11), kEditionTC, "织田"},
        // One-byte characters show: ASCII as itself, half-width katakana full-width.
        {"Latin letters, digits and half-width katakana", Field("Ab1\xC9\xCC\xDE", 11), kEditionJP,
         "Ab1ノブ"},
        {"spaces around one-byte characters are trimmed", Field("  A 1 ", 19), kEditionJP, "A 1"},
        {"the text ends at its first 0x00", Field(kOdaSjis + '\0' + "ab", 11), kEditionJP, "織田"},
        {"ASCII in a BIG5 name", Field("A " + kOdaBig5, 11), kEditionTC, "A 织田"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp936ToUtf8(ShowText(c.field, c.edition)), c.shown) << c.name;
    }
    // What a store writes shows again as it was typed.
    const std::string stored = StoreText(Gbk("おだ"), 19, kEditionJP, true);
    EXPECT_EQ(Cp936ToUtf8(ShowText(stored, kEditionJP)), "おだ");
}

TEST_F(OfficerTextTest, BiographyLinesAndTheirBreakBytes) {
    struct Case {
        const char* name;
        std::string text;
        std::string bytes;
        std::uint8_t lineBreak;
    };
    // A biography line is 36 bytes: 18 two-byte characters fill it exactly, and seventeen drops
    // the first character's two bytes.
    std::string eighteen, seventeen;
    std::string eighteenSjis, seventeenSjis;
    for (int i = 0; i < 18; ++i) {
        eighteen += Gbk("田");
        eighteenSjis += "\x93\x63";
    }
    seventeen = eighteen.substr(2);
    seventeenSjis = eighteenSjis.substr(2);
    // The break byte is 0x0A only in the first case. The fourth stores the same 36 bytes as the
    // first yet expects 0x00.
    const std::vector<Case> cases = {
        {"18 two-byte characters fill the line", eighteen, eighteenSjis, 0x0A},
        {"17 leave two zeros", seventeen, seventeenSjis + std::string(2, '\0'), 0x00},
        {"empty line", "", std::string(36, '\0'), 0x00},
        {"19 are cut to 18, but the converted line was longer", eighteen + Gbk("田"), eighteenSjis,
         0x00},
    };
    for (const auto& c : cases) {
        for (std::size_t line = 0; line < 4; ++line) {
            OfficerRecord r;
            // Filling the break bytes with 0x55 shows that a store touches only the byte of its
            // own line.
            r.lineBreak = {0x55, 0x55, 0x55};
            StoreBiographyLine(r, line, c.text, kEditionJP);
            EXPECT_EQ(std::string(r.biography[line].data(), 36), c.bytes) << c.name;
            for (std::size_t k = 0; k < 3; ++k) {
                EXPECT_EQ(r.lineBreak[k], k == line ? c.lineBreak : 0x55) << c.name << line;
            }
        }
    }

    // 0x0A needs all 36 bytes read as two-byte units. A line of 34 bytes, or one with one-byte
    // units at either end, gives 0x00.
    EXPECT_EQ(LineBreakOf(std::string(36, '\x93')), 0x0A);
    EXPECT_EQ(LineBreakOf(std::string(35, '\x93') + " "), 0x00);  // ends with one-byte units
    EXPECT_EQ(LineBreakOf("AB" + std::string(34, '\x93')), 0x00);
    EXPECT_EQ(LineBreakOf(std::string(34, '\x93')), 0x00);
}

TEST(NumberOfTextTest, LeadingNumberRoundedToWhole) {
    // Leading spaces, a sign and spaces between digits are accepted ("1 500" is 1500). Halves
    // round to even: 2.5 gives 2, 3.5 gives 4, and "1.5.5" reads 1.5 and gives 2. An exponent
    // applies and a bare "e" is ignored. Results past the int32 range clamp to its limits, tiny
    // ones give 0, and text without a leading digit gives 0.
    const std::vector<std::pair<std::string, std::int32_t>> cases = {
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"1500", 1500},
        {" -1", -1},
        {"+7", 7},
        {"339abc", 339},
        {"1 500", 1500},
        {"2.5", 2},
        {"3.5", 4},
        {"0.6", 1},
        {"-1.4", -1},
        {"1e3", 1000},
        {"12e", 12},
        {"1.5.5", 2},
        {".5", 0},
        {"99999999999", std::numeric_limits<std::int32_t>::max()},
        {"-99999999999", std::numeric_limits<std::int32_t>::min()},
        {"1e999999", std::numeric_limits<std::int32_t>::max()},
        {"-1e400", std::numeric_limits<std::int32_t>::min()},
        {"1e-400", 0},
        {"-1e-400", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(NumberOfText(text), value) << text;
}

}  // namespace
}  // namespace kestrix
