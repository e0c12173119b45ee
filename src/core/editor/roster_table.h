#pragma once
// The roster table file: the 2307 built-in rows of the historical-officer roster as UTF-8 text, one
// row a line, eight cells separated by tabs (or commas in a .csv file). Kestrix ships a table with
// the rows we know and empty stand-ins; a player who owns the game's data can install a complete
// table into the user's data folder, which is then preferred over the shipped one.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/editor/name_tables.h"
#include "core/io/problem.h"

namespace kestrix {

enum class RosterCells { Tabs, Commas };

// How closely a table is read: a table being installed is checked cell by cell (numbers and their
// ranges, names code page 936 can hold, row 0 the column titles); the installed or shipped table
// is read as it is, since it was checked when it was made.
enum class RosterCheck { Layout, Full };

// The cells of a file by its name: ".csv" (any letter case) has commas, anything else tabs.
RosterCells RosterCellsOf(const std::filesystem::path& file);

// The 2307 built-in rows of a table's text (texts converted to code page 936), or why the text is
// no such table: "第 N 行：…" lines, at most a screenful.
Outcome<std::vector<RosterRow>> ParseRosterTable(std::string_view text, RosterCells cells,
                                                 RosterCheck check);

// The built-in rows of a table file: read bounded (a table is far smaller than 4 MB) and parsed.
// A file that cannot be read or is no such table gives the problem and its reasons.
Outcome<std::vector<RosterRow>> ReadRosterTableFile(const std::filesystem::path& file,
                                                    RosterCheck check);

// The text of a table with the given built-in rows: the documenting comment, then one line a row
// with tabs. Reading it back gives the same rows.
std::string RosterTableText(const std::vector<RosterRow>& builtInRows);

// The table Kestrix reads: the user's installed table when there is one, else the shipped one of
// the program folder. `userDataFolder` may be empty (no user folder known).
std::filesystem::path RosterTableInUse(const std::filesystem::path& programFolder,
                                       const std::filesystem::path& userDataFolder);
// Where an installed table lives in the user's data folder.
std::filesystem::path InstalledRosterTable(const std::filesystem::path& userDataFolder);

// Loads the built-in rows into `roster`: the user's table first; when it cannot be read the
// shipped one, and the problem with the user's table is returned all the same. With neither, the
// stand-in rows stay.
Outcome<> LoadRosterInUse(HistoricalRoster& roster, const std::filesystem::path& programFolder,
                          const std::filesystem::path& userDataFolder);

// Checks a player's table file fully and installs it (as a tab table) into the user's data folder.
// On any problem nothing is written. Returns the installed file.
Outcome<std::filesystem::path> InstallRosterTable(const std::filesystem::path& source,
                                                  const std::filesystem::path& userDataFolder);

// Writes the built-in rows of `roster` as a tab table to `target`.
Outcome<> ExportRosterTable(const HistoricalRoster& roster, const std::filesystem::path& target);

}  // namespace kestrix
