// The conversions byte for byte, over small made-up tables whose entries name their own index,
// and the loading of missing or short table files.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/encoding/encoding.h"
#include "core/io/messages.h"
#include "support/bytes.h"
#include "support/temp_folder.h"

namespace kestrix {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

constexpr std::uint16_t kBase = 0x100;  // entry = kBase + index: two bytes naming the index

constexpr std::uint16_t kGbkBig5Base = 0x6000;  // GBKBIG5.dat: entry = kGbkBig5Base + index

std::string Code(unsigned value) {
    std::string out;
    if (value > 0xFF)
        out.push_back(static_cast<char>(value >> 8));
    out.push_back(static_cast<char>(value & 0xFF));
    return out;
}

// The index of a code-page-936 two-byte code in a 190-column table.
unsigned GbkIndexOf(unsigned code) {
    const unsigned lead = code >> 8;
    const unsigned trail = code & 0xFF;
    return (lead - 0x81) * 190 + (trail <= 0x7E ? trail - 0x40 : trail - 0x41);
}

// The index in GBKN.dat of a Shift-JIS code of the first array (leads 0x81..0x84).
unsigned SjisIndexOf(unsigned code) {
    const unsigned trail = code & 0xFF;
    return ((code >> 8) - 0x81) * 188 + (trail <= 0x7E ? trail - 0x40 : trail - 0x41);
}

// What SjisToGbk writes for a Shift-JIS code of the first array: its GBKN entry.
std::string Read(unsigned sjis) {
    return Code(kBase + SjisIndexOf(sjis));
}

// What GbkToSjis writes for a printable ASCII character: the JISN entry of its full-width form.
std::string Wide(char ascii) {
    const unsigned code = ascii == ' '   ? 0xA1A1
                          : ascii == '$' ? 0xA1E7
                          : ascii == '~' ? 0xA1AB
                                         : 0xA3A1 + static_cast<unsigned>(ascii - 0x21);
    return Code(kBase + GbkIndexOf(code));
}

class TableFolder : public ::testing::Test {
  protected:
    void Write(const char* name, const std::vector<std::uint16_t>& entries,
               std::size_t keepBytes = SIZE_MAX) {
        std::string bytes;
        for (std::uint16_t e : entries) {
            bytes.push_back(static_cast<char>(e & 0xFF));
            bytes.push_back(static_cast<char>(e >> 8));
        }
        if (keepBytes < bytes.size())
            bytes.resize(keepBytes);
        kestrix::test::WriteBytes(dir_ / name, bytes);
    }

    static std::vector<std::uint16_t> Indexed(std::size_t n, std::uint16_t base = kBase) {
        std::vector<std::uint16_t> entries(n);
        for (std::size_t k = 0; k < n; ++k)
            entries[k] = static_cast<std::uint16_t>(base + k);
        return entries;
    }

    void WriteAll() {
        auto jisn = Indexed(23940);
        jisn[1] = 0;     // gives the byte 0x00
        jisn[2] = 0x41;  // gives one byte
        Write(kJisnFile, jisn);
        auto gbkn = Indexed(7944);
        gbkn[1] = 0;
        gbkn[2] = 0x41;
        Write(kGbknFile, gbkn);
        Write(kGbFile, Indexed(8178));
        Write(kBig5File, Indexed(14758));
        auto forms = Indexed(2 * 23940);
        forms[0] = 0x41;  // a one-byte form: the result is filled up with a space
        Write(kFormMapFile, forms);
        Write(kGbkBig5File, Indexed(23940, kGbkBig5Base));
    }

    kestrix::test::TempFolder folder_{"encoding"};
    fs::path dir_ = folder_.path();
};

struct Case {
    std::string in;
    std::string out;
};

class ConversionTest : public TableFolder {
  protected:
    void SetUp() override {
        TableFolder::SetUp();
        WriteAll();
        const auto loaded = LoadAllTables(dir_);
        ASSERT_TRUE(loaded) << loaded.problem().Text();
    }
};

TEST_F(ConversionTest, GbkToSjisTakesTheJisnEntryOfEachTwoByteUnit) {
    const Case cases[] = {
        {"", ""},
        {"   ", ""},
        {"\x81\x40"s, Code(kBase)},
        // Printable ASCII is written as its full-width form, the space as the full-width space.
        {" \x81\x40 "s, Wide(' ') + Code(kBase) + Wide(' ')},
        {"A\xD6\xD0"
         "B"s,
         Wide('A') + Code(kBase + (0xD6 - 0x81) * 190 + 0xD0 - 0x41) + Wide('B')},
        {"\x81\x41"s, "\0"s},  // entry 0: one byte 0x00
        {"\x81\x42"s, "A"},    // entry 0x41: one byte
        {"\x81\x7E"s, Code(kBase + 62)},
        {"\x81\x80"s, Code(kBase + 63)},
        {"\x81\xFE"s, Code(kBase + 189)},  // last column of the row
        {"\x82\x40"s, Code(kBase + 190)},
        {"\xFE\xFE"s, Code(kBase + 23939)},
        {"\x81\x7F"s, ""},  // 0x7F is no trail byte: two one-byte units, neither printable
        {"\xFF\x40"s, Wide('@')},
        {"\x81"s, ""},  // a lead byte at the very end
        {"12ab"s, Wide('1') + Wide('2') + Wide('a') + Wide('b')},
        {"$~\\"s, Wide('$') + Wide('~') + Wide('\\')},
        {"\t\r\n\x7F"s, ""},  // control bytes have no place in the game's texts
    };
    for (const auto& c : cases)
        EXPECT_EQ(GbkToSjis(c.in), c.out) << testing::PrintToString(c.in);
}

TEST_F(ConversionTest, SjisToGbkPicksTheArrayOfTheLeadByte) {
    const std::string space = "\xA1\xA1";  // full-width space for codes without a place
    const Case cases[] = {
        {"", ""},
        {"  ", ""},
        {"\x81\x40"s, Code(kBase)},
        {"\x81\x41"s, "\0"s},
        {"\x81\x42"s, "A"},
        {"\x81\x80"s, Code(kBase + 63)},
        {"\x84\xBE"s, Code(kBase + 689)},
        {"\x84\xBF"s, space},  // past the end of array 1
        {"\x87\x40"s, Code(kBase + 690)},
        {"\x87\x9C"s, Code(kBase + 781)},
        {"\x87\x9D"s, space},
        {"\x88\x40"s, space},  // row 0x88 starts at 0x889F
        {"\x88\x9E"s, space},
        {"\x88\x9F"s, Code(kBase + 782)},
        {"\x9F\xFC"s, Code(kBase + 5199)},
        {"\xE0\x40"s, Code(kBase + 5200)},
        {"\xEA\xA4"s, Code(kBase + 7179)},
        {"\xEA\xA5"s, space},
        {"\xED\x40"s, Code(kBase + 7180)},
        {"\xEE\xFC"s, Code(kBase + 7555)},
        {"\xFA\x40"s, Code(kBase + 7556)},
        {"\xFC\x4B"s, Code(kBase + 7943)},
        {"\xFC\x4C"s, space},
        {"\x88\x7F"s, space},  // trail bytes outside both ranges
        {"\x88\xFD"s, space},
        {"\x88\xFE"s, space},
        {"\x85\x40\x86\x40\xEB\x40\xEC\x40\xEF\x40\xF9\x40"s, ""},
        {"\x81"s, ""},
        // One-byte characters: printable ASCII as itself, half-width katakana as the entry of
        // its full-width code, a voiced mark joined where the letter has a voiced form.
        {"A1\x81\x40 "s, "A1" + Code(kBase) + " "},
        {"~\x7F\t\x80\xA0\xE0"s, "~"},    // bytes without a shape give nothing
        {"\xFD\x40\xFE\x41\xFF"s, "@A"},  // 0xFD..0xFF lead nothing in Shift-JIS
        {"\xB1"s, Read(0x8341)},          // ｱ → ア
        {"\xA2\xA5\xB0"s, Read(0x8175) + Read(0x8145) + Read(0x815B)},  // ｢･ｰ → 「・ー
        {"\xA6\xDD"s, Read(0x8392) + Read(0x8393)},                     // ｦﾝ → ヲン
        {"\xB6\xDE\xC4\xDE"s, Read(0x834B) + Read(0x8368)},             // ｶﾞﾄﾞ → ガド
        {"\xCA\xDF\xCE\xDE"s, Read(0x8370) + Read(0x837B)},             // ﾊﾟﾎﾞ → パボ
        {"\xB3\xDE"s, Read(0x8394)},                                    // ｳﾞ → ヴ
        {"\xB1\xDE\xB6\xDF"s,
         Read(0x8341) + Read(0x814A) + Read(0x834A) + Read(0x814B)},  // ｱﾞｶﾟ: no such letters
        {"\xDE\xDF"s, Read(0x814A) + Read(0x814B)},                   // marks on their own: ゛゜
        {"\xB6"s, Read(0x834A)},                                      // a letter at the end
        // 0x00 stays, where the game's text ends; a lead byte before it does not swallow it.
        {"\x81\x40\0\x81\x40"s, Code(kBase) + "\0"s + Code(kBase)},
        {"\x88\0A"s, "\0A"s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SjisToGbk(c.in), c.out) << testing::PrintToString(c.in);
}

TEST_F(ConversionTest, GbToBig5TakesEveryGbkPairAndCopiesEveryOtherByte) {
    const Case cases[] = {
        {"", ""},
        {"  ", "  "},
        {"A\xA1\xA1"
         "B"s,
         'A' + Code(kBase) + 'B'},
        {"\xA1\xFE"s, Code(kBase + 93)},
        {"\xA2\xA1"s, Code(kBase + 94)},
        {"\xF7\xFE"s, Code(kBase + 8177)},
        // GBK outside GB2312 goes through GBKBIG5.dat as one character.
        {"\xF8\xA1"s, Code(kGbkBig5Base + GbkIndexOf(0xF8A1))},
        {"\x81\x40"s, Code(kGbkBig5Base)},
        {"\xFE\xFE"s, Code(kGbkBig5Base + 23939)},
        {"\x84\xA6\xB0\xA1"s, Code(kGbkBig5Base + GbkIndexOf(0x84A6)) + Code(kBase + 15 * 94)},
        {"\xA1\xA0\xA1\xA1"s, Code(kGbkBig5Base + GbkIndexOf(0xA1A0)) + Code(kBase)},
        {"\x81\x7F"s, "\x81\x7F"s},                         // no trail byte: copied
        {"\xB0\xA1\xA1"s, Code(kBase + 15 * 94) + "\xA1"},  // a lone byte at the end
        {"\0\xA1\xA1"s, "\0"s + Code(kBase)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GbToBig5(c.in), c.out) << testing::PrintToString(c.in);
}

TEST_F(ConversionTest, Big5ToGbConvertsBig5PairsAndCopiesEveryOtherByte) {
    const Case cases[] = {
        {"", ""},
        {"\xA1\x40"s, Code(kBase)},
        {"\xA1\x7E"s, Code(kBase + 62)},
        {"\xA1\xA1"s, Code(kBase + 63)},
        {"\xA1\xFE"s, Code(kBase + 156)},
        {"\xA2\x40"s, Code(kBase + 157)},
        {"\xFE\xFE"s, Code(kBase + 14757)},
        {"\xA1\x7F"s, "\xA1\x7F"s},  // second byte 0x7F-0xA0: not a pair
        {"\xA4\xA0"s, "\xA4\xA0"s},
        {"\xFF\x40"s, "\xFF\x40"s},
        {"\xA0\x40"s, "\xA0\x40"s},
        {"x\xA4\x40y"s, 'x' + Code(kBase + 3 * 157) + 'y'},
        {"\xA4"s, "\xA4"s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Big5ToGb(c.in), c.out) << testing::PrintToString(c.in);
}

TEST_F(ConversionTest, CharacterFormsKeepTheByteLength) {
    EXPECT_EQ(ToTraditional("a\x81\x41"
                            "b"s,
                            2),
              'a' + Code(kBase + 1) + 'b');
    EXPECT_EQ(ToSimplified("\x81\x41"s, 2), Code(kBase + 23941));
    EXPECT_EQ(ToTraditional("\x81\x40"s, 2), "A ");  // filled up with a space
    EXPECT_EQ(ToTraditional("\x81\x7F\x81"s, 2), "\x81\x7F\x81"s);
    EXPECT_EQ(ToTraditional("", 2), "");
}

TEST_F(ConversionTest, ModesOtherThanOneAndTwoGiveEmpty) {
    for (int mode : {0, 3, -1, 1000}) {
        EXPECT_EQ(ToTraditional("A\xA1\xA1"s, mode), "") << mode;
        EXPECT_EQ(ToSimplified("A\xA1\x40"s, mode), "") << mode;
    }
    EXPECT_EQ(ToTraditional("A\xA1\xA1"s, 1), GbToBig5("A\xA1\xA1"s));
    EXPECT_EQ(ToSimplified("A\xA1\x40"s, 1), Big5ToGb("A\xA1\x40"s));
}

TEST_F(ConversionTest, EditionWrappers) {
    const struct {
        std::string in;
        Edition edition;
        std::string toGame;
        std::string fromGame;
    } cases[] = {
        // The Japanese edition reads the spaces as they are; the show rule trims them.
        {" \x81\x40 "s, kEditionJP, Wide(' ') + Code(kBase) + Wide(' '), ' ' + Code(kBase) + ' '},
        // The Traditional-Chinese edition converts the trimmed text: the spaces do not survive.
        {"  \xA1\xA1  "s, kEditionTC, Code(kBase), Code(kBase + 63)},
        {"\xA1\xA1"s, 2, "", ""},
        {"\xA1\xA1"s, -1, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToGameText(c.in, c.edition), c.toGame) << c.edition;
        EXPECT_EQ(FromGameText(c.in, c.edition), c.fromGame) << c.edition;
    }
}

TEST(FieldTest, FitGameTextKeepsWholeCharactersOfTheEdition) {
    const struct {
        std::string text;
        std::size_t width;
        Edition edition;
        std::string kept;
    } cases[] = {
        {"\x92\x86\x92\x86"s, 3, kEditionJP, "\x92\x86"s},
        {"\x92\x86\x92\x86"s, 4, kEditionJP, "\x92\x86\x92\x86"s},
        {"\x92\x86\x92\x86"s, 1, kEditionJP, ""},
        // Half-width katakana are one byte in Shift-JIS, but lead bytes in BIG5.
        {"\xB1\xB2\xB3"s, 2, kEditionJP, "\xB1\xB2"s},
        {"\xB1\xB2\xB3"s, 2, kEditionTC, "\xB1\xB2"s},
        {"\xB1\xB2\xB3"s, 1, kEditionTC, ""},
        {"a\xA4\xA4"
         "b"s,
         2, kEditionTC, "a"},
        {"a\xA4\xA4"
         "b"s,
         3, kEditionTC, "a\xA4\xA4"s},
        {"\xA4"s, 5, kEditionTC, "\xA4"s},  // a lone lead byte at the end is one character
        {"", 11, kEditionJP, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitGameText(c.text, c.width, c.edition), c.kept)
            << testing::PrintToString(c.text) << " width " << c.width;
    }
}

TEST(FieldTest, PadAnsiFillsUpButNeverCuts) {
    const struct {
        std::string text;
        std::size_t n;
        unsigned char pad;
        std::string out;
    } cases[] = {
        {"\xD6\xD0"s, 11, 0, "\xD6\xD0"s + std::string(9, '\0')},
        {"\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0"s, 11, 0,
         "\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0"s},
        {"ab", 2, 0, "ab"},
        {"", 3, ' ', "   "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PadAnsi(c.text, c.n, c.pad), c.out);
        EXPECT_EQ(AnsiLength(PadAnsi(c.text, c.n, c.pad)), std::max(c.n, c.text.size()));
    }
    EXPECT_EQ(AnsiLength("A\xD6\xD0"s), 3u);
}

using TableLoadingTest = TableFolder;

TEST_F(TableLoadingTest, MissingOrShortShiftJisTablesAreNamedAndNothingIsConverted) {
    Write(kGbknFile, Indexed(7944), 100);  // short, JISN.dat missing
    const auto loaded = LoadJisGbkTables(dir_);
    ASSERT_FALSE(loaded);
    EXPECT_FALSE(JisGbkTablesLoaded());
    EXPECT_EQ(loaded.problem(), (Problem{msg::kCodeTablesNotLoaded, fs::absolute(dir_),
                                         "码表文件不完整：GBKN.dat（100 / 15888 字节）\n" +
                                             std::string(msg::kCodeTableMissing) + "JISN.dat"}));
    EXPECT_EQ(GbkToSjis("\xFE\xFE"s), "");
    EXPECT_EQ(SjisToGbk("\xFC\x4B"s), "");

    // Complete tables load; a later failed load does not leave the old ones in use.
    WriteAll();
    EXPECT_TRUE(LoadJisGbkTables(dir_));
    EXPECT_EQ(GbkToSjis("\xFE\xFE"s), Code(kBase + 23939));
    fs::remove(dir_ / kJisnFile);
    EXPECT_FALSE(LoadJisGbkTables(dir_));
    EXPECT_EQ(GbkToSjis("\xFE\xFE"s), "");
}

TEST_F(TableLoadingTest, Big5TablesPassTextThroughAndRetryUntilTheyAreComplete) {
    Write(kGbFile, Indexed(8178));
    Write(kBig5File, Indexed(14758), 29515);  // one byte short
    Write(kFormMapFile, Indexed(2 * 23940));
    Write(kGbkBig5File, Indexed(23940));
    const auto loaded = LoadGbBig5Tables(dir_);
    ASSERT_FALSE(loaded);
    EXPECT_FALSE(GbBig5TablesLoaded());
    EXPECT_EQ(loaded.problem().reason, "码表文件不完整：BIG5.DAT（29515 / 29516 字节）");

    const std::string text = "A\xFE\xFE\xA1\x7F"s;
    EXPECT_EQ(Big5ToGb(text), text);
    EXPECT_EQ(GbToBig5(text), text);
    EXPECT_EQ(ToTraditional(text, 2), text);
    EXPECT_FALSE(GbBig5TablesLoaded());

    // The next conversion loads the completed file from the same folder.
    Write(kBig5File, Indexed(14758));
    EXPECT_EQ(Big5ToGb(text), 'A' + Code(kBase + 14757) + "\xA1\x7F");
    EXPECT_TRUE(GbBig5TablesLoaded());
}

TEST_F(TableLoadingTest, AnEmptyFolderNamesEveryTable) {
    const auto loaded = LoadAllTables(dir_);
    ASSERT_FALSE(loaded);
    std::string lines;
    for (const char* name :
         {kGbknFile, kJisnFile, kGbFile, kBig5File, kFormMapFile, kGbkBig5File}) {
        if (!lines.empty())
            lines += '\n';
        lines += msg::kCodeTableMissing;
        lines += name;
    }
    EXPECT_EQ(loaded.problem().reason, lines);
}

}  // namespace
}  // namespace kestrix
