/*
 * Tests Zad.ini handling. ZadIniText builds the nineteen-line document in code page 936 with CRLF
 * endings. SaveZadIni writes it over any existing file while keeping that file's name, and leaves
 * the old file when writing fails. FindZadIni looks for the file, with its name in any case, in
 * one folder only. ZadIniFolders decides whether the program folder or the player's config folder
 * is read and written, and LoadPath must read back what SaveZadIni wrote.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/config/load_path.h"
#include "core/config/native_path.h"
#include "core/encoding/unicode.h"
#include "core/io/file_io.h"
#include "core/settool/zad_ini.h"
#include "support/bytes.h"
#include "support/environment.h"
#include "support/temp_folder.h"
#include "support/user_reg.h"

namespace kestrix {
namespace {

// 0444: read-only on every system (on Windows, the read-only attribute).
constexpr auto kReadOnlyForAll = std::filesystem::perms::owner_read |
                                 std::filesystem::perms::group_read |
                                 std::filesystem::perms::others_read;

using test::TempFolder;
using test::WriteBytes;

// File mode with spaces around some values, so the written text shows them trimmed.
ZadIniValues FileModeValues() {
    ZadIniValues v;
    v.autoReadPath = false;
    v.wjdat = "  D:\\jp\\EDATA000.13q ";
    v.wjdatTc = "D:\\tc\\EDATA000.13q";
    v.gamePath = " C:\\KOEI\\Nobunaga13\\";
    v.gamePathTc = "C:\\KOEI\\Nobunaga13 Tc\\";
    v.editKaoPath = "E:\\kao\\";
    v.editKaoPathTc = "E:\\kao tc\\";
    return v;
}

TEST(ZadIniText, WritesTheNineteenLinesInCodePage936WithCrLf) {
    // The document as a player reads it; the values trimmed, BW repeating the game folders.
    const std::string expectedUtf8 =
        "[Nobunaga13]\r\n"
        ";1为自动读取注册表\r\n"
        "\r\n"
        "AUTOREADPATH=0\r\n"
        ";当AUTOREADPATH=0 时下面设置有效\r\n"
        ";新武将数据库\r\n"
        "WJDAT=D:\\jp\\EDATA000.13q\r\n"
        "WJDAT_TC=D:\\tc\\EDATA000.13q\r\n"
        ";注：目标最后面，一定要加 \\\r\n"
        ";例   GAMEPATH=e:\\Nobunaga13\\\r\n"
        ";主头像库路径\r\n"
        "GAMEPATH=C:\\KOEI\\Nobunaga13\\\r\n"
        "GAMEPATH_TC=C:\\KOEI\\Nobunaga13 Tc\\\r\n"
        ";扩屏头像库路径\r\n"
        "EDITKAOPATH=E:\\kao\\\r\n"
        "EDITKAOPATH_TC=E:\\kao tc\\\r\n"
        ";物品库路径\r\n"
        "BW=C:\\KOEI\\Nobunaga13\\\r\n"
        "BW_TC=C:\\KOEI\\Nobunaga13 Tc\\\r\n";
    const std::string text = ZadIniText(FileModeValues());
    EXPECT_EQ(text, Utf8ToCp936(expectedUtf8));
    // Code page 936, not UTF-8: ";1为自动读取注册表" starts with the GBK bytes of 为 and 自.
    EXPECT_EQ(text.substr(14, 6), std::string("\x3B\x31\xCE\xAA\xD7\xD4", 6));
}

TEST(ZadIniText, RegistryModeWithEmptyValues) {
    // Default values mean registry mode, with every path key written empty.
    const std::string text = ZadIniText(ZadIniValues{});
    EXPECT_NE(text.find("\r\nAUTOREADPATH=1\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nWJDAT=\r\nWJDAT_TC=\r\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\r\nBW=\r\nBW_TC=\r\n"));
}

TEST(SaveZadIni, KestrixReadsBackWhatZadWrote) {
    TempFolder folder;
    ASSERT_TRUE(SaveZadIni(folder.path(), FileModeValues()).ok());
    const std::string program = ProgramPathString(folder.path());
    // Each edition's LoadPath reads its own keys: the plain ones for JP, the _TC ones for TC.
    for (auto [edition, game, data, kao] :
         {std::tuple{kEditionJP, "C:\\KOEI\\Nobunaga13\\", "D:\\jp\\EDATA000.13q", "E:\\kao\\"},
          std::tuple{kEditionTC, "C:\\KOEI\\Nobunaga13 Tc\\", "D:\\tc\\EDATA000.13q",
                     "E:\\kao tc\\"}}) {
        const LoadPathResult r = LoadPath(edition, program);
        EXPECT_TRUE(r.warnings.empty());
        EXPECT_EQ(r.paths.GamePath, game);
        EXPECT_EQ(r.paths.WjDatPath, data);
        EXPECT_EQ(r.paths.EditKaoPath, kao);
    }
}

TEST(SaveZadIni, ReplacesALongerFileWithoutKeepingItsTail) {
    TempFolder folder;
    const std::string old = ZadIniText(FileModeValues()) + "GAMEPATH=stale\r\n";
    // A stale tail of 4000 bytes would survive any write that does not truncate.
    WriteBytes(folder / "ZAD.INI", old + std::string(4000, 'x'));
    ASSERT_TRUE(SaveZadIni(folder.path(), ZadIniValues{}).ok());
    EXPECT_EQ(test::ReadText(folder / "ZAD.INI"), ZadIniText(ZadIniValues{}));
}

TEST(SaveZadIni, KeepsTheNameTheFileAlreadyHas) {
    TempFolder folder;
    // The existing file's name differs in case from ZAD.INI; the save must write into it, not
    // beside it.
    WriteBytes(folder / "Zad.ini", "[Nobunaga13]\r\nAUTOREADPATH=0\r\n");
    ASSERT_TRUE(SaveZadIni(folder.path(), ZadIniValues{}).ok());
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
        names.push_back(e.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"Zad.ini"});
    EXPECT_EQ(test::ReadText(folder / "Zad.ini"), ZadIniText(ZadIniValues{}));
    ASSERT_TRUE(FindZadIni(folder.path()));
    EXPECT_EQ(FindZadIni(folder.path())->filename(), "Zad.ini");
}

TEST(SaveZadIni, AFailedWriteSaysWhyAndLeavesTheOldFile) {
    TempFolder folder;
    const std::string old = ZadIniText(FileModeValues());
    WriteBytes(folder / "ZAD.INI", old);
    // A read-only file refuses the write; the problem text names the file and its bytes stay as
    // they were.
    std::filesystem::permissions(folder / "ZAD.INI", kReadOnlyForAll);
    const Outcome<> readOnly = SaveZadIni(folder.path(), ZadIniValues{});
    EXPECT_FALSE(readOnly.ok());
    EXPECT_NE(readOnly.problem().Text().find("ZAD.INI"), std::string::npos);
    EXPECT_EQ(test::ReadText(folder / "ZAD.INI"), old);

    // A missing folder is not created, so nothing is found there afterwards.
    const Outcome<> noFolder = SaveZadIni(folder / "gone", ZadIniValues{});
    EXPECT_FALSE(noFolder.ok());
    EXPECT_FALSE(noFolder.problem().Text().empty());
    EXPECT_FALSE(FindZadIni(folder / "gone"));
}

TEST(FindZadIni, IgnoresFoldersAndOtherNames) {
    TempFolder folder;
    // A folder bearing the name does not count, nor does a longer name such as zad.ini.bak.
    std::filesystem::create_directories(folder / "zad.ini");
    WriteBytes(folder / "zad.ini.bak", "x");
    EXPECT_FALSE(FindZadIni(folder.path()));
    // Subfolders are not searched, but the name matches in any case.
    WriteBytes(folder / "sub" / "ZaD.InI", "x");
    EXPECT_FALSE(FindZadIni(folder.path()));
    EXPECT_TRUE(FindZadIni(folder / "sub"));
}

// Where Zad.ini is read from and saved to: the program folder first, the player's config folder
// when the program folder has none and cannot take one.
TEST(ZadIniFolders, ReadOrderAndSaveFallback) {
    const struct {
        const char* name;
        bool programHasIni;
        bool userHasIni;
        bool programWritable;
        const char* read;   // "program", "user": the folder of the file read (or looked for)
        const char* saved;  // folder of the file saved
    } cases[] = {
        {"program folder's file first", true, true, false, "program", "program"},
        {"user's file when the program folder has none", false, true, true, "user", "program"},
        {"user's file, program folder read-only", false, true, false, "user", "user"},
        {"none, program folder writable", false, false, true, "program", "program"},
        {"none, program folder read-only", false, false, false, "user", "user"},
    };
    // ZadIniToRead names a path even when no file exists. With no file and a read-only program
    // folder that path is in the user folder, which is also where the save goes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder root;
        const ZadIniFolders folders{root / "program", root / "home/.config/kestrix",
                                    c.programWritable};
        std::filesystem::create_directories(folders.program);
        if (c.programHasIni)
            WriteBytes(folders.program / "Zad.ini", "[Nobunaga13]\r\nAUTOREADPATH=0\r\n");
        if (c.userHasIni)
            WriteBytes(folders.user / "zad.INI", "[Nobunaga13]\r\nAUTOREADPATH=1\r\n");
        const auto folderOf = [&](const char* which) {
            return std::string(which) == "program" ? folders.program : folders.user;
        };

        const std::filesystem::path read = ZadIniToRead(folders);
        EXPECT_EQ(read.parent_path(), folderOf(c.read));

        // A file already in the program folder is replaced there even when the folder is not
        // writable. Otherwise the user folder takes the file only when the program folder cannot.
        const Outcome<std::filesystem::path> saved = SaveZadIni(folders, FileModeValues());
        ASSERT_TRUE(saved) << saved.problem().Text();
        EXPECT_EQ(saved->parent_path(), folderOf(c.saved));
        EXPECT_EQ(test::ReadText(*saved), ZadIniText(FileModeValues()));
        // Saved where the next read finds it.
        EXPECT_EQ(ZadIniToRead(folders), *saved);
    }
}

TEST(ZadIniFolders, AProgramFolderFileThatCannotBeReplacedIsNotCopiedElsewhere) {
    TempFolder root;
    // A program-folder file that cannot be replaced fails the save with that file named; the user
    // folder is not created as a fallback.
    const ZadIniFolders folders{root / "program", root / "user", false};
    WriteBytes(folders.program / "ZAD.INI", "old");
    std::filesystem::permissions(folders.program / "ZAD.INI", kReadOnlyForAll);
    const Outcome<std::filesystem::path> saved = SaveZadIni(folders, ZadIniValues{});
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.problem().file, folders.program / "ZAD.INI");
    EXPECT_EQ(test::ReadText(folders.program / "ZAD.INI"), "old");
    EXPECT_FALSE(std::filesystem::exists(folders.user));
}

TEST(ZadIniFolders, TheProgramFolderIsTriedForWriting) {
    TempFolder root;
    // programWritable comes from a trial write, which fails in a missing folder.
    EXPECT_TRUE(ZadIniFoldersOf(root.path()).programWritable);
    EXPECT_FALSE(ZadIniFoldersOf(root / "missing").programWritable);
    // The try leaves nothing behind.
    EXPECT_TRUE(std::filesystem::is_empty(root.path()));
#ifndef _WIN32  // Windows keeps Zad.ini in the program folder only
    // XDG_CONFIG_HOME decides the user folder, which is kestrix below it.
    test::ScopedEnv config("XDG_CONFIG_HOME", (root / "config").string());
    EXPECT_EQ(ZadIniFoldersOf(root.path()).user, root / "config/kestrix");
#endif
}

}  // namespace
}  // namespace kestrix
