// The generated code tables of the program folder, held against ICU's converters.

#include <gtest/gtest.h>
#include <unicode/unorm2.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/config/program_folder.h"
#include "core/encoding/encoding.h"
#include "core/encoding/icu_oracle.h"
#include "core/io/file_io.h"
#include "support/tables.h"

namespace kestrix {
namespace {

using test::IcuCodec;

std::string Pair(unsigned lead, unsigned trail) {
    return {static_cast<char>(lead), static_cast<char>(trail)};
}

class CodeTablesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_EQ(test::LoadProgramTables(), ""); }
    void SetUp() override { ASSERT_TRUE(JisGbkTablesLoaded() && GbBig5TablesLoaded()); }

    IcuCodec gbk_{"windows-936"};
    IcuCodec sjis_{"windows-31j"};
    IcuCodec big5_{"windows-950"};
    IcuCodec gb2312_{"GB2312"};
};

TEST_F(CodeTablesTest, FilesHaveTheirSizesAndNoEntryIsZero) {
    const struct {
        const char* name;
        std::size_t bytes;
    } files[] = {{kJisnFile, 47880}, {kGbknFile, 15888},    {kGbFile, 16356},
                 {kBig5File, 29516}, {kFormMapFile, 95760}, {kGbkBig5File, 47880}};
    for (const auto& file : files) {
        const auto data = ReadFileBytes(ProgramFolder() / file.name);
        ASSERT_TRUE(data) << file.name;
        EXPECT_EQ(data->size(), file.bytes) << file.name;
        // A 0 entry would write a 0x00 that cuts a fixed-width game field.
        for (std::size_t i = 0; i + 1 < data->size(); i += 2) {
            ASSERT_FALSE((*data)[i] == 0 && (*data)[i + 1] == 0) << file.name << " entry " << i / 2;
        }
    }
}

TEST_F(CodeTablesTest, EveryShiftJisCharacterGbkHasSurvivesReadAndWrite) {
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead > 0x9F && lead < 0xE0)
            continue;
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F)
                continue;
            const std::string code = Pair(lead, trail);
            const auto c = sjis_.DecodeOne(code);
            if (!c)
                continue;
            const auto inGbk = gbk_.Encode(*c);
            if (!inGbk)
                continue;
            const std::string read = SjisToGbk(code);
            ASSERT_EQ(read, *inGbk) << std::hex << "Shift-JIS " << lead << trail;
            // Duplicate codes (NEC and IBM rows) come back as the preferred code of the character.
            ASSERT_EQ(GbkToSjis(read), *sjis_.Encode(*c))
                << std::hex << "Shift-JIS " << lead << trail;
        }
    }
}

TEST_F(CodeTablesTest, EveryEntryIsACharacterOfItsTargetSet) {
    for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
        for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F)
                continue;
            const std::string code = Pair(lead, trail);
            const std::string sjis = GbkToSjis(code);
            ASSERT_TRUE(sjis_.DecodeOne(sjis)) << std::hex << "GBK " << lead << trail;
            const auto gbkChar = gbk_.DecodeOne(code);
            // The same character whenever Shift-JIS has it.
            if (gbkChar && sjis_.Encode(*gbkChar)) {
                ASSERT_EQ(sjis, *sjis_.Encode(*gbkChar)) << std::hex << "GBK " << lead << trail;
            }
            if (lead <= 0x84 || lead == 0x87 || (lead >= 0x88 && lead <= 0x9F) ||
                (lead >= 0xE0 && lead <= 0xEA) || lead == 0xED || lead == 0xEE ||
                (lead >= 0xFA && lead <= 0xFC)) {
                if (trail <= 0xFC) {
                    const std::string gbk = SjisToGbk(code);
                    ASSERT_TRUE(gbk_.DecodeOne(gbk)) << std::hex << "Shift-JIS " << lead << trail;
                }
            }
            if (lead >= 0xA1 && lead <= 0xF7 && trail >= 0xA1) {
                const std::string big5 = GbToBig5(code);
                ASSERT_TRUE(big5_.DecodeOne(big5)) << std::hex << "GB2312 " << lead << trail;
                if (gbkChar && big5_.Encode(*gbkChar)) {
                    ASSERT_EQ(big5, *big5_.Encode(*gbkChar))
                        << std::hex << "GB2312 " << lead << trail;
                }
            }
            // Every GBK character reaches BIG5 as one BIG5 character: itself when BIG5 has it.
            const std::string tc = ToGameText(code, kEditionTC);
            ASSERT_TRUE(big5_.DecodeOne(tc)) << std::hex << "GBK " << lead << trail;
            if (gbkChar && big5_.Encode(*gbkChar)) {
                ASSERT_EQ(tc, *big5_.Encode(*gbkChar)) << std::hex << "GBK " << lead << trail;
            }
            if (lead >= 0xA1 && ((trail >= 0x40 && trail <= 0x7E) || trail >= 0xA1)) {
                const std::string gb = Big5ToGb(code);
                // GB2312 when the character has a form there, else the rest of code page 936.
                ASSERT_TRUE(gbk_.DecodeOne(gb)) << std::hex << "BIG5 " << lead << trail;
                const auto big5Char = big5_.DecodeOne(code);
                const auto inGb = big5Char ? gbk_.Encode(*big5Char) : std::nullopt;
                if (inGb && inGb->size() == 2 && gb2312_.DecodeOne(*inGb)) {
                    ASSERT_EQ(gb, *inGb) << std::hex << "BIG5 " << lead << trail;
                }
                if (!gb2312_.DecodeOne(gb) && inGb && inGb->size() == 2) {
                    ASSERT_EQ(gb, *inGb) << std::hex << "BIG5 " << lead << trail;
                }
            }
            // The character forms keep the byte length and stay in code page 936.
            const std::string traditional = ToTraditional(code, 2);
            const std::string simplified = ToSimplified(code, 2);
            ASSERT_EQ(traditional.size(), 2u);
            ASSERT_EQ(simplified.size(), 2u);
            if (gbkChar) {
                ASSERT_TRUE(gbk_.DecodeOne(traditional)) << std::hex << "GBK " << lead << trail;
                ASSERT_TRUE(gbk_.DecodeOne(simplified)) << std::hex << "GBK " << lead << trail;
            }
        }
    }
}

// What the game can store comes back as itself: a text read from the game and stored again gives
// the same bytes, in both editions, for every code-page-936 character.
TEST_F(CodeTablesTest, StoringWhatWasReadGivesTheSameGameText) {
    for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
        for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F)
                continue;
            const std::string code = Pair(lead, trail);
            for (const Edition edition : {kEditionJP, kEditionTC}) {
                const std::string game = ToGameText(code, edition);
                const std::string read = FromGameText(game, edition);
                ASSERT_EQ(ToGameText(read, edition), game)
                    << std::hex << "GBK " << lead << trail << " edition " << edition;
            }
        }
    }
}

// Every character the game can store and the screen can hold is read as a text that stores the
// same character again.
TEST_F(CodeTablesTest, EveryGameCharacterReadAndStoredStaysItself) {
    for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
        for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
            const std::string code = Pair(lead, trail);
            const struct {
                Edition edition;
                const IcuCodec& codec;
            } editions[] = {{kEditionJP, sjis_}, {kEditionTC, big5_}};
            for (const auto& e : editions) {
                const auto c = e.codec.DecodeOne(code);
                if (!c)
                    continue;
                const std::string read = FromGameText(code, e.edition);
                if (read == "\xA1\xFE" && *c != U'〓')
                    continue;  // code page 936 has it in no form: shown as 〓
                const std::string again = ToGameText(read, e.edition);
                if (*c == U'‧' && e.codec.DecodeOne(again) == U'·')
                    continue;  // BIG5's two middle dots are one mark on the screen
                ASSERT_EQ(e.codec.DecodeOne(again), c)
                    << std::hex << "game code " << lead << trail << " edition " << e.edition;
            }
        }
    }
}

// Traditional characters typed in code page 936 outside GB2312 reach the Traditional-Chinese
// edition as themselves, never as bytes of other characters or stray ASCII.
TEST_F(CodeTablesTest, TraditionalInputOutsideGb2312ReachesBig5AsItself) {
    for (const char* text : {"衝天劍", "初花肩衝", "長篠之戰", "織田信長", "刀劍(武)", "劄"}) {
        const std::string screen = gbk_.FromUtf8(text);
        EXPECT_EQ(ToGameText(screen, kEditionTC), big5_.FromUtf8(text)) << text;
        EXPECT_EQ(GbToBig5(screen), big5_.FromUtf8(text)) << text;
    }
    // Read back, each character comes in its Simplified form where GB2312 has one, else as itself.
    EXPECT_EQ(FromGameText(big5_.FromUtf8("衝天劍"), kEditionTC), gbk_.FromUtf8("冲天剑"));
    EXPECT_NE(FromGameText(big5_.FromUtf8("劄"), kEditionTC), gbk_.FromUtf8("〓"));
}

// The reviewed Japanese forms for characters Shift-JIS has only in another form.
TEST_F(CodeTablesTest, JapaneseFormsOfCharactersShiftJisLacks) {
    const struct {
        const char* screen;
        const char* japan;
    } cases[] = {{"值", "値"}, {"沉", "沈"}, {"帮", "幇"}, {"躲", "躱"},     {"偷", "偸"},
                 {"吞", "呑"}, {"锐", "鋭"}, {"娱", "娯"}, {"值段", "値段"}, {"篡", "簒"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ToGameText(gbk_.FromUtf8(c.screen), kEditionJP), sjis_.FromUtf8(c.japan))
            << c.screen;
    }
    // Unihan's looser links are not taken.
    EXPECT_NE(ToGameText(gbk_.FromUtf8("你"), kEditionJP), sjis_.FromUtf8("祢"));
    EXPECT_NE(ToGameText(gbk_.FromUtf8("她"), kEditionJP), sjis_.FromUtf8("他"));
}

TEST_F(CodeTablesTest, LatinLettersAndDigitsReachTheJapaneseEditionFullWidth) {
    const struct {
        const char* screen;
        const char* japan;
    } cases[] = {{"Masamune", "Ｍａｓａｍｕｎｅ"},
                 {"123", "１２３"},
                 {"村正 No.1", "村正　Ｎｏ．１"},
                 {"$5~!", "＄５～！"}};
    for (const auto& c : cases) {
        const std::string game = ToGameText(gbk_.FromUtf8(c.screen), kEditionJP);
        EXPECT_EQ(game, sjis_.FromUtf8(c.japan)) << c.screen;
        EXPECT_EQ(FromGameText(game, kEditionJP), gbk_.FromUtf8(c.japan)) << c.screen;
    }
}

// A text read from the game shows every character the game stored: in a Japanese text Latin
// letters, digits and marks as themselves, half-width katakana in their full-width forms; in a
// Traditional-Chinese text the ASCII characters as themselves.
TEST_F(CodeTablesTest, GameTextsReadWithTheirOneByteCharacters) {
    const struct {
        Edition edition;
        const char* game;    // UTF-8 of what the game stores
        const char* screen;  // UTF-8 of what the screen shows
    } cases[] = {
        {kEditionJP, "Date Masamune", "Date Masamune"},
        {kEditionJP, "No.1 $5~!", "No.1 $5~!"},
        {kEditionJP, "伊達政宗2世", "伊達政宗2世"},
        {kEditionJP, "A級ｻﾑﾗｲ", "A級サムライ"},
        {kEditionJP, "ﾀﾞﾃ ﾏｻﾑﾈ", "ダテ マサムネ"},
        {kEditionJP, "織田ﾉﾌﾞﾅｶﾞ", "織田ノブナガ"},
        {kEditionJP, "ﾊﾟｰﾄ3", "パート3"},
        {kEditionJP, "ｳﾞｨﾗ", "ヴィラ"},
        {kEditionJP, "｢ﾓﾘ｣､ﾓﾄﾅﾘ｡", "「モリ」、モトナリ。"},
        {kEditionJP, "ｱﾞ", "ア゛"},  // no voiced form: the mark stays beside the letter
        {kEditionTC, "Date 伊達 No.1", "Date 伊达 No.1"},
        {kEditionTC, "A國B2", "A国B2"},
    };
    for (const auto& c : cases) {
        const std::string game =
            c.edition == kEditionJP ? sjis_.FromUtf8(c.game) : big5_.FromUtf8(c.game);
        EXPECT_EQ(FromGameText(game, c.edition), gbk_.FromUtf8(c.screen)) << c.game;
    }
}

// Every half-width katakana reads as its full-width form (NFKC's, the marks ﾞ ﾟ as ゛ ゜), and a
// letter with a voiced mark after it as the one letter NFKC joins them to, where Shift-JIS has it.
TEST_F(CodeTablesTest, HalfWidthKatakanaReadAsTheirFullWidthForms) {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfkc = unorm2_getNFKCInstance(&status);
    ASSERT_TRUE(U_SUCCESS(status));
    // The Shift-JIS code of the one character NFKC makes of `units`, or none.
    const auto fullWidth = [&](std::u16string units) -> std::optional<std::string> {
        UChar out[8];
        UErrorCode s = U_ZERO_ERROR;
        const int32_t n = unorm2_normalize(nfkc, reinterpret_cast<const UChar*>(units.data()),
                                           static_cast<int32_t>(units.size()), out, 8, &s);
        if (U_FAILURE(s) || n != 1)
            return std::nullopt;
        const char16_t c = out[0] == 0x3099 ? u'゛' : out[0] == 0x309A ? u'゜' : out[0];
        return sjis_.Encode(c);
    };
    const auto halfWidth = [](unsigned byte) {
        return static_cast<char16_t>(0xFF61 + byte - 0xA1);
    };
    for (unsigned byte = 0xA1; byte <= 0xDF; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        const auto wide = fullWidth(std::u16string(1, halfWidth(byte)));
        ASSERT_TRUE(wide) << std::hex << byte;
        ASSERT_EQ(wide->size(), 2u) << std::hex << byte;
        EXPECT_EQ(SjisToGbk(one), SjisToGbk(*wide)) << std::hex << byte;
        EXPECT_NE(SjisToGbk(one), gbk_.FromUtf8("〓")) << std::hex << byte;
        for (const unsigned mark : {0xDEu, 0xDFu}) {
            const std::string pair = one + static_cast<char>(mark);
            const auto joined = fullWidth({halfWidth(byte), halfWidth(mark)});
            const std::string expected =
                joined ? SjisToGbk(*joined) : SjisToGbk(one) + SjisToGbk(std::string(1, mark));
            EXPECT_EQ(SjisToGbk(pair), expected) << std::hex << byte << " " << mark;
        }
    }
}

struct NameCase {
    const char* screen;     // UTF-8 of the Simplified text typed on screen
    const char* japan;      // what the Japanese edition stores
    const char* japanRead;  // the Japanese edition's text read back: each character as it is
    const char* big5;       // what the Traditional-Chinese edition stores
    const char* big5Read;   // the Traditional-Chinese edition's text read back, in GB2312
};

TEST_F(CodeTablesTest, NamesReachTheGameInTheFormItsSetHas) {
    const NameCase cases[] = {
        {"织田信长", "織田信長", "織田信長", "織田信長", "织田信长"},
        {"上杉谦信", "上杉謙信", "上杉謙信", "上杉謙信", "上杉谦信"},
        {"岛津义弘", "島津義弘", "島津義弘", "島津義弘", "岛津义弘"},
        {"国", "国", "国", "國", "国"},  // Shift-JIS has 国 itself
        {"武田信玄", "武田信玄", "武田信玄", "武田信玄", "武田信玄"},
        {"克里斯·安", "克里斯・安", "克里斯·安", "克里斯·安", "克里斯·安"},
    };
    for (const auto& c : cases) {
        const std::string screen = gbk_.FromUtf8(c.screen);
        EXPECT_EQ(ToGameText(screen, kEditionJP), sjis_.FromUtf8(c.japan)) << c.screen;
        const std::string japanRead = FromGameText(sjis_.FromUtf8(c.japan), kEditionJP);
        EXPECT_EQ(japanRead, gbk_.FromUtf8(c.japanRead)) << c.screen;
        EXPECT_EQ(ToGameText(japanRead, kEditionJP), sjis_.FromUtf8(c.japan)) << c.screen;
        EXPECT_EQ(ToGameText(screen, kEditionTC), big5_.FromUtf8(c.big5)) << c.screen;
        EXPECT_EQ(FromGameText(big5_.FromUtf8(c.big5), kEditionTC), gbk_.FromUtf8(c.big5Read))
            << c.screen;
    }
}

// GB2312 itself holds a few Traditional characters such as 後; those stay.
TEST_F(CodeTablesTest, TraditionalTextsReadAsSimplifiedInGb2312) {
    const struct {
        const char* big5;
        const char* gb;
    } cases[] = {{"國", "国"}, {"東", "东"}, {"長谷川", "长谷川"}, {"A國B", "A国B"}, {"後", "後"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Big5ToGb(big5_.FromUtf8(c.big5)), gbk_.FromUtf8(c.gb)) << c.big5;
    }
}

TEST_F(CodeTablesTest, CharacterFormsConvertInCodePage936) {
    const struct {
        const char* simplified;
        const char* traditional;
    } cases[] = {{"织田信长", "織田信長"}, {"国", "國"}, {"A 发 1", "A 發 1"}, {"中", "中"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ToTraditional(gbk_.FromUtf8(c.simplified), 2), gbk_.FromUtf8(c.traditional))
            << c.simplified;
        EXPECT_EQ(ToSimplified(gbk_.FromUtf8(c.traditional), 2), gbk_.FromUtf8(c.simplified))
            << c.traditional;
    }
}

}  // namespace
}  // namespace kestrix
