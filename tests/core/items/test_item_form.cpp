// The item editor's rules without its window: Show and Build with the keep-unless-changed rule,
// the first free slot, and the workspace's commands with their outcomes.

#include <gtest/gtest.h>

#include "core/encoding/encoding.h"
#include "core/encoding/unicode.h"
#include "core/io/messages.h"
#include "core/items/item_form.h"
#include "core/items/item_workspace.h"
#include "core/portrait/fixtures.h"
#include "support/tables.h"

namespace kestrix {
namespace {

class ItemFormTest : public testing::ScratchFolderTest {
  protected:
    // Loads the program's tables once for the suite; a non-empty returned string fails setup with
    // that text.
    static void SetUpTestSuite() { ASSERT_EQ(test::LoadProgramTables(), ""); }
    // Gives the exact bytes of a stored name field, the same bytes BuildItem writes for this name
    // when it stores it anew.
    static std::string Name(const char* utf8) {
        return StoreItemText(Utf8ToCp936(utf8), kItemNameBytes, kEditionJP);
    }
    // Every field is set, and kept0 and kept231 get marked values, so a test can tell whether
    // Build left alone the bytes the form does not hold.
    static ItemRecord Item(const char* name, int level, int kind, int origin, int enabled) {
        ItemRecord r;
        r.itemName = Name(name);
        r.itemBiography =
            StoreItemText(Utf8ToCp936("天下の名物。"), kItemBiographyBytes, kEditionJP);
        r.itemPicture = 12;
        r.itemLevel = level;
        r.itemKind = kind;
        r.itemOrigin = origin;
        r.enabled = enabled;
        r.kept0.fill(0xA5);
        r.kept231 = 0x1234;
        return r;
    }
    // Serialises a record so that two records compare by every stored byte, including fields the
    // form lacks.
    static Bytes RecordBytes(const ItemRecord& r) {
        Bytes out(kItemRecordBytes);
        WriteItemRecord(r, out.data());
        return out;
    }
    // An item file of `count` items in slots 0 .. count − 1, written to the scratch folder.
    std::filesystem::path ItemFile(int count) const {
        ItemDataFile file;
        file.header = ItemFileHeader();
        for (int i = 0; i < count; ++i)
            file.items[static_cast<std::size_t>(i)] = Item("名物", 5, i % 36, i % 3, 1);
        return Write("KDATA000.13T", SerializeItemFile(file));
    }
    ItemWorkspace Workspace(int count) const {
        // The picture library path under grp is never created, so opening pictures from such a
        // workspace fails.
        return ItemWorkspace(kEditionJP, {ItemFile(count), dir_ / "grp" / "kahou.n13"});
    }
    static ItemForm NamedForm(const char* utf8) {
        ItemForm form;
        // Only the name is set, in code page 936 screen text; the other fields keep ItemForm's
        // defaults.
        form.name = Utf8ToCp936(utf8);
        return form;
    }
};

// A stored level, kind, origin and enabled value, with the form values Show should give for them.
struct ShowCase {
    const char* label;
    int level, kind, origin, enabled;
    int levelOption, kindOption, originOption, enabledIndex;
};

TEST_F(ItemFormTest, ShowGivesAnOptionOnlyForValuesThatHaveOne) {
    // Level 8 gives option 10 - 8 = 2. Enabled 1 and 0 give indexes 1 and 0, while -1 and 7 both
    // give -1, so the index alone cannot restore 7; only the snapshot can.
    const ShowCase cases[] = {
        {"in range", 8, 31, 2, 1, 2, 31, 2, 1},
        {"lowest level, not in use", 1, 0, 0, 0, 9, 0, 0, 0},
        {"enabled -1", 10, 35, 0, -1, 0, 35, 0, -1},
        {"kind 36, level 0", 0, 36, 0, 1, -1, -1, 0, 1},
        {"all outside", 11, -1, 3, 7, -1, -1, -1, -1},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.label);
        ItemForm form;
        const ItemRecord record = Item("正宗", c.level, c.kind, c.origin, c.enabled);
        const ShownItem shown = ShowItem(record, kEditionJP, form);
        EXPECT_EQ(Cp936ToUtf8(form.name), "正宗");
        EXPECT_EQ(Cp936ToUtf8(form.biography), "天下の名物。");
        EXPECT_EQ(form.picture, 12);
        EXPECT_EQ(form.levelOption, c.levelOption);
        EXPECT_EQ(form.kindOption, c.kindOption);
        EXPECT_EQ(form.originOption, c.originOption);
        EXPECT_EQ(form.enabledIndex, c.enabledIndex);
        EXPECT_EQ(shown.form, form);

        // Untouched, Build writes back exactly what was stored.
        ItemRecord rebuilt = Item("別物", 3, 3, 1, 0);
        BuildItem(form, kEditionJP, &shown, rebuilt);
        EXPECT_EQ(RecordBytes(rebuilt), RecordBytes(record));
    }
}

TEST_F(ItemFormTest, BuildKeepsOnlyWhatWasNeitherChangedNorEdited) {
    ItemRecord record = Item("正宗", 0, 36, 3, 7);
    // Bytes after the name's end that showing the name drops.
    record.itemName[6] = '\x01';
    record.itemName[14] = '\x7F';
    ItemForm form;
    ShownItem shown = ShowItem(record, kEditionJP, form);

    // A changed option is written; the others keep their stored values.
    form.kindOption = 4;
    ItemRecord built;
    BuildItem(form, kEditionJP, &shown, built);
    EXPECT_EQ(built.itemKind, 4);
    EXPECT_EQ(built.itemLevel, 0);
    EXPECT_EQ(built.itemOrigin, 3);
    EXPECT_EQ(built.enabled, 7);
    EXPECT_EQ(built.itemName, record.itemName);

    // A name typed again as it read is written anew.
    shown.Touch(ItemField::Name);
    BuildItem(form, kEditionJP, &shown, built);
    EXPECT_EQ(built.itemName, Name("正宗"));
    EXPECT_EQ(built.itemBiography, record.itemBiography);

    // Without a snapshot every field is written from the values; untouched bytes stay.
    ItemForm fresh = NamedForm("  村正 ");
    fresh.biography = Utf8ToCp936("妖刀");
    fresh.levelOption = -1;
    ItemRecord base = Item("x", 1, 1, 1, 1);
    BuildItem(fresh, kEditionJP, nullptr, base);
    EXPECT_EQ(base.itemName, Name("村正"));
    EXPECT_EQ(Cp936ToUtf8(ShowItemText(base.itemBiography, kEditionJP)), "妖刀");
    EXPECT_EQ(base.itemLevel, 0);  // no level option checked: no level
    EXPECT_EQ(base.itemKind, 0);
    EXPECT_EQ(base.enabled, -1);
    EXPECT_EQ(base.itemPicture, 0);
    // kept0 and kept231 are not form fields, so base keeps them.
    EXPECT_EQ(base.kept0, Item("x", 1, 1, 1, 1).kept0);
    EXPECT_EQ(base.kept231, 0x1234);
}

TEST_F(ItemFormTest, FirstFreeSlotFillsGapsAndStopsAtAHundred) {
    ItemDataFile file;
    // In a default file every slot is empty, so the first is slot 0.
    EXPECT_EQ(FirstFreeItemSlot(file, kEditionJP), std::optional<std::size_t>(0));

    file.items[0] = Item("正宗", 1, 1, 1, 1);
    file.items[2] = Item("初花", 1, 1, 1, 1);
    file.itemCount = 2;
    // Slot 1 is a gap between two named slots, and the scan takes it before any slot after slot 2.
    EXPECT_EQ(FirstFreeItemSlot(file, kEditionJP), std::optional<std::size_t>(1));

    // A name of spaces is empty.
    file.items[1].itemName = std::string(3, ' ') + std::string(kItemNameBytes - 3, '\0');
    EXPECT_EQ(FirstFreeItemSlot(file, kEditionJP), std::optional<std::size_t>(1));

    for (std::size_t s = 0; s < kItemSlots; ++s)
        file.items[s] = Item("名物", 1, 1, 1, 1);
    // The scan goes by names, not by the count: 99 counted but all 100 named leaves no free slot.
    file.itemCount = 99;  // no slot shows empty although fewer are counted
    EXPECT_EQ(FirstFreeItemSlot(file, kEditionJP), std::nullopt);
    file.items[42] = ItemRecord{};
    EXPECT_EQ(FirstFreeItemSlot(file, kEditionJP), std::optional<std::size_t>(42));
    // With 100 counted, no slot is offered even though slot 42 shows empty.
    file.itemCount = 100;
    EXPECT_EQ(FirstFreeItemSlot(file, kEditionJP), std::nullopt);
}

TEST_F(ItemFormTest, AddAndChangeRefuseWithTheirSentencesAndChangeNothing) {
    // Items fill slots 0 to 98, so one slot is left.
    ItemWorkspace ws = Workspace(99);
    ASSERT_TRUE(ws.Load());
    EXPECT_FALSE(ws.modified());
    EXPECT_EQ(ws.file().itemCount, 99);
    const Bytes before = SerializeItemFile(ws.file());

    // A refusal must carry the given sentence, leave the serialised file unchanged and leave the
    // modified flag clear.
    const auto refused = [&](const auto& outcome, const char* what) {
        ASSERT_FALSE(outcome);
        EXPECT_EQ(outcome.problem().what, what);
        EXPECT_EQ(SerializeItemFile(ws.file()), before);
        EXPECT_FALSE(ws.modified());
    };
    refused(ws.Add(NamedForm("   ")), msg::kItemNameMissing);
    // Change takes a 1-based row, so with 99 listed rows, rows 0 and 100 are both outside.
    refused(ws.Change(0, NamedForm("千")), msg::kItemNotSelected);
    refused(ws.Change(100, NamedForm("千")), msg::kItemNotSelected);
    // The selection is checked before the name.
    refused(ws.Change(-1, NamedForm("")), msg::kItemNotSelected);
    // Row 99 exists, so the name check is what refuses here.
    refused(ws.Change(99, NamedForm(" ")), msg::kItemNameMissing);

    // Add takes slot 99, the only empty one, returns it, raises the count to 100 and sets the
    // modified flag.
    const Outcome<std::size_t> added = ws.Add(NamedForm("百"));
    ASSERT_TRUE(added);
    EXPECT_EQ(*added, 99u);
    EXPECT_TRUE(ws.modified());
    EXPECT_EQ(ws.file().itemCount, 100);
    EXPECT_EQ(ws.file().items[99].itemName, Name("百"));

    // With 100 counted, Add refuses as full and leaves the count as it was.
    const Outcome<std::size_t> full = ws.Add(NamedForm("百一"));
    ASSERT_FALSE(full);
    EXPECT_EQ(full.problem().what, msg::kItemTableFull);
    EXPECT_EQ(ws.file().itemCount, 100);

    // Row 100 now exists and maps to slot 99.
    ASSERT_TRUE(ws.Change(100, NamedForm("千")));
    EXPECT_EQ(ws.file().items[99].itemName, Name("千"));
}

TEST_F(ItemFormTest, ANameIsEmptyWhenNothingOfItReachesTheGame) {
    struct Case {
        const char* label;
        std::string name;  // code-page-936 screen text
        bool empty;
    };
    const Case cases[] = {
        {"nothing", "", true},
        {"spaces", "   ", true},
        {"control characters", "\t\x01", true},
        {"a character", Utf8ToCp936("正宗"), false},
        {"a letter", "M", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ItemForm form;
        form.name = c.name;
        // IsBuiltItemNameEmpty judges the name Build would store without building it; the loop
        // checks both give the same answer.
        EXPECT_EQ(IsBuiltItemNameEmpty(form, kEditionJP, nullptr), c.empty);
        // Whatever the workspace would store for it agrees.
        ItemRecord built;
        BuildItem(form, kEditionJP, nullptr, built);
        EXPECT_EQ(IsItemNameEmpty(built, kEditionJP), c.empty);
    }
    // A name kept as stored is the stored one, whatever its bytes after the end.
    ItemRecord record = Item("正宗", 5, 1, 1, 1);
    record.itemName[6] = '\x01';
    ItemForm form;
    const ShownItem shown = ShowItem(record, kEditionJP, form);
    // With a snapshot and the name not touched, the stored name is kept, so its emptiness is
    // judged on the stored bytes.
    EXPECT_TRUE(KeepsStoredValue(form, &shown, ItemField::Name));
    EXPECT_FALSE(IsBuiltItemNameEmpty(form, kEditionJP, &shown));
}

TEST_F(ItemFormTest, EveryItemIsListedAndChangedBySlot) {
    ItemDataFile file;
    file.header = ItemFileHeader();
    file.items[0] = Item("正宗", 5, 1, 1, 1);
    file.items[2] = Item("孫子", 5, 1, 1, 1);
    file.items[3].itemName = std::string(4, ' ') + std::string(kItemNameBytes - 4, '\0');
    file.items[99] = Item("初花", 5, 1, 1, 1);
    // Listed slots are the named ones in slot order. Slot 1 is a gap and slot 3 holds only spaces,
    // so both are skipped.
    EXPECT_EQ(ListedItemSlots(file, kEditionJP), (std::vector<std::size_t>{0, 2, 99}));

    const auto path = Write("KDATA000.13T", SerializeItemFile(file));
    ItemWorkspace ws(kEditionJP, {path, dir_ / "kahou.n13"});
    ASSERT_TRUE(ws.Load());
    EXPECT_EQ(ws.file().itemCount, 3);
    EXPECT_EQ(ws.listedSlots(), (std::vector<std::size_t>{0, 2, 99}));
    // Rows are 1-based, so slot 99 is row 3. Slot 1 is not listed and gives -1.
    EXPECT_EQ(ws.RowOfSlot(99), 3);
    EXPECT_EQ(ws.RowOfSlot(1), -1);

    // Row 2 is slot 2; row 3, beyond the count of a packed table, is slot 99.
    ASSERT_TRUE(ws.Change(2, NamedForm("呉子")));
    EXPECT_EQ(ws.file().items[2].itemName, Name("呉子"));
    // Changing by row never reaches the unlisted gap at slot 1.
    EXPECT_TRUE(IsItemNameEmpty(ws.file().items[1], kEditionJP));
    ASSERT_TRUE(ws.Change(3, NamedForm("茶碗")));
    EXPECT_EQ(ws.file().items[99].itemName, Name("茶碗"));
    // Only three rows are listed, so row 4 is refused.
    EXPECT_FALSE(ws.Change(4, NamedForm("茶碗")));

    // Add fills the first gap; the rows after it move down.
    const Outcome<std::size_t> added = ws.Add(NamedForm("村正"));
    ASSERT_TRUE(added);
    // Add takes the first gap, slot 1. Slot 2 then moves from row 2 to row 3.
    EXPECT_EQ(*added, 1u);
    EXPECT_EQ(ws.listedSlots(), (std::vector<std::size_t>{0, 1, 2, 99}));
    EXPECT_EQ(ws.RowOfSlot(2), 3);
    EXPECT_EQ(ws.file().itemCount, 4);
}

TEST_F(ItemFormTest, ChecksTellTheOutcomeWithoutChangingAnything) {
    ItemWorkspace ws = Workspace(3);
    ASSERT_TRUE(ws.Load());
    const Bytes before = SerializeItemFile(ws.file());
    // A name of only a control character shows nothing, so it counts as missing.
    ItemForm control = NamedForm("\x01");
    EXPECT_EQ(ws.CheckAdd(control).problem().what, msg::kItemNameMissing);
    EXPECT_EQ(ws.CheckChange(1, control).problem().what, msg::kItemNameMissing);
    EXPECT_EQ(ws.Add(control).problem().what, msg::kItemNameMissing);
    EXPECT_EQ(ws.CheckChange(4, NamedForm("村正")).problem().what, msg::kItemNotSelected);
    const Outcome<std::size_t> add = ws.CheckAdd(NamedForm("村正"));
    ASSERT_TRUE(add);
    // CheckAdd returns the slot Add would use, here slot 3 after slots 0 to 2, and CheckChange
    // returns the slot of row 2, which is slot 1.
    EXPECT_EQ(*add, 3u);
    const Outcome<std::size_t> change = ws.CheckChange(2, NamedForm("村正"));
    ASSERT_TRUE(change);
    EXPECT_EQ(*change, 1u);
    EXPECT_EQ(SerializeItemFile(ws.file()), before);
    EXPECT_EQ(ws.file().itemCount, 3);
    EXPECT_FALSE(ws.modified());
}

TEST_F(ItemFormTest, SaveWritesTheFileAndClearsTheModifiedFlag) {
    ItemWorkspace ws = Workspace(3);
    ASSERT_TRUE(ws.Load());
    ItemForm form;
    const ShownItem shown = ShowItem(ws.file().items[1], kEditionJP, form);
    form.picture = 45;
    // Row 2 is slot 1, the record the snapshot came from. Only the picture was edited.
    ASSERT_TRUE(ws.Change(2, form, &shown));
    ASSERT_TRUE(ws.Save());
    EXPECT_FALSE(ws.modified());

    // A second workspace on the same files reloads from disk, so what it sees was saved. Slot 0
    // was not changed and must match byte for byte.
    ItemWorkspace again(kEditionJP, ws.files());
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.file().itemCount, 3);
    EXPECT_EQ(again.file().items[1].itemPicture, 45);
    EXPECT_EQ(RecordBytes(again.file().items[0]), RecordBytes(ws.file().items[0]));
}

TEST_F(ItemFormTest, AnUnreadableItemFileRefusesEveryChange) {
    std::filesystem::create_directory(dir_ / "KDATA000.13T");
    ItemWorkspace ws(kEditionJP, {dir_ / "KDATA000.13T", dir_ / "kahou.n13"});
    const Outcome<> loaded = ws.Load();
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.problem().what, msg::kItemFileUnreadable);
    EXPECT_EQ(loaded.problem().file, dir_ / "KDATA000.13T");
    EXPECT_FALSE(ws.readable());
    // A failed load leaves no readable table, and the count is 0.
    EXPECT_EQ(ws.file().itemCount, 0);

    // Every command is refused as locked before any other check, and Save writes nothing over the
    // folder.
    EXPECT_EQ(ws.Add(NamedForm("村正")).problem().what, msg::kItemEditingLocked);
    EXPECT_EQ(ws.Change(1, NamedForm("村正")).problem().what, msg::kItemEditingLocked);
    EXPECT_EQ(ws.Save().problem().what, msg::kItemEditingLocked);
    EXPECT_FALSE(ws.modified());
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "KDATA000.13T"));
}

TEST_F(ItemFormTest, AMissingPictureLibraryNamesItsFileOnce) {
    ItemWorkspace ws = Workspace(1);
    const Outcome<> opened = ws.OpenPictures();
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.problem().what, msg::kItemPicturesUnreadable);
    EXPECT_EQ(opened.problem().file, ws.files().pictures);
    const std::string text = opened.problem().Text();
    const std::string path = ws.files().pictures.string();
    // The first and last places of the path in the text are the same, so the path appears exactly
    // once.
    EXPECT_EQ(text.find(path), text.rfind(path)) << text;
    EXPECT_EQ(ws.pictures(), nullptr);
}

}  // namespace
}  // namespace kestrix
