// help.ini: which lines make steps, where a damaged file stops the reading, the files that cannot
// be read, and what a picture value names.

#include <gtest/gtest.h>

#include "support/platform.h"

#include <string>
#include <vector>

#include "core/config/native_path.h"
#include "core/encoding/unicode.h"
#include "core/help/help_ini.h"
#include "core/io/messages.h"
#include "core/text/text.h"
#include "support/bytes.h"
#include "support/temp_folder.h"

namespace kestrix {

// Google Test finds this printer by argument lookup, so it must stay in namespace kestrix beside
// HelpStep rather than in the unnamed namespace; failed comparisons then show each step as its
// five fields in declaration order, separated by '|'.
void PrintTo(const HelpStep& s, std::ostream* os) {
    *os << "{" << s.heading << "|" << s.cgPic << "|" << s.name << "|" << s.content << "|"
        << s.maxPic << "}";
}

namespace {

// One parse case: `what` labels the failure, `steps` holds the exact steps expected, and
// `malformed` is the flag the parser must report alongside them.
struct ParseCase {
    const char* what;
    std::string text;
    std::vector<HelpStep> steps;
    bool malformed;
};

// The arguments follow HelpStep's member order (heading, cgPic, name, content, maxPic), because
// the braces below initialise the aggregate by position.
HelpStep Step(std::string heading, std::string cg, std::string name, std::string content,
              std::string max) {
    return {std::move(heading), std::move(cg), std::move(name), std::move(content), std::move(max)};
}

TEST(HelpIni, ParsesStepsAndStopsAtTheFirstDamagedOne) {
    // The parser works on code-page-936 bytes, so the Chinese sample text is converted first; its
    // two-byte characters put high lead bytes into the values.
    const std::string title = Utf8ToCp936("打开编辑器");
    const std::string text = Utf8ToCp936("在启动窗口按新武将编辑");
    // The damaged-bytes case passes its length, 42, to std::string, because the literal holds NULs
    // and the pointer constructor would stop at the first one. The out-of-order case shows a
    // rejected step kept with empty fields, followed by no later ones.
    const std::vector<ParseCase> cases = {
        {"two steps, CR LF, trimmed lines",
         "  [1]  \r\nCGPIC=KAO_5\r\nNAME=" + title + "\r\nCONTENT=" + text +
             "\r\nMAXPIC=\\help\\a.png\r\n[2]\r\nCGPIC=\r\nNAME=b\r\nCONTENT=c\r\nMAXPIC=\r\n",
         {Step("[1]", "KAO_5", title, text, "\\help\\a.png"), Step("[2]", "", "b", "c", "")},
         false},
        {"LF only, no line end at the end",
         "[1]\nCGPIC=a\nNAME=b\nCONTENT=c\nMAXPIC=d",
         {Step("[1]", "a", "b", "c", "d")},
         false},
        {"comments and blanks between a heading and its keys are dropped",
         "; guide\n\n[1]\n;picture\nCGPIC=a\n   \nNAME=b\n  ; x\nCONTENT=c\nMAXPIC=d\n",
         {Step("[1]", "a", "b", "c", "d")},
         false},
        {"keys in lower case, any separator, value keeps inner spaces",
         "[1]\ncgpic:a\nName=b c\ncontent=  c\nmaxpic=d\n",
         {Step("[1]", "a", "b c", "  c", "d")},
         false},
        {"a double-byte separator is one character",
         "[1]\nCGPIC" + Utf8ToCp936("＝") + "a\nNAME=b\nCONTENT=c\nMAXPIC=d\n",
         {Step("[1]", "a", "b", "c", "d")},
         false},
        {"a key without separator gives an empty value",
         "[1]\nCGPIC\nNAME=b\nCONTENT=c\nMAXPIC\n",
         {Step("[1]", "", "b", "c", "")},
         false},
        {"lines outside steps are skipped",
         "x=1\n[\n]\nNAME=z\n[1]\nCGPIC=a\nNAME=b\nCONTENT=c\n"
         "MAXPIC=d\nafter\n",
         {Step("[1]", "a", "b", "c", "d")},
         false},
        {"a trail byte 0x5D does not close a heading",
         "[\xB0\x5D\nCGPIC=a\nNAME=b\nCONTENT=c\nMAXPIC=d\n",
         {},
         false},
        {"keys out of order: the step keeps nothing, later steps are not read",
         "[1]\nCGPIC=a\nNAME=b\nCONTENT=c\nMAXPIC=d\n[2]\nNAME=b\nCGPIC=a\nCONTENT=c\nMAXPIC=d\n"
         "[3]\nCGPIC=a\nNAME=b\nCONTENT=c\nMAXPIC=d\n",
         {Step("[1]", "a", "b", "c", "d"), Step("[2]", "", "", "", "")},
         true},
        {"a truncated step keeps the fields read so far",
         "[1]\nCGPIC=KAO_1\nNAME=b\n",
         {Step("[1]", "KAO_1", "b", "", "")},
         true},
        {"a heading as the last line", "[1]", {Step("[1]", "", "", "", "")}, true},
        {"a heading where a key belongs",
         "[1]\nCGPIC=a\n[2]\nCGPIC=a\nNAME=b\nCONTENT=c\nMAXPIC=d",
         {Step("[1]", "a", "", "", "")},
         true},
        {"empty text", "", {}, false},
        {"damaged bytes: a lone lead byte and NULs",
         std::string("[\x81\n\0\0\n[1]\nCGPIC=\x81\nNAME=\xFE\nCONTENT=\nMAXPIC=\x81", 42),
         {Step("[1]", "\x81", "\xFE", "", "\x81")},
         false},
    };
    // Each case checks both the steps and the malformed flag, since a damaged file still returns
    // the steps read before the damage.
    for (const ParseCase& c : cases) {
        const HelpIni ini = ParseHelpIni(c.text);
        EXPECT_EQ(ini.steps, c.steps) << c.what;
        EXPECT_EQ(ini.malformed, c.malformed) << c.what;
    }
}

TEST(HelpIni, FilesThatCannotBeReadNameTheFileLookedFor) {
    test::TempFolder folder("help");
    // The path is built from the program folder's string form and mapped back through NativePath,
    // so the missing-file problem can be matched against folder/help.ini.
    const std::string programFolder = ProgramPathString(folder.path());
    const std::filesystem::path file = NativePath(HelpIniPath(programFolder));
    EXPECT_EQ(file, folder / "help.ini");

    const Outcome<HelpIni> missing = ReadHelpIni(file);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.problem().what, msg::kHelpIniMissing);
    EXPECT_EQ(missing.problem().file, file);
    // Text() must carry the full path that was looked for, not only the message.
    EXPECT_NE(missing.problem().Text().find((folder / "help.ini").string()), std::string::npos);

    // A directory where the file should be makes the read fail for a reason other than absence,
    // giving the unreadable message. It is removed so the writes below can create the file.
    std::filesystem::create_directory(file);
    EXPECT_EQ(ReadHelpIni(file).problem().what, msg::kHelpIniUnreadable);
    std::filesystem::remove(file);

    // One byte over kHelpIniMaxBytes, made of ';' comment characters, so only the size can cause
    // the rejection.
    test::WriteBytes(file, std::string(kHelpIniMaxBytes + 1, ';'));
    const Outcome<HelpIni> large = ReadHelpIni(file);
    ASSERT_FALSE(large);
    EXPECT_EQ(large.problem().reason, msg::kHelpIniTooLarge);

    // After the failures, one complete CR LF step must read normally from the same path.
    test::WriteBytes(file, "[1]\r\nCGPIC=a\r\nNAME=b\r\nCONTENT=c\r\nMAXPIC=d\r\n");
    const Outcome<HelpIni> good = ReadHelpIni(file);
    ASSERT_TRUE(good);
    ASSERT_EQ(good->steps.size(), 1u);
    EXPECT_EQ(good->steps[0].maxPic, "d");
}

TEST(HelpIni, PictureValuesNamePortraitsOrFilesBelowTheProgramFolder) {
    struct Case {
        const char* value;
        HelpPictureKind kind;
        int index;
        const char* file;
    };
    // The expected values show the rules: the KAO_ and EKAO_ prefixes ignore case, digits are read
    // up to the first other character ("7x" gives 7), no digits give 0, and a negative or
    // overflowing number gives -1. A name without the underscore, such as "KAO5.bmp", is a file,
    // trimmed and joined below the folder whether or not it starts with a backslash.
    const Case cases[] = {
        {"", HelpPictureKind::None, 0, ""},
        {"   ", HelpPictureKind::None, 0, ""},
        {"KAO_12", HelpPictureKind::MainPortrait, 12, ""},
        {"kao_7x", HelpPictureKind::MainPortrait, 7, ""},
        {"KAO_", HelpPictureKind::MainPortrait, 0, ""},
        {"EKAO_3", HelpPictureKind::ExtendedPortrait, 3, ""},
        {"ekao_99999999999", HelpPictureKind::ExtendedPortrait, -1, ""},
        {"KAO_-4", HelpPictureKind::MainPortrait, -1, ""},
        {"KAO_1e-400", HelpPictureKind::MainPortrait, 0, ""},  // too small for a number: 0
        {"KAO_1e400", HelpPictureKind::MainPortrait, -1, ""},
        {"\\help\\a.png", HelpPictureKind::ImageFile, 0, "C:\\prog\\help\\a.png"},
        {"help\\a.png", HelpPictureKind::ImageFile, 0, "C:\\prog\\help\\a.png"},
        {" KAO5.bmp ", HelpPictureKind::ImageFile, 0, "C:\\prog\\KAO5.bmp"},
    };
    for (const Case& c : cases) {
        const HelpPicture p = ResolveHelpPicture(c.value, "C:\\prog");
        EXPECT_EQ(p.kind, c.kind) << c.value;
        // The index is compared only for portraits; for other kinds it carries no meaning.
        if (c.kind == HelpPictureKind::MainPortrait ||
            c.kind == HelpPictureKind::ExtendedPortrait) {
            EXPECT_EQ(p.index, c.index) << c.value;
        }
        // The file is compared for every kind; it stays empty for None and for portraits.
        EXPECT_EQ(p.file, c.file) << c.value;
    }
}

TEST(HelpIni, ImageNamesAreMappedLikeEveryWindowsStylePath) {
    // The on-disk names differ in letter case from the value, so this passes only if the path
    // mapping finds the existing "Help" and "Names.PNG" entries.
    KESTRIX_LINUX_ONLY();  // Windows finds the file in any letter case itself
    test::TempFolder folder("help");
    std::filesystem::create_directories(folder / "Help");
    test::WriteBytes(folder / "Help" / "Names.PNG", "x");
    const HelpPicture p = ResolveHelpPicture("\\HELP\\names.png", ProgramPathString(folder.path()));
    ASSERT_EQ(p.kind, HelpPictureKind::ImageFile);
    EXPECT_EQ(NativePath(p.file), folder / "Help" / "Names.PNG");
}

// The guide installed with the program (the tests run in the program folder): every step complete,
// and every picture it names a portrait or a file that is there.
TEST(HelpIni, TheProgramsOwnGuideIsCompleteAndItsPicturesExist) {
    KESTRIX_LINUX_ONLY();  // the Windows build's folder holds no program data
    // The tests run in the program folder, so the current path stands for it here.
    const std::string programFolder = ProgramPathString(std::filesystem::current_path());
    const Outcome<HelpIni> guide = ReadHelpIni(NativePath(HelpIniPath(programFolder)));
    ASSERT_TRUE(guide) << guide.problem().Text();
    EXPECT_FALSE(guide->malformed);
    // The installed guide is expected to have at least nine steps and, together, at least nine
    // image files.
    ASSERT_GE(guide->steps.size(), 9u);
    int files = 0;
    for (const HelpStep& step : guide->steps) {
        EXPECT_FALSE(TrimSpaces(step.name).empty()) << step.heading;
        EXPECT_FALSE(TrimSpaces(step.content).empty()) << step.heading;
        // Both picture fields of each step are checked the same way.
        for (const std::string* value : {&step.cgPic, &step.maxPic}) {
            const HelpPicture picture = ResolveHelpPicture(*value, programFolder);
            if (picture.kind == HelpPictureKind::ImageFile) {
                ++files;
                EXPECT_TRUE(FileExists(picture.file)) << picture.file;
            } else if (picture.kind != HelpPictureKind::None) {
                // A portrait index of -1 comes from a number that failed to parse, so every
                // portrait must have an index of 0 or more.
                EXPECT_GE(picture.index, 0) << *value;
            }
        }
    }
    EXPECT_GE(files, 9);
}

}  // namespace
}  // namespace kestrix
