// Black-box tests of `kestrix-cli officers` and `kestrix-cli exchange`: the program is run from
// the program folder as a user would run it.
#include <gtest/gtest.h>

#include <cstring>

#include "core/config/program_folder.h"
#include "core/editor/officer_sheet.h"
#include "core/officer/edit_data_file.h"
#include "core/officer/officer_fixtures.h"
#include "support/cli_run.h"

namespace kestrix {
namespace {

namespace fs = std::filesystem;
using test::Append;
using test::Cli;
using test::CliRun;
using test::MakeSlot;
using test::SlotBytes;

// Zero-fills the fixed field, then copies `bytes` to its front, so the unused tail stays zero and
// an empty string leaves the field all zero; the length is not checked against the field's, so
// `bytes` must fit.
void SetText(auto& field, const std::string& bytes) {
    field.fill(0);
    std::memcpy(field.data(), bytes.data(), bytes.size());
}

// 織田 信長 (おだ) in Shift-JIS; link flags differ from officer to officer.
std::vector<OfficerSlot> ThreeOfficers() {
    // Three slots built with different MakeSlot arguments; only the first one gets texts below.
    std::vector<OfficerSlot> officers = {MakeSlot(1, 1, 0, 1), MakeSlot(2), MakeSlot(3, 0, 1, 2)};
    SetText(officers[0].record.familyName, "\x90\x44\x93\x63");
    SetText(officers[0].record.givenName, "\x90\x4d\x92\xb7");
    SetText(officers[0].record.familyReading, "\x82\xa8\x82\xbe");
    SetText(officers[0].record.givenReading, "");
    for (auto& line : officers[0].record.biography)
        SetText(line, "");
    SetText(officers[0].record.biography[1], "\x90\x44\x93\x63");
    return officers;
}

// An edit-data file of the three officers, ended by a terminator slot.
void WriteThreeOfficers(const fs::path& path) {
    Bytes file = test::OddHeader();
    for (const auto& s : ThreeOfficers())
        Append(file, SlotBytes(s));
    Append(file, test::TerminatorBytes());
    test::WriteBytes(path, file);
}

TEST(CliOfficersTest, ResaveWritesWhatSaveAllPredicts) {
    const test::TempFolder dir("cli-resave");
    const fs::path path = dir.path() / "EDATA000.13q";
    Bytes file = test::OddHeader();
    for (const auto& s : ThreeOfficers())
        Append(file, SlotBytes(s));
    Append(file, test::TerminatorBytes(1));
    // The bytes the resave rewrites: a 20-byte header, the three slots (371 + 8, 371 and 371 + 4
    // bytes), then 997 empty slots of 367 bytes; 20 + 379 + 371 + 375 + 365899 = 367044.
    const std::size_t written = 20 + (371 + 8) + 371 + (371 + 4) + 997 * 367;
    // 1234 filler bytes past that end; each is the low byte of the current size times 31, e.g. at
    // size 1000, 31000 mod 256 = 24, so a shifted or lost tail shows up in the comparison.
    while (file.size() < written + 1234)
        file.push_back(static_cast<std::uint8_t>(file.size() * 31));
    test::WriteBytes(path, file);

    const CliRun run = Cli({"officers", "resave", path.string(), "--edition", "jp"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Only checks that the output contains a 3.
    EXPECT_NE(run.out.find("3"), std::string::npos) << run.out;

    Bytes expected(file.begin(), file.begin() + 20);
    // The resave is expected to write the tag NOBU13EDIT_V7 over the header's first 13 bytes and
    // keep its other 7.
    std::memcpy(expected.data(), "NOBU13EDIT_V7", 13);
    for (const auto& s : ThreeOfficers())
        Append(expected, SlotBytes(s));
    // The empty-slot bytes come from the program folder; the ASSERT_EQ below holds only if the
    // block and the slots have the lengths counted in `written`.
    const EmptySlotBlock block = ReadEmptySlotBlock(ProgramFolder());
    for (int i = 0; i < 997; ++i)
        expected.insert(expected.end(), block.begin(), block.end());
    ASSERT_EQ(expected.size(), written);
    // Everything past the rewritten part must come through byte for byte.
    expected.insert(expected.end(), file.begin() + static_cast<std::ptrdiff_t>(written),
                    file.end());
    EXPECT_EQ(*ReadFileBytes(path), expected);

    // A failure names its reason and leaves the file alone.
    fs::permissions(path, fs::perms::owner_read);
    // With the file now read-only, a second resave must fail, name 只读 in its message and leave the
    // bytes as the first resave wrote them.
    const CliRun refused = Cli({"officers", "resave", path.string(), "--edition", "jp"});
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.err.find("只读"), std::string::npos) << refused.err;
    EXPECT_EQ(*ReadFileBytes(path), expected);

    // A missing input fails without creating the file.
    const CliRun missing =
        Cli({"officers", "resave", (dir.path() / "none.13q").string(), "--edition", "jp"});
    EXPECT_NE(missing.status, 0);
    EXPECT_FALSE(fs::exists(dir.path() / "none.13q"));
}

TEST(CliOfficersTest, DumpShowsEveryField) {
    const test::TempFolder dir("cli-dump");
    const fs::path path = dir.path() / "EDATA000.13q";
    WriteThreeOfficers(path);

    const CliRun run = Cli({"officers", "dump", path.string(), "--edition", "jp"});
    ASSERT_EQ(run.status, 0) << run.err;
    const OfficerSlot first = ThreeOfficers()[0];
    // Fragments of the JSON output; the indentation inside them fixes the nesting the dump writes,
    // and keptWord and keptShort come from the fixture instead of fixed numbers.
    const std::vector<std::string> wanted = {
        "\"header\": \"6e6f62753133656469745f7639a1b2c378563412\"",
        "\"officerCount\": 3",
        "\"slot\": 2",
        "\"familyName\": \"織田\"",
        "\"givenName\": \"信長\"",
        "\"familyReading\": \"おだ\"",
        "\"biography\": [\n        \"\",\n        \"織田\",\n        \"\",\n        \"\"\n      ]",
        "\"lineBreak\": [\n        10,\n        0,\n        1\n      ]",
        "\"recordTag\": \"4e4f4255313345444954425f5637\"",
        "\"keptWord\": " + std::to_string(first.record.keptWord),
        "\"preset5\": 16909060",
        "\"spareLink\": {\n        \"flag\": 1,\n        \"value\": 1515870810\n      }",
        "\"favouredOfficer\": {\n        \"flag\": 0\n      }",
        "\"dislikedOfficer\": {\n        \"flag\": 2\n      }",
        "\"keptShort\": " + std::to_string(first.companion.keptShort),
        "\"officerId\": 10001",
        "\"styleIndex\": 3",
        "\"aptitude\": [\n        0,\n        1,\n        2,\n        3,\n        4\n      ]",
    };
    for (const auto& w : wanted)
        EXPECT_NE(run.out.find(w), std::string::npos) << w << "\n" << run.out;

    // An edition the program does not know is refused.
    const CliRun bad = Cli({"officers", "dump", path.string(), "--edition", "xx"});
    EXPECT_NE(bad.status, 0);
}

TEST(CliOfficersTest, ExchangeDumpShowsTheSlotAndHeader) {
    const test::TempFolder dir("cli-exchange");
    const fs::path path = dir.path() / "a.13B";
    // An exchange file: 16 header bytes, NOBU13EDIT_V7 and three spaces, followed by the third
    // officer's slot and no terminator.
    Bytes file = {'N', 'O', 'B', 'U', '1', '3',  'E',  'D',
                  'I', 'T', '_', 'V', '7', 0x20, 0x20, 0x20};
    Append(file, SlotBytes(ThreeOfficers()[2]));
    test::WriteBytes(path, file);
    const CliRun run = Cli({"exchange", "dump", path.string(), "--edition", "jp"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The header is dumped as the hex of those 16 bytes.
    EXPECT_NE(run.out.find("\"header\": \"4e4f42553133454449545f5637202020\""), std::string::npos)
        << run.out;
    // The third officer's favoured officer is expected with flag 1 and value 10003.
    EXPECT_NE(
        run.out.find("\"favouredOfficer\": {\n        \"flag\": 1,\n        \"value\": 10003"),
        std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\"birthYear\": 1503"), std::string::npos);
}

// An exchange file of the Japanese edition written for the Traditional-Chinese one: the edition
// that wrote it is told from its kana; the kana it cannot carry are listed; a file whose texts do
// not tell needs --from.
TEST(CliOfficersTest, ExchangeConvertCarriesAnOfficerToTheOtherEdition) {
    const test::TempFolder dir("cli-convert");
    const fs::path jp = dir.path() / "a.13P";
    const fs::path tc = dir.path() / "b.13P";
    Bytes file = {'N', 'O', 'B', 'U', '1', '3',  'E',  'D',
                  'I', 'T', '_', 'V', '7', 0x20, 0x20, 0x20};
    Append(file, SlotBytes(ThreeOfficers()[0]));  // 織田信長, おだ
    test::WriteBytes(jp, file);
    // Converting to tc reports each kana it cannot carry; the family reading おだ yields a line for
    // お.
    const CliRun run = Cli({"exchange", "convert", jp.string(), tc.string(), "--to", "tc"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("姓読：お → "), std::string::npos) << run.out;
    const CliRun dump = Cli({"exchange", "dump", tc.string(), "--edition", "tc"});
    // Dumped as the tc edition, the family name reads 织田.
    EXPECT_NE(dump.out.find("\"familyName\": \"织田\""), std::string::npos) << dump.out;

    // The converted file holds kanji only: which edition wrote it is not told by its bytes here,
    // so the way back works with --from.
    const fs::path back = dir.path() / "c.13P";
    // Without kana to go by, the edition is given with --from tc; the way back restores 織田 in the
    // jp dump.
    const CliRun again =
        Cli({"exchange", "convert", tc.string(), back.string(), "--to", "jp", "--from", "tc"});
    ASSERT_EQ(again.status, 0) << again.err;
    const CliRun home = Cli({"exchange", "dump", back.string(), "--edition", "jp"});
    EXPECT_NE(home.out.find("\"familyName\": \"織田\""), std::string::npos) << home.out;
}

TEST(CliOfficersTest, CheckNamesEachFindingAndFailsWhenThereIsAny) {
    const test::TempFolder dir("cli-check");
    const fs::path path = dir.path() / "EDATA000.13q";
    std::vector<OfficerSlot> officers = ThreeOfficers();
    // Every slot is given values the check accepts, so the clean file prints nothing and exits 0.
    for (OfficerSlot& s : officers) {
        OfficerRecord& r = s.record;
        r.leadership = r.valour = r.intellect = r.politics = 70;
        r.birthYear = 1500;
        r.deathYear = 1550;
        r.origin = 1;
        r.affinityOfficer = 339;
        s.companion.duty = 50;
        s.companion.homeCastle = 36;
        s.companion.voice = 4;
        // Copying the first officer's names into each slot (the first onto itself) makes every
        // finding read 織田信長.
        r.familyName = officers[0].record.familyName;
        r.givenName = officers[0].record.givenName;
    }
    // Captures `officers` by reference, so each call writes the slots as they are at that moment.
    const auto write = [&] {
        Bytes file = test::OddHeader();
        for (const auto& s : officers)
            Append(file, SlotBytes(s));
        Append(file, test::TerminatorBytes());
        test::WriteBytes(path, file);
    };
    write();
    const CliRun clean = Cli({"officers", "check", path.string(), "--edition", "jp"});
    EXPECT_EQ(clean.status, 0) << clean.err;
    EXPECT_EQ(clean.out, "");

    // Three faults in two slots: leadership 150 above the game's 120, a new officer (10002) as
    // affinity officer, and voice 6.
    officers[0].record.leadership = 150;
    officers[2].record.affinityOfficer = 10002;
    officers[2].companion.voice = 6;
    write();
    const CliRun found = Cli({"officers", "check", path.string(), "--edition", "jp"});
    // Any finding makes the exit status 1; the lines come in slot order, both of slot 2's findings
    // in one run, and stderr must contain a 3.
    EXPECT_EQ(found.status, 1) << found.err;
    EXPECT_EQ(found.out,
              "slot 0 織田信長: 統率 150（游戏可选 1 至 120）\n"
              "slot 2 織田信長: 相性武将 10002：注：此项不能选择新武将为相性武将，否则跳出游戏！\n"
              "slot 2 織田信長: 声 6（游戏没有这个声音）\n");
    EXPECT_NE(found.err.find("3"), std::string::npos) << found.err;
}

}  // namespace
}  // namespace kestrix

namespace kestrix {
namespace {

// The table file round trip from the command line: an export imports as no change; a changed cell
// is listed by --dry-run without a write, then saved; a refused file names its cell and writes
// nothing.
TEST(CliOfficersTest, ATableFileGoesOutAndComesBackThroughTheSave) {
    const test::TempFolder dir("cli-table");
    const fs::path path = dir.path() / "EDATA000.13q";
    WriteThreeOfficers(path);
    // Resaving first makes `saved` the bytes of a file in the form a save writes, so an import
    // with no change can be compared byte for byte.
    ASSERT_EQ(Cli({"officers", "resave", path.string(), "--edition", "jp"}).status, 0);
    const Bytes saved = *ReadFileBytes(path);

    const fs::path sheet = dir.path() / "table.tsv";
    const CliRun exported =
        Cli({"officers", "table", "export", path.string(), sheet.string(), "--edition", "jp"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    // Runs the import with the fixed arguments plus `more`, such as --dry-run.
    const auto import = [&](std::vector<std::string> more) {
        std::vector<std::string> args{"officers",     "table",     "import", path.string(),
                                      sheet.string(), "--edition", "jp"};
        args.insert(args.end(), more.begin(), more.end());
        return Cli(args);
    };
    const CliRun same = import({});
    ASSERT_EQ(same.status, 0) << same.err;
    // An unchanged sheet reports 0 changed and 0 added officers and leaves the file as it was.
    EXPECT_EQ(same.out, "将修改 0 名武将，添加 0 名武将。\n");
    EXPECT_EQ(*ReadFileBytes(path), saved);

    std::string text = *ReadSheetFile(sheet);
    // Rows are CRLF-separated and tab-separated with the slot number first; this row is slot 0
    // with its family and given name.
    const std::string first = "\r\n0\t織田\t信長\t";
    ASSERT_NE(text.find(first), std::string::npos) << text;
    text.replace(text.find(first), first.size(), "\r\n0\t織田\t信忠\t");
    test::WriteBytes(sheet, Bytes(text.begin(), text.end()));
    // --dry-run must list the change of given name and write nothing.
    const CliRun dry = import({"--dry-run"});
    ASSERT_EQ(dry.status, 0) << dry.err;
    EXPECT_NE(dry.out.find("0 織田信忠 · 名：信長 → 信忠"), std::string::npos) << dry.out;
    EXPECT_EQ(*ReadFileBytes(path), saved);
    ASSERT_EQ(import({}).status, 0);
    // The real import keeps the previous bytes in EDATA000.13q.bak.
    EXPECT_EQ(*ReadFileBytes(dir.path() / "EDATA000.13q.bak"), saved);
    const CliRun dump = Cli({"officers", "dump", path.string(), "--edition", "jp"});
    EXPECT_NE(dump.out.find("信忠"), std::string::npos);

    const std::string changed = "\r\n0\t織田\t信忠\t";
    text.replace(text.find(changed), changed.size(), "\r\nx\t織田\t信忠\t");
    test::WriteBytes(sheet, Bytes(text.begin(), text.end()));
    const Bytes before = *ReadFileBytes(path);
    const CliRun refused = import({});
    EXPECT_EQ(refused.status, 2) << refused.err;
    EXPECT_NE(refused.err.find("第 2 行「编号」"), std::string::npos) << refused.err;
    EXPECT_EQ(*ReadFileBytes(path), before);
}

}  // namespace
}  // namespace kestrix
