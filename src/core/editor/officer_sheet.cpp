/*
 * Writes the officer table as a UTF-8 sheet and plans imports from such a sheet. An export shows
 * each slot with ShowSlot in GB and writes one cell per Column. An import maps the header to
 * columns and gives each row a target slot. It then applies every cell that differs from what an
 * export would write, derives the death year, and builds and checks each slot into a copy of the
 * table. The result is a SheetPlan with a list of changes; the caller's table is not modified. A
 * batch edit rewrites one column of a fresh export and imports it back through the same path.
 */
#include "core/editor/officer_sheet.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>

#include "core/editor/ability_values.h"
#include "core/editor/editor_lists.h"
#include "core/editor/name_tables.h"
#include "core/editor/officer_checks.h"
#include "core/encoding/unicode.h"
#include "core/io/file_io.h"
#include "core/io/messages.h"
#include "core/officer/portrait_numbers.h"
#include "core/text/delimited_text.h"
#include "core/text/game_text.h"
#include "core/text/text.h"

namespace kestrix {

namespace {

// The most errors one refusal names.
constexpr std::size_t kMaxErrors = 20;
// The highest officer number a related cell may hold: one number for each table slot, counted from
// kFirstNewOfficerNumber.
constexpr std::int32_t kLastNewOfficerNumber = kFirstNewOfficerNumber + kTableSlots - 1;
// The last voice the game has, the same upper bound that CheckOfficer uses.
constexpr std::int32_t kLastVoice = 11;

// How a column's cell is written on export and read back on import.
enum class Kind {
    Slot,
    Text,
    Gender,
    Portrait,
    BirthYear,
    Lifespan,
    DeathYear,  // written, never read: it follows 生年 and 寿命
    Origin,
    Status,
    Appearance,
    Voice,
    Style,
    Tactic,
    Castle,
    Ability,
    Aptitude,
    Related,
    RelatedName,  // written, never read: the roster's name of the number before it
    Distribution,
    BloodClan,
};

struct Column {
    std::string header;  // UTF-8, the editor's caption
    Kind kind;
    // Text columns hold an OfficerText value here; the index is 0 for columns that need none.
    int index = 0;  // the text (OfficerText), ability, aptitude or officer box
};

// Built once. The list order is the export's column order, and a header's exact text is what an
// import matches on.
const std::vector<Column>& Columns() {
    static const std::vector<Column> columns = [] {
        std::vector<Column> list{
            {"编号", Kind::Slot},
            {"姓", Kind::Text, static_cast<int>(OfficerText::FamilyName)},
            {"名", Kind::Text, static_cast<int>(OfficerText::GivenName)},
            {"姓読", Kind::Text, static_cast<int>(OfficerText::FamilyReading)},
            {"名読", Kind::Text, static_cast<int>(OfficerText::GivenReading)},
            {"性別", Kind::Gender},
            {"顔", Kind::Portrait},
            {"生年", Kind::BirthYear},
            {"寿命", Kind::Lifespan},
            {"死亡年", Kind::DeathYear},
            {"出自", Kind::Origin},
            {"身分", Kind::Status},
            {"出場", Kind::Appearance},
            {"声", Kind::Voice},
            {"流派", Kind::Style},
            {"戦法", Kind::Tactic},
            {"所属拠点", Kind::Castle},
        };
        for (int k = 0; k < kAbilityCount; ++k)
            list.push_back({kAbilities[static_cast<std::size_t>(k)].caption, Kind::Ability, k});
        static constexpr std::array<const char*, kAptitudeCount> kUnits{"足軽", "騎馬", "弓",
                                                                        "鉄砲", "兵器"};
        for (std::size_t k = 0; k < kUnits.size(); ++k)
            list.push_back({std::string("適性") + kUnits[k], Kind::Aptitude, static_cast<int>(k)});
        for (std::size_t k = 0; k < kRelatedCaptions.size(); ++k) {
            list.push_back({kRelatedCaptions[k], Kind::Related, static_cast<int>(k)});
            // Each related officer column is followed by its name column, whose header adds "名" to
            // the caption.
            list.push_back(
                {std::string(kRelatedCaptions[k]) + "名", Kind::RelatedName, static_cast<int>(k)});
        }
        list.push_back({"配信", Kind::Distribution});
        list.push_back({"血族", Kind::BloodClan});
        for (std::size_t line = 0; line < kBiographyLines; ++line) {
            list.push_back({"列伝" + std::to_string(line + 1), Kind::Text,
                            static_cast<int>(BiographyLineText(line))});
        }
        return list;
    }();
    return columns;
}

// These three columns are written on export only; imports skip them and batch edits do not offer
// them.
bool IsRead(Kind kind) {
    return kind != Kind::Slot && kind != Kind::DeathYear && kind != Kind::RelatedName;
}

struct Option {
    std::int32_t value;
    std::string caption;  // UTF-8
};

// Each option's value is its position in the list, e.g. the third caption stands for 2.
template <class List>
std::vector<Option> Indexed(const List& captions) {
    std::vector<Option> options;
    for (std::size_t i = 0; i < captions.size(); ++i)
        options.push_back({static_cast<std::int32_t>(i), std::string(captions[i])});
    return options;
}

// The entries of an option column; none for other columns.
const std::vector<Option>* OptionsOf(Kind kind) {
    // Gender and status carry explicit values; voices take the values of their entries rather than
    // their positions.
    static const std::vector<Option> gender{{1, "男"}, {0, "女"}};
    static const std::vector<Option> origin = Indexed(kOriginLabels);
    static const std::vector<Option> status{{kStatusRetainer, "家臣"}, {kStatusRonin, "浪人"}};
    static const std::vector<Option> appearance = Indexed(kAppearanceEntries);
    static const std::vector<Option> voice = [] {
        std::vector<Option> list;
        for (const VoiceEntry& entry : kVoiceEntries)
            list.push_back({entry.value, std::string(entry.label)});
        return list;
    }();
    static const std::vector<Option> style = Indexed(kStyleEntries);
    // A tactic's caption is its entry up to the first space, or the whole entry when it has none.
    static const std::vector<Option> tactic = [] {
        std::vector<Option> list;
        const std::vector<std::string>& entries = TacticEntries();
        for (std::size_t i = 0; i < entries.size(); ++i)
            list.push_back(
                {static_cast<std::int32_t>(i), entries[i].substr(0, entries[i].find(' '))});
        return list;
    }();
    // Castle names are held in code page 936 and turned into UTF-8 here for the sheet.
    static const std::vector<Option> castle = [] {
        std::vector<Option> list;
        for (std::int32_t i = 0; i < kCastleCount; ++i)
            list.push_back({i, Cp936ToUtf8(CastleName(i))});
        return list;
    }();
    static const std::vector<Option> aptitude = Indexed(kAptitudeLetters);
    switch (kind) {
        case Kind::Gender:
            return &gender;
        case Kind::Origin:
            return &origin;
        case Kind::Status:
            return &status;
        case Kind::Appearance:
            return &appearance;
        case Kind::Voice:
            return &voice;
        case Kind::Style:
            return &style;
        case Kind::Tactic:
            return &tactic;
        case Kind::Castle:
            return &castle;
        case Kind::Aptitude:
            return &aptitude;
        default:
            return nullptr;
    }
}

// The list value an option column stands for in the editor's values.
std::int32_t& OptionValue(OfficerForm& form, const Column& column) {
    // Only columns that have options get here; after the cases above, the only such kind left is
    // Aptitude.
    switch (column.kind) {
        case Kind::Gender:
            return form.selectedGender;
        case Kind::Origin:
            return form.selectedOrigin;
        case Kind::Status:
            return form.selectedStatus;
        case Kind::Appearance:
            return form.appearance;
        case Kind::Voice:
            return form.selectedVoice;
        case Kind::Style:
            return form.style;
        case Kind::Tactic:
            return form.tactic;
        case Kind::Castle:
            return form.selectedCastle;
        default:
            return form.aptitudes[static_cast<std::size_t>(column.index)];
    }
}

// The number box a number column stands for in the editor's values.
std::string& NumberText(OfficerForm& form, const Column& column) {
    // After the cases above, the only number column left is the blood clan.
    switch (column.kind) {
        case Kind::BirthYear:
            return form.birthYear;
        case Kind::Lifespan:
            return form.lifespan;
        case Kind::DeathYear:
            return form.deathYear;
        case Kind::Ability:
            return form.abilities[static_cast<std::size_t>(column.index)];
        case Kind::Related:
        case Kind::RelatedName:
            return form.related[static_cast<std::size_t>(column.index)].number;
        case Kind::Distribution:
            return form.distribution;
        default:
            return form.bloodClan;
    }
}

// What an officer's row shows: the editor's values for it, Simplified.
struct RowView {
    // The view holds references only, so the form and roster it points to must outlive it.
    int slot;
    const OfficerSlot& stored;
    OfficerForm& form;
    const HistoricalRoster& roster;
};

// Text cells are the GB bytes of the form in UTF-8. The portrait cell is the stored number rather
// than the list selection. An option value that has no caption is written as its number: a voice
// absent from the list exports as "6", which an import accepts back.
std::string CellOf(const Column& column, const RowView& row) {
    switch (column.kind) {
        case Kind::Slot:
            return std::to_string(row.slot);
        case Kind::Text:
            return Cp936ToUtf8(TextOf(row.form, static_cast<OfficerText>(column.index)));
        case Kind::Portrait:
            return std::to_string(row.stored.record.portraitNumber);
        case Kind::RelatedName: {
            const RelatedOfficerView& view =
                row.form.related[static_cast<std::size_t>(column.index)];
            // The roster shows names in its own script, so a name goes through Simplified before
            // becoming UTF-8.
            return Cp936ToUtf8(FromUiScript(view.name, row.roster.script()));
        }
        default:
            break;
    }
    if (const std::vector<Option>* options = OptionsOf(column.kind)) {
        const std::int32_t value = OptionValue(row.form, column);
        const auto found = std::find_if(options->begin(), options->end(),
                                        [&](const Option& o) { return o.value == value; });
        return found != options->end() ? found->caption : std::to_string(value);
    }
    return NumberText(row.form, column);
}

// One leading '+' is dropped, and the rest must parse completely as an int32: "+12" gives 12,
// while "12a", "" and a value past int32 give nothing.
std::optional<std::int32_t> WholeNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// Counts every error but keeps only the first kMaxErrors lines; with 25 errors the refusal lists
// 20 of them and reports 5 more.
class Errors {
  public:
    void Add(std::size_t row, std::string_view column, std::string_view reason) {
        ++count_;
        if (lines_.size() < kMaxErrors)
            lines_.push_back(
                msg::Fill(msg::kSheetCellError, {std::to_string(row), column, reason}));
    }
    bool any() const { return count_ > 0; }
    Problem ToProblem() const {
        std::string text = msg::kSheetRefused;
        for (const std::string& line : lines_) {
            text += '\n';
            text += line;
        }
        if (count_ > lines_.size()) {
            text += '\n';
            text += msg::Fill(msg::kSheetMoreErrors, {std::to_string(count_ - lines_.size())});
        }
        return Problem{text, {}, {}, ProblemKind::Refused};
    }

  private:
    std::vector<std::string> lines_;
    std::size_t count_ = 0;
};

std::string RangeReason(std::int64_t first, std::int64_t last) {
    return msg::Fill(msg::kSheetOutsideRange, {std::to_string(first), std::to_string(last)});
}

// Puts `cell` into the editor's values for `column`; the reason when it cannot be.
std::optional<std::string> Apply(const Column& column, const std::string& cell, Edition edition,
                                 OfficerForm& form, std::string& note) {
    // A text cell is refused if it holds a line break, or if it needs more bytes in the game's
    // encoding than the field has.
    if (column.kind == Kind::Text) {
        if (cell.find_first_of("\r\n") != std::string::npos)
            return std::string(msg::kSheetLineBreak);
        const auto text = static_cast<OfficerText>(column.index);
        const GameTextCheck check = CheckGameText(cell, FieldOf(text), edition, UiScript::GB);
        if (!check.fits()) {
            return msg::Fill(msg::kSheetTextTooLong,
                             {std::to_string(check.neededBytes), std::to_string(check.width)});
        }
        // Each character the game will show differently is noted as "typed → shown", with dropped
        // characters marked; the pairs are joined by "，".
        for (const TypedCharacter& c : check.Differences()) {
            if (!note.empty())
                note += "，";
            note += c.typed;
            note += " → ";
            note += c.gameShows.empty() ? msg::kSheetCharacterDropped : c.gameShows;
        }
        TextOf(form, text) = ScreenTextOfTyped(cell, UiScript::GB);
        return std::nullopt;
    }
    const std::string trimmed = TrimSpaces(cell);
    // A cell matches an option by caption or by number, and the caption wins when both match.
    // Voices 0 to 11 are accepted even when no entry shows them.
    if (const std::vector<Option>* options = OptionsOf(column.kind)) {
        const auto byCaption = std::find_if(options->begin(), options->end(),
                                            [&](const Option& o) { return o.caption == trimmed; });
        const std::optional<std::int32_t> number = WholeNumber(trimmed);
        const auto byNumber = std::find_if(options->begin(), options->end(), [&](const Option& o) {
            return number && o.value == *number;
        });
        // Every voice the game has, also the one its list shows no picture for.
        const bool anyVoice =
            column.kind == Kind::Voice && number && *number >= 0 && *number <= kLastVoice;
        if (byCaption == options->end() && byNumber == options->end() && !anyVoice)
            return std::string(msg::kSheetNotAnOption);
        // When no caption matches, number is engaged, because both a number match and anyVoice
        // need it.
        const std::int32_t value = byCaption != options->end() ? byCaption->value : *number;
        OptionValue(form, column) = value;
        if (column.kind == Kind::Castle)
            form.castleName = CastleName(value);
        return std::nullopt;
    }
    const std::optional<std::int32_t> number = WholeNumber(trimmed);
    if (!number)
        return std::string(msg::kSheetNotANumber);
    const std::int32_t v = *number;
    switch (column.kind) {
        // Only a number that ShowStoredPortrait can show is accepted; the cell then sets both the
        // selection and the picture.
        case Kind::Portrait: {
            const std::optional<ShownPortrait> portrait = ShowStoredPortrait(v);
            if (!portrait)
                return std::string(msg::kSheetNoPortrait);
            form.selectedPortrait = portrait->selection;
            form.portraitPicture = portrait->picture;
            return std::nullopt;
        }
        case Kind::Ability: {
            const Ability& ability = kAbilities[static_cast<std::size_t>(column.index)];
            if (v < ability.minimum || v > ability.maximum)
                return RangeReason(ability.minimum, ability.maximum);
            break;
        }
        case Kind::BirthYear:
            if (v < 1 || v > 9999)
                return RangeReason(1, 9999);
            break;
        case Kind::Lifespan:
            // Birth year and lifespan are each bounded here; their sum is checked once all the
            // row's cells are read.
            if (v < 1 || v > 9998)
                return RangeReason(1, 9998);
            break;
        case Kind::Related:
            // −1 means no officer; anything else up to the last new-officer number is accepted.
            if (v < -1 || v > kLastNewOfficerNumber)
                return RangeReason(-1, kLastNewOfficerNumber);
            break;
        case Kind::Distribution:
            if (v != -1 && (v < DistributedNames::kFirstDistribution ||
                            v > DistributedNames::kLastDistribution))
                return std::string(msg::kSheetDistribution);
            break;
        default:  // the blood clan: −1 for none, else the clan's number
            if (v < -1)
                return RangeReason(-1, INT32_MAX);
            break;
    }
    // The number is written back in plain decimal, so "+07" becomes "7".
    NumberText(form, column) = std::to_string(v);
    return std::nullopt;
}

// The range of a number column that a batch edit can add to.
std::optional<std::pair<std::int32_t, std::int32_t>> RangeOf(const Column& column) {
    switch (column.kind) {
        case Kind::Ability: {
            const Ability& ability = kAbilities[static_cast<std::size_t>(column.index)];
            return std::pair{ability.minimum, ability.maximum};
        }
        case Kind::BirthYear:
            return std::pair{1, 9999};
        case Kind::Lifespan:
            return std::pair{1, 9998};
        default:
            return std::nullopt;
    }
}

// A row of the file and the slot it goes to.
struct RowTarget {
    const DelimitedRecord* record;
    int slot;
    bool added;
};

}  // namespace

// A read that reaches kMaxSheetBytes is refused as too large.
Outcome<std::string> ReadSheetFile(const std::filesystem::path& file) {
    const Outcome<Bytes> bytes = ReadFileBytes(file, kMaxSheetBytes);
    if (!bytes)
        return bytes.problem();
    if (bytes->size() >= kMaxSheetBytes)
        return Problem{msg::kFileTooLarge, file, {}, ProblemKind::Refused};
    return std::string(bytes->begin(), bytes->end());
}

// The extension is lowercased first, so ".TSV" gives a tab too; any other extension gives a comma.
char SheetSeparatorFor(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".tsv" ? '\t' : ',';
}

std::string WriteOfficerSheet(const OfficerTable& table, const HistoricalRoster& roster,
                              Edition edition, char separator) {
    // The UTF-8 mark leads the text; a batch edit removes it again by its size.
    std::string out(kUtf8Mark);
    std::vector<std::string> cells;
    for (const Column& column : Columns())
        cells.push_back(column.header);
    AppendDelimitedRecord(out, cells, separator);
    // One form is reused for every row. The portrait selection that Show may leave over from a
    // previous officer is never written, because the portrait cell comes from the stored number.
    OfficerForm form;
    for (int s = 0; s < table.officerCount; ++s) {
        const OfficerSlot& slot = table.slots[static_cast<std::size_t>(s)];
        ShowSlot(slot, edition, UiScript::GB, roster, form);
        const RowView row{s, slot, form, roster};
        cells.clear();
        for (const Column& column : Columns())
            cells.push_back(CellOf(column, row));
        AppendDelimitedRecord(out, cells, separator);
    }
    return out;
}

// Nothing is planned while any header error, slot error or cell error remains; each stage returns
// its errors before the next one starts.
Outcome<SheetPlan> PlanSheetImport(std::string_view bytes, const OfficerTable& table,
                                   const NameTables& names, const OfficerForm& blank,
                                   Edition edition, const SheetImportOptions& options) {
    const Outcome<std::string> text = DelimitedFileText(bytes);
    if (!text)
        return Because(msg::kSheetRefused, text.problem());
    const Outcome<std::vector<DelimitedRecord>> records = ParseDelimited(*text, options.separator);
    if (!records)
        return Because(msg::kSheetRefused, records.problem());
    if (records->empty())
        return Problem{msg::kSheetEmpty, {}, {}, ProblemKind::Refused};

    // The header: which column each cell is.
    Errors errors;
    const DelimitedRecord& header = records->front();
    std::vector<const Column*> columnAt;
    std::set<const Column*> seen;
    const Column* slotColumn = nullptr;
    // A blank header cell maps to no column and its cells are ignored; an unknown or repeated
    // header is an error.
    for (const std::string& cell : header.cells) {
        const std::string name = TrimSpaces(cell);
        const auto found = std::find_if(Columns().begin(), Columns().end(),
                                        [&](const Column& c) { return c.header == name; });
        const Column* column = found != Columns().end() ? &*found : nullptr;
        if (column == nullptr && !name.empty())
            errors.Add(header.row, name, msg::kSheetUnknownColumn);
        else if (column != nullptr && !seen.insert(column).second)
            errors.Add(header.row, name, msg::kSheetColumnTwice);
        if (column != nullptr && column->kind == Kind::Slot)
            slotColumn = column;
        columnAt.push_back(column);
    }
    // Without appending, rows are placed by their slot number, so the slot column is required.
    if (slotColumn == nullptr && !options.append)
        errors.Add(header.row, Columns().front().header, msg::kSheetSlotColumnMissing);
    if (errors.any())
        return errors.ToProblem();
    // Returns the first cell under the column, or an empty text when the row is shorter than the
    // header.
    const auto cellOf = [&](const DelimitedRecord& record, const Column* column) -> std::string {
        for (std::size_t k = 0; k < columnAt.size() && k < record.cells.size(); ++k) {
            if (columnAt[k] == column)
                return record.cells[k];
        }
        return {};
    };

    // Where each row goes.
    const int count = table.officerCount;
    std::vector<RowTarget> targets;
    std::map<int, int> slotOfFileSlot;  // a file's slot number → the slot its row goes to
    std::set<int> addedSlots;
    for (std::size_t r = 1; r < records->size(); ++r) {
        const DelimitedRecord& record = (*records)[r];
        const std::optional<std::int32_t> fileSlot =
            slotColumn ? WholeNumber(TrimSpaces(cellOf(record, slotColumn))) : std::nullopt;
        // When appending, rows take slots count, count + 1 and so on in file order. Their file
        // slot numbers are recorded only so that related cells can follow them.
        if (options.append) {
            const int slot = count + static_cast<int>(targets.size());
            if (fileSlot)
                slotOfFileSlot.emplace(*fileSlot, slot);
            targets.push_back({&record, slot, true});
            continue;
        }
        if (!fileSlot || *fileSlot < 0) {
            errors.Add(record.row, slotColumn->header, msg::kSheetBadSlot);
            continue;
        }
        // A file slot may appear once; emplace fails on a repeat.
        if (!slotOfFileSlot.emplace(*fileSlot, *fileSlot).second) {
            errors.Add(record.row, slotColumn->header, msg::kSheetSlotTwice);
            continue;
        }
        // A slot at or past the current count makes this row a new officer.
        const bool added = *fileSlot >= count;
        if (added)
            addedSlots.insert(*fileSlot);
        targets.push_back({&record, *fileSlot, added});
    }
    // New officers take the next free slots, one after another.
    for (const RowTarget& target : targets) {
        if (!options.append && target.added &&
            target.slot >= count + static_cast<int>(addedSlots.size())) {
            errors.Add(target.record->row, slotColumn->header,
                       msg::Fill(msg::kSheetSlotPastEnd, {std::to_string(count)}));
        }
    }
    const auto added = static_cast<int>(
        std::count_if(targets.begin(), targets.end(), [](const RowTarget& t) { return t.added; }));
    // Overfilling the table is reported on its own, as Full, before any cell errors.
    if (count + added > kTableSlots) {
        return Problem{msg::Fill(msg::kSheetTooManyOfficers,
                                 {std::to_string(count + added), std::to_string(kTableSlots)}),
                       {},
                       {},
                       ProblemKind::Full};
    }
    if (errors.any())
        return errors.ToProblem();

    // Every row's values, checked and built.
    SheetPlan plan;
    // Every build lands in this copy, leaving the caller's table as it was.
    plan.table = std::make_unique<OfficerTable>(table);
    OfficerTable& after = *plan.table;
    std::optional<ShownOfficer> noShown;
    // Rows are read in GB, so the blank form is moved to GB once; with noShown empty, every text
    // is converted.
    const OfficerForm blankForm =
        blank.script == UiScript::GB
            ? blank
            : SwitchFormScript(blank, UiScript::GB, edition, names.roster, noShown);
    // Rows are handled in slot order, so the plan's changes list officers by slot.
    std::sort(targets.begin(), targets.end(),
              [](const RowTarget& a, const RowTarget& b) { return a.slot < b.slot; });
    for (const RowTarget& target : targets) {
        const DelimitedRecord& record = *target.record;
        const OfficerSlot& stored = table.slots[static_cast<std::size_t>(target.slot)];
        OfficerForm form = blankForm;
        std::optional<ShownOfficer> shown;
        // An existing row starts from its shown officer so that untouched texts keep their bytes;
        // a new row starts from the blank form.
        if (!target.added)
            shown = ShowSlot(stored, edition, UiScript::GB, names.roster, form);
        // The form changes as cells apply, so this copy keeps the values an export would have
        // written.
        OfficerForm before = form;
        const RowView beforeView{target.slot, stored, before, names.roster};
        std::vector<SheetChange> changes;
        bool birthOrLifespan = false;
        const Column* lifespanColumn = nullptr;
        for (std::size_t k = 0; k < columnAt.size(); ++k) {
            const Column* column = columnAt[k];
            if (column == nullptr || !IsRead(column->kind))
                continue;
            std::string cell = k < record.cells.size() ? record.cells[k] : std::string();
            // A new officer has no exported cell, so any non-empty cell counts as a change.
            const std::string exported = target.added ? std::string() : CellOf(*column, beforeView);
            if (column->kind == Kind::Lifespan)
                lifespanColumn = column;
            // Related officers of the file follow their officers to the slots they get.
            if (options.append && column->kind == Kind::Related) {
                const std::optional<std::int32_t> number = WholeNumber(TrimSpaces(cell));
                if (number && *number >= kFirstNewOfficerNumber) {
                    const auto moved = slotOfFileSlot.find(*number - kFirstNewOfficerNumber);
                    if (moved != slotOfFileSlot.end())
                        cell = std::to_string(kFirstNewOfficerNumber + moved->second);
                }
            }
            // Cells equal to the export are skipped, so importing an unchanged export changes
            // nothing.
            if (cell == exported)
                continue;
            // An empty number or option leaves the value as it is (a new officer's default).
            if (column->kind != Kind::Text && TrimSpaces(cell).empty())
                continue;
            // A new officer's empty text cells are skipped too, leaving the blank form's text.
            if (target.added && cell.empty())
                continue;
            std::string note;
            if (const auto reason = Apply(*column, cell, edition, form, note)) {
                errors.Add(record.row, column->header, *reason);
                continue;
            }
            birthOrLifespan = birthOrLifespan || column->kind == Kind::BirthYear ||
                              column->kind == Kind::Lifespan;
            changes.push_back({{}, column->header, exported, {}, std::move(note)});
        }
        // An existing row with no change is left out; a new row is built even with no cells.
        if (changes.empty() && !target.added)
            continue;
        // The death year follows the birth year and the lifespan, as in the editor.
        if (birthOrLifespan) {
            // The sum is taken in 64 bits: 1540 + 60 gives 1600. Past 9999 the row is refused
            // under the lifespan column, or under 生年 when the sheet has none.
            const std::int64_t death =
                std::int64_t{NumberOfText(form.birthYear)} + NumberOfText(form.lifespan);
            if (death > 9999) {
                errors.Add(record.row, lifespanColumn ? lifespanColumn->header : "生年",
                           msg::kSheetDeathYear);
                continue;
            }
            form.deathYear = std::to_string(death);
        }
        const ShownOfficer* shownOfficer = shown ? &*shown : nullptr;
        // An empty name is reported under 姓 whichever name is empty.
        if (StoresEmptyName(form, edition, shownOfficer)) {
            errors.Add(record.row, "姓", msg::kItemNameMissing);
            continue;
        }
        OfficerSlot built = BuildSlot(form, stored, target.slot, edition, shownOfficer);
        bool refused = false;
        // Only refusals stop a row here; the warnings go unreported. A refusal is filed under the
        // affinity caption, since that is the only refusal CheckOfficer gives.
        for (const OfficerFinding& finding : CheckOfficer(built)) {
            if (finding.refused) {
                errors.Add(record.row, kRelatedCaptions[kAffinityBox], finding.text);
                refused = true;
            }
        }
        if (refused)
            continue;
        after.slots[static_cast<std::size_t>(target.slot)] = built;
        // What each changed cell now is, as an export would write it.
        OfficerForm shownAfter;
        ShowSlot(built, edition, UiScript::GB, names.roster, shownAfter);
        const RowView afterView{target.slot, built, shownAfter, names.roster};
        const std::string officer =
            std::to_string(target.slot) + " " + Cp936ToUtf8(DisplayNameOf(built, edition));
        for (SheetChange& change : changes) {
            // Every change was recorded under a header from Columns, so the search finds its
            // column.
            const auto column =
                std::find_if(Columns().begin(), Columns().end(),
                             [&](const Column& c) { return c.header == change.column; });
            change.officer = officer;
            change.after = CellOf(*column, afterView);
            plan.changes.push_back(std::move(change));
        }
        if (target.added) {
            ++plan.addedOfficers;
            // A new officer with no changed cell is still listed once, as added from the blank
            // form.
            if (changes.empty())
                plan.changes.push_back({officer, {}, {}, {}, {}});
        } else {
            ++plan.changedOfficers;
        }
    }
    // An error in any row refuses the whole plan; the count is raised only when every row
    // succeeded.
    if (errors.any())
        return errors.ToProblem();
    after.officerCount = static_cast<std::int16_t>(count + added);
    return plan;
}

std::vector<std::string> BatchEditColumns() {
    std::vector<std::string> headers;
    for (const Column& column : Columns()) {
        if (IsRead(column.kind))
            headers.push_back(column.header);
    }
    return headers;
}

// Exports the current table, rewrites one column for the chosen slots, and imports just those rows
// by slot number, so other officers stay as they are.
Outcome<SheetPlan> PlanBatchEdit(const OfficerTable& table, const NameTables& names,
                                 const OfficerForm& blank, Edition edition,
                                 std::span<const int> slots, std::string_view column,
                                 std::string_view value) {
    const auto found = std::find_if(Columns().begin(), Columns().end(),
                                    [&](const Column& c) { return c.header == column; });
    if (found == Columns().end() || !IsRead(found->kind))
        return Problem{msg::kSheetUnknownColumn, {}, std::string(column), ProblemKind::Refused};
    const auto at = static_cast<std::size_t>(found - Columns().begin());
    std::string trimmed = TrimSpaces(value);
    // "−5" as a typed minus sign.
    if (trimmed.starts_with("−"))
        trimmed.replace(0, std::string_view("−").size(), "-");
    const std::optional<std::pair<std::int32_t, std::int32_t>> range = RangeOf(*found);
    // A signed whole number on a ranged column is added to each officer's value and clamped: "+5"
    // on 70 with maximum 100 gives 75, and "-80" on 20 gives the minimum.
    const bool relative =
        range && (trimmed.starts_with('+') || trimmed.starts_with('-')) && WholeNumber(trimmed);

    Outcome<std::vector<DelimitedRecord>> records = ParseDelimited(
        WriteOfficerSheet(table, names.roster, edition, ',').substr(kUtf8Mark.size()), ',');
    if (!records)
        return records.problem();
    std::string sheet;
    AppendDelimitedRecord(sheet, records->front().cells, ',');
    for (const int slot : slots) {
        // Slots that are not officers are skipped. Record slot + 1 is that slot's row, because
        // record 0 is the header.
        if (slot < 0 || slot >= table.officerCount)
            continue;
        std::vector<std::string>& cells = (*records)[static_cast<std::size_t>(slot) + 1].cells;
        if (relative) {
            const std::int64_t sum = std::int64_t{NumberOfText(cells[at])} + *WholeNumber(trimmed);
            cells[at] = std::to_string(std::clamp<std::int64_t>(sum, range->first, range->second));
        } else {
            // A text column takes the value untrimmed, as typed; every other column takes it
            // trimmed.
            cells[at] = found->kind == Kind::Text ? std::string(value) : trimmed;
        }
        AppendDelimitedRecord(sheet, cells, ',');
    }
    return PlanSheetImport(sheet, table, names, blank, edition, SheetImportOptions{});
}

// The first line sums up the changed and added officers, and each change follows as "officer ·
// column：before → after" with the game's note appended.
std::vector<std::string> SheetChangeLines(const SheetPlan& plan) {
    std::vector<std::string> lines;
    lines.push_back(msg::Fill(msg::kSheetSummary, {std::to_string(plan.changedOfficers),
                                                   std::to_string(plan.addedOfficers)}));
    for (const SheetChange& change : plan.changes) {
        std::string line = change.officer;
        // An empty column marks a new officer that came from the blank form unchanged.
        if (change.column.empty()) {
            line += msg::kSheetNewOfficerAsBlank;
            lines.push_back(std::move(line));
            continue;
        }
        line += " · ";
        line += change.column;
        line += "：";
        // The arrow is left out when both sides are empty, so a line with only a note does not
        // show " → ".
        if (!change.before.empty() || !change.after.empty()) {
            line += change.before;
            line += " → ";
            line += change.after;
        }
        if (!change.note.empty()) {
            line += "（";
            line += msg::kSheetGameGets;
            line += change.note;
            line += "）";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace kestrix
