/*
 * Tests the form layer between an officer slot and the editor's boxes. ShowSlot fills an
 * OfficerForm from a slot and returns a ShownOfficer. BuildSlot turns a form back into a slot, and
 * SwitchFormScript moves a shown form to another display script. When BuildSlot gets the
 * ShownOfficer from the same Show, untouched texts, portrait numbers and options keep their stored
 * values even where showing loses information. Without it, values are converted from the form.
 * Other tests check that text boxes measure the same field Build stores, that empty names are
 * judged after conversion, and how box texts are parsed.
 */
#include "core/editor/officer_form.h"

#include <gtest/gtest.h>

#include <string>

#include "core/config/program_folder.h"
#include "core/encoding/encoding.h"
#include "core/text/game_text.h"
#include "editor_fixtures.h"

namespace kestrix {
namespace {

using testing::Gbk;
using testing::SampleSlot;
using testing::SetBytes;
using testing::SetText;
using testing::Utf8;

// The shipped built-in rows and four new officers "新一" .. "新四" in rows 2307 .. 2310.
HistoricalRoster RosterWithNewOfficers() {
    HistoricalRoster roster;
    const Outcome<> loaded = roster.LoadBuiltInRows(ProgramFolder() / kRosterTableFile);
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(loaded.ok()) << loaded.problem().Text();
    const char* const numerals[] = {"一", "二", "三", "四"};
    for (int s = 0; s < 4; ++s) {
        OfficerSlot slot;
        SetText(slot.record.familyName, "新", kEditionJP);
        SetText(slot.record.givenName, numerals[s], kEditionJP);
        // 新二 stores 4003, a number the record and the historical rows map differently.
        slot.record.portraitNumber = s == 1 ? 4003 : 1700 + s;
        roster.AppendNewOfficerRow(slot, kEditionJP);
    }
    return roster;
}

TEST(ShowSlot, PlacesEveryField) {
    const HistoricalRoster roster = RosterWithNewOfficers();
    OfficerForm form;
    // A stale second biography line must be cleared by Show, because the sample's second line is
    // empty.
    form.biography[1] = "old";
    ShowSlot(SampleSlot(kEditionJP), kEditionJP, UiScript::GB, roster, form);

    EXPECT_EQ(Utf8(form.names[0] + "|" + form.names[1]), "織田|信長");
    EXPECT_EQ(Utf8(form.readings[0] + "|" + form.readings[1]), "おだ|のぶなが");
    EXPECT_EQ(Utf8(form.biography[0]), "尾張的大名");
    EXPECT_EQ(form.biography[1], "");
    EXPECT_EQ(form.biographyEnabled, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(form.selectedGender, 1);
    EXPECT_EQ(form.selectedPortrait, 1320);
    EXPECT_EQ(form.portraitPicture, (PortraitPicture{PortraitSet::Main, 1320}));
    // Lifespan is death minus birth, 1582 - 1534 = 48, and both bars take these values because
    // they lie inside their ranges.
    EXPECT_EQ(form.birthYear + "|" + form.deathYear + "|" + form.lifespan, "1534|1582|48");
    EXPECT_EQ(form.yearBar, 1534);
    EXPECT_EQ(form.lifespanBar, 48);
    EXPECT_EQ(form.selectedOrigin, 2);
    EXPECT_EQ(form.abilities, (std::array<std::string, 5>{"100", "89", "94", "97", "40"}));
    EXPECT_EQ(form.aptitudes, (std::array<std::int32_t, 5>{4, 3, 2, 1, 0}));
    EXPECT_EQ(form.selectedCastle, 30);
    EXPECT_EQ(Utf8(form.castleName), "清洲城");
    EXPECT_EQ(form.selectedStatus, 7);
    EXPECT_EQ(form.appearance, 1);
    EXPECT_EQ(form.selectedVoice, 6);
    EXPECT_EQ(form.tactic, 12);
    EXPECT_EQ(form.distributionItem, 4);
    EXPECT_EQ(form.distribution, "1503");
    EXPECT_EQ(form.bloodClan, "44");
    EXPECT_EQ(Utf8(form.bloodClanLabel), "有血族");
    EXPECT_EQ(form.style, 2);

    // Affinity 10001 is the new officer of row 2308, father 338 is row 339, favoured 1191 row
    // 1192; the disliked link has no value.
    EXPECT_EQ(form.related[kAffinityBox].number, "10001");
    EXPECT_EQ(Utf8(form.related[kAffinityBox].name), "新二");
    // A new officer's row is drawn as its record stores it (as the officer's own portrait is).
    EXPECT_EQ(form.related[kAffinityBox].picture, form.portraitPicture);
    // Without this, the equality above would also hold if historical rows mapped 4003 to 1320.
    EXPECT_NE(RosterPortraitIndex(4003), 1320);
    EXPECT_EQ(form.related[kFatherBox].number, "338");
    EXPECT_EQ(Utf8(form.related[kFatherBox].name), "织田信长");
    EXPECT_EQ(form.related[kFatherBox].picture, (PortraitPicture{PortraitSet::Main, 0}));
    EXPECT_EQ(form.related[kFavouredBox].number, "1191");
    EXPECT_EQ(Utf8(form.related[kFavouredBox].name), "世良田元信");
    EXPECT_EQ(form.related[kFavouredBox].picture, (PortraitPicture{PortraitSet::Main, 1191}));
    EXPECT_EQ(form.related[kDislikedBox], RelatedOfficerView{});
}

struct RelatedCase {
    std::int32_t number;
    const char* box;
    const char* name;
};

TEST(ShowSlot, RelatedOfficerOnlyForARosterRow) {
    const HistoricalRoster roster = RosterWithNewOfficers();
    const RelatedCase cases[] = {
        {10003, "10003", "新四"}, {339, "339", "#339"}, {5000, "5000", ""},   {10004, "10004", ""},
        {2306, "2306", "新一"},   {-1, "-1", ""},       {0, "0", "蠣崎季広"},
    };
    for (const auto& c : cases) {
        OfficerSlot slot = SampleSlot(kEditionJP);
        slot.record.affinityOfficer = c.number;
        OfficerForm form;
        ShowSlot(slot, kEditionJP, UiScript::GB, roster, form);
        EXPECT_EQ(form.related[kAffinityBox].number, c.box) << c.number;
        EXPECT_EQ(Utf8(form.related[kAffinityBox].name), c.name) << c.number;
        // A stand-in ("#339") has no face; a named row has its portrait.
        EXPECT_EQ(form.related[kAffinityBox].picture.has_value(), *c.name != '\0' && *c.name != '#')
            << c.number;
    }
}

TEST(ShowSlot, YearsBarsAndOptions) {
    const HistoricalRoster roster;
    struct Case {
        std::int32_t birth, death;
        const char* lifespan;
        std::int32_t yearBar, lifespanBar;
    };
    // Lifespan is printed unclamped, so 1550 - 1560 gives -10. 4294967295 shows the difference is
    // taken wider than 32 bits. The year bar is at least 1, and the lifespan bar is clamped to 1
    // to 110.
    const Case cases[] = {
        {1500, 1620, "120", 1500, 110},
        {1560, 1550, "-10", 1560, 1},
        {0, 30, "30", 1, 30},
        {-2147483647 - 1, 2147483647, "4294967295", 1, 110},
    };
    for (const auto& c : cases) {
        OfficerSlot slot = SampleSlot(kEditionJP);
        slot.record.birthYear = c.birth;
        slot.record.deathYear = c.death;
        OfficerForm form;
        ShowSlot(slot, kEditionJP, UiScript::GB, roster, form);
        EXPECT_EQ(form.lifespan, c.lifespan);
        EXPECT_EQ(form.yearBar, c.yearBar);
        EXPECT_EQ(form.lifespanBar, c.lifespanBar);
    }

    OfficerSlot slot = SampleSlot(kEditionJP);
    // Blood clan -1 reads as no clan. Distribution 1499 lies below the list, so item 0 and box
    // text -1 are shown.
    slot.companion.bloodClan = -1;
    slot.companion.distribution = 1499;
    slot.record.biography[0].fill('\0');
    OfficerForm form;
    form.biographyEnabled[0] = false;
    ShowSlot(slot, kEditionJP, UiScript::GB, roster, form);
    EXPECT_EQ(Utf8(form.bloodClanLabel), "无血族");
    // Like every text of the values, the label is in the script's bytes.
    for (const UiScript script : {UiScript::BIG, UiScript::FT}) {
        OfficerForm shown;
        ShowSlot(slot, kEditionJP, script, roster, shown);
        // FromUiScript turns the label back from the script's bytes so it can be compared as
        // UTF-8.
        EXPECT_EQ(Utf8(FromUiScript(shown.bloodClanLabel, script)), "无血族");
    }
    EXPECT_EQ(form.distributionItem, 0);
    EXPECT_EQ(form.distribution, "-1");
    // An empty first line leaves its box as it was.
    EXPECT_FALSE(form.biographyEnabled[0]);
}

// Show followed by Build without any change gives the slot back, for each edition and script.
TEST(BuildSlot, ShowThenBuildGivesTheSlotBack) {
    const HistoricalRoster roster;
    for (Edition edition : {kEditionJP, kEditionTC}) {
        for (UiScript script : {UiScript::GB, UiScript::BIG, UiScript::FT}) {
            const OfficerSlot slot = SampleSlot(edition);
            OfficerForm form;
            const ShownOfficer shown = ShowSlot(slot, edition, script, roster, form);
            OfficerSlot expected = slot;
            // Build clears spareLink.flag whatever the base holds, as ValuesOfTheBoxes shows, so
            // the expected slot clears it too.
            expected.spareLink.flag = 0;
            // The ShownOfficer is passed and the base is the same slot, so nothing is converted
            // back.
            EXPECT_EQ(BuildSlot(form, slot, 0, edition, &shown), expected)
                << "edition " << edition << " script " << static_cast<int>(script);
        }
    }
}

// Modify then Show in BIG5 code or Traditional gives the same names and biography again.
TEST(BuildSlot, TypedTextsComeBackInTheirScript) {
    const HistoricalRoster roster;
    for (Edition edition : {kEditionJP, kEditionTC}) {
        for (UiScript script : {UiScript::GB, UiScript::BIG, UiScript::FT}) {
            // Texts are typed in the target script, stored with an empty base and no ShownOfficer,
            // and shown again. A second Build of the shown form must give the same record, so the
            // round trip settles after one store.
            OfficerForm typed;
            typed.script = script;
            typed.names = {ToUiScript(Gbk("田中"), script), ToUiScript(Gbk("天下"), script)};
            typed.readings = {ToUiScript(Gbk("山"), script), ToUiScript(Gbk("布武"), script)};
            typed.biography[0] = ToUiScript(Gbk("天下布武"), script);
            const OfficerSlot stored = BuildSlot(typed, OfficerSlot{}, 0, edition);
            OfficerForm shown;
            ShowSlot(stored, edition, script, roster, shown);
            EXPECT_EQ(shown.names, typed.names);
            EXPECT_EQ(shown.readings, typed.readings);
            EXPECT_EQ(shown.biography[0], typed.biography[0]);
            const OfficerSlot again = BuildSlot(shown, stored, 0, edition);
            EXPECT_EQ(again.record, stored.record)
                << "edition " << edition << " script " << static_cast<int>(script);
        }
    }
}

// damage writes into one text field of the sample record bytes that Show cannot display in a form
// Build would store back unchanged.
struct KeepCase {
    const char* what;
    Edition edition;
    UiScript script;
    void (*damage)(OfficerRecord&);
};

// Texts whose showing is not reversible: the bytes stored must survive a Modify that does not
// touch them, while a Build from the same values without the shown slot changes them.
TEST(BuildSlot, UnchangedTextsKeepTheirStoredBytes) {
    const HistoricalRoster roster;
    const KeepCase cases[] = {
        {"jp character without counterpart", kEditionJP, UiScript::GB,
         [](OfficerRecord& r) {
             SetBytes(r.familyName, "\x87\x5F" + ToGameText(Gbk("田"), kEditionJP));
         }},
        {"jp spaces around a reading", kEditionJP, UiScript::FT,
         [](OfficerRecord& r) {
             SetBytes(r.familyReading, "  " + ToGameText(Gbk("おだ"), kEditionJP) + " ");
         }},
        // Shown as "Ab1ノブ", which would be stored full-width: Ａｂ１ノブ.
        {"jp one-byte letters, digits and half-width katakana", kEditionJP, UiScript::GB,
         [](OfficerRecord& r) { SetBytes(r.givenName, std::string("Ab1\xC9\xCC\xDE")); }},
        {"tc form lost through Simplified", kEditionTC, UiScript::FT,
         [](OfficerRecord& r) { SetBytes(r.givenName, std::string("\xAB\xE1\xA5\xD0")); }},
        {"tc biography through BIG5 code", kEditionTC, UiScript::BIG,
         [](OfficerRecord& r) { SetBytes(r.biography[2], std::string(" \xAB\xE1\xA5\xD0")); }},
        {"jp 長 has no BIG5 code through GB2312", kEditionJP, UiScript::BIG,
         [](OfficerRecord& r) { SetText(r.givenName, "信长", kEditionJP); }},
        {"jp full biography line", kEditionJP, UiScript::GB,
         [](OfficerRecord& r) {
             std::string line;
             for (int i = 0; i < 17; ++i)
                 line += ToGameText(Gbk("天"), kEditionJP);
             SetBytes(r.biography[0], line + "\x87\x5F");
             r.lineBreak[0] = 0x0A;  // 18 two-byte characters
         }},
    };
    for (const auto& c : cases) {
        OfficerSlot slot = SampleSlot(c.edition);
        c.damage(slot.record);
        OfficerForm form;
        const ShownOfficer shown = ShowSlot(slot, c.edition, c.script, roster, form);
        // This guards the case itself: if Build without the shown slot reproduced the bytes, the
        // keep check below would pass for any Build.
        ASSERT_NE(BuildSlot(form, slot, 0, c.edition).record, slot.record)
            << c.what << ": showing this text is reversible, the case shows nothing";

        // Another box changes so Build cannot simply return the base. Only leadership may differ
        // from the stored record.
        form.abilities[0] = "55";  // another field changes
        const OfficerSlot built = BuildSlot(form, slot, 0, c.edition, &shown);
        OfficerRecord expected = slot.record;
        expected.leadership = 55;
        EXPECT_EQ(built.record, expected) << c.what;
    }
}

TEST(BuildSlot, ChangedTextsAreStoredByTheRule) {
    const HistoricalRoster roster;
    OfficerSlot slot = SampleSlot(kEditionJP);
    // The same lossy family name, this time edited. The typed text replaces it, trimmed of its
    // spaces, instead of the kept bytes.
    SetBytes(slot.record.familyName, "\x87\x5F" + ToGameText(Gbk("田"), kEditionJP));
    OfficerForm form;
    const ShownOfficer shown = ShowSlot(slot, kEditionJP, UiScript::GB, roster, form);
    form.names[0] = Gbk("  羽柴 ");
    // Seventeen two-byte characters fill bytes 0 to 33, so byte 34 stays zero and lineBreak[1]
    // stays 0. This differs from the 18-character line above, which carries 0x0A.
    form.biography[1] = Gbk("天天天天天天天天天天天天天天天天天");
    const OfficerSlot built = BuildSlot(form, slot, 0, kEditionJP, &shown);
    TextBytes<kNameWidth> hashiba{};
    SetText(hashiba, "羽柴", kEditionJP);
    EXPECT_EQ(built.record.familyName, hashiba);
    EXPECT_EQ(built.record.lineBreak[1], 0x00);
    EXPECT_EQ(built.record.biography[1][34], '\0');

    // The same text shown in one script and read in another is converted, not kept.
    form = shown.form;
    form.script = UiScript::BIG;
    EXPECT_NE(BuildSlot(form, slot, 0, kEditionJP, &shown).record.familyName,
              slot.record.familyName);
}

// The bytes of a text's field in a record.
std::string FieldBytes(const OfficerRecord& r, OfficerText text) {
    const auto bytes = [](const auto& field) { return std::string(field.begin(), field.end()); };
    switch (text) {
        case OfficerText::FamilyName:
            return bytes(r.familyName);
        case OfficerText::GivenName:
            return bytes(r.givenName);
        case OfficerText::FamilyReading:
            return bytes(r.familyReading);
        case OfficerText::GivenReading:
            return bytes(r.givenReading);
        default:
            return bytes(r.biography[static_cast<std::size_t>(text) -
                                     static_cast<std::size_t>(OfficerText::Biography1)]);
    }
}

// The field a text box checks against is the one Build stores into: same width, same trim rule,
// so what the box says (bytes, cut, what the game shows) is what is stored.
TEST(OfficerTextFields, TheBoxesCheckWhatBuildStores) {
    // Stored widths in bytes: 11 for the given name, 19 for a reading and 36 for a biography line.
    // Biography lines are not trimmed.
    EXPECT_EQ(FieldOf(OfficerText::GivenName).width, 11u);
    EXPECT_EQ(FieldOf(OfficerText::FamilyReading).width, 19u);
    EXPECT_EQ(FieldOf(OfficerText::Biography4).width, 36u);
    EXPECT_FALSE(FieldOf(OfficerText::Biography2).trim);
    // Surrounding spaces, Latin letters, texts longer than the narrower fields, an emoji and the
    // empty string.
    const char* const typed[] = {"  织田信长  ",
                                 " 田 ",
                                 "Masamune Date",
                                 "值段值段值段值段值段值段",
                                 "一二三四五六七八九十一二三四五六七八九十",
                                 "正宗😀",
                                 ""};
    const OfficerText texts[] = {OfficerText::FamilyName,    OfficerText::GivenName,
                                 OfficerText::FamilyReading, OfficerText::GivenReading,
                                 OfficerText::Biography1,    OfficerText::Biography4};
    for (const Edition edition : {kEditionJP, kEditionTC}) {
        for (const OfficerText text : texts) {
            for (const char* t : typed) {
                OfficerForm form;
                TextOf(form, text) = ScreenTextOfTyped(t, UiScript::GB);
                const OfficerSlot built = BuildSlot(form, OfficerSlot{}, 0, edition);
                // Each typed text takes a box's path, ScreenTextOfTyped then Build with an empty
                // base. The field's bytes must equal what CheckGameText predicts for the same
                // field.
                EXPECT_EQ(FieldBytes(built.record, text),
                          CheckGameText(t, FieldOf(text), edition, UiScript::GB).fieldBytes)
                    << t << " edition " << edition << " text " << static_cast<int>(text);
            }
        }
    }
}

// A family or given name that the store would give the game as nothing is refused; a stored name
// kept as it is stays out of the judgement.
TEST(StoresEmptyName, JudgesTheNameAfterConversion) {
    const HistoricalRoster roster;
    // A control character vanishes on the way to the Japanese edition; BIG5 keeps its byte.
    const struct {
        const char* family;
        const char* given;
        bool emptyJP;
        bool emptyTC;
    } cases[] = {
        {"织田", "信长", false, false}, {"   ", "信长", true, true}, {"织田", "\t", true, false},
        {"A", " \t ", true, false},     {"A", "B", false, false},    {"😀", "信长", false, false},
    };
    for (const Edition edition : {kEditionJP, kEditionTC}) {
        for (const auto& c : cases) {
            OfficerForm form;
            form.names = {ScreenTextOfTyped(c.family, UiScript::GB),
                          ScreenTextOfTyped(c.given, UiScript::GB)};
            EXPECT_EQ(StoresEmptyName(form, edition, nullptr),
                      edition == kEditionJP ? c.emptyJP : c.emptyTC)
                << c.family << "|" << c.given << " edition " << edition;
        }
    }
    // An officer stored without a given name, shown and stored again untouched, keeps it so.
    OfficerSlot slot = SampleSlot(kEditionJP);
    slot.record.givenName = {};
    OfficerForm form;
    const ShownOfficer shown = ShowSlot(slot, kEditionJP, UiScript::GB, roster, form);
    // With the shown officer, the untouched empty given name is kept as stored and not judged.
    // Without it, the same form counts as empty.
    EXPECT_FALSE(StoresEmptyName(form, kEditionJP, &shown));
    EXPECT_TRUE(StoresEmptyName(form, kEditionJP, nullptr));
}

// stored is the record's portrait number before Show, pick the selection afterwards, and expected
// what Build stores.
struct PortraitCase {
    const char* what;
    std::int32_t stored;
    std::optional<std::int32_t> pick;  // selection picked after Show
    std::int32_t expected;
};

TEST(BuildSlot, PortraitNumberKeptUntilAnotherIsPicked) {
    const HistoricalRoster roster;
    // Without a pick, the stored number stays whatever group it falls in. A pick replaces it by
    // that selection's number: selection 1418 stores 8000, 1200 stores 1221 and 1985 stores 1985.
    const PortraitCase cases[] = {
        {"numbered apart from its selection", 1200, {}, 1200},
        {"no picture", 3000, {}, 3000},
        {"based group", 4003, {}, 4003},
        {"picked 登录武将", 1200, 1418, 8000},
        {"picked PK追加一", 3000, 1200, 1221},
        {"picked extended", 4003, 1985, 1985},
    };
    for (const auto& c : cases) {
        OfficerSlot slot = SampleSlot(kEditionJP);
        slot.record.portraitNumber = c.stored;
        OfficerForm form;
        // A previous selection of 7 is set before Show, so the test can see whether Show replaces
        // it.
        form.selectedPortrait = 7;
        form.portraitPicture = PortraitPicture{PortraitSet::Main, 7};
        const ShownOfficer shown = ShowSlot(slot, kEditionJP, UiScript::GB, roster, form);
        if (c.pick) {
            form.selectedPortrait = *c.pick;
            form.portraitPicture = PictureOfSelection(*c.pick);
        }
        EXPECT_EQ(BuildSlot(form, slot, 0, kEditionJP, &shown).record.portraitNumber, c.expected)
            << c.what;
    }
    // No picture: the selection stays, the other officer's face does not.
    OfficerSlot slot = SampleSlot(kEditionJP);
    slot.record.portraitNumber = 3000;
    OfficerForm form;
    form.selectedPortrait = 7;
    form.portraitPicture = PortraitPicture{PortraitSet::Main, 7};
    ShowSlot(slot, kEditionJP, UiScript::GB, roster, form);
    EXPECT_EQ(form.selectedPortrait, 7);
    EXPECT_EQ(form.portraitPicture, std::nullopt);

    // Without a shown officer a selection outside the maps leaves the base's number.
    form.selectedPortrait = 1389;
    EXPECT_EQ(BuildSlot(form, slot, 0, kEditionJP).record.portraitNumber, 3000);
    // 1317 lies inside a map and stores 4000, while 1389 lies outside and keeps the base's 3000.
    form.selectedPortrait = 1317;
    EXPECT_EQ(BuildSlot(form, slot, 0, kEditionJP).record.portraitNumber, 4000);
}

TEST(BuildSlot, ValuesOfTheBoxes) {
    OfficerSlot base = SampleSlot(kEditionJP);
    // Base fields that Build must clear or overwrite get nonzero values, so the checks can see the
    // change.
    base.spareLink = {1, 77};
    base.record.clearedLong = 9;
    base.record.clearedBytes = {1, 2, 3, 4, 5, 6};
    base.record.preset2 = 99;
    base.record.recordTag.fill('x');
    OfficerForm form;
    form.names = {Gbk("新"), Gbk("武将")};
    form.selectedGender = 0;
    form.selectedStatus = 3;
    form.birthYear = "1500";
    // " 1551.6abc" reads as 1552: the leading space is skipped, the number rounded and the
    // trailing letters ignored.
    form.deathYear = " 1551.6abc";
    form.related[kAffinityBox].number = "339";
    // An empty father box stores 0. A number in the favoured box sets that link's flag to 1, and
    // -1 leaves the disliked link unflagged.
    form.related[kFatherBox].number = "";
    form.related[kFavouredBox].number = "339";
    form.related[kDislikedBox].number = "-1";
    // Empty and "x" give 0 and -5 is kept. The fifth box is stored as duty, here 120.
    form.abilities = {"70", "", "x", "-5", "120"};
    form.distribution = "1499";
    form.bloodClan = "-1";
    form.style = -1;
    form.tactic = 70;

    const OfficerSlot slot = BuildSlot(form, base, 42, kEditionJP);
    const OfficerRecord& r = slot.record;
    // The tag overwrites the base's filler bytes and is followed by two spaces.
    EXPECT_EQ(std::string(r.recordTag.data(), 14), "NOBU13EDITB_V7");
    EXPECT_EQ(r.tagFill, (std::array<std::uint8_t, 2>{0x20, 0x20}));
    // Packs the five presets into decimal digits for one comparison. 70100 means 7, 0, 1, 0 and 0,
    // so the base's preset2 of 99 is overwritten.
    EXPECT_EQ(r.preset1 * 10000 + r.preset2 * 1000 + r.preset3 * 100 + r.preset4 * 10 + r.preset5,
              70100);
    EXPECT_EQ(r.keptWord, base.record.keptWord);
    EXPECT_EQ(r.clearedBytes, (std::array<std::uint8_t, 6>{}));
    EXPECT_EQ(r.clearedLong, 0);
    EXPECT_EQ(r.gender, 0);
    EXPECT_EQ(r.birthYear, 1500);
    EXPECT_EQ(r.deathYear, 1552);
    EXPECT_EQ(r.affinityOfficer, 339);
    EXPECT_EQ(r.fatherOfficer, 0);
    EXPECT_EQ(r.leadership, 70);
    EXPECT_EQ(r.valour, 0);
    EXPECT_EQ(r.intellect, 0);
    EXPECT_EQ(r.politics, -5);
    EXPECT_EQ(slot.spareLink, (OfficerLink{0, 77}));
    EXPECT_EQ(slot.favouredOfficer, (OfficerLink{1, 339}));
    EXPECT_EQ(slot.dislikedOfficer.flag, 0);
    const OfficerCompanion& c = slot.companion;
    EXPECT_EQ(c.duty, 120);
    EXPECT_EQ(c.status, 3);
    // officerId is 10000 plus the index passed to Build, here 42.
    EXPECT_EQ(c.officerId, 10042);
    EXPECT_EQ(c.tactic, 70);
    EXPECT_EQ(c.keptShort, base.companion.keptShort);
    EXPECT_EQ(c.distribution, -1);
    EXPECT_EQ(c.bloodClan, -1);
    EXPECT_EQ(c.styleIndex, 0);  // never the end-of-list mark

    // Empty and -1 store -1, as 1499 did above. Other numbers are stored as typed, even 1650,
    // which lies past the list.
    for (const auto& [box, stored] :
         {std::pair{"-1", -1}, {"", -1}, {"1500", 1500}, {"1599", 1599}, {"1650", 1650}}) {
        form.distribution = box;
        EXPECT_EQ(BuildSlot(form, base, 0, kEditionJP).companion.distribution, stored) << box;
    }
    // style -1, the end-of-list mark, was stored as 0 above. A real index is stored as it is.
    form.style = 4;
    EXPECT_EQ(BuildSlot(form, base, 0, kEditionJP).companion.styleIndex, 4);
}

// Showing an officer with gender 0 and status 3 and storing it unchanged keeps both; so does a
// distribution beyond the list.
TEST(BuildSlot, ShownOptionsAreStoredUnchanged) {
    const HistoricalRoster roster;
    OfficerSlot slot = SampleSlot(kEditionJP);
    slot.record.gender = 0;
    slot.companion.status = 3;
    slot.companion.distribution = 1650;
    OfficerForm form;
    const ShownOfficer shown = ShowSlot(slot, kEditionJP, UiScript::GB, roster, form);
    // 1650 has no item in the list, so item 0 is shown. Build still stores 1650 because it has the
    // shown officer.
    EXPECT_EQ(form.distributionItem, 0);
    const OfficerSlot built = BuildSlot(form, OfficerSlot{}, 3, kEditionJP, &shown);
    EXPECT_EQ(built.record.gender, 0);
    EXPECT_EQ(built.companion.status, 3);
    EXPECT_EQ(built.companion.distribution, 1650);
}

}  // namespace
}  // namespace kestrix

namespace kestrix {
namespace {

// Switching the display script while an officer is shown: untouched texts keep their stored
// bytes in every order of switches, a typed text follows the new script.
TEST(SwitchFormScript, UntouchedTextsSurviveEverySwitch) {
    // Four orders of three scripts, one returning to BIG, so kept bytes must survive leaving a
    // script and coming back to it.
    const UiScript orders[][3] = {
        {UiScript::GB, UiScript::BIG, UiScript::FT},
        {UiScript::BIG, UiScript::GB, UiScript::FT},
        {UiScript::FT, UiScript::BIG, UiScript::GB},
        {UiScript::BIG, UiScript::FT, UiScript::BIG},
    };
    for (const Edition edition : {kEditionJP, kEditionTC}) {
        HistoricalRoster roster = RosterWithNewOfficers();
        OfficerSlot slot = SampleSlot(edition);
        // 長 has no code of its own on the BIG5-code road, 〓-prone on every other.
        SetBytes(slot.record.familyName, "\x87\x5F" + ToGameText(Gbk("田"), edition));
        for (const auto& order : orders) {
            // The roster is switched together with the form, so the related officer's name stays
            // readable in form.script.
            roster.ShowIn(order[0]);
            OfficerForm form;
            // shown is optional and passed in so SwitchFormScript can update it. The ASSERT checks
            // it was not reset.
            std::optional<ShownOfficer> shown = ShowSlot(slot, edition, order[0], roster, form);
            form.biography[1] = ToUiScript(Gbk("新行"), order[0]);  // typed by the player
            for (const UiScript to : {order[1], order[2]}) {
                roster.ShowIn(to);
                form = SwitchFormScript(form, to, edition, roster, shown);
                ASSERT_TRUE(shown);
                EXPECT_EQ(form.script, to);
                EXPECT_EQ(shown->form.script, to);
            }
            const OfficerSlot built = BuildSlot(form, slot, 0, edition, &*shown);
            EXPECT_EQ(built.record.familyName, slot.record.familyName) << int(edition);
            EXPECT_EQ(built.record.givenName, slot.record.givenName) << int(edition);
            EXPECT_EQ(built.record.biography[0], slot.record.biography[0]) << int(edition);
            // The typed line follows each switch and still reads 新行 once stored.
            EXPECT_EQ(Utf8(ShowText(built.record.biography[1], edition)), "新行") << int(edition);
            EXPECT_EQ(Utf8(FromUiScript(form.related[kAffinityBox].name, form.script)), "新二");
        }
    }
}

}  // namespace
}  // namespace kestrix
