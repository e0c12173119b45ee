// The Windows side of the platform layer, answered by the system: the registry API, the known
// Documents folder, program paths used as they stand, and the program's own folder.

#include <gtest/gtest.h>
#include <windows.h>
// windows.h first
#include <shlobj.h>

#include <filesystem>
#include <string>

#include "core/config/documents_folder.h"
#include "core/config/native_path.h"
#include "core/config/program_folder.h"
#include "core/config/registry.h"
#include "core/encoding/unicode.h"
#include "support/bytes.h"
#include "support/temp_folder.h"

namespace kestrix {
namespace {

namespace fs = std::filesystem;

// A key of its own under HKEY_CURRENT_USER\Software, removed with everything under it.
class RegistryKey {
  public:
    RegistryKey() : path_(L"Software\\KestrixTest" + std::to_wstring(GetCurrentProcessId())) {}
    ~RegistryKey() { RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str()); }
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    void Set(const std::wstring& subKey, const std::wstring& name, DWORD type, const void* data,
             DWORD size) const {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, (path_ + L"\\" + subKey).c_str(), 0, nullptr,
                                  0, KEY_SET_VALUE, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueExW(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), size),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }
    void SetText(const std::wstring& subKey, const std::wstring& name,
                 const std::wstring& text) const {
        Set(subKey, name, REG_SZ, text.c_str(),
            static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }
    // The key's name as the program names keys: code-page-936 bytes.
    std::string Program(const std::string& subKey) const {
        const std::u8string u8 = fs::path(path_).u8string();
        return Utf8ToCp936(std::string(u8.begin(), u8.end())) + "\\" + subKey;
    }

  private:
    std::wstring path_;
};

TEST(WindowsRegistry, ReadsTheCurrentUsersStringValues) {
    const RegistryKey key;
    key.SetText(L"Install", L"InstallInfo", L"D:\\游戏\\信長之野望 天道\\");
    const DWORD number = 7;
    key.Set(L"Install", L"Number", REG_DWORD, &number, sizeof number);
    const wchar_t withNul[] = L"C:\\A\0B";
    key.Set(L"Install", L"WithNul", REG_SZ, withNul, sizeof withNul);

    const auto read = [&](const std::string& subKey, const char* name) {
        return ReadRegistryString(RegistryRoot::CurrentUser, key.Program(subKey), name);
    };
    EXPECT_EQ(read("Install", "InstallInfo"), Utf8ToCp936("D:\\游戏\\信長之野望 天道\\"));
    EXPECT_EQ(read("INSTALL", "installinfo"), read("Install", "InstallInfo"));  // any case
    EXPECT_EQ(read("Install", "Number"), "");                                   // not text
    EXPECT_EQ(read("Install", "WithNul"), "C:\\A");  // the text ends at its first NUL
    EXPECT_EQ(read("Install", "Missing"), "");
    EXPECT_EQ(read("Missing", "InstallInfo"), "");
    EXPECT_EQ(ReadRegistryString(RegistryRoot::CurrentUser, "", "InstallInfo"), "");
}

TEST(WindowsDocuments, MyDocumentsIsTheKnownDocumentsFolder) {
    PWSTR known = nullptr;
    ASSERT_TRUE(SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &known)));
    const fs::path documents(known);
    CoTaskMemFree(known);
    const std::string myDoc = GetMyDoc();
    EXPECT_EQ(myDoc, ProgramPathString(documents));
    EXPECT_NE(myDoc.back(), '\\');  // the program appends "\KOEI\..."
    EXPECT_TRUE(fs::is_directory(NativePath(myDoc)));
}

TEST(WindowsPaths, ProgramPathsAreUsedAsTheyStand) {
    const test::TempFolder folder("paths");
    test::WriteBytes(folder / L"新武将" / "a.13B", "x");
    const std::string base = ProgramPathString(folder.path());
    // 新武将 in code page 936, the file name in other letter case.
    const std::string program = base + "\\\xD0\xC2\xCE\xE4\xBD\xAB\\A.13b";
    EXPECT_EQ(NativePath(program), folder / L"新武将" / L"A.13b");
    EXPECT_TRUE(FileExists(program));
    EXPECT_FALSE(FileExists(base + "\\missing.bin"));
    EXPECT_FALSE(FileExists(base));  // a folder is not a file
    EXPECT_TRUE(NativePath(std::string("C:\\x\0y", 6)).empty());
}

TEST(WindowsProgramFolder, IsTheFolderOfThisProgram) {
    EXPECT_TRUE(fs::exists(ProgramFolder() / "test_core_config.exe"));
    EXPECT_TRUE(UserConfigFolder().empty());
}

}  // namespace
}  // namespace kestrix
