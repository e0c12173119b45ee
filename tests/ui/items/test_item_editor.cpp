// The item editor Form9, driven headless through a ScriptedShell on item files and picture
// libraries built here.

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include "core/encoding/encoding.h"
#include "core/encoding/unicode.h"
#include "core/items/item_file.h"
#include "core/portrait/library_writer.h"
#include "support/bytes.h"
#include "support/game_context.h"
#include "support/tables.h"
#include "ui/common/art.h"
#include "ui/common/scripted_shell.h"
#include "ui/common/text.h"
#include "ui/items/item_document.h"
#include "ui/items/item_editor.h"
#include "ui/items/item_picture_chooser.h"
#include "ui/items/item_table_model.h"

using namespace kestrix;
using namespace kestrix::ui;
namespace fs = std::filesystem;

namespace {

// The fixture library holds 73 pictures. The chooser shows 40 boxes a page, so page 0 shows
// pictures 0 to 39 and page 1 shows 40 to 72, which is 33 pictures with the last 7 boxes hidden.
constexpr int kLibraryPictures = 73;

// Picture i of the fixture library is one flat colour, told apart from every other picture.
QColor PictureColour(int i) {
    // For every i from 0 to 72 each channel stays in 0..255. Red is 0..216, green 255..39 and blue
    // 40..112, and red alone already differs for each i. For example, picture 7 is (21, 234, 47)
    // and picture 45 is (135, 120, 85).
    return QColor(3 * i, 255 - 3 * i, 40 + i);
}

// Builds the bytes written to kahou.n13, with pictures numbered in the order they are pushed.
Bytes PictureLibrary() {
    std::vector<ItemPictureSource> pictures;
    for (int i = 0; i < kLibraryPictures; ++i) {
        // 8 x 8 pictures are stored as 16 x 16 blocks.
        std::vector<std::uint8_t> pixels;
        const QColor c = PictureColour(i);
        // Each picture gets 256 pixels of 4 bytes in blue, green, red, zero order, which is 1024
        // bytes, while its declared size is 8 x 8 at the push below.
        for (int p = 0; p < 16 * 16; ++p) {
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(c.blue()),
                                         static_cast<std::uint8_t>(c.green()),
                                         static_cast<std::uint8_t>(c.red()), 0});
        }
        pictures.push_back({8, 8, std::move(pixels)});
    }
    // The tests check what the editor draws only by the centre colour, so any scaling of the flat
    // picture still matches PictureColour.
    return BuildItemPictureLibrary(pictures);
}

// The stored form of a name in the JP edition's name field, padded to kItemNameBytes. Tests
// compare record fields against it byte for byte.
std::string Name(const char* utf8) {
    return StoreItemText(Utf8ToCp936(utf8), kItemNameBytes, kEditionJP);
}

// The arguments run name, picture, level, kind, origin, enabled. For example, Item("正宗", 3, 10, 8,
// 0, 1) is picture 3, level 10, kind 8, origin 0, enabled 1.
ItemRecord Item(const char* name, int picture, int level, int kind, int origin, int enabled) {
    ItemRecord r;
    r.itemName = Name(name);
    r.itemBiography = StoreItemText(Utf8ToCp936("天下の名物。"), kItemBiographyBytes, kEditionJP);
    r.itemPicture = picture;
    r.itemLevel = level;
    r.itemKind = kind;
    r.itemOrigin = origin;
    r.enabled = enabled;
    // Bytes the editor never writes, different in every slot.
    for (std::size_t i = 0; i < r.kept0.size(); ++i)
        r.kept0[i] = static_cast<std::uint8_t>(0xA0 + i + static_cast<std::size_t>(picture));
    // Tied to the picture so each slot differs. Picture 3 gives -3, which a byte-level compare
    // would catch if the editor touched it.
    r.kept16 = static_cast<std::int16_t>(-picture);
    // The same value in every slot, so a zeroed field would show up in RecordBytes comparisons.
    r.kept231 = 0x1234;
    return r;
}

// A record as loading leaves it: the reading is always the fixed one, in Shift-JIS.
ItemRecord AsLoaded(ItemRecord r) {
    // Whatever reading a record was written with, the record read back carries these 26 bytes, so
    // expected records for unchanged slots go through AsLoaded.
    static const char reading[] =
        "\x82\xC9\x82\xB6\x82\xE3\x82\xA4\x82\xB6\x82\xE3\x82\xA4\x82\xAB\x82\xE5\x82\xAD"
        "\x82\xD9\x82\xC4\x82\xA2";
    // 26 reading bytes followed by 7 zero bytes fill a 33-byte field.
    r.itemReading = std::string(reading, 26) + std::string(7, '\0');
    return r;
}

// Serialises one record to exactly kItemRecordBytes, so comparisons cover the kept bytes as well
// as the named fields.
Bytes RecordBytes(const ItemRecord& r) {
    Bytes out(kItemRecordBytes);
    WriteItemRecord(r, out.data());
    return out;
}

// Returns an invalid QColor when the label holds no pixmap, so comparing it with any PictureColour
// fails when no picture is shown.
QColor CentreOf(const QLabel* box) {
    const QImage image = box->pixmap().toImage();
    if (image.isNull())
        return {};
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// The test game with these items in its JP item file and, unless left out, the picture library
// above in its kahou.n13; the context's paths point at them.
struct Game {
    // Declared first because the members below are initialised from it in declaration order. The
    // references and both paths need it built already.
    test::GameContext game;
    ScriptedShell& shell = game.shell;
    AppContext& ctx = game.ctx;
    // The JP edition's item file inside the test game folder. Saves, reads and permission changes
    // in the tests all act on this path.
    fs::path itemFile = game.game.itemFile(kEditionJP);
    fs::path pictureFile = game.game.gameFolder() / "grp" / "kahou.n13";

    // Items fill slots 0, 1, 2 and so on in vector order, leaving later slots default. A default
    // ItemRecord passed in gives an empty slot between items.
    explicit Game(std::vector<ItemRecord> items, bool withPictures = true) {
        ItemDataFile file;
        file.header = ItemFileHeader();
        for (std::size_t i = 0; i < items.size(); ++i)
            file.items[i] = items[i];
        // Written before any window opens, because ItemEditorWindow loads the file in its
        // constructor.
        writeItems(file);
        if (withPictures)
            test::WriteBytes(pictureFile, PictureLibrary());
    }
    void writeItems(const ItemDataFile& file) const {
        test::WriteBytes(itemFile, SerializeItemFile(file));
    }
    // An unreadable file yields empty bytes rather than failing, so a compare with saved bytes
    // just reports a difference.
    Bytes fileBytes() const { return ReadFileBytes(itemFile).take().value_or(Bytes{}); }
    // Slot n starts after the header at kItemHeaderBytes + n * kItemRecordBytes. Slot 1 therefore
    // starts one record past the header.
    Bytes slotBytes(std::size_t slot) const {
        const Bytes all = fileBytes();
        const auto at = static_cast<std::ptrdiff_t>(kItemHeaderBytes + slot * kItemRecordBytes);
        return Bytes(all.begin() + at, all.begin() + at + kItemRecordBytes);
    }
    // The text of every message the shell has shown so far, in order, including questions.
    QStringList texts() const {
        QStringList out;
        for (const Message& m : shell.shown)
            out << m.text;
        return out;
    }
};

// Rows 1 to 3 of the editor hold these in slot order, because pickRow counts the header as row 0.
std::vector<ItemRecord> ThreeItems() {
    return {Item("正宗", 3, 10, 8, 0, 1), Item("初花", 7, 8, 0, 2, 0),
            Item("孫子", 12, 1, 29, 1, 1)};
}

// The window's controls, found by the names they carry.
struct Controls {
    // findChild gives null for a name the window lacks, so a renamed control fails at its first
    // use in a test.
    explicit Controls(const ItemEditorWindow& w)
        : MFLX(w.findChild<QTableView*>("MFLX")),
          PICBWSEL(w.findChild<QLabel*>("PICBWSEL")),
          Picture1(w.findChild<QFrame*>("Picture1")),
          COM_IO(w.findChild<QComboBox*>("COM_IO")),
          Text1(w.findChild<QLineEdit*>("Text1")),
          Text2(w.findChild<QPlainTextEdit*>("Text2")),
          Command1(button(w, "Command1")),
          Command2(button(w, "Command2")),
          Command3(button(w, "Command3")),
          Command4(button(w, "Command4")),
          Command5(button(w, "Command5")),
          Command6(button(w, "Command6")),
          Command8(button(w, "Command8")) {
        for (int i = 0; i < kItemKindCount; ++i)
            Cmd_Zol[i] = w.findChild<QRadioButton*>(QStringLiteral("Cmd_Zol(%1)").arg(i));
        for (int i = 0; i < kItemOriginCount; ++i)
            CMD_CD[i] = w.findChild<QRadioButton*>(QStringLiteral("CMD_CD(%1)").arg(i));
        for (int i = 0; i < kItemLevelCount; ++i)
            Cmd_LV[i] = w.findChild<QRadioButton*>(QStringLiteral("Cmd_LV(%1)").arg(i));
        // The chooser has 40 boxes, one per picture on the current page.
        for (int i = 0; i < 40; ++i)
            PICBW[i] = w.findChild<QLabel*>(QStringLiteral("PICBW(%1)").arg(i));
    }
    static QAbstractButton* button(const ItemEditorWindow& w, const char* name) {
        return w.findChild<QAbstractButton*>(name);
    }
    QTableView* MFLX;
    QLabel* PICBWSEL;
    QFrame* Picture1;
    QComboBox* COM_IO;
    QLineEdit* Text1;
    QPlainTextEdit* Text2;
    QAbstractButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command8;
    std::array<QRadioButton*, kItemKindCount> Cmd_Zol{};
    std::array<QRadioButton*, kItemOriginCount> CMD_CD{};
    std::array<QRadioButton*, kItemLevelCount> Cmd_LV{};
    std::array<QLabel*, 40> PICBW{};
};

// The text and background of a grid cell.
QString Cell(const QTableView* grid, int row, int column) {
    return grid->model()->index(row, column).data().toString();
}
QColor CellBackground(const QTableView* grid, int row, int column) {
    return grid->model()->index(row, column).data(Qt::BackgroundRole).value<QBrush>().color();
}

// Typing as the user does (keyClicks knows only ASCII keys).
void Type(QWidget* box, const QString& text) {
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text, Qt::NoModifier);
}

// Replaces the name the way the user does: select all, then type over it or delete it.
void SetName(ItemEditorWindow& w, const QString& text) {
    auto* name = w.findChild<QLineEdit*>("Text1");
    name->selectAll();
    if (text.isEmpty())
        QTest::keyClick(name, Qt::Key_Delete);
    else
        Type(name, text);
}

}  // namespace

class ItemEditorTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // LoadProgramTables returns an error text, empty on success. Comparing with an empty QString
    // makes a failure print that text.
    void initTestCase() { QCOMPARE(QString::fromStdString(test::LoadProgramTables()), QString()); }

    void opensAndListsTheItems() {
        Game game(ThreeItems());
        ItemEditorWindow w(game.ctx);
        const Controls ui(w);
        // A good open shows no message at all.
        QVERIFY(game.shell.shown.empty());
        QCOMPARE(w.objectName(), QStringLiteral("Form9"));
        QCOMPARE(w.windowTitle(), QStringLiteral("物品制作"));
        QCOMPARE(w.size(), QSize(1007, 678));
        QCOMPARE(ui.PICBWSEL->geometry(), QRect(16, 24, 96, 96));
        QCOMPARE(w.findChild<QWidget*>("PICBW(9)")->geometry(), QRect(112, 112, 96, 96));
        QVERIFY(ui.Picture1->isHidden());
        QVERIFY(ui.Cmd_Zol[0]->isChecked() && ui.CMD_CD[0]->isChecked() &&
                ui.Cmd_LV[0]->isChecked());
        // Before any pick nothing is chosen in the in-use list. This is why an Add without a pick
        // stores enabled -1.
        QCOMPARE(ui.COM_IO->currentIndex(), -1);
        QCOMPARE(w.findChild<QRadioButton*>("Cmd_Zol(35)")->text(), QStringLiteral("香木(忠)"));
        QCOMPARE(w.findChild<QRadioButton*>("Cmd_Zol(35)")->palette().color(QPalette::WindowText),
                 QColor(0, 192, 192));
        QCOMPARE(w.findChild<QRadioButton*>("Cmd_Zol(16)")->palette().color(QPalette::WindowText),
                 QColor(255, 128, 0));

        QTableView* grid = ui.MFLX;
        QCOMPARE(grid->model()->rowCount(), 3);
        // Column 0 has no caption. The cell checks below start from column 1.
        const QStringList headers = {"", "编号", "名称", "种类", "启用"};
        for (int c = 0; c < 5; ++c)
            QCOMPARE(grid->model()->headerData(c, Qt::Horizontal).toString(), headers[c]);
        // Kind 8 shows as "刀劍(武)", kind 0 as "茶入(政)" and kind 29 as "兵法書(知)". Enabled 1 shows "启用"
        // and 0 shows "未启用".
        const QStringList rows[3] = {{"1", "正宗", "刀劍(武)", "启用"},
                                     {"2", "初花", "茶入(政)", "未启用"},
                                     {"3", "孫子", "兵法書(知)", "启用"}};
        for (int r = 0; r < 3; ++r) {
            for (int c = 1; c < 5; ++c)
                QCOMPARE(Cell(grid, r, c), rows[r][c - 1]);
            QCOMPARE(CellBackground(grid, r, 2), QColor(Qt::white));
        }
    }

    void pickingShowsTheItem() {
        Game game(ThreeItems());
        ItemEditorWindow w(game.ctx);
        const Controls ui(w);
        // Row 2 is the second item, 初花 in slot 1, because row 0 is the header.
        w.pickRow(2);
        QCOMPARE(w.selectedItemRow(), 2);
        QCOMPARE(w.selectedItemPicture(), 7);
        QCOMPARE(CentreOf(ui.PICBWSEL), PictureColour(7));
        QCOMPARE(ui.Text1->text(), QStringLiteral("初花"));
        QCOMPARE(ui.Text2->toPlainText(), QStringLiteral("天下の名物。"));
        // Kind 0 checks Cmd_Zol(0), and origin 2 checks CMD_CD(2).
        QVERIFY(ui.Cmd_Zol[0]->isChecked());
        QVERIFY(ui.CMD_CD[2]->isChecked());
        // Level 8 is "三等級".
        QVERIFY(w.findChild<QRadioButton*>("Cmd_LV(2)")->isChecked());
        // Level and option index run opposite ways in these tests. Index 0 is level 10 and index 2
        // is level 8, so index i stands for level 10 - i.
        QCOMPARE(ui.Cmd_LV[2]->text(), QStringLiteral("三等級"));
        QCOMPARE(ui.COM_IO->currentText(), QStringLiteral("未启用"));

        // The header row and rows outside the items pick nothing.
        for (int row : {0, 4, -3}) {
            // With three items, row 0 is the header, row 4 is one past the last item and -3 is
            // negative. Each clears the pick.
            w.pickRow(row);
            QCOMPARE(w.selectedItemRow(), -1);
        }
        // Change with no pick is refused with a Stop message.
        ui.Command8->click();
        QCOMPARE(game.shell.shown.back(),
                 (Message{"提示", "选择错误", MsgIcon::Stop, MsgButtons::Ok}));
    }

    void addStoresTheFields() {
        Game game(ThreeItems());
        ItemEditorWindow w(game.ctx);
        const Controls ui(w);
        // The spaces around the typed name are not stored, as the comparison with Name("村正")
        // shows.
        SetName(w, QStringLiteral("  村正  "));
        Type(ui.Text2, QStringLiteral("妖刀"));
        ui.Cmd_Zol[12]->click();
        ui.CMD_CD[1]->click();
        ui.Cmd_LV[2]->click();
        // Picture 5 of the second page.
        ui.Command4->click();
        ui.Command2->click();
        QTest::mouseDClick(ui.PICBW[5], Qt::LeftButton);
        QCOMPARE(w.selectedItemPicture(), 45);
        // Add puts the new item in slot 3, the first free slot after the three items, and marks
        // the table changed.
        ui.Command5->click();

        QCOMPARE(game.shell.shown.back(),
                 (Message{"", "新宝物到位!!", MsgIcon::Information, MsgButtons::Ok}));
        QVERIFY(w.hasUnsavedChanges());
        const ItemRecord& r = w.items().items[3];
        QCOMPARE(w.items().itemCount, 4);
        QCOMPARE(r.itemName, Name("村正"));
        QCOMPARE(Cp936ToUtf8(ShowItemText(r.itemBiography, kEditionJP)), std::string("妖刀"));
        QCOMPARE(r.itemPicture, 45);
        QCOMPARE(r.itemKind, 12);
        QCOMPARE(r.itemOrigin, 1);
        QCOMPARE(r.itemLevel, 8);
        // Nothing chosen in COM_IO.
        QCOMPARE(r.enabled, -1);
        QCOMPARE(ui.MFLX->model()->rowCount(), 4);
        QCOMPARE(Cell(ui.MFLX, 3, 2), QStringLiteral("村正"));
        // Kind 12 is captioned "火繩銃(武)". No choice in the in-use list shows as "未启用".
        QCOMPARE(Cell(ui.MFLX, 3, 3), QStringLiteral("火繩銃(武)"));
        QCOMPARE(Cell(ui.MFLX, 3, 4), QStringLiteral("未启用"));

        // A stored level 8 checks "三等級" again.
        ui.Cmd_LV[7]->click();
        w.pickRow(4);
        QVERIFY(ui.Cmd_LV[2]->isChecked());
    }

    void addRefusesAnEmptyNameAndAFullTable() {
        std::vector<ItemRecord> items;
        // Pictures i % 73 stay inside the library, kinds i % 36 cover 0 to 35, and origins i % 3
        // cover 0 to 2.
        for (int i = 0; i < 99; ++i)
            items.push_back(Item("名物", i % 73, 5, i % 36, i % 3, 1));
        Game game(items);
        ItemEditorWindow w(game.ctx);
        const Controls ui(w);
        QCOMPARE(w.items().itemCount, 99);

        const Message noName{"", "请输入名字!", MsgIcon::Stop, MsgButtons::Ok};
        for (const QString& name : {QString(), QStringLiteral("   ")}) {
            // Both the empty name and a name of spaces are refused without storing anything or
            // setting the unsaved flag.
            SetName(w, name);
            ui.Command5->click();
            QCOMPARE(game.shell.shown.back(), noName);
            QCOMPARE(w.items().itemCount, 99);
            QVERIFY(!w.hasUnsavedChanges());
        }

        // The hundredth item goes in; the next one does not.
        SetName(w, QStringLiteral("百"));
        // The hundredth item fills slot 99, after which Add reports the table full.
        ui.Command5->click();
        QCOMPARE(game.shell.shown.back().text, QStringLiteral("新宝物到位!!"));
        QCOMPARE(w.items().itemCount, 100);
        QCOMPARE(ui.MFLX->model()->rowCount(), 100);
        QCOMPARE(w.items().items[99].itemName, Name("百"));
        const ItemDataFile before = w.items();
        SetName(w, QStringLiteral("百一"));
        ui.Command5->click();
        QCOMPARE(game.shell.shown.back(),
                 (Message{"", "物品库已经满!!!!", MsgIcon::Information, MsgButtons::Ok}));
        // Comparing the whole serialised table proves the refused Add changed no slot.
        QCOMPARE(SerializeItemFile(w.items()), SerializeItemFile(before));

        // Change still works on a full table; a name of spaces is refused there too.
        w.pickRow(100);
        SetName(w, QStringLiteral(" "));
        ui.Command8->click();
        QCOMPARE(game.shell.shown.back(), noName);
        SetName(w, QStringLiteral("千"));
        ui.Command8->click();
        QCOMPARE(w.items().items[99].itemName, Name("千"));
    }

    void addNeverOverwritesAnItemAfterAGap() {
        // Slot 0 is empty and slot 1 holds 正宗, so the count is 1. Add goes into slot 0 and leaves
        // slot 1 as it was.
        Game game({ItemRecord{}, Item("正宗", 3, 10, 8, 0, 1)});
        ItemEditorWindow w(game.ctx);
        const Controls ui(w);
        QCOMPARE(w.items().itemCount, 1);
        SetName(w, QStringLiteral("村正"));
        ui.Command5->click();
        QCOMPARE(w.items().items[0].itemName, Name("村正"));
        QCOMPARE(w.items().items[1].itemName, Name("正宗"));
        QCOMPARE(w.items().itemCount, 2);
    }

    // Picking an item and pressing Change rewrites exactly what was stored: values the options
    // cannot show and names that do not survive being shown are kept as they were.
    void changeWithoutEditsKeepsTheRecord_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("origin");
        QTest::addColumn<int>("enabled");
        QTest::addColumn<QString>("kindCell");
        QTest::addColumn<bool>("optionsShown");
        // Each row gives kind, level, origin and enabled for the odd record. It also gives the
        // kind cell the grid shows and whether a kind and a level option get checked.
        QTest::newRow("in range") << 31 << 8 << 2 << 1 << "醫書(寿)" << true;
        QTest::newRow("enabled -1") << 0 << 1 << 0 << -1 << "茶入(政)" << true;
        // Kind 36 is past the captioned kinds 0 to 35, so the grid shows the plain number. Level 0
        // has no option either.
        QTest::newRow("kind 36, level 0") << 36 << 0 << 0 << 1 << "36" << false;
        QTest::newRow("kind -1, level 11, origin 3, enabled 7")
            << -1 << 11 << 3 << 7 << "-1" << false;
    }
    void changeWithoutEditsKeepsTheRecord() {
        QFETCH(int, kind);
        QFETCH(int, level);
        QFETCH(int, origin);
        QFETCH(int, enabled);
        QFETCH(QString, kindCell);
        QFETCH(bool, optionsShown);
        // Picture 61 lies on the chooser's page 1. The odd record sits in slot 1, which is row 2.
        ItemRecord odd = Item("正宗", 61, level, kind, origin, enabled);
        // Bytes after the name's end that showing the name drops.
        odd.itemName[6] = '\x01';
        // Index 14 is the last byte of the 15-byte name field.
        odd.itemName[14] = '\x7F';
        Game game({Item("初花", 7, 8, 0, 2, 0), odd});
        ItemEditorWindow w(game.ctx);
        const Controls ui(w);
        QCOMPARE(Cell(ui.MFLX, 1, 3), kindCell);

        w.pickRow(1);  // a different item first: its options must not leak into the next
        w.pickRow(2);
        QCOMPARE(ui.Text1->text(), QStringLiteral("正宗"));
        const bool anyKind = std::any_of(ui.Cmd_Zol.begin(), ui.Cmd_Zol.end(),
                                         [](auto* o) { return o->isChecked(); });
        const bool anyLevel =
            std::any_of(ui.Cmd_LV.begin(), ui.Cmd_LV.end(), [](auto* o) { return o->isChecked(); });
        QCOMPARE(anyKind, optionsShown);
        QCOMPARE(anyLevel, optionsShown);
        ui.Command8->click();
        QCOMPARE(game.shell.shown.back().text, QStringLiteral("新宝物到位!!"));
        // Compared against AsLoaded(odd) because loading replaces the reading. Every other byte,
        // including the stray name bytes and the out-of-range values, must come back unchanged.
        QCOMPARE(RecordBytes(w.items().items[1]), RecordBytes(AsLoaded(odd)));
        QCOMPARE(CentreOf(ui.PICBWSEL), PictureColour(61));

        // Touching a field writes what it now shows; the untouched ones stay.
        if (!optionsShown) {
            ui.Cmd_Zol[4]->click();
            SetName(w, QStringLiteral("正宗"));
            ui.Command8->click();
            const ItemRecord& changed = w.items().items[1];
            QCOMPARE(changed.itemKind, 4);
            QCOMPARE(changed.itemLevel, level);
            QCOMPARE(changed.itemOrigin, origin);
            QCOMPARE(changed.enabled, enabled);
            QCOMPARE(changed.itemName, Name("正宗"));
        }
    }

    void chooserShowsPagesAndPicks() {
        Game game(ThreeItems());
        ItemEditorWindow w(game.ctx);
        const Controls ui(w);
        // Shown so that isVisible reflects the chooser's own boxes.
        w.show();
        auto visible = [&] {
            int n = 0;
            for (auto* box : ui.PICBW)
                n += box->isVisible() ? 1 : 0;
            return n;
        };
        // Command4 opens the chooser at position (96, 16) on page 0, with all 40 boxes visible.
        ui.Command4->click();
        QVERIFY(ui.Picture1->isVisible());
        QCOMPARE(ui.Picture1->pos(), QPoint(96, 16));
        QCOMPARE(w.chooserPage(), 0);
        QCOMPARE(visible(), 40);
        QCOMPARE(CentreOf(ui.PICBW[39]), PictureColour(39));

        ui.Command2->click();
        QCOMPARE(w.chooserPage(), 1);
        // Page 1 shows 73 - 40 = 33 pictures, and boxes 33 to 39 are hidden.
        QCOMPARE(visible(), 33);
        for (int i = 0; i < 33; ++i)
            QCOMPARE(CentreOf(ui.PICBW[i]), PictureColour(40 + i));
        for (int i = 33; i < 40; ++i)
            QVERIFY(ui.PICBW[i]->isHidden());
        QVERIFY(ui.Command2->isEnabled());

        // "图片浏览" on an open chooser changes nothing.
        ui.Command4->click();
        QCOMPARE(w.chooserPage(), 1);

        // Box 32 on page 1 is picture 40 + 32 = 72, the last one. A double-click picks it and
        // closes the chooser.
        QTest::mouseDClick(ui.PICBW[32], Qt::LeftButton);
        QCOMPARE(w.selectedItemPicture(), 72);
        QCOMPARE(CentreOf(ui.PICBWSEL), PictureColour(72));
        QVERIFY(ui.Picture1->isHidden());

        // Reopening starts at page 0 again. Command3 then closes it without a pick, so the picture
        // stays 72.
        ui.Command4->click();
        QCOMPARE(w.chooserPage(), 0);
        ui.Command3->click();
        QVERIFY(ui.Picture1->isHidden());
        QCOMPARE(w.selectedItemPicture(), 72);
    }

    void saveWritesTheFile() {
        std::vector<ItemRecord> items = ThreeItems();
        Game game(items);
        // A header the game would not write, and bytes after the records that stay.
        Bytes original = game.fileBytes();
        // The first 20 bytes become 'x' and three bytes are appended after the records. Saving
        // must rewrite the header and keep the tail.
        std::fill_n(original.begin(), 20, std::uint8_t{'x'});
        original.insert(original.end(), {1, 2, 3});
        test::WriteBytes(game.itemFile, original);
        ItemEditorWindow w(game.ctx);
        const Controls ui(w);
        // Row 2 is slot 1, 初花. Page 1 box 5 gives picture 45, and level option 0 gives level 10.
        w.pickRow(2);
        ui.Command4->click();
        ui.Command2->click();
        QTest::mouseDClick(ui.PICBW[5], Qt::LeftButton);
        ui.Cmd_LV[0]->click();
        SetName(w, QStringLiteral("初花肩衝"));
        ui.Command8->click();
        ui.Command6->click();
        QCOMPARE(game.shell.shown.back(),
                 (Message{"", "保存完成!!", MsgIcon::Warning, MsgButtons::Ok}));
        QVERIFY(!w.hasUnsavedChanges());

        const Bytes saved = game.fileBytes();
        // The size is unchanged, so the three trailing bytes were neither dropped nor duplicated.
        QCOMPARE(saved.size(), original.size());
        // The literal carries its own zero terminator after the shown bytes, and only the first 20
        // bytes are compared.
        const char header[] = "NOBU13EDIT_V7   \x07\0\0";
        QCOMPARE(Bytes(saved.begin(), saved.begin() + 20), Bytes(header, header + 20));
        QCOMPARE(Bytes(saved.end() - 3, saved.end()), (Bytes{1, 2, 3}));
        for (std::size_t slot = 0; slot < 3; ++slot) {
            // Untouched slots match as loaded, so kept bytes, biography and reading survive the
            // save.
            ItemRecord expected = AsLoaded(items[slot]);
            if (slot == 1) {
                // 初花肩衝 in Shift-JIS, then zeros; picture 45, level 10 ("一等級").
                expected.itemName = "\x8F\x89\x89\xD4\x8C\xA8\x8F\xD5";
                // Pads the name to the full field with zeros, as stored names are laid out.
                expected.itemName.resize(kItemNameBytes, '\0');
                expected.itemPicture = 45;
                expected.itemLevel = 10;
            }
            QCOMPARE(game.slotBytes(slot), RecordBytes(expected));
        }
        // Parsing the saved slot confirms the picture field itself, not just the raw bytes.
        QCOMPARE(ParseItemRecord(game.slotBytes(1).data()).itemPicture, 45);
    }

    void aFailedSaveSaysWhyAndKeepsTheChanges() {
        Game game(ThreeItems());
        ItemEditorWindow w(game.ctx);
        const Controls ui(w);
        SetName(w, QStringLiteral("村正"));
        ui.Command5->click();
        const Bytes before = game.fileBytes();
        // The file is left readable but not writable for owner and group during the first save. It
        // is restored to owner_all right after so the second save can write.
        fs::permissions(game.itemFile, fs::perms::owner_read | fs::perms::group_read);
        ui.Command6->click();
        fs::permissions(game.itemFile, fs::perms::owner_all);
        const Message& m = game.shell.shown.back();
        QCOMPARE(m.icon, MsgIcon::Stop);
        // The message is a Stop naming the file, and no success text is shown.
        QVERIFY(m.text.contains(QStringLiteral("没有保存")));
        QVERIFY(m.text.contains(QStringLiteral("KDATA000.13T")));
        QVERIFY(!game.texts().contains(QStringLiteral("保存完成!!")));
        QVERIFY(w.hasUnsavedChanges());
        QCOMPARE(w.items().itemCount, 4);
        // The failed save left the file untouched, while the window still holds four items and the
        // unsaved flag.
        QCOMPARE(game.fileBytes(), before);

        ui.Command6->click();
        QCOMPARE(game.shell.shown.back().text, QStringLiteral("保存完成!!"));
        QCOMPARE(ParseItemRecord(game.slotBytes(3).data()).itemName, Name("村正"));
    }

    // Rows cover: nothing changed, Yes, No, Cancel, and Yes on a file that cannot be written.
    void closing_data() {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QList<int>>("answers");  // MsgAnswer of each question
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("questions");
        // Answers are kept as ints so the QList<int> column can carry them.
        const int yes = static_cast<int>(MsgAnswer::Yes), no = static_cast<int>(MsgAnswer::No),
                  cancel = static_cast<int>(MsgAnswer::Cancel);
        QTest::newRow("nothing changed") << false << QList<int>{} << false << true << false << 0;
        QTest::newRow("save") << true << QList<int>{yes} << false << true << true << 1;
        QTest::newRow("discard") << true << QList<int>{no} << false << true << false << 1;
        QTest::newRow("stay") << true << QList<int>{cancel} << false << false << false << 1;
        // Yes with a read-only file: the save fails, so the window stays open and nothing is
        // written.
        QTest::newRow("save fails") << true << QList<int>{yes} << true << false << false << 1;
    }
    void closing() {
        QFETCH(bool, changed);
        QFETCH(QList<int>, answers);
        QFETCH(bool, readOnly);
        QFETCH(bool, ends);
        QFETCH(bool, saved);
        QFETCH(int, questions);
        Game game(ThreeItems());
        // The shell answers each YesNoCancel question from this queue in order.
        for (int a : answers)
            game.shell.choiceAnswers.push_back(static_cast<MsgAnswer>(a));
        const Bytes before = game.fileBytes();
        ItemEditorWindow w(game.ctx);
        const Controls ui(w);
        w.show();
        if (changed) {
            SetName(w, QStringLiteral("村正"));
            ui.Command5->click();
        }
        if (readOnly)
            fs::permissions(game.itemFile, fs::perms::owner_read);
        // close() reports whether the window accepted the close event.
        const bool closed = w.close();
        fs::permissions(game.itemFile, fs::perms::owner_all);

        int asked = 0;
        for (const Message& m : game.shell.shown)
            asked += m.buttons == MsgButtons::YesNoCancel ? 1 : 0;
        QCOMPARE(asked, questions);
        QCOMPARE(closed, ends);
        // The shell's quit is asked for exactly once when the window ends, and never when it
        // stays.
        QCOMPARE(game.shell.quitCount, ends ? 1 : 0);
        // The file differs from its opening bytes exactly when a save went through.
        QCOMPARE(game.fileBytes() != before, saved);
        QCOMPARE(game.texts().contains(QStringLiteral("保存完成!!")), saved);
        // The changes stay unsaved only in the rows where something changed and no save succeeded.
        QCOMPARE(w.hasUnsavedChanges(), changed && !saved);
    }

    // The document tells the grid that the table changed only when a command went through, and
    // tells when the modified flag turns.
    void documentTellsWhatChanged() {
        Game game(ThreeItems());
        ItemDocument document(kEditionJP, {game.itemFile, game.pictureFile});
        // Spies are set up before load so the signals load emits are counted.
        QSignalSpy table(&document, &ItemDocument::tableChanged);
        QSignalSpy modified(&document, &ItemDocument::modifiedChanged);
        ItemTableModel model(document);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        // Load emits tableChanged once and resets the model once, but leaves the modified flag's
        // signal silent.
        QVERIFY(document.load());
        QCOMPARE(table.count(), 1);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(modified.count(), 0);

        ItemForm form;
        // Add with no name and Change of row 4 on a three-row table both fail and emit nothing.
        QVERIFY(!document.add(form));  // no name
        QVERIFY(!document.change(4, form));
        QCOMPARE(table.count(), 1);
        QCOMPARE(modified.count(), 0);

        form.name = Utf8ToCp936("村正");
        // A successful Add emits tableChanged and turns the modified flag to true.
        QVERIFY(document.add(form));
        QCOMPARE(table.count(), 2);
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.index(3, ItemTableModel::NameColumn).data().toString(),
                 QStringLiteral("村正"));
        QCOMPARE(modified.count(), 1);
        QCOMPARE(modified.last().at(0).toBool(), true);
        // Row 4 now exists, so Change succeeds. The modified flag is already true, so no second
        // modifiedChanged fires.
        QVERIFY(document.change(4, form));
        QCOMPARE(modified.count(), 1);

        // Save turns the flag back to false and emits tableChanged once more, three in all.
        QVERIFY(document.save());
        QCOMPARE(modified.count(), 2);
        QCOMPARE(modified.last().at(0).toBool(), false);
        QCOMPARE(table.count(), 3);
    }

    void chooserReportsThePickedPicture() {
        Game game(ThreeItems());
        ItemDocument document(kEditionJP, {game.itemFile, game.pictureFile});
        QVERIFY(document.openPictures());
        QWidget window;
        ItemPictureChooser chooser(&window);
        // The chooser works on the document's opened library alone, with no editor window.
        chooser.setLibrary(document.pictures());
        QCOMPARE(chooser.objectName(), QStringLiteral("Picture1"));
        QSignalSpy picked(&chooser, &ItemPictureChooser::picked);
        window.show();
        // Opens on page 0, so Command2 moves to page 1. Box 7 there is picture 40 + 7 = 47.
        chooser.open();
        chooser.findChild<QAbstractButton*>("Command2")->click();
        QTest::mouseDClick(chooser.findChild<QLabel*>("PICBW(7)"), Qt::LeftButton);
        // One double-click emits picked exactly once and hides the chooser.
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.first().at(0).toInt(), 47);
        QVERIFY(chooser.isHidden());
    }

    void missingPictureLibraryLeavesTheRestWorking_data() {
        // An empty value writes no file. The damaged row writes three bytes that are no library.
        QTest::addColumn<QByteArray>("library");  // empty: no file
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("damaged") << QByteArray("\x01\x02\x03", 3);
    }
    void missingPictureLibraryLeavesTheRestWorking() {
        QFETCH(QByteArray, library);
        Game game(ThreeItems(), false);
        if (!library.isEmpty())
            test::WriteBytes(game.pictureFile, library.toStdString());
        ItemEditorWindow w(game.ctx);
        const Controls ui(w);
        w.show();
        // Opening shows a single Stop message naming kahou.n13, and nothing else.
        QCOMPARE(game.shell.shown.size(), std::size_t{1});
        QCOMPARE(game.shell.shown[0].icon, MsgIcon::Stop);
        QVERIFY(game.shell.shown[0].text.contains(QStringLiteral("kahou.n13")));

        w.pickRow(1);
        // Row 1 is 正宗. With no library no picture is drawn, but the texts still fill.
        QVERIFY(ui.PICBWSEL->pixmap().isNull());
        QCOMPARE(ui.Text1->text(), QStringLiteral("正宗"));
        ui.Command4->click();
        ui.Command2->click();
        // Page 1 of a missing library shows no boxes at all.
        for (auto* box : ui.PICBW)
            QVERIFY(box->isHidden());
        ui.Command3->click();
        // Change keeps the stored picture 3, and only the success message is added, two messages
        // in all.
        ui.Command8->click();
        QCOMPARE(game.shell.shown.back().text, QStringLiteral("新宝物到位!!"));
        QCOMPARE(w.items().items[0].itemPicture, 3);
        QCOMPARE(game.shell.shown.size(), std::size_t{2});
    }

    // The arrow keys move the grid's current row; the fields follow and Change acts on the row
    // shown, never on the last one clicked.
    void theKeyboardMovesThePick() {
        Game game(ThreeItems());
        ItemEditorWindow w(game.ctx);
        const Controls ui(w);
        w.show();
        // Grid row 0 is pick row 1, since picks count the header row as 0.
        QTest::mouseClick(ui.MFLX->viewport(), Qt::LeftButton, {},
                          ui.MFLX->visualRect(ui.MFLX->model()->index(0, 2)).center());
        QCOMPARE(w.selectedItemRow(), 1);
        QCOMPARE(ui.Text1->text(), QStringLiteral("正宗"));
        // Down moves the grid to row 1, and the fields follow to pick row 2, 初花 with picture 7.
        QTest::keyClick(ui.MFLX, Qt::Key_Down);
        QCOMPARE(ui.MFLX->currentIndex().row(), 1);
        QCOMPARE(w.selectedItemRow(), 2);
        QCOMPARE(ui.Text1->text(), QStringLiteral("初花"));
        QCOMPARE(w.selectedItemPicture(), 7);
        SetName(w, QStringLiteral("茶碗"));
        // Change writes slot 1, the row shown, and leaves slot 0 as 正宗.
        ui.Command8->click();
        QCOMPARE(w.items().items[1].itemName, Name("茶碗"));
        QCOMPARE(w.items().items[0].itemName, Name("正宗"));
        // The pick stays on the row shown after the list is filled again.
        QCOMPARE(ui.MFLX->currentIndex().row(), 1);
        // After the grid refills, Down from row 1 still reaches row 2, which is 孫子 in pick row 3.
        QTest::keyClick(ui.MFLX, Qt::Key_Down);
        QCOMPARE(w.selectedItemRow(), 3);
        QCOMPARE(ui.Text1->text(), QStringLiteral("孫子"));
        QTest::keyClick(ui.MFLX, Qt::Key_Up);
        QCOMPARE(ui.Text1->text(), QStringLiteral("茶碗"));

        // The header picks nothing, and no row stays highlighted for Change.
        ui.MFLX->horizontalHeader()->sectionClicked(1);
        QCOMPARE(w.selectedItemRow(), -1);
        QVERIFY(!ui.MFLX->currentIndex().isValid());
        QVERIFY(ui.MFLX->selectionModel()->selectedRows().isEmpty());
    }

    // Items are listed by slot: an empty name between items hides none of them.
    void anEmptySlotBetweenItemsHidesNothing() {
        // Slot 1 is empty, so only slots 0 and 2 are listed. Grid row 1 shows slot number 3.
        Game game({Item("正宗", 3, 10, 8, 0, 1), ItemRecord{}, Item("孫子", 12, 1, 29, 1, 1)});
        ItemEditorWindow w(game.ctx);
        const Controls ui(w);
        QCOMPARE(w.items().itemCount, 2);
        QCOMPARE(ui.MFLX->model()->rowCount(), 2);
        QCOMPARE(Cell(ui.MFLX, 1, 1), QStringLiteral("3"));
        QCOMPARE(Cell(ui.MFLX, 1, 2), QStringLiteral("孫子"));
        // Pick row 2 is the second listed item, 孫子 in slot 2, not slot 1.
        w.pickRow(2);
        QCOMPARE(ui.Text1->text(), QStringLiteral("孫子"));
        SetName(w, QStringLiteral("呉子"));
        ui.Command8->click();
        QCOMPARE(w.items().items[2].itemName, Name("呉子"));
        QVERIFY(IsItemNameEmpty(w.items().items[1], kEditionJP));
        // Add fills the gap; the picked item keeps its pick although its row moved down.
        SetName(w, QStringLiteral("村正"));
        // Add fills the empty slot 1, so the list grows to three rows and 孫子 moves to grid row 2
        // and pick row 3.
        ui.Command5->click();
        QCOMPARE(w.items().items[1].itemName, Name("村正"));
        QCOMPARE(ui.MFLX->model()->rowCount(), 3);
        QCOMPARE(w.selectedItemRow(), 3);
        QCOMPARE(ui.MFLX->currentIndex().row(), 2);
        SetName(w, QStringLiteral("孫子"));
        // Change still writes slot 2, the item picked, not the new one in slot 1.
        ui.Command8->click();
        QCOMPARE(w.items().items[2].itemName, Name("孫子"));
        QCOMPARE(w.items().items[1].itemName, Name("村正"));
    }

    // What the game cannot keep as typed is named in one question before it is stored.
    void aChangingStoreAsksOnceFirst() {
        Game game(ThreeItems());
        ItemEditorWindow w(game.ctx);
        const Controls ui(w);
        SetName(w, QStringLiteral("值段"));
        // The description's emoji is something the edition cannot store.
        Type(ui.Text2, QStringLiteral("沉香😀"));
        game.shell.questionAnswers = {false};
        // One YesNo question lists every substitution: 值 to 値, 沉 to 沈, and the emoji to 〓.
        // Answering No stores nothing.
        ui.Command5->click();
        QCOMPARE(game.shell.shown.size(), std::size_t{1});
        const Message& asked = game.shell.shown[0];
        QCOMPARE(asked.buttons, MsgButtons::YesNo);
        for (const char* change : {"值 → 値", "沉 → 沈", "😀 → 〓"})
            QVERIFY2(asked.text.contains(QString::fromUtf8(change)), qPrintable(asked.text));
        QCOMPARE(w.items().itemCount, 3);  // No: nothing stored
        QVERIFY(!w.hasUnsavedChanges());

        game.shell.questionAnswers = {true};
        ui.Command5->click();
        // Yes gives the question and then the success message, three messages in all.
        QCOMPARE(game.shell.shown.size(), std::size_t{3});
        QCOMPARE(game.shell.shown.back().text, QStringLiteral("新宝物到位!!"));
        QCOMPARE(w.items().items[3].itemName, Name("値段"));
        QCOMPARE(Cp936ToUtf8(ShowItemText(w.items().items[3].itemBiography, kEditionJP)),
                 std::string("沈香〓"));
        QCOMPARE(Cell(ui.MFLX, 3, 2), QStringLiteral("値段"));

        // An item picked and changed without touching its texts asks nothing about them.
        w.pickRow(4);
        QCOMPARE(ui.Text1->text(), QStringLiteral("値段"));
        // Only the origin changes, so Change shows just the success message and asks no question.
        ui.CMD_CD[2]->click();
        std::size_t shownBefore = game.shell.shown.size();
        ui.Command8->click();
        QCOMPARE(game.shell.shown.size(), shownBefore + 1);
        QCOMPARE(w.items().items[3].itemOrigin, 2);

        // Latin letters and digits are kept full-width: no question, and the fields show the
        // item as stored.
        SetName(w, QStringLiteral("Masa 1"));
        shownBefore = game.shell.shown.size();
        ui.Command8->click();
        QCOMPARE(game.shell.shown.size(), shownBefore + 1);
        QCOMPARE(game.shell.shown.back().text, QStringLiteral("新宝物到位!!"));
        QCOMPARE(ui.Text1->text(), QStringLiteral("Ｍａｓａ　１"));
        QCOMPARE(Cell(ui.MFLX, 3, 2), QStringLiteral("Ｍａｓａ　１"));
    }

    // A name is empty when nothing of it reaches the game, whatever was typed; nothing is asked
    // about a store that is refused.
    void aNameThatConvertsToNothingIsRefused() {
        Game game(ThreeItems());
        ItemEditorWindow w(game.ctx);
        const Controls ui(w);
        const Message noName{"", "请输入名字!", MsgIcon::Stop, MsgButtons::Ok};
        // A tab and a control character convert to nothing, so Add is refused at once with only
        // the no-name message.
        ui.Text1->setText(QStringLiteral("\t\u0001"));
        ui.Command5->click();
        QCOMPARE(game.shell.shown.size(), std::size_t{1});
        QCOMPARE(game.shell.shown.back(), noName);
        QCOMPARE(w.items().itemCount, 3);

        w.pickRow(2);
        // Change refuses the same way and leaves 初花 and the unsaved flag as they were.
        ui.Text1->setText(QStringLiteral("\u0001"));
        ui.Command8->click();
        QCOMPARE(game.shell.shown.size(), std::size_t{2});
        QCOMPARE(game.shell.shown.back(), noName);
        QCOMPARE(w.items().items[1].itemName, Name("初花"));
        QVERIFY(!w.hasUnsavedChanges());
    }

    // The name box takes no more than the 15 bytes of the field, counted in the edition's bytes,
    // and shows the bytes used.
    void theNameBoxTakesWhatFits() {
        Game game(ThreeItems());
        ItemEditorWindow w(game.ctx);
        const Controls ui(w);
        w.show();
        ui.Text1->setFocus();
        // Each character is typed separately. Seven take 14 bytes, and the eighth would make 16,
        // past the 15-byte field, so it is dropped.
        for (const QChar c : QStringLiteral("一二三四五六七八"))
            Type(ui.Text1, QString(c));
        QCOMPARE(ui.Text1->text(), QStringLiteral("一二三四五六七"));
        auto* nameStatus = w.findChild<QLabel*>("Text1_status");
        auto* biographyStatus = w.findChild<QLabel*>("Text2_status");
        QVERIFY(nameStatus && nameStatus->isVisible());
        QVERIFY2(nameStatus->text().contains(QStringLiteral("14/15")),
                 qPrintable(nameStatus->text()));
        // The description's status counts against 153 bytes.
        QVERIFY(biographyStatus && biographyStatus->text().contains(QStringLiteral("/153")));
        // Beside the boxes, clear of them and of the in-use list.
        QVERIFY(!nameStatus->geometry().intersects(ui.Text1->geometry()));
        QVERIFY(!biographyStatus->geometry().intersects(ui.Text2->geometry()));
        QVERIFY(!biographyStatus->geometry().intersects(ui.COM_IO->geometry()));
        // The description box takes no line break.
        ui.Text2->setFocus();
        Type(ui.Text2, QStringLiteral("妖刀"));
        // Return adds nothing, so the text after it joins the line.
        QTest::keyClick(ui.Text2, Qt::Key_Return);
        Type(ui.Text2, QStringLiteral("也"));
        QCOMPARE(ui.Text2->toPlainText(), QStringLiteral("妖刀也"));
    }

    // The Traditional-Chinese edition stores Traditional typing outside GB2312 as itself.
    void traditionalTypingReachesBig5() {
        // A Traditional-Chinese game with an empty item file written before the window opens.
        test::GameContext tc(kEditionTC);
        ItemDataFile empty;
        empty.header = ItemFileHeader();
        test::WriteBytes(tc.game.itemFile(kEditionTC), SerializeItemFile(empty));
        ItemEditorWindow w(tc.ctx);
        const Controls ui(w);
        SetName(w, QStringLiteral("衝天劍"));
        ui.Command5->click();
        QCOMPARE(tc.shell.shown.back().text, QStringLiteral("新宝物到位!!"));
        // The three characters take 6 BIG5 bytes, padded with zeros to kItemNameBytes.
        QCOMPARE(w.items().items[0].itemName,
                 Utf8ToBig5("衝天劍") + std::string(kItemNameBytes - 6, '\0'));
        // The grid shows the stored name as 冲天剑.
        QCOMPARE(Cell(ui.MFLX, 0, 2), QStringLiteral("冲天剑"));
    }

    // A row outside the items leaves no value of the item picked before for Add: the level starts
    // from its default option.
    void addAfterAnEmptyRowStartsFromTheDefaults() {
        // Level 0 has no option, so picking this item leaves every level option unchecked.
        Game game({Item("正宗", 3, 0, 8, 0, 1)});
        ItemEditorWindow w(game.ctx);
        const Controls ui(w);
        w.pickRow(1);
        QVERIFY(std::none_of(ui.Cmd_LV.begin(), ui.Cmd_LV.end(),
                             [](auto* o) { return o->isChecked(); }));
        w.show();
        // A click below the last row picks nothing.
        QTest::mouseClick(ui.MFLX->viewport(), Qt::LeftButton, {},
                          QPoint(10, ui.MFLX->viewport()->height() - 5));
        QCOMPARE(w.selectedItemRow(), -1);
        QVERIFY(!ui.MFLX->currentIndex().isValid());
        // The level falls back to option 0, level 10, while the kind option 8 set by the earlier
        // pick stays checked.
        QVERIFY(ui.Cmd_LV[0]->isChecked());
        QVERIFY(ui.Cmd_Zol[8]->isChecked());  // an option the item had stays
        SetName(w, QStringLiteral("村正"));
        ui.Command5->click();
        // Add stores into slot 1 with level 10 and kind 8.
        QCOMPARE(w.items().items[1].itemLevel, 10);
        QCOMPARE(w.items().items[1].itemKind, 8);
        QCOMPARE(w.items().items[1].itemName, Name("村正"));
    }

    void anUnreadableItemFileIsNeverOverwritten() {
        Game game(ThreeItems());
        fs::remove(game.itemFile);
        // A directory in place of the item file makes loading fail.
        fs::create_directories(game.itemFile);
        ItemEditorWindow w(game.ctx);
        const Controls ui(w);
        QCOMPARE(game.shell.shown.size(), std::size_t{1});
        QVERIFY(game.shell.shown[0].text.contains(QStringLiteral("KDATA000.13T")));
        // Add, Change and Save are all disabled, so nothing can write over the path, and the grid
        // lists nothing.
        QVERIFY(!ui.Command5->isEnabled());
        QVERIFY(!ui.Command8->isEnabled());
        QVERIFY(!ui.Command6->isEnabled());
        QCOMPARE(ui.MFLX->model()->rowCount(), 0);
    }
};

// Builds the application and runs the private slots in declaration order. Each _data slot feeds
// the rows of its test.
QTEST_MAIN(ItemEditorTest)
#include "test_item_editor.moc"
