// The officer list window on a small game built here: the grid's rows, colours, heights and
// portraits, the store commands with their questions, the exchange-file tab, the lamps, the menus
// and the questions before unsaved changes are lost.

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <fstream>
#include <iterator>

#include "core/config/load_path.h"
#include "core/config/native_path.h"
#include "core/config/program_folder.h"
#include "core/editor/edition_transfer.h"
#include "core/editor/officer_sheet.h"
#include "core/encoding/encoding.h"
#include "core/encoding/unicode.h"
#include "core/io/messages.h"
#include "core/officer/edit_data_file.h"
#include "core/officer/exchange_file.h"
#include "core/portrait/library_writer.h"
#include "core/text/game_text.h"
#include "support/tables.h"
#include "ui/common/app_context.h"
#include "ui/common/geometry.h"
#include "ui/common/scripted_shell.h"
#include "ui/common/text.h"
#include "ui/editor/officer_document.h"
#include "ui/list/officer_list_model.h"
#include "ui/list/officer_list_window.h"

using namespace kestrix;
using namespace kestrix::ui;
namespace fs = std::filesystem;

namespace {

// One officer as the fixture writes it into the game files. In the grid test's expectations,
// appearance 1 reads 出场 and every other value reads 待机. A distribution of 1500 or 1599 adds (配信)
// to the shown name, while 1499 and -1 add nothing.
struct Officer {
    // MakeSlot converts both name fields from UTF-8 to CP936 before storing them. The grid test
    // expects leading and trailing spaces to be gone from the shown name (" 明智" plus "光秀 " reads
    // 明智光秀).
    const char* family;  // UTF-8
    const char* given;
    std::int32_t distribution = -1;
    std::int32_t appearance = 1;
    std::int32_t portraitNumber = 0;
};

// Fills a fresh slot for the Japanese edition. The record head is stamped before any name is
// stored, and both names are stored through StoreText. Only the record's portrait number and the
// companion's id, appearance, distribution and style are set from here; every other field keeps
// its default.
OfficerSlot MakeSlot(const Officer& o, int slot) {
    OfficerSlot s;
    StampRecordHead(s.record);
    StoreText(s.record.familyName, Utf8ToCp936(o.family), kEditionJP, true);
    StoreText(s.record.givenName, Utf8ToCp936(o.given), kEditionJP, true);
    s.record.portraitNumber = o.portraitNumber;
    // Each slot gets its own id from its position. For example, slot 0 gets 10000 and slot 2 gets
    // 10002. WriteExchange always passes slot 0, so every exchange file carries 10000.
    s.companion.officerId = 10000 + slot;
    s.companion.appearance = o.appearance;
    s.companion.distribution = o.distribution;
    s.companion.styleIndex = 1;
    return s;
}

// The parent folders are created first, so a file can be written into a folder that does not exist
// yet. The stream is binary, so bytes pass without newline translation. Truncation replaces
// whatever the file held before.
void WriteBytes(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// A library of `count` plain 32 x 32 pictures (one stored body, shared by all).
Bytes SmallLibrary(int count) {
    // Only picture 0 carries a body. Every later picture names picture 0 through sameDataAs, so a
    // library of 60 pictures still stores one body. A count of 0 hands an empty list to
    // BuildPortraitLibrary.
    std::vector<LibraryPicture> pictures;
    for (int i = 0; i < count; ++i) {
        LibraryPicture p;
        p.width = 32;
        p.height = 32;
        if (i == 0) {
            p.data.assign(12 + 64 * 64 * 4, 0x80);
        } else {
            p.sameDataAs = 0;
        }
        pictures.push_back(std::move(p));
    }
    return BuildPortraitLibrary(pictures);
}

// Turns a UTF-8 literal into a QString, so the Chinese and Japanese expectations below compare
// directly with the Qt text the window produces.
QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A game folder: the six libraries, the edit-data file with the given officers, the exchange
// folder, a Zad program; with its context, document and list window.
struct Game {
    // Member order matters here. root is built from dir.path(), so dir must come first, and ctx
    // takes shell by reference, so shell must come first. Members are destroyed in reverse order:
    // window goes before the document it refers to, and the temporary folder goes last.
    QTemporaryDir dir;
    fs::path root{dir.path().toStdString()};
    ScriptedShell shell;
    AppContext ctx{shell, root / "program"};
    std::unique_ptr<OfficerDocument> document;
    std::unique_ptr<OfficerListWindow> window;

    // The context's paths are written in the form the context holds them, ending in a backslash.
    // Every real file access below goes through NativePath. The main libraries get `portraits`
    // pictures each (8 unless given), and the extended libraries always get 4.
    explicit Game(const std::vector<Officer>& officers, int portraits = 8) {
        ctx.paths.GamePath = root.string() + "/game\\";
        ctx.paths.EditKaoPath = root.string() + "/edit\\";
        ctx.paths.WjDatPath = root.string() + "/EDATA000.13q";
        ctx.paths.BushouFolder = root.string() + "/BUSHOU\\";
        ctx.pathsLoaded = true;
        for (const std::string& lib : ctx.paths.KaoLibPaths())
            WriteBytes(NativePath(lib), SmallLibrary(portraits));
        for (const std::string& lib : ctx.paths.EditKaoLibPaths())
            WriteBytes(NativePath(lib), SmallLibrary(4));
        WriteOfficers(officers);
        fs::create_directories(NativePath(ctx.paths.BushouFolder));
        // Two bytes are written at the Zad program's place so that program's file exists. The menu
        // test expects it to be the first program the shell starts.
        WriteBytes(ZadProgram(ctx.programFolder), Bytes{'#', '!'});

        // The window is built before load, so the grid is filled by the load itself. The grid
        // tests read rows straight after construction. A failed load stops the whole test run
        // through qFatal, with the problem's text.
        document = std::make_unique<OfficerDocument>(
            kEditionJP, OfficerWorkspaceFiles{NativePath(ctx.paths.WjDatPath),
                                              NativePath(ctx.paths.BushouFolder), ProgramFolder(),
                                              root / "user"});
        window = std::make_unique<OfficerListWindow>(ctx, *document);
        const auto loaded = document->load();
        if (!loaded)
            qFatal("fixture did not load: %s", loaded.problem().Text().c_str());
    }

    // Slots are filled from index 0 upward, and officerCount is stored as a 16-bit count of the
    // given officers. The tests call this again mid-test to change the file on disk. The document
    // only sees the new content after a reload (Command2).
    void WriteOfficers(const std::vector<Officer>& officers) const {
        OfficerTable table;
        table.emptySlotBlock = ReadEmptySlotBlock(ProgramFolder());
        std::memcpy(table.header.data(), kFileTag, kFileTagSize);
        for (std::size_t i = 0; i < officers.size(); ++i)
            table.slots[i] = MakeSlot(officers[i], static_cast<int>(i));
        table.officerCount = static_cast<std::int16_t>(officers.size());
        WriteBytes(NativePath(ctx.paths.WjDatPath), EditDataImage(table));
    }

    // Writes one officer, placed at slot 0, as a file of the given name in the exchange folder.
    // The exchange tab lists such files only after its refresh button (Command6) is clicked.
    void WriteExchange(const std::string& name, const Officer& o) const {
        ExchangeFile buffer;
        buffer.slot = MakeSlot(o, 0);
        std::memcpy(buffer.header.data(), kFileTag, kFileTagSize);  // as the game writes it
        WriteBytes(NativePath(ctx.paths.BushouFolder) / name, ExchangeImage(buffer));
    }

    // The grid is found by its object name and may be null if the name changes. model(), cell()
    // and back() all go through it without a check.
    QTableView* grid() const { return window->findChild<QTableView*>("MFLX"); }
    QAbstractItemModel* model() const { return grid()->model(); }
    QString cell(int row, int column) const {
        return model()->index(row, column).data().toString();
    }
    // Reads the colour of the cell's background brush. The grid test uses it to check the blue of
    // the slot and name columns and the red or green of the appearance column.
    QColor back(int row, int column) const {
        return model()->index(row, column).data(Qt::BackgroundRole).value<QBrush>().color();
    }
    // Finds a control of type T by object name. A missing one stops the run with the name, so a
    // renamed control fails at once rather than crashing later on a null pointer.
    template <class T>
    T* child(const char* name) const {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        if (found == nullptr)
            qFatal("no control %s", name);
        return found;
    }
    void click(const char* button) const { child<QAbstractButton>(button)->click(); }
    void trigger(const char* action) const { child<QAction>(action)->trigger(); }
    // Selects the whole row and clears any other selection. The batch-edit test shows this alone
    // makes the row the document's current slot.
    void pickRow(int row) const {
        grid()->selectionModel()->select(
            model()->index(row, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // Returns the newest message the shell showed, or a default Message when none has been shown.
    // A comparison then fails cleanly instead of reading past an empty list.
    Message last() const { return shell.shown.empty() ? Message{} : shell.shown.back(); }
};

// The question and the notice the Save All button (Command1) shows, in that order, when the answer
// is Yes.
const Message kSaveQuestion{U("保存数据"), U("你确定要保存所有数据吗？"), MsgIcon::Question,
                            MsgButtons::YesNo};
const Message kSaveDone{U("完成提示！"), U("写入完成！"), MsgIcon::Information, MsgButtons::Ok};

}  // namespace

class OfficerListTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The program tables must load before any Game is built. An empty string means success, and
    // any other string is the error, which QCOMPARE prints.
    void initTestCase() { QCOMPARE(QString::fromStdString(test::LoadProgramTables()), QString()); }

    // Four officers cover the cases. Appearance 1 against 0, 2 and -1 decides 出场 or 待机 and the red
    // or green cell. The distribution decides the (配信) mark. The padded names check trimming. Slot
    // numbers are padded to two characters, e.g. " 0".
    void gridShowsSlotNameMarkAndAppearance() {
        Game game({{"武田", "信玄", 1499, 1},
                   {"毛利", "元就", 1500, 0},
                   {" 明智", "光秀 ", 1599, 2},
                   {"今川", "氏真", -1, -1}});
        QCOMPARE(game.model()->rowCount(), 4);
        QCOMPARE(game.model()->columnCount(), 3);
        QCOMPARE(game.model()->headerData(0, Qt::Horizontal).toString(), U("编号"));
        QCOMPARE(game.model()->headerData(1, Qt::Horizontal).toString(), U("武将"));
        QCOMPARE(game.model()->headerData(2, Qt::Horizontal).toString(), U("出/退"));

        const struct {
            const char* slot;
            const char* name;
            const char* appearance;
            QColor colour;
        } rows[] = {
            {" 0", "武田信玄", "出场", QColor(240, 70, 50)},
            {" 1", "毛利元就(配信)", "待机", QColor(155, 255, 60)},
            {" 2", "明智光秀(配信)", "待机", QColor(155, 255, 60)},
            {" 3", "今川氏真", "待机", QColor(155, 255, 60)},
        };
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(game.cell(r, 0), U(rows[r].slot));
            QCOMPARE(game.cell(r, 1), U(rows[r].name));
            QCOMPARE(game.cell(r, 2), U(rows[r].appearance));
            QCOMPARE(game.back(r, 0), QColor(140, 190, 235));
            QCOMPARE(game.back(r, 1), QColor(140, 190, 235));
            QCOMPARE(game.back(r, 2), rows[r].colour);
        }
    }

    // Px turns twips into pixels. Rows and the header are 550 twips high with portraits and 300
    // without. Portrait 3 comes from the main library and 1702 from the extended one. The menu
    // switch only takes effect when the grid is rebuilt.
    void rowHeightsFollowThePortraitSwitchAtTheNextRebuild() {
        Game game({{"武田", "信玄", -1, 1, 3}, {"毛利", "元就", -1, 1, 1702}});
        QTableView* grid = game.grid();
        QCOMPARE(grid->rowHeight(0), Px(550));
        QCOMPARE(grid->rowHeight(1), Px(550));
        QCOMPARE(grid->horizontalHeader()->height(), Px(550));
        // Main and extended library portraits, scaled into the 450-twip box.
        for (int r = 0; r < 2; ++r) {
            const QPixmap portrait =
                game.model()->index(r, 1).data(Qt::DecorationRole).value<QPixmap>();
            QVERIFY(!portrait.isNull());
            QCOMPARE(portrait.size(), QSize(Px(450), Px(450)));
        }

        // Portraits start switched on, so the first trigger turns them off and unchecks the
        // action.
        game.trigger("M_PIC1");
        QVERIFY(!game.child<QAction>("M_PIC1")->isChecked());
        QCOMPARE(grid->rowHeight(0), Px(550));  // not before the next rebuild

        game.click("Command2");  // reload: a rebuild
        QCOMPARE(grid->rowHeight(0), Px(300));
        QCOMPARE(grid->rowHeight(1), Px(300));
        QCOMPARE(grid->horizontalHeader()->height(), Px(300));
        QVERIFY(game.model()->index(0, 1).data(Qt::DecorationRole).isNull());
        // Without portraits five spaces hold the portrait's place.
        QCOMPARE(game.cell(0, 1), U("     武田信玄"));

        // A second trigger turns portraits back on. The reload's rebuild brings back both the
        // 550-twip rows and the decorations.
        game.trigger("M_PIC1");
        game.click("Command2");
        QCOMPARE(grid->rowHeight(1), Px(550));
        QVERIFY(!game.model()->index(1, 1).data(Qt::DecorationRole).isNull());
    }

    // Sixty officers each name their own picture (0 to 59) in a 60-picture library. decodeCount
    // can therefore only grow as rows are painted, and each grab() forces a paint of what is
    // visible.
    void portraitsAreDecodedWhenTheirRowsComeIntoView() {
        std::vector<Officer> officers;
        for (int i = 0; i < 60; ++i)
            officers.push_back({"武将", "甲", -1, 1, i});
        Game game(officers, 60);
        game.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.window.get()));
        (void)game.grid()->grab();
        // After the first paint, only the visible rows are decoded: more than none and fewer than
        // 20 of the 60.
        const int shownFirst = game.ctx.portraits().decodeCount();
        QVERIFY(shownFirst > 0);
        QVERIFY(shownFirst < 20);

        // Scrolling to the bottom decodes the newly shown rows. The rows that were never shown
        // stay undecoded, so the count is still under 60.
        game.grid()->scrollToBottom();
        (void)game.grid()->grab();
        const int shownAfter = game.ctx.portraits().decodeCount();
        QVERIFY(shownAfter > shownFirst);
        QVERIFY(shownAfter < 60);

        // A rebuild decodes nothing it already has.
        game.window->rebuildGrid();
        (void)game.grid()->grab();
        QCOMPARE(game.ctx.portraits().decodeCount(), shownAfter);
    }

    // The window must be shown, because clicks and key presses go to real visual rects. The spy
    // counts every currentSlotChanged: the click on row 2 and the Up key each add one.
    void pickingARowSetsTheCurrentSlot() {
        Game game({{"武田", "信玄"}, {"毛利", "元就"}, {"明智", "光秀"}});
        game.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.window.get()));
        QSignalSpy picked(game.document.get(), &OfficerDocument::currentSlotChanged);
        QTableView* grid = game.grid();

        const QRect third = grid->visualRect(game.model()->index(2, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, third.center());
        QCOMPARE(game.document->currentSlot(), 2);

        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(game.document->currentSlot(), 1);
        QCOMPARE(picked.count(), 2);

        // A rebuild keeps currentSlot and does not report a pick.
        game.window->rebuildGrid();
        QCOMPARE(game.document->currentSlot(), 1);
        QCOMPARE(picked.count(), 2);

        // A click on the row already picked tells it again, so the editor shows that officer.
        const QRect second = grid->visualRect(game.model()->index(1, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(picked.count(), 3);
        QCOMPARE(picked.last().at(0).toInt(), 1);
    }

    // The officer with distribution 1503 is expected as entry 4 of the distributed names. Deleting
    // its row changes that entry to 无配信武将, without a question, and marks both the document and the
    // window as modified.
    void deleteMovesSlotsDownAndEndsWithTheHeaderAlone() {
        Game game({{"武田", "信玄", -1}, {"毛利", "元就", 1503}, {"明智", "光秀", -1}});
        QCOMPARE(U(Cp936ToUtf8(game.document->names().distributed.Item(4)).c_str()), U("毛利元就"));

        game.pickRow(1);
        game.click("Command3");
        QVERIFY(game.shell.shown.empty());  // no question
        QCOMPARE(game.model()->rowCount(), 2);
        // The rows after the deleted one move down. The officer that was in slot 2 now shows as
        // slot " 1".
        QCOMPARE(game.cell(1, 0), U(" 1"));
        QCOMPARE(game.cell(1, 1), U("明智光秀"));
        QCOMPARE(U(Cp936ToUtf8(game.document->names().distributed.Item(4)).c_str()),
                 U("无配信武将"));
        QVERIFY(game.document->modified());
        QVERIFY(game.window->isWindowModified());

        // Deleting row 0 twice empties the grid, but the header captions stay in place.
        for (int left = 2; left > 0; --left) {
            game.pickRow(0);
            game.click("Command3");
        }
        QCOMPARE(game.model()->rowCount(), 0);
        QCOMPARE(game.model()->headerData(1, Qt::Horizontal).toString(), U("武将"));
        // A click on the empty grid points the editor at no officer.
        game.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.window.get()));
        // A click at (20, 20) hits no row in the empty grid, which sets currentSlot to -1.
        QTest::mouseClick(game.grid()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(game.document->currentSlot(), -1);

        // With no row picked, Delete shows a stop message and changes nothing.
        game.click("Command3");  // nothing to delete
        QCOMPARE(game.last(),
                 (Message{U("提示"), U("选择记录错误！"), MsgIcon::Stop, MsgButtons::Ok}));
    }

    // A deletion makes the document modified. With the answer No, the question is the only
    // message, the file keeps its size, and the change stays unsaved.
    void saveAllAsksThenWritesAndSaysSo() {
        Game game({{"武田", "信玄"}, {"毛利", "元就"}});
        const fs::path data = NativePath(game.ctx.paths.WjDatPath);
        game.pickRow(0);
        game.click("Command3");
        const auto before = fs::file_size(data);

        game.shell.questionAnswers = {false};
        game.click("Command1");
        QCOMPARE(game.shell.shown.size(), std::size_t{1});
        QCOMPARE(game.last(), kSaveQuestion);
        QCOMPARE(fs::file_size(data), before);
        QVERIFY(game.document->modified());

        // With Yes, two more messages follow: the question again and then the done notice, three
        // in all. Both the document and the window are then unmodified.
        game.shell.questionAnswers = {true};
        game.click("Command1");
        QCOMPARE(game.shell.shown.size(), std::size_t{3});
        QCOMPARE(game.shell.shown[1], kSaveQuestion);
        QCOMPARE(game.last(), kSaveDone);
        QVERIFY(!game.document->modified());
        QVERIFY(!game.window->isWindowModified());

        // The file now holds one officer: a reload shows it.
        game.click("Command2");
        QCOMPARE(game.model()->rowCount(), 1);
        QCOMPARE(game.cell(0, 1), U("毛利元就"));
    }

    // Export, a changed cell and a new row in the file, import with its preview: one step of the
    // history, which undo takes back whole.
    void aTableFileGoesOutAndComesBackAsOneStep() {
        // The shell answers the file dialog with the sheet path. The exported text must hold the
        // row "1,毛利,元就". The test edits that row's given name and appends a new row ending in
        // CRLF.
        Game game({{"武田", "信玄"}, {"毛利", "元就"}});
        const QString sheet = QString::fromStdString((game.root / "officers.csv").string());
        game.shell.fileAnswers = {sheet};
        game.trigger("M_exportSheet");
        QCOMPARE(game.last().title, U("导出表格"));
        std::ifstream in(sheet.toStdString(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        QVERIFY(text.find("1,毛利,元就") != std::string::npos);
        text.replace(text.find("1,毛利,元就"), std::string("1,毛利,元就").size(), "1,毛利,隆元");
        text += "2,小早川,隆景\r\n";
        std::ofstream(sheet.toStdString(), std::ios::binary) << text;

        // The import takes three answers in order: the file, item 0 of a list choice, and Yes to
        // the preview question. The preview text is the last message shown.
        game.shell.fileAnswers = {sheet};
        game.shell.itemAnswers = {0};
        game.shell.questionAnswers = {true};
        game.trigger("M_importSheet");
        const QString preview = game.last().text;
        QVERIFY2(preview.contains(U("将修改 1 名武将，添加 1 名武将")), qPrintable(preview));
        QVERIFY2(preview.contains(U("名：元就 → 隆元")), qPrintable(preview));
        QCOMPARE(game.model()->rowCount(), 3);
        QCOMPARE(game.cell(1, 1), U("毛利隆元"));
        QCOMPARE(game.cell(2, 1), U("小早川隆景"));
        QVERIFY(game.document->modified());

        // One undo takes back both the changed name and the added row. The document is then
        // unmodified, because it matches the saved state again.
        game.trigger("M_undo");
        QCOMPARE(game.model()->rowCount(), 2);
        QCOMPARE(game.cell(1, 1), U("毛利元就"));
        QVERIFY(!game.document->modified());
    }

    // Several rows picked with Ctrl and one field moved for all of them: clamped at the top of
    // its range, shown first, one step of the history; a single row stays a pick.
    void aBatchEditOfSeveralRowsIsOneStep() {
        Game game({{"武田", "信玄"}, {"毛利", "元就"}, {"上杉", "謙信"}});
        // Reads the leadership field straight from the document's table, so the check does not
        // depend on the grid.
        const auto leadership = [&](int s) {
            return game.document->table().slots[static_cast<std::size_t>(s)].record.leadership;
        };
        const int before0 = leadership(0);
        const int before1 = leadership(1);
        game.pickRow(0);
        QCOMPARE(game.document->currentSlot(), 0);
        // Adding row 2 to the selection makes two rows picked. The current slot stays 0, because a
        // multi-row selection sets no pick.
        game.grid()->selectionModel()->select(
            game.model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(game.document->currentSlot(), 0);  // two rows: no pick

        // The column choice is answered by its position in BatchEditColumns. 統率 is looked up by
        // name, so a reordered list still picks the right field.
        const QStringList columns = [] {
            QStringList list;
            for (const std::string& c : BatchEditColumns())
                list << QString::fromStdString(c);
            return list;
        }();
        game.shell.itemAnswers = {static_cast<int>(columns.indexOf(U("統率")))};
        // +500 moves leadership for both picked rows. The value is expected to stop at 120, while
        // the unpicked row 1 keeps its value.
        game.shell.textAnswers = {QStringLiteral("+500")};
        game.shell.questionAnswers = {true};
        QSignalSpy shown(game.document.get(), &OfficerDocument::currentSlotChanged);
        game.trigger("M_batchEdit");
        // The editor is told to show its held officer again, as it now is.
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.front().front().toInt(), 0);
        QVERIFY2(game.last().text.contains(U("将修改 2 名武将")), qPrintable(game.last().text));
        QCOMPARE(leadership(0), 120);
        QCOMPARE(leadership(2), 120);
        QCOMPARE(leadership(1), before1);

        // One undo restores every row the batch changed and leaves the document unmodified.
        game.trigger("M_undo");
        QCOMPARE(leadership(0), before0);
        QVERIFY(!game.document->modified());
    }

    // A folder put where the data file was makes the save fail. The stop message starts with
    // kSaveAllFailed and names EDATA000.13q. The unsaved deletion stays, both in the grid and in
    // the modified flags.
    void aFailedSaveSaysWhyAndKeepsTheChanges() {
        Game game({{"武田", "信玄"}, {"毛利", "元就"}});
        game.pickRow(0);
        game.click("Command3");
        // The data file's place is taken by a folder: it cannot be written.
        const fs::path data = NativePath(game.ctx.paths.WjDatPath);
        fs::remove(data);
        fs::create_directories(data / "inside");

        game.shell.questionAnswers = {true};
        game.click("Command1");
        const Message failed = game.last();
        QCOMPARE(failed.title, U("保存数据"));
        QCOMPARE(failed.icon, MsgIcon::Stop);
        QVERIFY(failed.text.startsWith(U(msg::kSaveAllFailed)));
        QVERIFY(failed.text.contains(U("EDATA000.13q")));
        QVERIFY(game.document->modified());
        QVERIFY(game.window->isWindowModified());
        QCOMPARE(game.model()->rowCount(), 1);
    }

    // With nothing unsaved, a reload asks nothing. It shows the one officer written to disk after
    // the window opened.
    void reloadAsksOnlyWhenChangesWouldBeLost() {
        Game game({{"武田", "信玄"}, {"毛利", "元就"}});
        // Unchanged: at once, no question; the file's new content shows.
        game.WriteOfficers({{"明智", "光秀"}});
        game.click("Command2");
        QVERIFY(game.shell.shown.empty());
        QCOMPARE(game.model()->rowCount(), 1);

        // The file is set back to two officers and reloaded. A deletion then leaves one unsaved
        // change, so every reload below must ask.
        game.WriteOfficers({{"武田", "信玄"}, {"毛利", "元就"}});
        game.click("Command2");
        game.pickRow(0);
        game.click("Command3");  // one officer left, unsaved
        const Message ask{U("提示"), U(msg::kUnsavedBeforeReload), MsgIcon::Question,
                          MsgButtons::YesNoCancel};

        // Cancel keeps the unsaved state. No discards it and reads the file's two officers. Yes
        // saves first, so the read-back shows the single remaining officer.
        game.shell.choiceAnswers = {MsgAnswer::Cancel};
        game.click("Command2");
        QCOMPARE(game.last(), ask);
        QCOMPARE(game.model()->rowCount(), 1);
        QVERIFY(game.document->modified());

        game.shell.choiceAnswers = {MsgAnswer::No};
        game.click("Command2");
        QCOMPARE(game.model()->rowCount(), 2);  // the file's two officers again
        QVERIFY(!game.document->modified());

        game.pickRow(0);
        game.click("Command3");
        game.shell.choiceAnswers = {MsgAnswer::Yes};
        game.click("Command2");
        QCOMPARE(game.model()->rowCount(), 1);  // saved first, then read back
        QVERIFY(!game.document->modified());
        QCOMPARE(game.cell(0, 1), U("毛利元就"));
    }

    // The same leave test runs once by closing the window and once through the Exit menu.
    void leavingAsksOnlyWhenChangesWouldBeLost_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("close") << QStringLiteral("close");
        QTest::newRow("exit menu") << QStringLiteral("M_Exit");
    }
    void leavingAsksOnlyWhenChangesWouldBeLost() {
        QFETCH(QString, how);
        Game game({{"武田", "信玄"}, {"毛利", "元就"}});
        // For close, the result is whether close() accepted. For the menu, it is whether the
        // shell's quitCount rose. The first case shows that a close also counts as a quit.
        const auto leave = [&] {
            if (how == QStringLiteral("close"))
                return game.window->close();
            game.trigger("M_Exit");
            return game.shell.quitCount > 0;
        };
        game.window->show();
        QVERIFY(leave());  // nothing unsaved: at once
        QVERIFY(game.shell.shown.empty());
        QCOMPARE(game.shell.quitCount, 1);

        // The window is shown again, because the first leave hid it.
        game.window->show();
        game.pickRow(0);
        game.click("Command3");
        // quitCount is cleared so that each step below counts its own quits.
        game.shell.quitCount = 0;
        game.shell.choiceAnswers = {MsgAnswer::Cancel};
        QVERIFY(!leave());
        QCOMPARE(game.last(), (Message{U("提示"), U(msg::kUnsavedBeforeQuit), MsgIcon::Question,
                                       MsgButtons::YesNoCancel}));
        QCOMPARE(game.shell.quitCount, 0);

        // Yes with a save that fails stays.
        const fs::path data = NativePath(game.ctx.paths.WjDatPath);
        // The data file is moved aside and a folder is put in its place, so the save under Yes
        // fails. The window stays open. The file is put back afterwards.
        fs::rename(data, data.string() + ".aside");
        fs::create_directories(data / "inside");
        game.shell.choiceAnswers = {MsgAnswer::Yes};
        QVERIFY(!leave());
        QCOMPARE(game.last().icon, MsgIcon::Stop);
        QCOMPARE(game.shell.quitCount, 0);
        fs::remove_all(data);
        fs::rename(data.string() + ".aside", data);

        // No leaves without writing, so the document is still modified after the quit.
        game.shell.choiceAnswers = {MsgAnswer::No};
        QVERIFY(leave());
        QCOMPARE(game.shell.quitCount, 1);
        QVERIFY(game.document->modified());  // discarded, not written

        // That change is still unsaved, so Yes now saves it and then quits.
        game.window->show();
        game.shell.quitCount = 0;
        game.shell.choiceAnswers = {MsgAnswer::Yes};
        QVERIFY(leave());
        QCOMPARE(game.shell.quitCount, 1);
        QVERIFY(!game.document->modified());
    }

    // The exchange list is read when the window opens, so files written afterwards appear only
    // after Command6. Only the .13B and .13P files are listed, in name order, and notes.txt is
    // left out.
    void exchangeTabListsImportsAndDeletes() {
        Game game(std::vector<Officer>{{"武田", "信玄"}});
        game.WriteExchange("a.13B", {"北条", "氏康"});
        game.WriteExchange("b.13P", {"上杉", "景虎"});
        WriteBytes(NativePath(game.ctx.paths.BushouFolder) / "notes.txt", Bytes{'x'});
        auto* files = game.child<QListWidget>("File_13B");
        QCOMPARE(files->count(), 0);  // read when the window opened
        game.click("Command6");
        QCOMPARE(files->count(), 2);
        QCOMPARE(files->item(0)->text(), U("a.13B"));
        QCOMPARE(files->item(1)->text(), U("b.13P"));

        // Choosing a file loads it into the exchange buffer and signals once. The table and its
        // officer count stay untouched, and the current slot becomes -1.
        QSignalSpy imported(game.document.get(), &OfficerDocument::exchangeImported);
        files->setCurrentRow(1);
        QCOMPARE(imported.count(), 1);
        const auto shownName = [&] {
            return FromCp936(
                DisplayNameOf(game.document->workspace().exchangeBuffer().slot, kEditionJP));
        };
        QCOMPARE(shownName(), U("上杉景虎"));
        QCOMPARE(game.document->currentSlot(), -1);
        QCOMPARE(game.document->table().officerCount, 1);
        files->setCurrentRow(0);
        QCOMPARE(shownName(), U("北条氏康"));

        // Delete: none chosen, then No, then Yes.
        files->clearSelection();
        game.click("Command5");
        QCOMPARE(game.last(),
                 (Message{QString(), U("请选择要删除的武将"), MsgIcon::None, MsgButtons::Ok}));
        files->setCurrentRow(1);
        game.shell.questionAnswers = {false};
        game.click("Command5");
        QCOMPARE(game.last(), (Message{U("删除武将"), U("你确定要删除[b.13P]武将吗？"),
                                       MsgIcon::Question, MsgButtons::YesNo}));
        QVERIFY(fs::exists(NativePath(game.ctx.paths.BushouFolder) / "b.13P"));
        game.shell.questionAnswers = {true};
        game.click("Command5");
        QCOMPARE(game.last(),
                 (Message{QString(), U("删除完成!"), MsgIcon::Information, MsgButtons::Ok}));
        QVERIFY(!fs::exists(NativePath(game.ctx.paths.BushouFolder) / "b.13P"));
        QCOMPARE(files->count(), 1);
        QCOMPARE(files->item(0)->text(), U("a.13B"));
    }

    // A file the Traditional-Chinese edition wrote, opened in the Japanese one: told, its names
    // carried into Shift-JIS, the kana it could not hold listed.
    void anExchangeFileOfTheOtherEditionIsCarriedOver() {
        // A slot is carried from the Japanese edition to the Traditional-Chinese one and written
        // as that edition's exchange file. Opening it in this Japanese game is expected to say so
        // and still show 織田信長.
        Game game(std::vector<Officer>{{"武田", "信玄"}});
        ExchangeFile tc;
        tc.slot = TransferToEdition(MakeSlot({"織田", "信長"}, 0), kEditionJP, kEditionTC).slot;
        std::memcpy(tc.header.data(), kFileTag, kFileTagSize);
        WriteBytes(NativePath(game.ctx.paths.BushouFolder) / "tc.13P", ExchangeImage(tc));
        game.click("Command6");
        game.child<QListWidget>("File_13B")->setCurrentRow(0);
        QCOMPARE(game.last().title, U("其他版本的武将文件"));
        QVERIFY2(game.last().text.contains(U("繁体中文版写的")), qPrintable(game.last().text));
        QCOMPARE(
            FromCp936(DisplayNameOf(game.document->workspace().exchangeBuffer().slot, kEditionJP)),
            U("織田信長"));
    }

    // The roster table from the menu: exported, one stand-in row named, imported; in use at once
    // (the related-officer name of the next show), with fewer stand-ins; a broken table is refused
    // with its line.
    void aRosterTableImportedFromTheMenuIsInUseAtOnce() {
        // Row 341 of the roster is expected to read #340 before the import. StandInCount must be
        // positive, so the matching row below can exist.
        Game game(std::vector<Officer>{{"武田", "信玄"}});
        const HistoricalRoster& roster = game.document->names().roster;
        QCOMPARE(FromCp936(roster.ShownName(341)), U("#340"));
        const int standIns = roster.StandInCount();
        QVERIFY(standIns > 0);

        const QString table = QString::fromStdString((game.root / "roster.tsv").string());
        game.shell.fileAnswers = {table};
        game.trigger("M_exportRoster");
        std::ifstream in(table.toStdString(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The matching row has empty name fields, four 1s and empty trailing fields. The loop
        // counts every line between the first line and that row that does not start with '#'. The
        // first line itself is never counted. The result is the index passed to ShownName
        // afterwards.
        const std::string standIn = "\n\t\t1\t1\t1\t1\t\t\n";  // the first stand-in row
        const std::size_t at = text.find(standIn);
        std::size_t row = 0;
        // If the row is missing, find returns npos and the loop simply runs out. The QVERIFY just
        // after the loop reports the failure.
        for (std::size_t line = text.find('\n'); line < at; line = text.find('\n', line + 1)) {
            if (text.compare(line + 1, 1, "#") != 0)
                ++row;
        }
        QVERIFY(at != std::string::npos);
        // The row gets a name and four 50s. After the import, StandInCount drops by one and the
        // counted row shows the name, without a reload.
        text.replace(at, standIn.size(), "\n测试\t\t50\t50\t50\t50\t测试\t\n");
        std::ofstream(table.toStdString(), std::ios::binary) << text;

        game.shell.fileAnswers = {table};
        game.trigger("M_importRoster");
        QCOMPARE(game.last().title, U("导入武将名表"));
        QCOMPARE(roster.StandInCount(), standIns - 1);
        QCOMPARE(FromCp936(roster.ShownName(static_cast<int>(row))), U("测试"));

        // A one-line broken file is refused with a message naming its line (第 ...). The roster
        // keeps the counts from the good import.
        std::ofstream(table.toStdString(), std::ios::binary) << "broken\n";
        game.shell.fileAnswers = {table};
        game.trigger("M_importRoster");
        QVERIFY2(game.last().text.contains(U("第 ")), qPrintable(game.last().text));
        QCOMPARE(roster.StandInCount(), standIns - 1);
    }

    void lampsFollowTheFilesEachSecond() {
        Game game(std::vector<Officer>{{"武田", "信玄"}});
        const auto text = [&](const char* label) { return game.child<QLabel>(label)->text(); };
        // Each lamp is a pair of pictures: Image1(2n) shows while file n is found, and
        // Image1(2n+1) shows while it is missing. Exactly one of each pair is visible.
        const auto lit = [&](int picture) {
            return !game.child<QLabel>(
                            QStringLiteral("Image1(%1)").arg(picture).toLatin1().constData())
                        ->isHidden();
        };
        QCOMPARE(text("LBMainCG"), U("主头像库正常"));
        QCOMPARE(text("LBECG"), U("扩展头像库正常"));
        QCOMPARE(text("lbWJ"), U("新武将库正常"));
        for (int lamp = 0; lamp < 3; ++lamp) {
            QVERIFY(lit(lamp * 2));
            QVERIFY(!lit(lamp * 2 + 1));
        }
        QCOMPARE(game.child<QLabel>("LBMainCG")->palette().color(QPalette::WindowText),
                 QColor(0, 255, 0));
        auto* timer = game.child<QTimer>("Timer1");
        QCOMPARE(timer->interval(), 1000);
        QVERIFY(timer->isActive());

        // One case per lamp: the third main library, the first extended library, and the edit-data
        // file. Each case gives the file, its label, both of its texts and its lamp number.
        const struct {
            std::string file;
            const char* label;
            const char* missing;
            const char* found;
            int lamp;
        } cases[] = {
            {game.ctx.paths.KaoLibPaths()[2], "LBMainCG", "主头像库没有找到", "主头像库正常", 0},
            {game.ctx.paths.EditKaoLibPaths()[0], "LBECG", "扩展头像库没有找到", "扩展头像库正常",
             1},
            {game.ctx.paths.WjDatPath, "lbWJ", "新武将库未找到", "新武将库正常", 2},
        };
        for (const auto& c : cases) {
            const fs::path path = NativePath(c.file);
            const fs::path aside = path.string() + ".aside";
            // The file is renamed away and the label is awaited for up to 1.5 s, long enough for
            // at least one 1000 ms tick. The file is then renamed back and the found text is
            // awaited the same way.
            fs::rename(path, aside);
            QTRY_COMPARE_WITH_TIMEOUT(text(c.label), U(c.missing), 1500);
            QCOMPARE(game.child<QLabel>(c.label)->palette().color(QPalette::WindowText),
                     QColor(255, 0, 0));
            QVERIFY(!lit(c.lamp * 2));
            QVERIFY(lit(c.lamp * 2 + 1));
            fs::rename(aside, path);
            QTRY_COMPARE_WITH_TIMEOUT(text(c.label), U(c.found), 1500);
            QVERIFY(lit(c.lamp * 2));
            QVERIFY(!lit(c.lamp * 2 + 1));
        }
        // The grid is not touched by the lamps.
        QCOMPARE(game.model()->rowCount(), 1);
    }

    // The captions keep their spacing, e.g. "配   置". The four menus are looked up as QMenu
    // children by name. Auto-follow starts checked and follows the CKAuto check box.
    void menusHaveTheirCaptionsAndDoTheirOwnThing() {
        Game game(std::vector<Officer>{{"北条", "氏康"}});
        const struct {
            const char* name;
            const char* caption;
        } captions[] = {{"M_set", "配   置"},       {"M_Exit", "退   出"},
                        {"M_PIC1", "名字显示头像"}, {"M_GB", "简  体"},
                        {"M_BIG", "BIG码"},         {"M_FT", "繁  體"},
                        {"M_MkWJ", "如何建新武将"}, {"M_about", "关  于"}};
        for (const auto& c : captions)
            QCOMPARE(game.child<QAction>(c.name)->text(), U(c.caption));
        for (const char* menu : {"M_system", "M_PIC", "M_MSG", "M_Help"})
            QVERIFY(game.window->findChild<QMenu*>(QString::fromLatin1(menu)) != nullptr);
        QVERIFY(game.child<QAction>("M_GB")->isChecked());
        QVERIFY(game.child<QCheckBox>("CKAuto")->isChecked());
        QVERIFY(game.window->autoFollow());
        game.child<QCheckBox>("CKAuto")->setChecked(false);
        QVERIFY(!game.window->autoFollow());

        // Scripts: one check mark, the document told once, the grid in the new script.
        QSignalSpy script(game.document.get(), &OfficerDocument::scriptChanged);
        // Triggering the script that is already checked signals nothing. A new script signals once
        // and moves the check mark. The grid, including its header, is redrawn in that script (北條,
        // 編號) and back again.
        game.trigger("M_GB");
        QCOMPARE(script.count(), 0);
        game.trigger("M_FT");
        QCOMPARE(script.count(), 1);
        QCOMPARE(game.document->script(), UiScript::FT);
        QVERIFY(game.child<QAction>("M_FT")->isChecked());
        QVERIFY(!game.child<QAction>("M_GB")->isChecked());
        QCOMPARE(game.cell(0, 1), U("北條氏康"));
        QCOMPARE(game.model()->headerData(0, Qt::Horizontal).toString(), U("編號"));
        game.trigger("M_GB");
        QCOMPARE(game.cell(0, 1), U("北条氏康"));

        QSignalSpy tutorial(game.window.get(), &OfficerListWindow::tutorialRequested);
        // The tutorial menu only raises a signal and shows no message of its own.
        game.trigger("M_MkWJ");
        QCOMPARE(tutorial.count(), 1);
        QVERIFY(game.shell.shown.empty());

        // The settings menu and Command4 each start one program, two in all, and the Zad program
        // comes first. Neither of them quits.
        game.trigger("M_set");
        game.click("Command4");
        QCOMPARE(game.shell.started.size(), std::size_t{2});
        QCOMPARE(game.shell.started[0], ZadProgram(game.ctx.programFolder));
        QCOMPARE(game.shell.quitCount, 0);
    }
};

// QTEST_MAIN supplies main() for this test class. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(OfficerListTest)
#include "test_officer_list.moc"
