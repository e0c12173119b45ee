/*
 * Holds the editor's working state over the officer table: the table read from the edit-data file,
 * the name tables derived from it and the roster, the slot being edited, and flags for modified,
 * damaged and read-only. Load must succeed before SaveAll will write, and a damaged file is loaded
 * read-only. Sheet imports and batch edits are planned against the current table without touching
 * it, and only ApplySheet replaces it. Exchange files (".13b"/".13p") in the exchange folder are
 * read into a separate buffer, exchange_, carried over to the current edition, and Export writes
 * the form back out through that same buffer.
 */
#include "core/editor/officer_workspace.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "core/editor/officer_checks.h"
#include "core/editor/roster_table.h"
#include "core/encoding/encoding.h"
#include "core/encoding/unicode.h"
#include "core/io/messages.h"
#include "core/list/officer_rows.h"
#include "core/officer/portrait_numbers.h"
#include "core/text/text.h"

namespace kestrix {

namespace fs = std::filesystem;

namespace {

// The related-officer number a new officer's affinity box starts with.
constexpr std::int32_t kDefaultAffinityOfficer = 339;

// Works byte by byte; the unsigned cast keeps bytes of multibyte UTF-8 from reaching tolower as
// negative values.
std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool IsExchangeFileName(const std::string& name) {
    const std::string lower = Lower(name);
    // The size check refuses a bare ".13b" with nothing before it. Case is ignored, so "A.13P" and
    // "a.13p" both count.
    return lower.size() > 4 && (lower.ends_with(".13b") || lower.ends_with(".13p"));
}

// A name the exchange folder can hold as one file: no separator, no reserved or control
// character, not "." or "..".
bool IsPlainFileName(std::string_view utf8) {
    if (utf8.empty() || utf8 == "." || utf8 == "..")
        return false;
    // UTF-8 bytes of non-ASCII characters are all 0x80 or above, so Japanese or Chinese names pass
    // this check.
    return std::none_of(utf8.begin(), utf8.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F ||
               std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
    });
}

// The name in the characters the game's files hold: Japanese forms through Shift-JIS, Traditional
// forms through BIG5.
std::string GameCharacters(const std::string& cp936, Edition edition) {
    // A round trip through the game's own text, so any character the game's encoding alters comes
    // back altered. Traditional bytes are read as BIG5 directly; the others are turned back into
    // CP936 first.
    const std::string game = ToGameText(cp936, edition);
    if (edition == kEditionTC)
        return Big5ToUtf8(game);
    return Cp936ToUtf8(FromGameText(game, edition));
}

}  // namespace

const char* ExportGameNameQuestion(Edition edition) {
    return edition == kEditionTC ? msg::kExportGameNameQuestionTc : msg::kExportGameNameQuestion;
}

// file_ is built from files_.editData after files_ has been moved in. That relies on files_ being
// declared before file_.
OfficerWorkspace::OfficerWorkspace(Edition edition, OfficerWorkspaceFiles files)
    : edition_(edition),
      files_(std::move(files)),
      file_(files_.editData),
      table_(std::make_unique<OfficerTable>()) {}

// Also used as the blank for every new officer of a sheet import or batch edit. Its texts appear
// in the current script.
OfficerForm OfficerWorkspace::DefaultForm() const {
    OfficerForm form;
    form.script = script_;
    const auto shown = [this](const char* utf8) { return FixedTextInScript(utf8, script_); };
    form.names = {shown("新"), shown("武将")};
    form.readings = {shown("ぁぉぇお"), shown("きこぜづ")};
    form.biographyEnabled = {true, true, true, true};
    form.selectedGender = 1;
    form.selectedPortrait = 0;
    form.portraitPicture = PictureOfSelection(0);
    // The years a new officer is stored with; the lifespan and both bars agree with them.
    form.birthYear = "1500";
    form.lifespan = "51";
    form.deathYear = "1551";
    form.yearBar = 1500;
    form.lifespanBar = 51;
    form.selectedOrigin = 0;
    form.related = {};
    RelatedOfficerView& affinity = form.related[kAffinityBox];
    affinity.number = std::to_string(kDefaultAffinityOfficer);
    // If the number has no roster row, the box keeps only the number, with no name or picture.
    if (const auto row = HistoricalRoster::RowOfOfficer(kDefaultAffinityOfficer)) {
        affinity.name = names_.roster.ShownName(*row);
        // A stand-in row has no face to show.
        if (const RosterRow* cells = names_.roster.Row(*row))
            affinity.picture = RosterPicture(*row, *cells);
    }
    form.abilities = {"70", "70", "70", "70", "70"};
    form.aptitudes = {};
    form.selectedCastle = kDefaultCastle;
    form.castleName = ToUiScript(CastleName(kDefaultCastle), script_);
    form.selectedStatus = 7;
    form.appearance = 1;  // 登场
    form.selectedVoice = 4;
    form.tactic = 0;
    form.distributionItem = 0;
    form.distribution = "-1";
    form.bloodClan = "-1";
    form.bloodClanLabel = shown("无血族");
    form.style = 0;
    return form;
}

// The roster loads only once per workspace, and a failure there is returned as a warning, not a
// refusal. The table is read into a fresh object, so a failed read leaves table_ as it was.
Outcome<TableLoadInfo> OfficerWorkspace::Load() {
    TableLoadInfo info;
    if (!rosterLoaded_) {
        if (const Outcome<> rows =
                LoadRosterInUse(names_.roster, files_.programFolder, files_.userDataFolder);
            !rows) {
            info.rosterWarning = rows.problem();
        }
        rosterLoaded_ = true;
    }
    auto loaded = std::make_unique<OfficerTable>();
    loaded->emptySlotBlock = ReadEmptySlotBlock(files_.programFolder);
    const Outcome<EditDataLoad> read = file_.Load(*loaded);
    if (!read)
        return read.problem();
    table_ = std::move(loaded);
    tableRead_ = true;
    RefreshNames();
    info.missing = read->missing;
    damaged_ = read->Damaged();
    // A damaged file makes the workspace read-only until a later load finds it whole.
    readOnly_ = damaged_;
    if (damaged_)
        info.damage = Problem{msg::kEditDataDamaged, files_.editData,
                              EditDataDamage(*read, table_->officerCount)};
    // For example, a held slot of 120 after loading a table of 100 officers falls back to -1, the
    // new officer.
    if (!heldSlot())
        currentSlot_ = -1;
    modified_ = false;
    return info;
}

// Any value outside 0..officerCount-1, such as the -1 set elsewhere, means no table officer is
// held.
std::optional<int> OfficerWorkspace::heldSlot() const {
    if (currentSlot_ >= 0 && currentSlot_ < table_->officerCount)
        return currentSlot_;
    return std::nullopt;
}

std::string OfficerWorkspace::HeldOfficerText() const {
    const std::optional<int> slot = heldSlot();
    // The message is turned into CP936 here.
    if (!slot)
        return Utf8ToCp936(msg::kHeldNewOfficer);
    const OfficerRow row =
        OfficerRowOf(table_->slots[static_cast<std::size_t>(*slot)], *slot, edition_);
    return std::to_string(*slot) + " " + row.name;
}

// Tries "X.damaged", then "X.damaged2", "X.damaged3" and so on, returning the first name that does
// not exist. A name whose existence check fails is skipped, not returned.
fs::path OfficerWorkspace::DamagedCopyPath() const {
    std::error_code ec;
    for (int n = 1;; ++n) {
        fs::path copy = files_.editData;
        copy += ".damaged";
        if (n > 1)
            copy += std::to_string(n);
        if (!fs::exists(copy, ec) && !ec)
            return copy;
        ec.clear();
    }
}

// The roster's shown names follow the script from now on.
void OfficerWorkspace::setScript(UiScript script) {
    script_ = script;
    names_.roster.ShowIn(script);
}

void OfficerWorkspace::RefreshNames() {
    // The new-officer rows and the distributed names always follow the table.
    names_.distributed = DistributedNames();
    RefreshNameTables(*table_, names_, edition_);
}

// Names are refreshed after every undo or redo, since either can add, remove or rename officers.
void OfficerWorkspace::UndoChange(const TableChange& change) {
    kestrix::UndoChange(*table_, change);
    RefreshNames();
}

void OfficerWorkspace::RedoChange(const TableChange& change) {
    kestrix::RedoChange(*table_, change);
    RefreshNames();
}

// A new officer goes after all existing ones, so it becomes the held slot at officerCount-1.
Outcome<> OfficerWorkspace::Add(const OfficerForm& values, const ShownOfficer* shown) {
    Outcome<> done = AddOfficer(*table_, names_, values, edition_, shown);
    if (done) {
        modified_ = true;
        currentSlot_ = table_->officerCount - 1;
    }
    return done;
}

// On success, returns the texts of findings that allow the store. The first refused finding stops
// the check instead. With checkValues false, only the name is checked.
Outcome<std::vector<std::string>> OfficerWorkspace::CheckStore(const OfficerForm& values,
                                                               const ShownOfficer* shown,
                                                               bool checkValues) const {
    // A name of characters that all vanish on the way to the game is as empty as one never typed.
    if (StoresEmptyName(values, edition_, shown))
        return Problem{msg::kItemNameMissing, {}, {}};
    std::vector<std::string> outside;
    if (!checkValues)
        return outside;
    for (OfficerFinding& finding :
         CheckOfficer(BuildSlot(values, OfficerSlot{}, 0, edition_, shown))) {
        if (finding.refused)
            return Problem{std::move(finding.text), {}, {}};
        outside.push_back(std::move(finding.text));
    }
    return outside;
}

Outcome<> OfficerWorkspace::Modify(const OfficerForm& values, const ShownOfficer* shown) {
    Outcome<> done = ModifyOfficer(*table_, names_, currentSlot_, values, edition_, shown);
    if (done)
        modified_ = true;
    return done;
}

// A grid row is one above its slot. Deleting grid row 5 removes slot 4: a held slot 4 becomes -1,
// 7 becomes 6, and 2 stays 2.
Outcome<> OfficerWorkspace::Delete(int gridRow) {
    Outcome<> done = DeleteOfficer(*table_, names_, gridRow);
    if (done) {
        modified_ = true;
        const int deleted = gridRow - 1;
        if (currentSlot_ == deleted)
            currentSlot_ = -1;
        else if (currentSlot_ > deleted)
            --currentSlot_;
    }
    return done;
}

std::string OfficerWorkspace::ExportSheet(char separator) const {
    return WriteOfficerSheet(*table_, names_.roster, edition_, separator);
}

Outcome<SheetPlan> OfficerWorkspace::PlanSheet(std::string_view bytes,
                                               const SheetImportOptions& options) const {
    // A read-only table is refused before any planning. The plan itself only reads table_.
    if (readOnly_)
        return Problem{msg::kEditDataReadOnly, files_.editData, {}, ProblemKind::Refused};
    return PlanSheetImport(bytes, *table_, names_, DefaultForm(), edition_, options);
}

Outcome<SheetPlan> OfficerWorkspace::PlanBatch(std::span<const int> slots, std::string_view column,
                                               std::string_view value) const {
    if (readOnly_)
        return Problem{msg::kEditDataReadOnly, files_.editData, {}, ProblemKind::Refused};
    return PlanBatchEdit(*table_, names_, DefaultForm(), edition_, slots, column, value);
}

// Copies the planned table over the current one; the plan has to have been made against this same
// table.
void OfficerWorkspace::ApplySheet(const SheetPlan& plan) {
    *table_ = *plan.table;
    RefreshNames();
    modified_ = true;
}

// The roster file is installed first, then loaded into a fresh roster. If that load fails, the
// previous roster stays in use.
Outcome<fs::path> OfficerWorkspace::InstallRoster(const fs::path& source) {
    Outcome<fs::path> installed = InstallRosterTable(source, files_.userDataFolder);
    if (!installed)
        return installed;
    HistoricalRoster roster;
    roster.ShowIn(script_);
    if (Outcome<> loaded = LoadRosterInUse(roster, files_.programFolder, files_.userDataFolder);
        !loaded)
        return loaded.problem();
    names_.roster = std::move(roster);
    RefreshNames();
    return installed;
}

Outcome<> OfficerWorkspace::ExportRoster(const fs::path& target) const {
    return ExportRosterTable(names_.roster, target);
}

// Order matters: an unread table, then a read-only one, is refused before anything is written.
Outcome<> OfficerWorkspace::SaveAll() {
    if (!tableRead_)
        return Problem{msg::kEditDataNotRead, files_.editData, {}};
    if (readOnly_)
        return Problem{msg::kEditDataReadOnly, files_.editData, {}};
    if (damaged_) {
        // The damaged original may hold more than could be read: it is kept before anything
        // writes over it.
        const Outcome<Bytes> original =
            ReadFileBytes(files_.editData, kEditDataReadLimit + kMaxSlotSize);
        if (!original)
            return Because(msg::kEditDataDamagedCopyFailed, original.problem());
        if (const Outcome<> kept = SaveReplacing(DamagedCopyPath(), *original); !kept)
            return Because(msg::kEditDataDamagedCopyFailed, kept.problem());
        // Cleared once the copy exists, so later saves do not make more copies.
        damaged_ = false;
    }
    Outcome<> saved = file_.SaveAll(*table_);
    if (saved)
        modified_ = false;
    return saved;
}

// An error while iterating simply ends the list. Names are sorted by their UTF-8 bytes.
std::vector<std::string> OfficerWorkspace::ExchangeFiles() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(files_.exchangeFolder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::u8string name = it->path().filename().u8string();
        std::string text(name.begin(), name.end());
        if (IsExchangeFileName(text) && it->is_regular_file(ec))
            names.push_back(std::move(text));
    }
    std::sort(names.begin(), names.end());
    return names;
}

Outcome<fs::path> OfficerWorkspace::ExchangeFilePath(const std::string& fileName) const {
    // Both tests apply, so a name with a folder separator is refused even if it ends in ".13p".
    if (!IsPlainFileName(fileName) || !IsExchangeFileName(fileName))
        return Problem{msg::kExchangeNameInvalid,
                       fs::path(std::u8string(fileName.begin(), fileName.end())),
                       {}};
    return files_.exchangeFolder / std::u8string(fileName.begin(), fileName.end());
}

Outcome<> OfficerWorkspace::ImportExchange(const std::string& fileName,
                                           std::optional<Edition> writtenBy) {
    const Outcome<fs::path> path = ExchangeFilePath(fileName);
    if (!path)
        return path.problem();
    return ImportExchangeFile(*path, writtenBy);
}

// With no writtenBy, the file is taken as already in the current edition. The notes of an earlier
// import are replaced.
Outcome<> OfficerWorkspace::ImportExchangeFile(const fs::path& path,
                                               std::optional<Edition> writtenBy) {
    ExchangeFile read;
    if (Outcome<> whole = ReadExchangeFile(path, read); !whole)
        return whole;
    EditionTransfer carried = TransferToEdition(read.slot, writtenBy.value_or(edition_), edition_);
    read.slot = std::move(carried.slot);
    exchangeNotes_ = std::move(carried.notes);
    // The table is untouched; the read officer is held in exchange_ alone.
    exchange_ = read;
    // The editor now holds an officer that is not in the table.
    currentSlot_ = -1;
    return {};
}

// Reads into a scratch buffer, so exchange_ and the held slot stay as they are.
Outcome<TextCode> OfficerWorkspace::ExchangeTextCodeAt(const fs::path& path) const {
    ExchangeFile probe;
    if (Outcome<> whole = ReadExchangeFile(path, probe); !whole)
        return whole.problem();
    return TextCodeOf(probe.slot);
}

Outcome<> OfficerWorkspace::CheckExchangeFile(const std::string& fileName) const {
    const Outcome<fs::path> path = ExchangeFilePath(fileName);
    if (!path)
        return path.problem();
    return CheckExchangeFileAt(*path);
}

Outcome<> OfficerWorkspace::CheckExchangeFileAt(const fs::path& path) const {
    ExchangeFile probe;
    return ReadExchangeFile(path, probe);
}

// Family and given name, each trimmed, are joined in CP936. For example, "山田" and "太郎" give
// "山田太郎.13P" in the exchange folder.
Outcome<fs::path> OfficerWorkspace::ExportPath(const OfficerForm& values,
                                               bool gameEncodedName) const {
    const std::string cp936 = FromUiScript(TrimSpaces(values.names[0]), values.script) +
                              FromUiScript(TrimSpaces(values.names[1]), values.script);
    if (cp936.empty())
        return Problem{msg::kExportNameEmpty, {}, {}};
    const std::string utf8 = gameEncodedName ? GameCharacters(cp936, edition_) : Cp936ToUtf8(cp936);
    if (!IsPlainFileName(utf8))
        return Problem{msg::kExportNameInvalid, {}, utf8};
    const std::string fileName = utf8 + ".13P";
    return files_.exchangeFolder / std::u8string(fileName.begin(), fileName.end());
}

Outcome<> OfficerWorkspace::Export(const OfficerForm& values, const fs::path& path,
                                   const ShownOfficer* shown) {
    // The officer number a newly added officer would get; fields the editor does not write keep
    // what the buffer last held.
    OfficerSlot slot = BuildSlot(values, exchange_.slot, table_->officerCount, edition_, shown);
    // The distribution, blood clan and spare link are cleared, so the exported officer carries
    // none of these links.
    slot.companion.distribution = -1;
    slot.companion.bloodClan = -1;
    slot.spareLink = {};
    // The buffer takes the new slot before the write, even if the write then fails.
    exchange_.slot = slot;
    return WriteExchangeFile(path, exchange_);
}

Outcome<> OfficerWorkspace::DeleteExchangeFile(const std::string& fileName) {
    const Outcome<fs::path> path = ExchangeFilePath(fileName);
    if (!path)
        return path.problem();
    std::error_code ec;
    // fs::remove also returns false when the file is already gone, and that is reported as a
    // failure here.
    if (!fs::remove(*path, ec))
        return FileProblem(msg::kExchangeDeleteFailed, *path, ec);
    return {};
}

}  // namespace kestrix
