/*
 * Tests CheckOfficer, which returns findings for an officer slot, each with a text and a refused
 * flag. Each case starts from an officer whose values lie in the game's ranges and changes one
 * value. It then expects exactly one finding whose text starts with the field, the value and, for
 * some fields, the range. A new officer's number used as affinity officer gives a refused finding,
 * placed before the ordinary ones.
 */
#include "core/editor/officer_checks.h"

#include <gtest/gtest.h>

#include <functional>

#include "editor_fixtures.h"

namespace kestrix {
namespace {

// An officer every screen of the game could have made.
OfficerSlot PlainOfficer() {
    OfficerSlot slot = testing::SampleSlot(kEditionJP);
    // SampleSlot holds affinity 10001, a new officer's number that CheckOfficer refuses, and voice
    // 6, which it reports. Both are replaced here.
    slot.record.affinityOfficer = 339;
    slot.companion.voice = 4;
    return slot;
}

// Collects the finding texts so a failed assertion can print them all.
std::vector<std::string> Texts(const std::vector<OfficerFinding>& findings) {
    std::vector<std::string> texts;
    for (const OfficerFinding& f : findings)
        texts.push_back(f.text);
    return texts;
}

TEST(OfficerChecksTest, AnOfficerTheGameCouldHaveMadeHasNoFindings) {
    EXPECT_TRUE(CheckOfficer(PlainOfficer()).empty())
        << ::testing::PrintToString(Texts(CheckOfficer(PlainOfficer())));
}

TEST(OfficerChecksTest, EachValueOutsideTheScreensIsNamedOnce) {
    struct Case {
        const char* what;
        std::function<void(OfficerSlot&)> change;
        const char* expected;  // the start of the one finding
    };
    // Only the start of each text is compared. Voice 6 lies inside 0 to 11 yet is still reported
    // with its own message, and a death year equal to the birth year counts as out of order.
    const Case cases[] = {
        {"leadership 0", [](OfficerSlot& s) { s.record.leadership = 0; },
         "統率 0（游戏可选 1 至 120）"},
        {"valour 121", [](OfficerSlot& s) { s.record.valour = 121; }, "武勇 121"},
        {"intellect -5", [](OfficerSlot& s) { s.record.intellect = -5; }, "知略 -5"},
        {"politics 150", [](OfficerSlot& s) { s.record.politics = 150; }, "政治 150"},
        {"duty 101", [](OfficerSlot& s) { s.companion.duty = 101; },
         "義理 101（游戏可选 1 至 100）"},
        {"castle 66", [](OfficerSlot& s) { s.companion.homeCastle = 66; }, "所属拠点 66"},
        {"castle -1", [](OfficerSlot& s) { s.companion.homeCastle = -1; }, "所属拠点 -1"},
        {"voice 6", [](OfficerSlot& s) { s.companion.voice = 6; }, "声 6（游戏没有这个声音）"},
        {"voice 12", [](OfficerSlot& s) { s.companion.voice = 12; }, "声 12（游戏可选 0 至 11）"},
        {"origin 8", [](OfficerSlot& s) { s.record.origin = 8; }, "出自 8"},
        {"death before birth", [](OfficerSlot& s) { s.record.deathYear = s.record.birthYear; },
         "死亡年 1534 不在生年 1534 之后"},
    };
    for (const Case& c : cases) {
        OfficerSlot slot = PlainOfficer();
        c.change(slot);
        const auto findings = CheckOfficer(slot);
        // The size check shows that no other check fires for the one changed value.
        ASSERT_EQ(findings.size(), 1u) << c.what << ::testing::PrintToString(Texts(findings));
        EXPECT_FALSE(findings[0].refused) << c.what;
        // rfind from position 0 can only match at index 0, so this is a starts-with test.
        EXPECT_EQ(findings[0].text.rfind(c.expected, 0), 0u) << c.what << ": " << findings[0].text;
    }
}

TEST(OfficerChecksTest, BoundariesTheScreensOfferPass) {
    // Each value sits at an end the screens offer, such as leadership 1, valour 120, duty 100 and
    // years 1 and 9999. The second round moves castle, voice and origin to their other ends.
    OfficerSlot slot = PlainOfficer();
    slot.record.leadership = 1;
    slot.record.valour = 120;
    slot.companion.duty = 100;
    slot.companion.homeCastle = 0;
    slot.companion.voice = 11;
    slot.record.origin = 7;
    slot.record.birthYear = 1;
    slot.record.deathYear = 9999;
    EXPECT_TRUE(CheckOfficer(slot).empty()) << ::testing::PrintToString(Texts(CheckOfficer(slot)));
    slot.companion.homeCastle = 65;
    slot.companion.voice = 0;
    slot.record.origin = 0;
    EXPECT_TRUE(CheckOfficer(slot).empty());
}

TEST(OfficerChecksTest, ANewOfficerAsAffinityOfficerIsRefusedFirst) {
    OfficerSlot slot = PlainOfficer();
    // Politics 0 adds an ordinary finding, so the order can be seen: the refused affinity finding
    // comes first.
    slot.record.politics = 0;
    slot.record.affinityOfficer = 10003;
    const auto findings = CheckOfficer(slot);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_TRUE(findings[0].refused);
    EXPECT_NE(findings[0].text.find("10003"), std::string::npos);
    EXPECT_NE(findings[0].text.find("否则跳出游戏"), std::string::npos);
    EXPECT_FALSE(findings[1].refused);

    slot.record.affinityOfficer = 9999;  // not a new officer's number
    // With the affinity no longer refused, only the politics finding remains.
    EXPECT_EQ(CheckOfficer(slot).size(), 1u);
}

}  // namespace
}  // namespace kestrix
