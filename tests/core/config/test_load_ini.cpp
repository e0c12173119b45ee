/*
 * Tests LoadIni, which reads one key's value from an INI file given by path. A table of file
 * contents checks how a key line is matched and how its value is cut out, and separate tests cover
 * file errors, file-name handling and rereading. Each case writes its bytes into a fresh
 * TempFolder with WriteBytes and then calls LoadIni on that path, so no state passes between
 * cases. A success has an empty warning; a failure has an empty value and a warning made of the
 * fixed prefix followed by the file name.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/config/ini.h"
#include "support/bytes.h"
#include "support/temp_folder.h"

namespace {

using kestrix::IniResult;
using kestrix::LoadIni;
using kestrix::test::TempFolder;
using kestrix::test::WriteBytes;

// Prefix of every load-failure warning; the file name follows it directly, with no separator in
// between.
constexpr std::string_view kWarning = "无法加载配置文件！";

// A string literal with every byte, NULs included.
template <std::size_t N>
std::string Raw(const char (&text)[N]) {
    // N counts the NUL that ends the literal, so N - 1 keeps every written byte, including
    // embedded NULs that a const char* constructor would stop at; for example Raw("a\0b") has N =
    // 4 and yields three bytes.
    return std::string(text, N - 1);
}

// One table row: a label, the exact bytes of the file, the key passed to LoadIni and the value it
// must return.
struct LookupCase {
    const char* what;
    std::string file;
    const char* key;
    std::string expected;
};

// Lets gtest name a failing parameter by its label instead of dumping the struct.
void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.what;
}

class LoadIniLookup : public ::testing::TestWithParam<LookupCase> {};

// Every row expects an empty warning, so a missing key gives an empty value and is not an error.
TEST_P(LoadIniLookup, FindsTheValueTheGameToolsFind) {
    const LookupCase& c = GetParam();
    TempFolder folder;
    WriteBytes(folder / "Zad.ini", c.file);
    const IniResult r = LoadIni((folder / "Zad.ini").string(), c.key);
    EXPECT_EQ(r.value, c.expected) << c.what;
    EXPECT_EQ(r.warning, "") << c.what;
}

// 300 * 1024 = 307200 bytes of 'A'; the rows after it show that such a line is skipped as a whole,
// and that a key at its start is not seen.
const std::string kBigLine(300 * 1024, 'A');

// Rules the rows fix. The first line is never searched. The key is trimmed and compared without
// regard to case against the start of each line. One separator byte after the key, or one two-byte
// separator, is dropped, and the untrimmed rest is the value. The first matching line wins.
// Example: key WJDAT on the line WJDATX=1 matches as a prefix, 'X' is dropped and '=1' is
// returned.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadIniLookup,
    ::testing::Values(
        LookupCase{"value after '='", "[Nobunaga13]\r\nGAMEPATH=C:\\KOEI\\\r\n", "GAMEPATH",
                   "C:\\KOEI\\"},
        LookupCase{"first line is never searched", "AUTOREADPATH=1\r\n", "AUTOREADPATH", ""},
        LookupCase{"first line skipped, second found", "AUTOREADPATH=1\r\nAUTOREADPATH=0\r\n",
                   "AUTOREADPATH", "0"},
        LookupCase{"line in lower case", "[x]\r\ngamepath=D:\\g\\\r\n", "GAMEPATH", "D:\\g\\"},
        LookupCase{"key in lower case, spaces around it", "[x]\r\nGAMEPATH=D:\\g\\\r\n",
                   "  gamepath ", "D:\\g\\"},
        LookupCase{"_TC line first: the plain key takes it",
                   "[x]\r\nGAMEPATH_TC=E:\\tc\\\r\nGAMEPATH=E:\\jp\\\r\n", "GAMEPATH",
                   "TC=E:\\tc\\"},
        LookupCase{"_TC key after the plain line",
                   "[x]\r\nGAMEPATH=E:\\jp\\\r\nGAMEPATH_TC=E:\\tc\\\r\n", "GAMEPATH_TC",
                   "E:\\tc\\"},
        LookupCase{"prefix of a longer key", "[x]\r\nWJDATX=1\r\n", "WJDAT", "=1"},
        LookupCase{"' = ' leaves '= ' in the value", "[x]\r\nAUTOREADPATH = 1\r\n", "AUTOREADPATH",
                   "= 1"},
        LookupCase{"value not trimmed", "[x]\r\nWJDAT=  C:\\a.13q  \r\n", "WJDAT", "  C:\\a.13q  "},
        LookupCase{"first matching line wins", "[x]\r\nWJDAT=a\r\nWJDAT=b\r\n", "WJDAT", "a"},
        LookupCase{"comment line does not answer", "[x]\r\n;WJDAT=no\r\nWJDAT=yes\r\n", "WJDAT",
                   "yes"},
        LookupCase{"key alone on its line", "[x]\r\nWJDAT\r\n", "WJDAT", ""},
        LookupCase{"key missing", "[x]\r\nGAMEPATH=g\r\n", "WJDAT", ""},
        LookupCase{"LF line ends", "[x]\nGAMEPATH=g\nWJDAT=w\n", "WJDAT", "w"},
        LookupCase{"CR line ends", "[x]\rGAMEPATH=g\rWJDAT=w\r", "WJDAT", "w"},
        LookupCase{"last line without line end", "[x]\r\nWJDAT=w", "WJDAT", "w"},
        LookupCase{"empty lines between", "[x]\r\n\r\n\r\nWJDAT=w\r\n", "WJDAT", "w"},
        LookupCase{"two-byte separator skipped whole",
                   "[x]\r\nWJDAT\xA3\xBD"
                   "C:\\x\r\n",
                   "WJDAT", "C:\\x"},
        LookupCase{"code-page-936 value bytes kept",
                   "[x]\r\nWJDAT=C:\\\xD0\xC2\xCE\xE4\xBD\xAB\\a\r\n", "WJDAT",
                   "C:\\\xD0\xC2\xCE\xE4\xBD\xAB\\a"},
        LookupCase{"binary garbage before the key",
                   Raw("\x00\xFF\x80garbage\r\n\x00\x01\x1A\r\n\xFE\r\nWJDAT=ok\r\n"), "WJDAT",
                   "ok"},
        LookupCase{"enormous line skipped", "[x]\r\n" + kBigLine + "\r\nWJDAT=ok\r\n", "WJDAT",
                   "ok"},
        LookupCase{"enormous line that starts with the key is not understood",
                   "[x]\r\nWJDAT=" + kBigLine + "\r\nWJDAT=short\r\n", "WJDAT", "short"},
        LookupCase{"enormous first line, no line ends at all", kBigLine, "WJDAT", ""}));

// Four failures, each giving an empty value and the prefix followed by the name exactly as passed:
// a missing file, an empty file, a folder with the file's name, and a name holding a NUL.
TEST(LoadIni, FileErrorsGiveTheWarningWithTheFileName) {
    TempFolder folder;
    WriteBytes(folder / "empty" / "Zad.ini", "");
    std::filesystem::create_directories(folder / "dir" / "Zad.ini");
    const std::string cases[] = {
        (folder / "missing" / "Zad.ini").string(),  // no such file
        (folder / "empty" / "Zad.ini").string(),    // not even a first line to skip
        (folder / "dir" / "Zad.ini").string(),      // a folder of that name
        Raw("/tmp/Zad\0.ini"),                      // a name the file system cannot hold
    };
    for (const auto& name : cases) {
        const IniResult r = LoadIni(name, "AUTOREADPATH");
        EXPECT_EQ(r.value, "");
        EXPECT_EQ(r.warning, std::string(kWarning) + name);
    }
    // The warning names the file as the caller gave it; a code-page-936 name comes out in UTF-8.
    // (A path's narrow string is its bytes on Linux only.)
#ifndef _WIN32
    const IniResult r = LoadIni(' ' + (folder / "\xD0\xC2.ini").string(), "X");
    // The passed name has a leading space and code-page-936 bytes; the warning keeps the space but
    // spells the name in UTF-8, so only the encoding changes.
    EXPECT_EQ(r.warning, std::string(kWarning) + " " + (folder / "新.ini").string());
#endif
}

// The file is stored as ZAD.INI but requested as Zad.ini, with a backslash separator and spaces
// around the name, so opening must trim, accept '\\' and match the name in any case.
TEST(LoadIni, ZadIniAndZADINIAreOneFileAndNameSpacesAreTrimmed) {
    TempFolder folder;
    WriteBytes(folder / "ZAD.INI", "[Nobunaga13]\r\nAUTOREADPATH=1\r\n");
    const IniResult r = LoadIni("  " + folder.path().string() + "\\Zad.ini ", "AUTOREADPATH");
    EXPECT_EQ(r.value, "1");
    EXPECT_EQ(r.warning, "");
}

// No caching: a rewrite is seen by the very next call, and after the file is removed the next call
// warns.
TEST(LoadIni, EveryCallReadsTheFileAnew) {
    TempFolder folder;
    const auto file = folder / "Zad.ini";
    WriteBytes(file, "[x]\r\nAUTOREADPATH=1\r\n");
    EXPECT_EQ(LoadIni(file.string(), "AUTOREADPATH").value, "1");
    WriteBytes(file, "[x]\r\nAUTOREADPATH=0\r\n");
    EXPECT_EQ(LoadIni(file.string(), "AUTOREADPATH").value, "0");
    std::filesystem::remove(file);
    EXPECT_NE(LoadIni(file.string(), "AUTOREADPATH").warning, "");
}

}  // namespace
