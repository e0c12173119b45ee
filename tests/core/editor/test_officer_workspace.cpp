/*
 * Tests of the officer workspace, which holds one officer table loaded from an edit-data file, a
 * modified flag, the name tables (roster and distributed list) and an exchange folder of
 * single-officer files. Each Game builds a workspace over a temporary folder, and the tests drive
 * it in the order the editor does: Load first, then Add, Modify, Delete, SaveAll, undo and redo,
 * or export and import. The checks cover the stored values, when the modified flag is set or
 * cleared, and whether the name tables follow every change.
 */
#include "core/editor/officer_workspace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/config/program_folder.h"
#include "core/io/file_io.h"
#include "core/io/messages.h"
#include "core/officer/officer_fixtures.h"
#include "editor_fixtures.h"

namespace kestrix {
namespace {

namespace fs = std::filesystem;
using testing::Gbk;
using testing::SampleSlot;
using testing::Utf8;

// Building the path from a u8string keeps non-ASCII names as UTF-8, so they compare equal to the
// paths the workspace returns whatever the platform's narrow encoding is.
fs::path U8(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// The edit-data file is never created here, so the first Load reports it as missing.
struct Game {
    test::TempFolder folder{"workspace"};
    OfficerWorkspace workspace;

    explicit Game(Edition edition = kEditionJP)
        : workspace(edition,
                    {folder.path() / "EDATA000.13q", folder.path() / "BUSHOU", ProgramFolder()}) {
        // Runs after the workspace is built, since members are initialised before the body; the
        // workspace only keeps the path, and the listing and export tests need the folder to
        // exist.
        fs::create_directories(folder.path() / "BUSHOU");
    }
};

TEST(OfficerWorkspaceTest, AnUntouchedEditorAddsTheOfficerItShows) {
    Game game;
    ASSERT_TRUE(game.workspace.Load().ok());
    const OfficerForm form = game.workspace.DefaultForm();
    EXPECT_EQ(Utf8(form.names[0]) + Utf8(form.names[1]), "新武将");
    EXPECT_EQ(form.related[kAffinityBox].number, "339");
    EXPECT_EQ(Utf8(form.castleName), "室町御所");
    EXPECT_EQ(form.appearance, 1);

    // On an empty table the added officer takes slot 0, and each stored field comes from the
    // form's defaults.
    ASSERT_TRUE(game.workspace.Add(form).ok());
    const OfficerSlot& added = game.workspace.table().slots[0];
    EXPECT_EQ(added.record.birthYear, 1500);
    EXPECT_EQ(added.record.deathYear, 1551);
    EXPECT_EQ(added.record.leadership, 70);
    EXPECT_EQ(added.companion.duty, 70);
    EXPECT_EQ(added.record.affinityOfficer, 339);
    EXPECT_EQ(added.companion.homeCastle, 36);
    EXPECT_EQ(added.companion.voice, 4);
    EXPECT_EQ(added.companion.status, 7);
    EXPECT_EQ(added.companion.appearance, 1);
    EXPECT_EQ(added.companion.distribution, -1);
    EXPECT_EQ(added.companion.bloodClan, -1);
}

TEST(OfficerWorkspaceTest, CommandsFollowTheModifiedFlagAndTheNameTables) {
    Game game;
    const Outcome<TableLoadInfo> first = game.workspace.Load();
    ASSERT_TRUE(first.ok());
    EXPECT_TRUE(first->missing);
    EXPECT_FALSE(game.workspace.modified());

    OfficerForm form = game.workspace.DefaultForm();
    form.names = {Gbk("羽柴"), Gbk("秀吉")};
    form.distribution = "1501";
    ASSERT_TRUE(game.workspace.Add(form).ok());
    EXPECT_TRUE(game.workspace.modified());
    // The roster had 2307 rows, as the undo test shows, so the new officer becomes row 2307 and
    // the count becomes 2308.
    EXPECT_EQ(Utf8(game.workspace.names().roster.Row(2307)->name), "羽柴秀吉");
    EXPECT_EQ(Utf8(game.workspace.names().distributed.Item(2)), "羽柴秀吉");

    ASSERT_TRUE(game.workspace.SaveAll().ok());
    EXPECT_FALSE(game.workspace.modified());

    // Refused commands change nothing, the flag included.
    game.workspace.setCurrentSlot(5);
    const Outcome<> modify = game.workspace.Modify(form);
    ASSERT_FALSE(modify.ok());
    EXPECT_EQ(modify.problem().what, msg::kNoOfficerSelected);
    EXPECT_FALSE(game.workspace.Delete(0).ok());
    EXPECT_FALSE(game.workspace.modified());

    // Delete(1) removes the only officer.
    ASSERT_TRUE(game.workspace.Delete(1).ok());
    EXPECT_EQ(game.workspace.table().officerCount, 0);
    EXPECT_TRUE(game.workspace.modified());

    // Reload brings the saved officer back, with its rows, and clears the flag.
    const Outcome<TableLoadInfo> again = game.workspace.Load();
    ASSERT_TRUE(again.ok());
    EXPECT_FALSE(again->missing);
    EXPECT_FALSE(game.workspace.modified());
    EXPECT_EQ(game.workspace.table().officerCount, 1);
    EXPECT_EQ(game.workspace.names().roster.RowCount(), 2308);
    EXPECT_EQ(Utf8(game.workspace.names().distributed.Item(2)), "羽柴秀吉");
}

TEST(OfficerWorkspaceTest, AnUnreadableFileKeepsTheTable) {
    Game game;
    ASSERT_TRUE(game.workspace.Load().ok());
    ASSERT_TRUE(game.workspace.Add(game.workspace.DefaultForm()).ok());
    // A directory in place of the file makes the reload fail; the table and the flag keep their
    // state instead of being emptied.
    fs::create_directories(game.folder.path() / "EDATA000.13q");  // a folder where the file was
    const Outcome<TableLoadInfo> load = game.workspace.Load();
    ASSERT_FALSE(load.ok());
    EXPECT_EQ(load.problem().what, msg::kEditDataUnreadable);
    EXPECT_EQ(game.workspace.table().officerCount, 1);
    EXPECT_TRUE(game.workspace.modified());
}

TEST(OfficerWorkspaceTest, AFileNeverReadIsNotReplacedBySaveAll) {
    Game game;
    const fs::path file = game.folder.path() / "EDATA000.13q";
    // The directory has contents, so after the failed Load SaveAll refuses with kEditDataNotRead
    // and the directory is left standing.
    fs::create_directories(file / "inside");  // unreadable as a file, and must survive
    ASSERT_FALSE(game.workspace.Load().ok());
    ASSERT_TRUE(game.workspace.Add(game.workspace.DefaultForm()).ok());
    const Outcome<> saved = game.workspace.SaveAll();
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.problem().what, msg::kEditDataNotRead);
    EXPECT_TRUE(fs::is_directory(file / "inside"));
    EXPECT_TRUE(game.workspace.modified());

    // Once the file can be read, saving works again.
    fs::remove_all(file);
    ASSERT_TRUE(game.workspace.Load().ok());
    EXPECT_TRUE(game.workspace.SaveAll().ok());
}

TEST(OfficerWorkspaceTest, UndoAndRedoOfAChangeKeepTheNameTablesInStep) {
    Game game;
    ASSERT_TRUE(game.workspace.Load().ok());
    OfficerForm form = game.workspace.DefaultForm();
    form.names = {Gbk("羽柴"), Gbk("秀吉")};
    form.distribution = "1501";
    // A copy taken before Add, so DiffTables gives the change that UndoChange and RedoChange
    // replay. The checks confirm that the roster and the distributed list are rolled back and
    // restored along with the table.
    const OfficerTable before = game.workspace.table();
    ASSERT_TRUE(game.workspace.Add(form).ok());
    const TableChange change = DiffTables(before, game.workspace.table());

    game.workspace.UndoChange(change);
    EXPECT_EQ(game.workspace.table().officerCount, 0);
    EXPECT_EQ(game.workspace.names().roster.RowCount(), 2307);
    EXPECT_NE(Utf8(game.workspace.names().distributed.Item(2)), "羽柴秀吉");
    game.workspace.RedoChange(change);
    EXPECT_EQ(game.workspace.table().officerCount, 1);
    EXPECT_EQ(Utf8(game.workspace.names().roster.Row(2307)->name), "羽柴秀吉");
    EXPECT_EQ(Utf8(game.workspace.names().distributed.Item(2)), "羽柴秀吉");
}

// The export asks for a file name in the game's code, which the question names by edition.
TEST(OfficerWorkspaceTest, ExportQuestionNamesTheGameCodeOfTheEdition) {
    EXPECT_STREQ(ExportGameNameQuestion(kEditionJP), "需要保存为日文码文件名吗？");
    EXPECT_STREQ(ExportGameNameQuestion(kEditionTC), "需要保存为BIG5码文件名吗？");
}

TEST(OfficerWorkspaceTest, ExportNamesTheFileAndImportShowsTheSameOfficer) {
    // Both editions run the same steps, and only the names in the game's own code differ.
    for (const Edition edition : {kEditionJP, kEditionTC}) {
        SCOPED_TRACE(edition);
        Game game(edition);
        ASSERT_TRUE(game.workspace.Load().ok());
        ASSERT_TRUE(game.workspace.Add(game.workspace.DefaultForm()).ok());

        OfficerForm form;
        ShowSlot(SampleSlot(edition), edition, UiScript::GB, game.workspace.names().roster, form);
        // The spaces around the family name are trimmed in the exported name, as the expected
        // 织田信长.13P shows.
        form.names = {Gbk(" 织田 "), Gbk("信长")};

        const Outcome<fs::path> shown = game.workspace.ExportPath(form, false);
        ASSERT_TRUE(shown.ok());
        EXPECT_EQ(*shown, game.folder.path() / "BUSHOU" / U8("织田信长.13P"));
        // With true the file name uses the game's characters, 織田信長, instead of the shown
        // simplified ones.
        const Outcome<fs::path> gameNamed = game.workspace.ExportPath(form, true);
        ASSERT_TRUE(gameNamed.ok());
        EXPECT_EQ(gameNamed->filename(), U8("織田信長.13P"));

        ASSERT_TRUE(game.workspace.Export(form, *gameNamed).ok());
        const Bytes written = *ReadFileBytes(*gameNamed);
        // 16 + 319 + 4 + 8 + 4 + 40 adds up to 391 bytes.
        EXPECT_EQ(written.size(), 16u + 319 + 4 + 8 + 4 + 40) << "favoured set, disliked not";
        // The file opens with a 16-byte tag that is padded with spaces.
        EXPECT_EQ(std::string(written.begin(), written.begin() + 16), "NOBU13EDIT_V7   ");

        // A file anywhere (dropped on the editor) reads the same as one of the folder.
        const fs::path elsewhere = game.folder.path() / "copy.13p";
        fs::copy_file(*gameNamed, elsewhere);
        // ImportExchangeFile takes any path and ImportExchange takes a name inside the exchange
        // folder, and both fill the same exchange buffer.
        ASSERT_TRUE(game.workspace.ImportExchangeFile(elsewhere).ok());
        const OfficerSlot dropped = game.workspace.exchangeBuffer().slot;
        ASSERT_TRUE(game.workspace.ImportExchange("織田信長.13P").ok());
        EXPECT_EQ(game.workspace.exchangeBuffer().slot, dropped);
        const OfficerSlot& imported = game.workspace.exchangeBuffer().slot;
        EXPECT_EQ(imported.companion.officerId, 10001);
        EXPECT_EQ(imported.companion.distribution, -1);
        EXPECT_EQ(imported.companion.bloodClan, -1);
        EXPECT_EQ(imported.spareLink.flag, 0);

        OfficerForm back;
        ShowSlot(imported, edition, UiScript::GB, game.workspace.names().roster, back);
        // The game keeps the names in its own characters, and shows them so.
        EXPECT_EQ(Utf8(back.names[0]) + Utf8(back.names[1]),
                  edition == kEditionJP ? "織田信長" : "织田信长");
        // The form read back matches the exported one except for the names, and for distribution
        // and blood clan, which come back as -1 with the blood clan showing 无血族.
        OfficerForm expected = form;
        expected.names = back.names;
        expected.distribution = "-1";
        expected.distributionItem = 0;
        expected.bloodClan = "-1";
        expected.bloodClanLabel = Gbk("无血族");
        EXPECT_EQ(back, expected);
        // Import only fills the buffer, so the table still holds the one officer added.
        EXPECT_EQ(game.workspace.table().officerCount, 1) << "import leaves the table alone";
    }
}

TEST(OfficerWorkspaceTest, ExchangeFolderListsAndRefusesForeignNames) {
    Game game;
    const fs::path folder = game.folder.path() / "BUSHOU";
    for (const char* name : {"b.13P", "a.13b", "c.txt", "HOJO.13B"})
        test::WriteBytes(folder / name, Bytes(16, 0));
    fs::create_directories(folder / "dir.13P");
    // Only files ending in .13P or .13B in either case are listed, sorted byte-wise so that
    // uppercase comes first; the .txt file and the directory named dir.13P are left out.
    EXPECT_EQ(game.workspace.ExchangeFiles(),
              (std::vector<std::string>{"HOJO.13B", "a.13b", "b.13P"}));

    ASSERT_TRUE(game.workspace.DeleteExchangeFile("a.13b").ok());
    EXPECT_FALSE(fs::exists(folder / "a.13b"));
    // Delete refuses a name that leaves the folder, a wrong extension, an empty name and a file
    // that is not there.
    for (const char* bad : {"../b.13P", "c.txt", "", "gone.13P"})
        EXPECT_FALSE(game.workspace.DeleteExchangeFile(bad).ok()) << bad;
    EXPECT_FALSE(game.workspace.ImportExchange("../../EDATA000.13q").ok());

    OfficerForm form = game.workspace.DefaultForm();
    form.names = {Gbk("  "), ""};
    // A family name made only of spaces and an empty given name leave nothing to name the file by.
    EXPECT_EQ(game.workspace.ExportPath(form, false).problem().what, msg::kExportNameEmpty);
    form.names = {Gbk("a/"), Gbk("b")};
    // A slash in a name is refused, because it would make a path instead of a file name.
    EXPECT_EQ(game.workspace.ExportPath(form, false).problem().what, msg::kExportNameInvalid);
}

}  // namespace
}  // namespace kestrix
