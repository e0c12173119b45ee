// Saving on Windows: the refusals of the Windows API and what ReplaceFileW keeps of the old file.

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/io/file_io.h"
#include "core/io/messages.h"
#include "support/bytes.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using kestrix::Bytes;
using kestrix::test::WriteBytes;

namespace {

class WindowsFileIoTest : public ::testing::Test {
  protected:
    std::set<std::wstring> Names() const {
        std::set<std::wstring> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names.insert(entry.path().filename().wstring());
        return names;
    }
    kestrix::test::TempFolder folder_{"io-windows"};
    fs::path dir_ = folder_.path();
};

// A file another program holds open without sharing cannot be replaced: the save says so, and the
// file, its backup and the folder are as they were.
TEST_F(WindowsFileIoTest, AFileHeldOpenElsewhereIsLeftAsItWas) {
    const fs::path target = dir_ / L"武将.13q";
    const fs::path backup = dir_ / L"武将.13q.bak";
    WriteBytes(target, {1, 2, 3});
    WriteBytes(backup, {9});
    const HANDLE held = CreateFileW(target.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const auto r = kestrix::SaveReplacing(target, {4, 4, 4, 4});
    CloseHandle(held);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.problem().what, kestrix::msg::kNoPermission);
    EXPECT_EQ(r.problem().file, target);
    EXPECT_EQ(*kestrix::ReadFileBytes(target), (Bytes{1, 2, 3}));
    EXPECT_EQ(*kestrix::ReadFileBytes(backup), (Bytes{9}));
    // Wine's ReplaceFileW may leave a temporary file of its own; ours is gone.
    EXPECT_FALSE(fs::exists(dir_ / L".武将.13q.kestrix-tmp"));
}

// The read-only attribute refuses a save, as the game's own tools are refused.
TEST_F(WindowsFileIoTest, TheReadOnlyAttributeRefusesTheSave) {
    const fs::path target = dir_ / "KDATA000.13T";
    WriteBytes(target, {1, 2, 3});
    ASSERT_TRUE(SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY));
    const auto r = kestrix::SaveKeepingTail(target, {7});
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.problem().what, kestrix::msg::kReadOnly);
    SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(*kestrix::ReadFileBytes(target), (Bytes{1, 2, 3}));
}

// A replaced file keeps its attributes; a new file and its first backup are plain files.
TEST_F(WindowsFileIoTest, AReplacedFileKeepsItsAttributes) {
    const fs::path target = dir_ / "EDATA000.13q";
    const fs::path backup = dir_ / "EDATA000.13q.bak";
    WriteBytes(target, {1, 2, 3});
    ASSERT_TRUE(SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(kestrix::SaveKeepingTail(target, {5}, backup).ok());
    EXPECT_EQ(*kestrix::ReadFileBytes(target), (Bytes{5, 2, 3}));
    EXPECT_EQ(*kestrix::ReadFileBytes(backup), (Bytes{1, 2, 3}));
    EXPECT_NE(GetFileAttributesW(target.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_EQ(GetFileAttributesW(backup.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_EQ(Names(), (std::set<std::wstring>{L"EDATA000.13q", L"EDATA000.13q.bak"}));
}

}  // namespace
