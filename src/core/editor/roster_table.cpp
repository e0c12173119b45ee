/*
 * Reads, checks, writes and installs the roster table: the built-in rows of the historical-officer
 * roster as UTF-8 text, one row a line, with cells split by tabs or, for a .csv file, by commas.
 * ParseRosterTable turns text into rows stored in code page 936, and RosterTableText turns rows
 * back into the tab form with the fixed header. InstallRosterTable joins the two: it fully checks
 * a player's file and writes it again in the tab form into the user data folder. RosterTableInUse
 * then prefers that installed file, and LoadRosterInUse falls back to the shipped table when the
 * installed one fails.
 */
#include "core/editor/roster_table.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <system_error>
#include <utility>

#include "core/encoding/unicode.h"
#include "core/io/file_io.h"
#include "core/io/messages.h"

namespace kestrix {

namespace {

// The number of cells every row must split into; any other count is reported for that line.
constexpr std::size_t kColumns = kRosterColumns.size();
// A complete table is about 100 kB; anything far larger is not a roster table.
constexpr std::size_t kMaxTableBytes = 4 * 1024 * 1024;
// A player fixes a table from the first few problems; a wholly foreign file would list thousands.
constexpr std::size_t kMaxReportedProblems = 20;

// Written at the top of every table Kestrix makes; tools/make_roster_table.py writes the same.
constexpr std::string_view kTableHeader =
    "# Kestrix: built-in rows of the historical-officer roster.\n"
    "#\n"
    "# UTF-8 text, one roster row a line, rows 0 .. 2306 in order: exactly 2307 rows. A line that\n"
    "# starts with '#' is a comment and is skipped. Each row has eight cells separated by one "
    "tab:\n"
    "#   name  portraitNumber  leadership(統率)  valour(武勇)  intellect(知略)  politics(政治)  "
    "nameCopy  bloodClan\n"
    "# name and nameCopy hold the officer's family name followed by the given name in Simplified\n"
    "# Chinese (the same text in both); portraitNumber is the game's roster portrait number or\n"
    "# empty; the abilities are whole numbers 1 .. 120; bloodClan is 0 .. 999 or empty. Row 0 is\n"
    "# the \"无\" (none) row with the column titles. Officer number v is row v + 1. Placeholder "
    "rows\n"
    "# have an empty name, portrait number and blood clan, abilities 1. A row with an empty name\n"
    "# outside the placeholder ranges is a stand-in for an officer whose data is not included\n"
    "# here; Kestrix shows it by its officer number (#338). Install a complete table with\n"
    "# \"kestrix-cli roster import FILE\".\n";

// Inclusive ranges a non-empty portrait cell must fall in: 4010 passes, 1192 and 4500 fail.
constexpr std::pair<int, int> kPortraitRanges[] = {
    {0, 1191}, {4000, 4022}, {5001, 5012}, {6000, 6094}, {7000, 7015},
};

// A cell that is a whole decimal number (digits only, at most four), or none.
std::optional<int> WholeNumber(std::string_view cell) {
    // At most four digits keeps the value at or below 9999, so it cannot overflow. Signs, spaces
    // and other characters are refused: "0120" gives 120, while "+5" and " 7" give none.
    if (cell.empty() || cell.size() > 4)
        return std::nullopt;
    int value = 0;
    for (const char c : cell) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The cells of one line, or none when a quoted CSV cell is not closed.
std::optional<std::vector<std::string>> SplitLine(std::string_view line, RosterCells cells) {
    std::vector<std::string> out;
    // In the tab form each tab ends a cell, so a line with n tabs gives n + 1 cells, and quote
    // marks stay in the cell as written.
    if (cells == RosterCells::Tabs) {
        for (std::size_t start = 0;;) {
            const auto tab = line.find('\t', start);
            out.emplace_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
            if (tab == std::string_view::npos)
                return out;
            start = tab + 1;
        }
    }
    // In the comma form a quote opens a quoted cell only as the cell's first character. Inside it
    // a doubled quote stands for one quote and a comma is kept, so "a""b",c gives a"b and c. A
    // quote later in a cell is kept as a plain character.
    std::string cell;
    bool quoted = false;
    bool wasQuoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"' && cell.empty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (c == ',') {
            out.push_back(std::move(cell));
            cell.clear();
            wasQuoted = false;
        } else {
            cell += c;
        }
    }
    // Lines are split on line breaks before this, so a quoted cell cannot run on to the next line.
    // It is reported as left open.
    if (quoted)
        return std::nullopt;
    out.push_back(std::move(cell));
    return out;
}

// The problems of one row under the full check; empty when it is sound.
std::vector<std::string> RowProblems(int row, const std::vector<std::string>& cells) {
    // The caller has already made sure there are exactly kColumns cells. Row 0 must repeat the
    // column titles exactly and yields at most one problem.
    std::vector<std::string> problems;
    if (row == 0) {
        for (std::size_t c = 0; c < kColumns; ++c) {
            if (cells[c] != kRosterColumns[c].title) {
                problems.push_back(msg::kRosterTitleRow);
                break;
            }
        }
        return problems;
    }
    const std::string& name = cells[0];
    if (!Utf8ToCp936Exact(name))
        problems.push_back(msg::Fill(msg::kRosterNameNotGbk, {name}));
    for (const char c : name) {
        // The byte is cast to unsigned char so that UTF-8 bytes of 0x80 and above are not read as
        // negative and taken for control characters. A tab inside a comma-form cell is caught here
        // as well.
        if (static_cast<unsigned char>(c) < 0x20) {
            problems.push_back(msg::kRosterNameControl);
            break;
        }
    }
    // The installed table is written with tabs, where a line starting with "#" is a comment.
    if (name.starts_with('#'))
        problems.push_back(msg::kRosterNameHash);
    // Cell 6 is the name copy, cell 1 the portrait number and cell 7 the blood clan, in the column
    // order the header gives.
    if (cells[6] != name)
        problems.push_back(msg::kRosterNameCopy);
    if (!cells[1].empty()) {
        const auto portrait = WholeNumber(cells[1]);
        bool inRange = false;
        for (const auto& [first, last] : kPortraitRanges)
            inRange = inRange || (portrait && *portrait >= first && *portrait <= last);
        if (!inRange)
            problems.push_back(msg::Fill(msg::kRosterPortraitOutside, {cells[1]}));
    }
    // Each ability cell is required, since an empty cell fails WholeNumber, and must lie within
    // that Ability's minimum and maximum.
    for (int k = 0; k < kRosterAbilityCount; ++k) {
        const Ability& ability = kAbilities[static_cast<std::size_t>(k)];
        const std::string& cell = cells[RosterAbilityColumn(k)];
        const auto value = WholeNumber(cell);
        if (!value || *value < ability.minimum || *value > ability.maximum)
            problems.push_back(msg::Fill(msg::kRosterAbilityOutside, {ability.caption, cell}));
    }
    // An empty clan cell is allowed. Otherwise it must be a whole number from 0 to 999.
    if (!cells[7].empty()) {
        const auto clan = WholeNumber(cells[7]);
        if (!clan || *clan > 999)
            problems.push_back(msg::Fill(msg::kRosterClanOutside, {cells[7]}));
    }
    return problems;
}

// Joins the problems with line breaks and adds one line counting those past the cap: 25 problems
// give 20 lines and a line for the other 5.
Problem TableProblem(const char* what, const std::filesystem::path& file,
                     const std::vector<std::string>& problems, std::size_t more) {
    std::string reason;
    for (const std::string& p : problems) {
        if (!reason.empty())
            reason += '\n';
        reason += p;
    }
    if (more > 0) {
        reason += '\n';
        reason += msg::Fill(msg::kRosterMoreProblems, {std::to_string(more)});
    }
    return Problem{what, file, std::move(reason)};
}

}  // namespace

Outcome<std::vector<RosterRow>> ReadRosterTableFile(const std::filesystem::path& file,
                                                    RosterCheck check) {
    // A full check is the install path, which refuses the import. Otherwise the table in use is
    // being loaded, and failures are reported as a damaged or unreadable roster.
    const char* what = check == RosterCheck::Full ? msg::kRosterImportRefused : msg::kRosterDamaged;
    // With a cap one byte above the limit, a file over the limit shows by its size in the check
    // that follows.
    const auto bytes = ReadFileBytes(file, kMaxTableBytes + 1);
    if (!bytes) {
        if (check == RosterCheck::Full)
            return Problem{what, file, msg::kFileUnreadable, bytes.problem().kind};
        return Problem{msg::kRosterUnreadable, file, bytes.problem().reason, bytes.problem().kind};
    }
    if (bytes->size() > kMaxTableBytes)
        return Problem{what, file, msg::kFileTooLarge};
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    // The parse problem's reason is kept, but its title and file are replaced, since
    // ParseRosterTable reports with no path.
    Outcome<std::vector<RosterRow>> rows = ParseRosterTable(text, RosterCellsOf(file), check);
    if (!rows)
        return Problem{what, file, rows.problem().reason};
    return rows;
}

// The extension is compared without regard to case, so ".CSV" gives commas. Any other extension,
// or none, gives tabs.
RosterCells RosterCellsOf(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    for (char& c : ext) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return ext == ".csv" ? RosterCells::Commas : RosterCells::Tabs;
}

Outcome<std::vector<RosterRow>> ParseRosterTable(std::string_view text, RosterCells cells,
                                                 RosterCheck check) {
    // A UTF-8 byte-order mark at the start is skipped so that it does not become part of row 0's
    // first cell.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<RosterRow> rows;
    std::vector<std::string> problems;
    std::size_t more = 0;
    // Keeps the first kMaxReportedProblems problems with their line numbers and only counts the
    // rest.
    const auto report = [&](int lineNumber, const std::string& problem) {
        if (problems.size() < kMaxReportedProblems) {
            problems.push_back(msg::Fill(msg::kRosterLine, {std::to_string(lineNumber), problem}));
        } else {
            ++more;
        }
    };
    int lineNumber = 0;
    int rowCount = 0;
    // Blank lines and comment lines still advance lineNumber, so reported line numbers match the
    // file. A CR before the line break is dropped, so CRLF files read the same as LF files.
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty() || line.starts_with('#'))
            continue;
        // Every non-comment line takes a row number, including lines with problems, so later rows
        // keep their positions in messages.
        const int row = rowCount++;
        // Reading stops at the first row past the built-in count. rowCount then exceeds that
        // count, so no too-few report follows.
        if (row == HistoricalRoster::kBuiltInRows) {
            report(lineNumber, msg::Fill(msg::kRosterTooManyRows,
                                         {std::to_string(HistoricalRoster::kBuiltInRows),
                                          std::to_string(HistoricalRoster::kBuiltInRows - 1)}));
            break;
        }
        if (!IsValidUtf8(line)) {
            report(lineNumber, msg::kRosterNotUtf8);
            continue;
        }
        const auto split = SplitLine(line, cells);
        if (!split) {
            report(lineNumber, msg::kRosterQuoteOpen);
            continue;
        }
        if (split->size() != kColumns) {
            report(lineNumber, msg::Fill(msg::kRosterColumnCount, {std::to_string(split->size()),
                                                                   std::to_string(kColumns)}));
            continue;
        }
        // Without the full check, only valid UTF-8, closed quotes and the column count are
        // required of a row.
        if (check == RosterCheck::Full) {
            const auto rowProblems = RowProblems(row, *split);
            for (const std::string& p : rowProblems)
                report(lineNumber, msg::Fill(msg::kRosterRowProblem, {std::to_string(row), p}));
            if (!rowProblems.empty())
                continue;
        }
        // After any problem, the remaining lines are still checked for the report, but no rows are
        // stored, since the result will be refused.
        if (!problems.empty())
            continue;  // only the problems matter from here on
        RosterRow& added = rows.emplace_back();
        // Each cell is converted to code page 936 and stored through the member pointer of its
        // column, so the cells land in kRosterColumns order.
        for (std::size_t i = 0; i < kColumns; ++i)
            added.*kRosterColumns[i].cell = Utf8ToCp936((*split)[i]);
    }
    // A short table is reported at the last line read, with the count found and the count
    // required.
    if (rowCount < HistoricalRoster::kBuiltInRows) {
        report(lineNumber,
               msg::Fill(msg::kRosterTooFewRows, {std::to_string(rowCount),
                                                  std::to_string(HistoricalRoster::kBuiltInRows)}));
    }
    // The path is left empty here; ReadRosterTableFile fills in the file.
    if (!problems.empty())
        return TableProblem(msg::kRosterDamaged, {}, problems, more);
    return rows;
}

// Writes the header, then each row with a tab before every cell except the first, found by
// comparing member pointers. The result is the tab form that ParseRosterTable reads back.
std::string RosterTableText(const std::vector<RosterRow>& builtInRows) {
    std::string text(kTableHeader);
    for (const RosterRow& row : builtInRows) {
        for (const RosterColumn& column : kRosterColumns) {
            if (column.cell != kRosterColumns.front().cell)
                text += '\t';
            text += Cp936ToUtf8(row.*column.cell);
        }
        text += '\n';
    }
    return text;
}

std::filesystem::path InstalledRosterTable(const std::filesystem::path& userDataFolder) {
    return userDataFolder / kRosterTableFile;
}

// An installed table wins only when it is a regular file. A status error through ec counts as no
// installed table.
std::filesystem::path RosterTableInUse(const std::filesystem::path& programFolder,
                                       const std::filesystem::path& userDataFolder) {
    if (!userDataFolder.empty()) {
        std::error_code ec;
        const auto installed = InstalledRosterTable(userDataFolder);
        if (std::filesystem::is_regular_file(installed, ec))
            return installed;
    }
    return programFolder / kRosterTableFile;
}

// When the table in use fails to load and it is not the shipped one, the shipped table is loaded
// in its place and its own result is ignored. The first failure is still returned, so the caller
// can warn the player.
Outcome<> LoadRosterInUse(HistoricalRoster& roster, const std::filesystem::path& programFolder,
                          const std::filesystem::path& userDataFolder) {
    const auto inUse = RosterTableInUse(programFolder, userDataFolder);
    const Outcome<> loaded = roster.LoadBuiltInRows(inUse);
    if (loaded)
        return loaded;
    const auto shipped = programFolder / kRosterTableFile;
    if (inUse != shipped) {
        // The player's table is broken: the shipped one still names the rows we know.
        static_cast<void>(roster.LoadBuiltInRows(shipped));
    }
    return loaded;
}

// Nothing is written unless the source passes the full check. A comma-form source is installed in
// the tab form, since the text is rebuilt from the parsed rows.
Outcome<std::filesystem::path> InstallRosterTable(const std::filesystem::path& source,
                                                  const std::filesystem::path& userDataFolder) {
    if (userDataFolder.empty())
        return Problem{msg::kRosterNoUserFolder, {}, {}};
    Outcome<std::vector<RosterRow>> rows = ReadRosterTableFile(source, RosterCheck::Full);
    if (!rows)
        return rows.problem();
    std::error_code ec;
    // The user data folder may not exist yet on a first install.
    std::filesystem::create_directories(userDataFolder, ec);
    if (ec)
        return SaveProblem(userDataFolder, ec);
    const std::string text = RosterTableText(*rows);
    const auto target = InstalledRosterTable(userDataFolder);
    if (const Outcome<> saved = SaveReplacing(target, Bytes(text.begin(), text.end())); !saved)
        return saved.problem();
    return target;
}

// Only the first kBuiltInRows rows are written, or every row when the roster holds fewer. Rows
// past the built-in count are left out.
Outcome<> ExportRosterTable(const HistoricalRoster& roster, const std::filesystem::path& target) {
    const auto& all = roster.Rows();
    const std::vector<RosterRow> builtIn(
        all.begin(),
        all.begin() + std::min<std::ptrdiff_t>(HistoricalRoster::kBuiltInRows,
                                               static_cast<std::ptrdiff_t>(all.size())));
    const std::string text = RosterTableText(builtIn);
    return SaveReplacing(target, Bytes(text.begin(), text.end()));
}

}  // namespace kestrix
