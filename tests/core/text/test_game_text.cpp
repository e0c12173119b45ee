// What a typed text becomes in a game field, character by character, with the real code tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encoding/encoding.h"
#include "core/encoding/unicode.h"
#include "core/text/game_text.h"
#include "support/tables.h"

namespace kestrix {
namespace {

constexpr GameTextField kName{15, true};
constexpr GameTextField kDescription{153, true};
constexpr GameTextField kBiographyLine{36, false};

class GameTextTest : public ::testing::Test {
  protected:
    // Loads the real code tables once for the whole suite; an empty string means they loaded.
    static void SetUpTestSuite() { ASSERT_EQ(test::LoadProgramTables(), ""); }
};

// "typed=shown:fate" pairs of the characters that are not kept, in order.
std::string Differences(const GameTextCheck& check) {
    // Builds one "typed=shown:fate " entry per character that is not kept, in the order
    // Differences() gives them.
    std::string out;
    for (const TypedCharacter& c : check.Differences()) {
        const char* fate = c.fate == CharacterFate::Changed ? "changed"
                           : c.fate == CharacterFate::Lost  ? "lost"
                                                            : "cut";
        out += c.typed + "=" + c.gameShows + ":" + fate + " ";
    }
    return out;
}

TEST_F(GameTextTest, TellsWhatTheGameShowsAndWhichCharactersDiffer) {
    const struct {
        const char* typed;
        Edition edition;
        UiScript script;
        const char* gameShows;
        const char* shown;  // in the editor after storing and reading back
        const char* differences;
    } cases[] = {
        {"値段", kEditionJP, UiScript::GB, "値段", "値段", ""},
        {"值段", kEditionJP, UiScript::GB, "値段", "値段", "值=値:changed "},
        {"Masamune", kEditionJP, UiScript::GB, "Ｍａｓａｍｕｎ", "Ｍａｓａｍｕｎ", "e=ｅ:cut "},
        {"织田信长", kEditionJP, UiScript::GB, "織田信長", "織田信長", ""},
        {"正宗😀", kEditionJP, UiScript::GB, "正宗〓", "正宗〓", "😀=〓:lost "},
        {"한글", kEditionJP, UiScript::GB, "〓〓", "〓〓", "한=〓:lost 글=〓:lost "},
        {"A\tB", kEditionJP, UiScript::GB, "ＡＢ", "ＡＢ", "\t=:lost "},
        // The Traditional-Chinese edition: Simplified or Traditional typing reaches BIG5 the same.
        {"冲天剑", kEditionTC, UiScript::GB, "衝天劍", "冲天剑", ""},
        {"衝天劍", kEditionTC, UiScript::GB, "衝天劍", "冲天剑", ""},
        {"衝天劍", kEditionTC, UiScript::BIG, "衝天劍", "衝天劍", ""},
        {"衝天劍", kEditionTC, UiScript::FT, "衝天劍", "衝天劍", ""},
        {"Masa 1", kEditionTC, UiScript::GB, "Masa 1", "Masa 1", ""},
        {"正宗😀", kEditionTC, UiScript::GB, "正宗□", "正宗□", "😀=□:lost "},
    };
    // In the JP edition a Simplified character becomes its Japanese form (changed). Latin letters
    // become full-width at two bytes each, so the eighth letter of "Masamune" is cut from 15
    // bytes. Characters with no form become 〓, or nothing in the case of a tab (lost). The TC
    // edition keeps Latin as single bytes and uses □ for lost characters. It also reads back in
    // the screen script, so GB typing shows Simplified again.
    for (const auto& c : cases) {
        const GameTextCheck check = CheckGameText(c.typed, kName, c.edition, c.script);
        EXPECT_EQ(check.gameShows, c.gameShows) << c.typed;
        EXPECT_EQ(check.shown, c.shown) << c.typed;
        EXPECT_EQ(Differences(check), c.differences) << c.typed;
    }
}

TEST_F(GameTextTest, FieldBytesAreThoseOfTheStoreRule) {
    const struct {
        const char* typed;
        GameTextField field;
    } cases[] = {
        {"  织田信长  ", kName},
        {"值段值段值段值段值段", kName},
        {"  Masa mune ", kName},
        {"衝天劍 No.1", kDescription},
        {" 田 ", kBiographyLine},
        {"   ", kBiographyLine},
        {"", kName},
        {"😀한", kName},
    };
    for (const auto& c : cases) {
        for (const Edition edition : {kEditionJP, kEditionTC}) {
            const GameTextCheck check = CheckGameText(c.typed, c.field, edition, UiScript::GB);
            const std::string screen = ScreenTextOfTyped(c.typed, UiScript::GB);
            // fieldBytes are exactly what StoreText makes of the screen text, always the field's
            // width long and zero past usedBytes.
            EXPECT_EQ(check.fieldBytes, StoreText(screen, c.field.width, edition, c.field.trim))
                << c.typed << " edition " << edition;
            EXPECT_EQ(check.fieldBytes.size(), c.field.width);
            EXPECT_LE(check.usedBytes, c.field.width);
            EXPECT_EQ(check.fieldBytes.substr(check.usedBytes),
                      std::string(c.field.width - check.usedBytes, '\0'))
                << c.typed;
        }
    }
}

TEST_F(GameTextTest, CountsTheEditionsBytesAndCutsWholeCharacters) {
    // 8 two-byte characters need 16 bytes; a 15-byte name keeps 7.
    const GameTextCheck jp = CheckGameText("一二三四五六七八", kName, kEditionJP, UiScript::GB);
    // The cut keeps whole characters: seven of two bytes make 14, leaving one byte unused.
    EXPECT_EQ(jp.neededBytes, 16u);
    EXPECT_EQ(jp.usedBytes, 14u);
    EXPECT_FALSE(jp.fits());
    // Only the cut character differs, and it would show as itself.
    EXPECT_EQ(Differences(jp), "八=八:cut ");
    // Latin letters are one byte in BIG5 and two (full-width) in Shift-JIS.
    EXPECT_EQ(CheckGameText("Masa", kName, kEditionTC, UiScript::GB).neededBytes, 4u);
    EXPECT_EQ(CheckGameText("Masa", kName, kEditionJP, UiScript::GB).neededBytes, 8u);
    // Trimmed spaces take no room.
    EXPECT_EQ(CheckGameText("  田  ", kName, kEditionJP, UiScript::GB).neededBytes, 2u);
    EXPECT_TRUE(CheckGameText("一二三四五六七", kName, kEditionJP, UiScript::GB).fits());
}

TEST_F(GameTextTest, ATextThatShowsNothingAfterStoringIsEmpty) {
    // empty means the stored field shows nothing: spaces, tab and newline vanish, while an emoji
    // still shows the placeholder.
    EXPECT_TRUE(CheckGameText("   ", kName, kEditionJP, UiScript::GB).empty);
    EXPECT_TRUE(CheckGameText("\t\n", kName, kEditionJP, UiScript::GB).empty);
    EXPECT_TRUE(CheckGameText("", kName, kEditionTC, UiScript::GB).empty);
    EXPECT_FALSE(CheckGameText("A", kName, kEditionJP, UiScript::GB).empty);
    EXPECT_FALSE(CheckGameText("😀", kName, kEditionJP, UiScript::GB).empty);
}

TEST_F(GameTextTest, TheQuestionNamesEachDifferenceOnce) {
    const GameTextCheck check = CheckGameText("值值😀沉", kName, kEditionJP, UiScript::GB);
    // ChangeQuestion lists each distinct difference once as "typed → shown" on its own line,
    // however often the character occurs; a dropped character is shown as （删去）.
    const std::string question = ChangeQuestion(check);
    EXPECT_NE(question.find("值 → 値\n"), std::string::npos) << question;
    EXPECT_EQ(question.find("值 → 値\n"), question.rfind("值 → 値\n")) << question;
    EXPECT_NE(question.find("😀 → 〓\n"), std::string::npos) << question;
    EXPECT_NE(question.find("沉 → 沈\n"), std::string::npos) << question;
    const GameTextCheck control = CheckGameText("A\tB", kName, kEditionJP, UiScript::GB);
    EXPECT_NE(ChangeQuestion(control).find("\t → （删去）"), std::string::npos);
}

TEST_F(GameTextTest, ATypedTextFollowsTheDisplayWithoutChangingWhatTheGameGets) {
    const struct {
        const char* typed;
        UiScript from;
        UiScript to;
        const char* shown;
    } cases[] = {
        {"织田信长", UiScript::GB, UiScript::FT, "織田信長"},
        {"剑", UiScript::GB, UiScript::BIG, "劍"},
        {"劍", UiScript::BIG, UiScript::GB, "剑"},
        {"両", UiScript::GB, UiScript::BIG, "両"},  // BIG5 lacks it
        {"正宗😀A", UiScript::GB, UiScript::BIG, "正宗😀A"},
    };
    for (const auto& c : cases) {
        // TypedInScript redraws the text for a new screen script. Characters the target lacks,
        // such as 両 in BIG5, stay as typed, and the bytes the game gets must not change.
        const std::string shown = TypedInScript(c.typed, c.from, c.to);
        EXPECT_EQ(shown, c.shown) << c.typed;
        for (const Edition edition : {kEditionJP, kEditionTC}) {
            EXPECT_EQ(CheckGameText(shown, kName, edition, c.to).fieldBytes,
                      CheckGameText(c.typed, kName, edition, c.from).fieldBytes)
                << c.typed << " edition " << edition;
        }
    }
}

TEST_F(GameTextTest, CharactersWithoutAScreenFormBecomeThePlaceholderNotAQuestionMark) {
    // The screen text comes back in code page 936. A character with no form there becomes 〓, and
    // Traditional characters typed under BIG or FT display map to Simplified.
    EXPECT_EQ(Cp936ToUtf8(ScreenTextOfTyped("A😀", UiScript::GB)), "A〓");
    EXPECT_EQ(Cp936ToUtf8(ScreenTextOfTyped("衝天劍", UiScript::BIG)), "冲天剑");
    EXPECT_EQ(Cp936ToUtf8(ScreenTextOfTyped("衝天劍", UiScript::FT)), "冲天剑");
    // A Simplified character typed while BIG5 code is shown is taken as it is.
    EXPECT_EQ(Cp936ToUtf8(ScreenTextOfTyped("剑", UiScript::BIG)), "剑");
}

}  // namespace
}  // namespace kestrix
