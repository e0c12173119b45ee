/*
 * Builds the demo game's officer and item edit files from the fixed tables `kOfficers` and
 * `kItems`. `WriteDemoOfficers` turns each officer entry into a slot with `MakeSlot`, where the
 * slot's position sets its id and its derived numbers. It saves the whole table, then copies two
 * of the saved slots into exchange files. `WriteDemoItems` fills item records in table order, then
 * pads every record's empty texts and sets one reading before a single save. All texts go from
 * UTF-8 to CP936 bytes and are stored for the given edition, and the Traditional-Chinese edition
 * takes the separate `Tc` biographies.
 */
#include "demo/demo_officers.h"

#include <cstring>

#include "core/config/program_folder.h"
#include "core/encoding/unicode.h"
#include "core/items/item_file.h"
#include "core/officer/edit_data_file.h"
#include "core/officer/exchange_file.h"
#include "core/officer/officer_text.h"

namespace kestrix::demo {

namespace fs = std::filesystem;

namespace {

// One demo officer, held as UTF-8 literals and numbers. `MakeSlot` copies the numbers, converts
// the texts and derives the remaining values from the slot index.
struct DemoOfficer {
    const char* family;
    const char* familyReading;
    const char* given;
    const char* givenReading;
    std::array<const char*, 4> biography;    // Japanese edition
    std::array<const char*, 4> biographyTc;  // Traditional-Chinese edition: BIG5 has no kana
    int gender;
    int portraitNumber;  // stored numbering
    // -1: none. A new officer (10000 on) may be anything but the affinity officer, which the game
    // does not take.
    int father, affinity, favoured, disliked;
    // Copied unchanged into the companion; `distribution` and `castle` are not checked here.
    int distribution, status, castle;
};

// Biography lines of 18 double-byte characters fill their 36 bytes exactly.
const DemoOfficer kOfficers[] = {
    {"山田",
     "やまだ",
     "太郎",
     "たろう",
     {"尾張の地侍。織田家に仕えて各地を転戦", "槍の名手として知られ、桶狭間の戦いで",
      "一番槍の功を挙げた。のちに一城を預か", "り、領民に慕われる名将となった。"},
     {"尾張國地侍，仕於織田家，轉戰於各地。", "以槍術聞名，曾於桶狹間之戰立下一番槍",
      "之功。其後受封一城，深受當地領民愛戴", "，成為一代名將。"},
     1,
     5,
     338,
     339,
     10001,
     -1,
     -1,
     7,
     12},
    {"山田",
     "やまだ",
     "花子",
     "はなこ",
     {"太郎の娘。", "", "", ""},
     {"太郎之女。", "", "", ""},
     0,
     1703,
     10000,
     339,
     -1,
     -1,
     -1,
     7,
     12},
    {"風間",
     "かざま",
     "小次郎",
     "こじろう",
     {"諸国を渡り歩く忍び。", "配信武将。", "", ""},
     {"遊歷諸國的忍者。", "配信武將。", "", ""},
     1,
     8000,
     -1,
     338,
     -1,
     10000,
     1500,
     3,
     40},
    {"北条",
     "ほうじょう",
     "新九郎",
     "しんくろう",
     {"相模の浪人。", "", "", ""},
     {"相模的浪人。", "", "", ""},
     1,
     1221,
     -1,
     338,
     10002,
     10001,
     -1,
     3,
     20},
    {"今川",
     "いまがわ",
     "義広",
     "よしひろ",
     {"駿河の一門衆。和歌を好む。", "", "", ""},
     {"駿河今川一門，喜好和歌。", "", "", ""},
     1,
     4000,
     -1,
     339,
     -1,
     -1,
     1501,
     7,
     36},
};

// Builds the slot at position `slotIndex` of the table. The names and biography are converted and
// stored for `edition`, the listed numbers are copied, and every other value is computed from
// `slotIndex`, so each demo officer differs.
OfficerSlot MakeSlot(const DemoOfficer& o, int slotIndex, Edition edition) {
    OfficerSlot slot;
    OfficerRecord& r = slot.record;
    StampRecordHead(r);
    StoreText(r.familyName, Utf8ToCp936(o.family), edition, true);
    StoreText(r.familyReading, Utf8ToCp936(o.familyReading), edition, true);
    StoreText(r.givenName, Utf8ToCp936(o.given), edition, true);
    StoreText(r.givenReading, Utf8ToCp936(o.givenReading), edition, true);
    // Only the Traditional-Chinese edition reads `biographyTc`; every other edition stores the
    // Japanese lines.
    const auto& biography = edition == kEditionTC ? o.biographyTc : o.biography;
    // All `kBiographyLines` lines are stored, including the empty ones, so no line keeps stale
    // text.
    for (std::size_t line = 0; line < kBiographyLines; ++line)
        StoreBiographyLine(r, line, Utf8ToCp936(biography[line]), edition);
    r.gender = o.gender;
    r.portraitNumber = o.portraitNumber;
    // For slot 2 this gives a birth year of 1536 and a death year of 1536 + 50 + 2 = 1588.
    r.birthYear = 1530 + slotIndex * 3;
    r.deathYear = r.birthYear + 50 + slotIndex;
    r.origin = slotIndex % 8;
    r.fatherOfficer = o.father;
    r.affinityOfficer = o.affinity;
    // For slot 4: leadership 88, valour 65, intellect 86 and politics 84. With five officers every
    // value stays within 40..94.
    r.leadership = 60 + 7 * slotIndex;
    r.valour = 85 - 5 * slotIndex;
    r.intellect = 50 + 9 * slotIndex;
    r.politics = 40 + 11 * slotIndex;
    for (std::size_t k = 0; k < kAptitudeCount; ++k) {
        // The aptitudes cycle through 0..4, starting at the slot index. For slot 3 they begin 3,
        // 4, 0, 1, …
        r.aptitude[k] = static_cast<std::int32_t>((k + static_cast<std::size_t>(slotIndex)) % 5);
    }
    // A negative entry leaves a default-constructed link. Any other entry is linked with the first
    // field set to 1.
    slot.favouredOfficer = o.favoured >= 0 ? OfficerLink{1, o.favoured} : OfficerLink{};
    slot.dislikedOfficer = o.disliked >= 0 ? OfficerLink{1, o.disliked} : OfficerLink{};
    OfficerCompanion& c = slot.companion;
    c.duty = 10 + slotIndex;
    c.homeCastle = o.castle;
    c.status = o.status;
    // Ids run 10000 + position, which is what the 10000-on numbers in `kOfficers` refer to.
    // Reordering the table therefore changes who is related to whom.
    c.officerId = 10000 + slotIndex;
    c.appearance = 1;
    c.voice = 4 + slotIndex;
    c.tactic = static_cast<std::int16_t>(slotIndex * 9);
    c.distribution = o.distribution;
    // Only the first two slots, the related pair, share blood clan 1.
    c.bloodClan = slotIndex < 2 ? 1 : -1;
    c.styleIndex = slotIndex % 5;
    return slot;
}

struct DemoItem {
    const char* name;
    const char* biography;
    const char* biographyTc;
    int picture, level, kind, origin;
};

// The picture, level, kind and origin values are copied unchanged into the records by
// `WriteDemoItems`.
const DemoItem kItems[] = {
    {"正宗", "鎌倉時代の名工の作と伝わる名刀。", "相傳為鎌倉時代名匠所鑄的名刀。", 1, 10, 8, 0},
    {"初花肩衝", "天下三肩衝の一つに数えられる茶入。", "天下三肩衝之一的茶入。", 3, 9, 0, 0},
    {"南蛮具足", "南蛮渡来の甲冑。", "自南蠻傳入的甲冑。", 10, 6, 16, 1},
    {"孫子", "明国より伝わる兵法書。", "自明國傳入的兵法書。", 6, 8, 29, 2},
    {"白天目", "", "", 0, 3, 3, 2},
};

}  // namespace

Outcome<> WriteDemoOfficers(const fs::path& editData, const fs::path& bushouFolder,
                            Edition edition) {
    OfficerTable table;
    // The table starts from the empty-slot block that `ReadEmptySlotBlock` returns for the program
    // folder.
    table.emptySlotBlock = ReadEmptySlotBlock(ProgramFolder());
    // A 16-byte header tag followed by the byte 7 at offset 16.
    std::memcpy(table.header.data(), "NOBU13EDIT_V7   ", 16);
    table.header[16] = 7;
    int count = 0;
    // Slots are filled in table order, so `count` ends at 5 and `table.slots` must hold at least
    // that many.
    for (const DemoOfficer& officer : kOfficers) {
        table.slots[static_cast<std::size_t>(count)] = MakeSlot(officer, count, edition);
        ++count;
    }
    table.officerCount = static_cast<std::int16_t>(count);
    EditDataFile file(editData);
    // The edit-data file is saved first. If that fails, no exchange file is written.
    if (Outcome<> saved = file.SaveAll(table); !saved)
        return saved;
    // One file as the game names them and one as Kestrix exports them.
    const struct {
        int slot;
        const char* name;
    } exchanges[] = {{3, "HOJO.13B"}, {0, "YAMADA.13P"}};
    for (const auto& e : exchanges) {
        ExchangeFile buffer;
        // The exchange buffer gets a copy of the saved slot, so the changes below do not touch the
        // table.
        buffer.slot = table.slots[static_cast<std::size_t>(e.slot)];
        // The id becomes 10005, one past the last id in the table. Distribution and blood clan are
        // set to -1.
        buffer.slot.companion.officerId = 10000 + count;
        buffer.slot.companion.distribution = -1;
        buffer.slot.companion.bloodClan = -1;
        if (Outcome<> saved = WriteExchangeFile(bushouFolder / e.name, buffer); !saved)
            return saved;
    }
    return {};
}

Outcome<> WriteDemoItems(const fs::path& itemFile, Edition edition) {
    ItemDataFile file;
    file.header = ItemFileHeader();
    for (const DemoItem& item : kItems) {
        // `itemCount` grows with each record placed, so records are filled from index 0 in
        // `kItems` order.
        ItemRecord& r = file.items[static_cast<std::size_t>(file.itemCount++)];
        r.enabled = 1;
        r.itemName = StoreItemText(Utf8ToCp936(item.name), kItemNameBytes, edition);
        r.itemBiography =
            StoreItemText(Utf8ToCp936(edition == kEditionTC ? item.biographyTc : item.biography),
                          kItemBiographyBytes, edition);
        r.itemPicture = item.picture;
        r.itemLevel = item.level;
        r.itemKind = item.kind;
        r.itemOrigin = item.origin;
    }
    // This runs over every record in `file.items`, not only the five filled above. Each empty name
    // or biography becomes a field of zeros at its full byte width, and every record gets the same
    // reading.
    for (ItemRecord& r : file.items) {
        if (r.itemName.empty())
            r.itemName.assign(kItemNameBytes, '\0');
        if (r.itemBiography.empty())
            r.itemBiography.assign(kItemBiographyBytes, '\0');
        r.itemReading =
            StoreItemText(Utf8ToCp936("にじゅうじゅうきょくほてい"), kItemReadingBytes, edition);
    }
    ItemFileSaver saver;
    return saver.Save(itemFile, file);
}

}  // namespace kestrix::demo
