// The officer table as a spreadsheet file: what an export writes reads back as no change, byte for
// byte; each kind of cell is checked as the editor checks a store; rows match slots or are added
// with their related officers renumbered; tables travel between the two editions.

#include "core/editor/officer_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/config/program_folder.h"
#include "core/editor/editor_lists.h"
#include "core/editor/officer_workspace.h"
#include "core/encoding/unicode.h"
#include "core/officer/officer_fixtures.h"
#include "core/text/delimited_text.h"
#include "editor_fixtures.h"

namespace kestrix {
namespace {

namespace fs = std::filesystem;
using testing::SampleSlot;

// A game of one edition whose edit-data file holds `slots`.
struct Game {
    test::TempFolder folder{"sheet"};
    OfficerWorkspace workspace;

    Game(Edition edition, const std::vector<OfficerSlot>& slots)
        : workspace(edition, {folder.path() / "EDATA000.13q", folder.path(), ProgramFolder()}) {
        auto table = std::make_unique<OfficerTable>();
        table->officerCount = static_cast<std::int16_t>(slots.size());
        std::copy(slots.begin(), slots.end(), table->slots.begin());
        table->emptySlotBlock = ReadEmptySlotBlock(ProgramFolder());
        EXPECT_TRUE(EditDataFile(folder.path() / "EDATA000.13q").SaveAll(*table).ok());
        EXPECT_TRUE(workspace.Load().ok());
    }
    std::string Export() const { return workspace.ExportSheet(','); }
    Outcome<SheetPlan> Plan(const std::string& sheet, bool append = false,
                            char separator = ',') const {
        return workspace.PlanSheet(sheet, SheetImportOptions{separator, append});
    }
};

// Officers with every kind of value: one as the editor writes them, and two with bytes and values
// the screens cannot show (names outside Shift-JIS, flags other than 1, a voice of 6).
std::vector<OfficerSlot> Officers() {
    OfficerSlot first = SampleSlot(kEditionJP);
    first.record.affinityOfficer = 339;
    return {first, test::MakeSlot(3, 2, 1, 1), test::MakeSlot(6)};
}

std::vector<DelimitedRecord> Records(const std::string& sheet, char separator = ',') {
    return *ParseDelimited(*DelimitedFileText(sheet), separator);
}

std::string Written(const std::vector<DelimitedRecord>& records, char separator = ',') {
    std::string out;
    for (const DelimitedRecord& record : records)
        AppendDelimitedRecord(out, record.cells, separator);
    return out;
}

// The sheet with cell `column` of data row `row` (0 for the first officer) set to `value`.
std::string WithCell(const std::string& sheet, std::size_t row, const std::string& column,
                     const std::string& value) {
    std::vector<DelimitedRecord> records = Records(sheet);
    const auto& header = records.front().cells;
    const auto at =
        static_cast<std::size_t>(std::find(header.begin(), header.end(), column) - header.begin());
    EXPECT_LT(at, header.size()) << column;
    records[row + 1].cells.resize(std::max(records[row + 1].cells.size(), at + 1));
    records[row + 1].cells[at] = value;
    return Written(records);
}

TEST(OfficerSheetTest, AnExportReadsBackAsNoChangeEvenAfterASpreadsheetProgramSavedIt) {
    Game game(kEditionJP, Officers());
    const std::string sheet = game.Export();
    ASSERT_TRUE(sheet.starts_with(kUtf8Mark));

    // What spreadsheet programs make of it: no mark, LF line ends, every cell quoted; tabs.
    std::string resaved;
    for (const DelimitedRecord& record : Records(sheet)) {
        for (std::size_t k = 0; k < record.cells.size(); ++k) {
            std::string cell = record.cells[k];
            std::string quoted = "\"";
            for (const char c : cell)
                quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
            resaved += (k ? "," : "") + quoted + "\"";
        }
        resaved += '\n';
    }
    const std::string tabs = Written(Records(sheet), '\t');
    for (const auto& [text, separator] :
         {std::pair{sheet, ','}, std::pair{resaved, ','}, std::pair{tabs, '\t'}}) {
        const Outcome<SheetPlan> plan = game.Plan(text, false, separator);
        ASSERT_TRUE(plan.ok()) << plan.problem().Text();
        EXPECT_TRUE(plan->changes.empty());
        EXPECT_TRUE(DiffTables(game.workspace.table(), *plan->table).empty());
    }
}

// One cell of the first officer (SampleSlot: 織田信長, Japanese edition) changed, and what becomes
// of it: the check on the stored slot, or the part of the error.
struct CellCase {
    std::string column;
    std::string value;
    std::function<void(const OfficerSlot&)> stored;  // none: refused
    std::string error = {};
    std::string note = {};
};

TEST(OfficerSheetTest, EachCellIsCheckedAndStoredAsTheEditorWouldStoreIt) {
    const auto sjis = [](const char* utf8) { return ToGameText(Utf8ToCp936(utf8), kEditionJP); };
    const std::vector<CellCase> cases{
        {"統率", "120", [](const OfficerSlot& s) { EXPECT_EQ(s.record.leadership, 120); }},
        {"統率", " 7 ", [](const OfficerSlot& s) { EXPECT_EQ(s.record.leadership, 7); }},
        {"統率", "121", nullptr, "1 至 120"},
        {"義理", "0", nullptr, "1 至 100"},
        {"武勇", "7.5", nullptr, "应是整数"},
        {"身分", "浪人", [](const OfficerSlot& s) { EXPECT_EQ(s.companion.status, 3); }},
        {"身分", "7", [](const OfficerSlot& s) { EXPECT_EQ(s.companion.status, 7); }},
        {"身分", "家老", nullptr, "不是这一项可选的内容"},
        {"性別", "女", [](const OfficerSlot& s) { EXPECT_EQ(s.record.gender, 0); }},
        {"適性弓", "S", [](const OfficerSlot& s) { EXPECT_EQ(s.record.aptitude[2], 4); }},
        {"声", "女性：上品", [](const OfficerSlot& s) { EXPECT_EQ(s.companion.voice, 11); }},
        {"所属拠点", "室町御所",
         [](const OfficerSlot& s) { EXPECT_EQ(s.companion.homeCastle, 36); }},
        {"所属拠点", "66", nullptr, "不是这一项"},
        {"生年", "1600",
         [](const OfficerSlot& s) {
             EXPECT_EQ(s.record.birthYear, 1600);
             EXPECT_EQ(s.record.deathYear, 1648);  // the lifespan stays 48
         }},
        {"寿命", "9999", nullptr, "1 至 9998"},
        {"配信", "1600", nullptr, "1500 至 1599"},
        {"相性武将", "10001", nullptr, "相性武将"},
        {"実父武将", "10001",
         [](const OfficerSlot& s) { EXPECT_EQ(s.record.fatherOfficer, 10001); }},
        {"顔", "8000", [](const OfficerSlot& s) { EXPECT_EQ(s.record.portraitNumber, 8000); }},
        {"顔", "-5", nullptr, "没有这个编号的头像"},
        {"姓", "值",
         [&](const OfficerSlot& s) {
             EXPECT_EQ(std::string(s.record.familyName.data()), sjis("値"));
         },
         "", "值 → 値"},
        {"姓", "长长长长长长", nullptr, "需要 12 字节，最多 11 字节"},
        {"姓", "   ", nullptr, "姓"},
        {"列伝1", "他说：\"好, 很好\"",
         [&](const OfficerSlot& s) {
             EXPECT_EQ(std::string(s.record.biography[0].data()), sjis("他说：\"好, 很好\""));
         }},
        {"列伝2", "两\n行", nullptr, "只能有一行"},
        {"統率", "", [](const OfficerSlot& s) { EXPECT_EQ(s.record.leadership, 100); }},
    };
    Game game(kEditionJP, Officers());
    const std::string sheet = game.Export();
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.column + " = " + c.value);
        const Outcome<SheetPlan> plan = game.Plan(WithCell(sheet, 0, c.column, c.value));
        if (!c.stored) {
            ASSERT_FALSE(plan.ok());
            EXPECT_NE(plan.problem().what.find("第 2 行"), std::string::npos)
                << plan.problem().what;
            EXPECT_NE(plan.problem().what.find(c.error), std::string::npos) << plan.problem().what;
            continue;
        }
        ASSERT_TRUE(plan.ok()) << plan.problem().Text();
        c.stored(plan->table->slots[0]);
        // The other officers stay exactly as they were.
        EXPECT_EQ(plan->table->slots[1], game.workspace.table().slots[1]);
        if (!c.note.empty()) {
            ASSERT_EQ(plan->changes.size(), 1u);
            EXPECT_EQ(plan->changes[0].note, c.note);
        }
    }
}

TEST(OfficerSheetTest, TheFileAsAWholeIsRefusedWithTheRowsAndColumnsAtFault) {
    Game game(kEditionJP, Officers());
    const std::string sheet = game.Export();
    std::vector<DelimitedRecord> records = Records(sheet);

    // An unknown header, a slot past the end, and more than 20 errors named as a count.
    std::vector<DelimitedRecord> unknown = records;
    unknown.front().cells[17] = "统卒";
    EXPECT_NE(game.Plan(Written(unknown)).problem().what.find("第 1 行「统卒」"),
              std::string::npos);
    std::string pastEnd = WithCell(sheet, 2, "编号", "4");
    EXPECT_NE(game.Plan(pastEnd).problem().what.find("新武将应从编号 3 起"), std::string::npos);
    std::vector<DelimitedRecord> many = records;
    for (int k = 0; k < 30; ++k) {
        DelimitedRecord row = records[1];
        row.cells[0] = std::to_string(3 + k);
        row.cells[17] = "500";
        many.push_back(row);
    }
    const std::string manyErrors = game.Plan(Written(many)).problem().what;
    EXPECT_NE(manyErrors.find("另有 10 处错误"), std::string::npos) << manyErrors;

    // A quote never closed, and bytes that are neither UTF-8 nor GBK, name their line.
    EXPECT_NE(game.Plan(sheet + "3,\"open\r\n").problem().Text().find("第 5 行"),
              std::string::npos);
    std::string broken = sheet;
    broken += "3,\x80\x80\r\n";
    EXPECT_NE(game.Plan(broken).problem().Text().find("第 5 行"), std::string::npos);
}

TEST(OfficerSheetTest, AGbkFileFromASpreadsheetProgramReadsLikeUtf8) {
    Game game(kEditionJP, Officers());
    const std::string sheet = WithCell(game.Export(), 0, "名", "信忠");
    const std::string gbk = Utf8ToCp936(sheet);  // rewritten: no byte-order mark
    const Outcome<SheetPlan> plan = game.Plan(gbk);
    ASSERT_TRUE(plan.ok()) << plan.problem().Text();
    ASSERT_EQ(plan->changes.size(), 1u);
    EXPECT_EQ(plan->changes[0].after, "信忠");
}

TEST(OfficerSheetTest, NewRowsAddOfficersAndAppendedOnesTakeTheirRelatedOfficersAlong) {
    // Two officers who name each other (10000 and 10001).
    OfficerSlot a = SampleSlot(kEditionJP);
    a.record.affinityOfficer = 339;
    a.favouredOfficer = {1, 10001};
    OfficerSlot b = a;
    b.favouredOfficer = {1, 10000};
    Game from(kEditionJP, {a, b});
    const std::string sheet = from.Export();

    // Matched by slot: the next free slot adds.
    Game same(kEditionJP, {a});
    const Outcome<SheetPlan> matched = same.Plan(sheet);
    ASSERT_TRUE(matched.ok()) << matched.problem().Text();
    EXPECT_EQ(matched->table->officerCount, 2);
    EXPECT_EQ(matched->addedOfficers, 1);
    EXPECT_EQ(matched->table->slots[1].favouredOfficer.value, 10000);

    // Appended after three officers: they become 10003 and 10004 and still name each other.
    Game other(kEditionJP, {a, a, a});
    const Outcome<SheetPlan> appended = other.Plan(sheet, true);
    ASSERT_TRUE(appended.ok()) << appended.problem().Text();
    EXPECT_EQ(appended->table->officerCount, 5);
    EXPECT_EQ(appended->table->slots[3].favouredOfficer.value, 10004);
    EXPECT_EQ(appended->table->slots[4].favouredOfficer.value, 10003);
    EXPECT_EQ(appended->table->slots[4].companion.officerId, 10004);

    // Past 1000 officers nothing is planned.
    Game full(kEditionJP, std::vector<OfficerSlot>(999, a));
    const Outcome<SheetPlan> tooMany = full.Plan(sheet, true);
    ASSERT_FALSE(tooMany.ok());
    EXPECT_EQ(tooMany.problem().kind, ProblemKind::Full);
}

TEST(OfficerSheetTest, ABatchEditSetsOrMovesOneFieldOfTheChosenOfficersOnly) {
    std::vector<OfficerSlot> officers(3, SampleSlot(kEditionJP));
    for (OfficerSlot& s : officers)
        s.record.affinityOfficer = 339;
    officers[2].record.leadership = 3;
    Game game(kEditionJP, officers);
    const NameTables& names = game.workspace.names();
    const OfficerForm blank = game.workspace.DefaultForm();
    const std::vector<int> chosen{0, 2};
    const auto batch = [&](const char* column, const char* value) {
        return PlanBatchEdit(game.workspace.table(), names, blank, kEditionJP, chosen, column,
                             value);
    };
    const Outcome<SheetPlan> lower = batch("統率", "−5");  // a typed minus sign
    ASSERT_TRUE(lower.ok()) << lower.problem().Text();
    EXPECT_EQ(lower->table->slots[0].record.leadership, 95);
    EXPECT_EQ(lower->table->slots[2].record.leadership, 1);  // clamped
    EXPECT_EQ(lower->table->slots[1], game.workspace.table().slots[1]);

    const Outcome<SheetPlan> ronin = batch("身分", "浪人");
    ASSERT_TRUE(ronin.ok()) << ronin.problem().Text();
    EXPECT_EQ(ronin->changedOfficers, 2);
    EXPECT_EQ(ronin->table->slots[2].companion.status, kStatusRonin);

    // A related officer number is a value, not a step; a wrong value is refused.
    const Outcome<SheetPlan> father = batch("実父武将", "-1");
    ASSERT_TRUE(father.ok());
    EXPECT_EQ(father->table->slots[0].record.fatherOfficer, -1);
    EXPECT_FALSE(batch("統率", "很多").ok());
}

TEST(OfficerSheetTest, AJapaneseTableArrivesInTheTraditionalEditionAndBack) {
    OfficerSlot jp = SampleSlot(kEditionJP);
    jp.record.affinityOfficer = 339;
    Game japanese(kEditionJP, {jp});
    Game traditional(kEditionTC, {});
    const Outcome<SheetPlan> plan = traditional.Plan(japanese.Export(), true);
    ASSERT_TRUE(plan.ok()) << plan.problem().Text();
    const OfficerRecord& tc = plan->table->slots[0].record;
    EXPECT_EQ(Big5ToUtf8(tc.familyName.data()), "織田");
    EXPECT_EQ(Big5ToUtf8(tc.givenName.data()), "信長");
    EXPECT_EQ(tc.leadership, 100);
    // Kana have no BIG5 form: the preview says so instead of dropping them silently.
    const auto reading = std::find_if(plan->changes.begin(), plan->changes.end(),
                                      [](const SheetChange& c) { return c.column == "姓読"; });
    ASSERT_NE(reading, plan->changes.end());
    EXPECT_FALSE(reading->note.empty());

    // Back into the Japanese edition: the names are as they were.
    traditional.workspace.ApplySheet(*plan);
    Game back(kEditionJP, {});
    const Outcome<SheetPlan> home = back.Plan(traditional.Export(), true);
    ASSERT_TRUE(home.ok()) << home.problem().Text();
    EXPECT_EQ(home->table->slots[0].record.familyName, jp.record.familyName);
    EXPECT_EQ(home->table->slots[0].record.givenName, jp.record.givenName);
}

}  // namespace
}  // namespace kestrix
