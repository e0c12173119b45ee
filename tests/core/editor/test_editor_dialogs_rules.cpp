// The rules behind the ability dialog and the historical officer picker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editor/ability_values.h"
#include "core/editor/roster_picker.h"
#include "core/editor/roster_table.h"
#include "core/io/messages.h"
#include "editor_fixtures.h"
#include "support/bytes.h"
#include "support/temp_folder.h"

namespace kestrix {
namespace {

using testing::Gbk;
using testing::Utf8;

[[maybe_unused]] ::testing::Environment* const kTables =
    ::testing::AddGlobalTestEnvironment(new testing::CodeTablesEnvironment);

TEST(AbilityChoice, TypedTextIsAWholeNumberWithinTheSlidersRange) {
    const struct {
        const char* text;
        int k;
        TypedAbility state;
    } cases[] = {
        {"85", 0, TypedAbility::Acceptable}, {"120", 3, TypedAbility::Acceptable},
        {"1", 1, TypedAbility::Acceptable},  {"100", 4, TypedAbility::Acceptable},
        {"", 0, TypedAbility::Intermediate}, {"101", 4, TypedAbility::Invalid},
        {"150", 0, TypedAbility::Invalid},   {"121", 2, TypedAbility::Invalid},
        {"85.5", 0, TypedAbility::Invalid},  {"abc", 0, TypedAbility::Invalid},
        {"0", 0, TypedAbility::Invalid},     {"085", 0, TypedAbility::Invalid},
        {"-5", 0, TypedAbility::Invalid},    {" 85", 0, TypedAbility::Invalid},
        {"8 5", 0, TypedAbility::Invalid},   {"99999999999", 0, TypedAbility::Invalid},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckTypedAbility(c.text, c.k), c.state) << '"' << c.text << "\" k " << c.k;
}

TEST(AbilityChoice, OpensOnTheOfficersValuesAndOkWithoutAChangeKeepsThem) {
    const std::array<std::string, 5> stored{"100", "90", "80", "60", "30"};
    const AbilityChoice choice(stored);
    const std::array<int, 5> sliders{100, 90, 80, 60, 30};
    for (int k = 0; k < kAbilityCount; ++k) {
        EXPECT_EQ(choice.slider(k), sliders[static_cast<std::size_t>(k)]) << k;
        EXPECT_EQ(choice.boxText(k), stored[static_cast<std::size_t>(k)]) << k;
    }
    EXPECT_EQ(choice.result(), stored);
}

TEST(AbilityChoice, StoredValuesOutsideTheRangeAreShownAndKeptUnlessChanged) {
    // Written by another tool: beyond the sliders' ends, or no number at all.
    const std::array<std::string, 5> stored{"150", "0", "-7", "120", "101"};
    AbilityChoice choice(stored);
    const std::array<int, 5> sliders{120, 1, 1, 120, 100};
    for (int k = 0; k < kAbilityCount; ++k) {
        EXPECT_EQ(choice.slider(k), sliders[static_cast<std::size_t>(k)]) << k;
        EXPECT_EQ(choice.boxText(k), stored[static_cast<std::size_t>(k)]) << k;
    }
    EXPECT_EQ(choice.result(), stored);

    // Changing one value hands back that one as chosen and the others as stored.
    choice.slide(1, 64);
    EXPECT_TRUE(choice.type(4, "77"));
    EXPECT_EQ(choice.result(), (std::array<std::string, 5>{"150", "64", "-7", "120", "77"}));
}

TEST(AbilityChoice, TypingMovesTheSliderAndRefusedTextChangesNothing) {
    AbilityChoice choice({"70", "70", "70", "70", "50"});
    EXPECT_TRUE(choice.type(0, "85"));
    EXPECT_EQ(choice.slider(0), 85);
    for (const char* refused : {"150", "85.5", "abc", ""}) {
        EXPECT_FALSE(choice.type(0, refused)) << refused;
        EXPECT_EQ(choice.slider(0), 85) << refused;
    }
    EXPECT_FALSE(choice.type(4, "101"));
    EXPECT_FALSE(choice.changed(4));
    // A slider moved beyond its end stops at it.
    choice.slide(4, 500);
    EXPECT_EQ(choice.boxText(4), "100");
    EXPECT_EQ(choice.result(), (std::array<std::string, 5>{"85", "70", "70", "70", "100"}));
}

// A roster whose built-in rows are stand-ins except the named ones; it goes through the table
// text and a file, the way rows get in.
HistoricalRoster NamedRoster(const std::vector<std::pair<int, RosterRow>>& named) {
    std::vector<RosterRow> rows;
    for (int r = 0; r < HistoricalRoster::kBuiltInRows; ++r)
        rows.push_back(HistoricalRoster::StandInRow(r));
    for (const auto& [r, row] : named)
        rows[static_cast<std::size_t>(r)] = row;
    const test::TempFolder folder("picker");
    test::WriteBytes(folder / "roster.tsv", RosterTableText(rows));
    HistoricalRoster roster;
    const Outcome<> loaded = roster.LoadBuiltInRows(folder / "roster.tsv");
    EXPECT_TRUE(loaded.ok()) << loaded.problem().Text();
    return roster;
}

RosterRow Named(const char* utf8, const char* portrait, const char* clan) {
    const std::string name = Gbk(utf8);
    return {name, portrait, "100", "89", "94", "97", name, clan};
}

// A new officer with names and readings, stored in slot `slot` of a table.
void AddOfficer(OfficerTable& table, HistoricalRoster& roster, const char* family,
                const char* given, const char* familyReading, const char* givenReading) {
    OfficerSlot& slot = table.slots[static_cast<std::size_t>(table.officerCount)];
    slot = testing::SampleSlot(kEditionJP);
    testing::SetText(slot.record.familyName, family, kEditionJP);
    testing::SetText(slot.record.givenName, given, kEditionJP);
    testing::SetText(slot.record.familyReading, familyReading, kEditionJP);
    testing::SetText(slot.record.givenReading, givenReading, kEditionJP);
    ++table.officerCount;
    roster.AppendNewOfficerRow(slot, kEditionJP);
}

TEST(NextRosterHit, IsTheNextHitAfterTheCurrentRowWrappingToRowZero) {
    const HistoricalRoster roster = NamedRoster({{10, Named("武田信玄", "5", "3")},
                                                 {40, Named("武田胜赖", "6", "3")},
                                                 {339, Named("织田信长", "0", "44")}});
    RosterSearchIndex index;
    index.rebuild(roster, nullptr, kEditionJP);
    const int last = HistoricalRoster::kBuiltInRows - 1;
    const struct {
        const char* text;
        int current;
        int hit;  // −1: none
    } cases[] = {
        {"武田", -1, 10},     // nothing selected: from row 0
        {"武田", 10, 40},     // the next hit after the current row
        {"武田", 20, 40},     //
        {"武田", 40, 10},     // past the last hit: again from the top
        {"武田", 339, 10},    // every hit lies before the current row
        {"武田", last, 10},   //
        {"武田", 5000, 10},   // a row the roster no longer has counts as none
        {"信长", 339, 339},   // the only hit stays selected
        {" 信长 ", -1, 339},  // spaces around the text do not count
        {"", -1, 0},          // an empty text holds every row, row 0 first
        {"", 0, 1},           //
        {"", last, 0},        //
        {"上杉", -1, -1},     // no row holds it
        {"上杉", 10, -1},     //
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NextRosterHit(index, c.text, c.current).value_or(-1), c.hit)
            << c.text << " after " << c.current;
    }
    EXPECT_FALSE(NextRosterHit(RosterSearchIndex{}, "", -1).has_value());
}

TEST(NextRosterHit, FindsTraditionalFormsReadingsAndStandInNumbers) {
    HistoricalRoster roster = NamedRoster({{339, Named("织田信长", "0", "44")}});
    OfficerTable table;
    AddOfficer(table, roster, "真田", "幸村", "さなだ", "ゆきむら");
    RosterSearchIndex index;
    index.rebuild(roster, &table, kEditionJP);
    const struct {
        const char* text;
        int row;
    } cases[] = {
        {"织田", 339},       // Simplified, as stored
        {"織田", 339},       // Traditional forms
        {"信長", 339},       //
        {"さなだ", 2307},    // a new officer's reading
        {"ゆきむら", 2307},  //
        {"真田幸村", 2307},  // the new officer's name
        {"#337", 338},       // a stand-in by the number it shows
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextRosterHit(index, c.text, -1).value_or(-1), c.row) << c.text;
    // A text that spans two of a row's texts is no match.
    EXPECT_FALSE(NextRosterHit(index, "信长\n織", -1).has_value());
}

TEST(PickerOk, WritesTheOfficerNumberNameAndFaceOfTheRow) {
    HistoricalRoster roster =
        NamedRoster({{339, Named("织田信长", "0", "44")}, {1664, Named("浅井茶々", "4000", "44")}});
    for (int s = 0; s < 6; ++s)
        roster.AppendNewOfficerRow(testing::SampleSlot(kEditionJP), kEditionJP);
    const struct {
        int mode;
        int row;
        int box;
        const char* number;
        const char* name;
        bool face;
    } cases[] = {
        {3, 339, 0, "338", "织田信长", true},     // 织田信长: officer 338
        {3, 340, 0, "339", "#339", false},        // the default affinity number names row 340
        {6, 2312, 3, "10005", "織田信長", true},  // the new officer of slot 5, shown by the rule
        {4, 0, 1, "-1", "", false},               // "无" empties the favoured officer
        {5, 0, 2, "-1", "", false},               //
        {6, 0, 3, "-1", "", false},               //
        {5, 1664, 2, "1663", "浅井茶々", true},   //
    };
    for (const auto& c : cases) {
        const PickerOutcome outcome = PickerOk(c.mode, c.row, roster);
        const auto* picked = std::get_if<PickRelatedOfficer>(&outcome);
        ASSERT_NE(picked, nullptr) << "mode " << c.mode << " row " << c.row;
        EXPECT_EQ(picked->box, c.box);
        EXPECT_EQ(picked->officer.number, c.number) << c.row;
        EXPECT_EQ(Utf8(picked->officer.name), c.name) << c.row;
        EXPECT_EQ(picked->officer.picture.has_value(), c.face) << c.row;
    }
}

TEST(PickerOk, AffinityMustBeChosenAndNothingChosenWritesNothing) {
    const HistoricalRoster roster = NamedRoster({});
    for (const int row : {-1, 0}) {
        const PickerOutcome outcome = PickerOk(kAffinityPickerMode, row, roster);
        const auto* refused = std::get_if<PickRefused>(&outcome);
        ASSERT_NE(refused, nullptr) << row;
        EXPECT_EQ(refused->message, "相性武将必须选择");
    }
    for (const int mode : {4, 5, 6})
        EXPECT_TRUE(std::holds_alternative<PickNothing>(PickerOk(mode, -1, roster))) << mode;
    // A row beyond the roster is nothing chosen.
    EXPECT_TRUE(std::holds_alternative<PickNothing>(PickerOk(4, 99999, roster)));
}

// The label comes in the roster's script, as the editor shows every label it is given.
TEST(PickerOk, BloodClanFromTheRowOrNone) {
    HistoricalRoster roster =
        NamedRoster({{339, Named("织田信长", "0", "44")}, {10, Named("无名", "3", "  ")}});
    const struct {
        int row;
        const char* label;
        const char* value;
        const char* rowText;
    } cases[] = {
        {339, "织田信长", "44", "339"}, {10, "无血族", "-1", "-1"}, {338, "无血族", "-1", "-1"},
        {0, "无血族", "-1", "-1"},      {-1, "无血族", "-1", "-1"},
    };
    for (const UiScript script : {UiScript::GB, UiScript::BIG, UiScript::FT}) {
        roster.ShowIn(script);
        for (const auto& c : cases) {
            const PickerOutcome outcome = PickerOk(kBloodClanPickerMode, c.row, roster);
            const auto* clan = std::get_if<PickBloodClan>(&outcome);
            ASSERT_NE(clan, nullptr) << c.row;
            EXPECT_EQ(clan->label, FixedTextInScript(c.label, script)) << c.row;
            EXPECT_EQ(clan->value, c.value) << c.row;
            EXPECT_EQ(clan->row, c.rowText) << c.row;
        }
    }
}

}  // namespace
}  // namespace kestrix
