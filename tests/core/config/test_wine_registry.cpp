/*
 * Reads string values out of a Wine user.reg through ReadWineRegistryString and
 * ReadRegistryString. The tests check that escaped UTF-16 text comes back as code-page-936 bytes,
 * and that key and value names match without regard to case. They also check that other value
 * types, damaged lines and files without the Wine header give an empty string rather than a wrong
 * value. Each case writes its own user.reg into a temporary folder, either built from UTF-16
 * values by UserRegText or as raw text when the damage itself is under test. The last test reads
 * the current-user root from the prefix that WINEPREFIX names, or from ~/.wine under HOME when
 * that variable is absent.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/config/registry.h"
#include "support/bytes.h"
#include "support/environment.h"
#include "support/platform.h"
#include "support/temp_folder.h"
#include "support/user_reg.h"

namespace {

using kestrix::ReadWineRegistryString;
using kestrix::test::RegValue;
using kestrix::test::ScopedEnv;
using kestrix::test::TempFolder;
using kestrix::test::UserRegText;
using kestrix::test::WriteBytes;

constexpr const char* kJpKey = "Software\\KOEI\\Nobunaga13pk\\Install";
constexpr const char* kTcKey = "Software\\KOEI\\Nobunaga13PK Tc\\Install";

// One value as stored in UTF-16 and the bytes ReadWineRegistryString must return for it.
struct ValueCase {
    const char* what;
    std::u16string stored;  // as the game's installer left it
    std::string expected;   // code-page-936 bytes
};

// Cases run from a NUL-free plain path to escapes next to hex digits. The surrogate-pair case
// shows that a character beyond the code page becomes one '?', and a stored NUL ends the text.
TEST(WineRegistry, ReadsStringValuesAsWineWritesThem) {
    const ValueCase cases[] = {
        {"plain folder", u"C:\\Program Files\\KOEI\\Nobunaga13pk\\",
         "C:\\Program Files\\KOEI\\Nobunaga13pk\\"},
        {"Chinese folder names", u"D:\\游戏\\信长\\", "D:\\\xD3\xCE\xCF\xB7\\\xD0\xC5\xB3\xA4\\"},
        {"Traditional characters of the TC edition", u"C:\\遊戲\\", "C:\\\xDF\x5B\x91\xF2\\"},
        {"short hex escape at the end", u"caf\u00e9", "caf\xA8\xA6"},
        {"long hex escape before a hex digit", u"\u00e9b",
         "\xA8\xA6"
         "b"},
        {"quote and backslash", u"a\"b\\c", "a\"b\\c"},
        {"control characters",
         u"a\tb\x01"
         u"7",
         "a\tb\x01"
         "7"},
        {"surrogate pair is one character", u"A\U00020000B", "A?B"},
        {"empty string", u"", ""},
        {"text ends at its first NUL", std::u16string(u"C:\\a\0b", 6), "C:\\a"},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so no case reads a file left by another; on failure the
        // written file text is printed after the case name.
        TempFolder folder;
        WriteBytes(folder / "user.reg", UserRegText({{kJpKey, "InstallInfo", c.stored}}));
        EXPECT_EQ(ReadWineRegistryString(folder / "user.reg", kJpKey, "InstallInfo"), c.expected)
            << c.what << "\n"
            << UserRegText({{kJpKey, "InstallInfo", c.stored}});
    }
}

// The sub key and the second value under the JP key are decoys: the subkey's InstallInfo must not
// be taken for its parent's.
TEST(WineRegistry, KeyAndValueNamesCompareWithoutCase) {
    TempFolder folder;
    WriteBytes(folder / "user.reg",
               UserRegText({{"Software\\KOEI\\Nobunaga13pk\\Install\\Sub", "InstallInfo", u"sub"},
                            {kJpKey, "Other", u"other"},
                            {kJpKey, "InstallInfo", u"C:\\JP\\"},
                            {kTcKey, "InstallInfo", u"C:\\TC\\"}}));
    const auto file = folder / "user.reg";
    EXPECT_EQ(ReadWineRegistryString(file, kJpKey, "InstallInfo"), "C:\\JP\\");
    EXPECT_EQ(ReadWineRegistryString(file, "software\\koei\\NOBUNAGA13PK\\install", "installinfo"),
              "C:\\JP\\");
    // Zad spells the TC key in lower case; it is the same key.
    EXPECT_EQ(
        ReadWineRegistryString(file, "Software\\KOEI\\Nobunaga13pk tc\\Install", "InstallInfo"),
        "C:\\TC\\");
    // A missing value, the parent key and the subkey all give an empty string; the subkey does not
    // inherit its parent's Other value.
    EXPECT_EQ(ReadWineRegistryString(file, kTcKey, "Missing"), "");
    EXPECT_EQ(ReadWineRegistryString(file, "Software\\KOEI\\Nobunaga13pk", "InstallInfo"), "");
    EXPECT_EQ(ReadWineRegistryString(file, "Software\\KOEI\\Nobunaga13pk\\Install\\Sub", "Other"),
              "");
}

// Raw file text, so that damaged forms UserRegText would never write can be tested.
struct FileCase {
    const char* what;
    std::string text;
    std::string expected;
};

// Prepends the Wine header; the "no header" case shows that without it nothing is read.
std::string WithHeader(const std::string& body) {
    return "WINE REGISTRY Version 2\n;; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n\n" +
           body;
}

TEST(WineRegistry, OtherTypesAndDamagedFilesGiveEmptyOrAreSkipped) {
    // The JP key's section line as Wine writes it, with doubled backslashes and a trailing
    // timestamp.
    const std::string key = "[Software\\\\KOEI\\\\Nobunaga13pk\\\\Install] 1700000000\n";
    const std::string big(200 * 1024, 'x');
    // A fixed seed gives the same garbage on every run, so a failure can be repeated.
    std::mt19937 random(13);
    std::string garbage(100 * 1024, '\0');
    for (char& c : garbage)
        c = static_cast<char>(random());

    // Types other than a plain quoted string give "". The garbage-then-header case shows that
    // unreadable lines are skipped and reading goes on. A 200 KiB value line is passed over, while
    // a 200 KiB section line still ends the JP key. In "odd escapes", unknown escapes keep their
    // letter and \777 comes back as '?'.
    const FileCase cases[] = {
        {"CR LF line ends", WithHeader(key + "\"InstallInfo\"=\"C:\\\\A\\\\\"\n"), "C:\\A\\"},
        {"CR LF line ends (written so)",
         "WINE REGISTRY Version 2\r\n\r\n" + key.substr(0, key.size() - 1) +
             "\r\n#time=1d\r\n\"InstallInfo\"=\"C:\\\\A\"\r\n",
         "C:\\A"},
        {"dword", WithHeader(key + "\"InstallInfo\"=dword:00000001\n"), ""},
        {"expandable string", WithHeader(key + "\"InstallInfo\"=str(2):\"C:\\\\A\"\n"), ""},
        {"binary", WithHeader(key + "\"InstallInfo\"=hex:43,00,3a,00\n"), ""},
        {"no header", key + "\"InstallInfo\"=\"C:\\\\A\"\n", ""},
        {"random bytes", garbage, ""},
        {"random bytes after the header",
         WithHeader(garbage + "\n" + key + "\"InstallInfo\"=\"ok\"\n"), "ok"},
        {"unterminated value", WithHeader(key + "\"InstallInfo\"=\"C:\\\\A\n\"x\"=\"y\"\n"), ""},
        {"backslash at the end of the line", WithHeader(key + "\"InstallInfo\"=\"C:\\\n"), ""},
        {"odd escapes", WithHeader(key + "\"InstallInfo\"=\"\\q\\x\\xZ\\777\"\n"), "qxxZ?"},
        {"long hex escape", WithHeader(key + "\"InstallInfo\"=\"\\x00e9b\"\n"),
         "\xA8\xA6"
         "b"},
        {"spaces around '='", WithHeader(key + "\"InstallInfo\" = \"ok\"\n"), "ok"},
        {"enormous line before the value",
         WithHeader(key + "\"Big\"=\"" + big + "\"\n\"InstallInfo\"=\"ok\"\n"), "ok"},
        {"enormous key line ends the key",
         WithHeader(key + "[" + big + "]\n\"InstallInfo\"=\"wrong\"\n"), ""},
        {"no line ends at all", WithHeader(big), ""},
        {"value before any key", WithHeader("\"InstallInfo\"=\"wrong\"\n"), ""},
    };
    // Each case gets its own folder and reads the JP key's InstallInfo.
    for (const auto& c : cases) {
        TempFolder folder;
        WriteBytes(folder / "user.reg", c.text);
        EXPECT_EQ(ReadWineRegistryString(folder / "user.reg", kJpKey, "InstallInfo"), c.expected)
            << c.what;
    }
}

// ReadRegistryString on the current-user root reads user.reg from the prefix WINEPREFIX names; an
// empty key name gives "".
TEST(ReadRegistryString, ReadsUserRegOfTheWinePrefix) {
    KESTRIX_LINUX_ONLY();
    TempFolder prefix;
    WriteBytes(prefix / "user.reg", UserRegText({{kJpKey, "InstallInfo", u"C:\\JP\\"}}));
    {
        ScopedEnv env("WINEPREFIX", prefix.path().string());
        EXPECT_EQ(
            kestrix::ReadRegistryString(kestrix::RegistryRoot::CurrentUser, kJpKey, "InstallInfo"),
            "C:\\JP\\");
        EXPECT_EQ(
            kestrix::ReadRegistryString(kestrix::RegistryRoot::CurrentUser, "", "InstallInfo"), "");
    }
    {
        // Without WINEPREFIX the prefix is ~/.wine.
        ScopedEnv noPrefix("WINEPREFIX", std::nullopt);
        ScopedEnv home("HOME", prefix.path().string());
        // With WINEPREFIX absent and HOME pointed at the temporary folder, the prefix is
        // HOME/.wine. Nothing is found until user.reg is copied there.
        EXPECT_EQ(kestrix::WinePrefix(), prefix / ".wine");
        EXPECT_EQ(
            kestrix::ReadRegistryString(kestrix::RegistryRoot::CurrentUser, kJpKey, "InstallInfo"),
            "");
        std::filesystem::create_directories(prefix / ".wine");
        std::filesystem::copy_file(prefix / "user.reg", prefix / ".wine" / "user.reg");
        EXPECT_EQ(
            kestrix::ReadRegistryString(kestrix::RegistryRoot::CurrentUser, kJpKey, "InstallInfo"),
            "C:\\JP\\");
    }
}

}  // namespace
