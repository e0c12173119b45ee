#pragma once
// The officer-editing run of one edition: the officer table with its edit-data file, the name
// tables that follow it, the exchange buffer and folder, the officer the editor points at, the
// display script and whether the table holds unsaved changes. Every window of the officer editor
// works through one workspace; each command returns its outcome and changes nothing when refused.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/edition.h"
#include "core/editor/edition_transfer.h"
#include "core/editor/officer_commands.h"
#include "core/editor/officer_form.h"
#include "core/editor/officer_sheet.h"
#include "core/editor/table_change.h"
#include "core/io/problem.h"
#include "core/officer/edit_data_file.h"
#include "core/officer/exchange_file.h"
#include "core/text/ui_script.h"

namespace kestrix {

struct OfficerWorkspaceFiles {
    std::filesystem::path editData;          // EDATA000.13q
    std::filesystem::path exchangeFolder;    // the folder of the .13B / .13P files
    std::filesystem::path programFolder;     // Bk.N13 and the shipped roster table
    std::filesystem::path userDataFolder{};  // a roster table the player installed; may be empty
};

// What a load found besides the officers.
struct TableLoadInfo {
    bool missing = false;  // no edit-data file yet: an empty table
    // The file ends too early: the officers before that point are in the table, which stays
    // read-only until the player chooses to recover them (RecoverDamagedTable).
    std::optional<Problem> damage;
    // The roster table could not be read: the stand-in rows serve, and the player is warned.
    std::optional<Problem> rosterWarning;
};

// The question before an export whether the file is named in the game's code: Shift-JIS for the
// Japanese edition, BIG5 for the Traditional-Chinese one (UTF-8, from the catalogue).
const char* ExportGameNameQuestion(Edition edition);

class OfficerWorkspace {
  public:
    OfficerWorkspace(Edition edition, OfficerWorkspaceFiles files);

    Edition edition() const { return edition_; }
    const OfficerWorkspaceFiles& files() const { return files_; }
    const OfficerTable& table() const { return *table_; }
    const NameTables& names() const { return names_; }
    const ExchangeFile& exchangeBuffer() const { return exchange_; }
    // The officer the editor holds: slot n of the table, or -1 for an officer not in the table
    // (the new officer at start, an imported exchange file, a held officer that was deleted).
    // Modify stores over it; the list marks its row.
    int currentSlot() const { return currentSlot_; }
    std::optional<int> heldSlot() const;
    // What the editor holds, for the player (Simplified, code page 936): "0 山田太郎" as stored, or
    // "新武将（未加入）".
    std::string HeldOfficerText() const;
    UiScript script() const { return script_; }
    bool modified() const { return modified_; }

    void setCurrentSlot(int slot) { currentSlot_ = slot; }
    // The display script; the roster's names follow it.
    void setScript(UiScript script);
    // Whether the table differs from the file; the caller that keeps the edit history decides.
    void setModified(bool modified) { modified_ = modified; }
    // True once the edit-data file was read (or found missing): only then may Save all write it.
    bool tableRead() const { return tableRead_; }
    // A damaged file was loaded and not yet written: Save all keeps a copy of it first.
    bool damagedTable() const { return damaged_; }
    // A damaged file's officers are shown read-only until the player recovers them.
    bool readOnly() const { return readOnly_; }
    // Lets Save all write the officers read from a damaged file; the damaged original is then
    // kept as DamagedCopyPath() before the first save writes over it.
    void RecoverDamagedTable() { readOnly_ = false; }
    // A name beside the edit-data file that no earlier copy holds: EDATA000.13q.damaged, then
    // .damaged2 …
    std::filesystem::path DamagedCopyPath() const;

    // The editor's values before any officer is shown: a new officer as the window opens.
    OfficerForm DefaultForm() const;

    // Reads Bk.N13 and the edit-data file; the roster's new-officer rows and the distributed names
    // follow the table. The built-in roster rows are read on the first load only. A file that
    // cannot be read leaves the table as it was. Reload is the same command; the held officer stays
    // held while its slot is still an officer.
    Outcome<TableLoadInfo> Load();

    // Add, Modify (over currentSlot) and Delete (grid row, slot row − 1), with the name tables.
    // After Add the editor holds the added officer; Delete of the held officer leaves the editor
    // holding an officer not in the table, and of an earlier one renumbers the held slot.
    Outcome<> Add(const OfficerForm& values, const ShownOfficer* shown = nullptr);
    Outcome<> Modify(const OfficerForm& values, const ShownOfficer* shown = nullptr);
    Outcome<> Delete(int gridRow);

    // The checks before Add or Modify stores `values`: a name that would be stored empty is
    // refused; with `checkValues`, so is a value the game crashes on, and the values outside the
    // game's own screens are given one line each (UTF-8), for the player to be asked about. An
    // export checks the name only.
    Outcome<std::vector<std::string>> CheckStore(const OfficerForm& values,
                                                 const ShownOfficer* shown, bool checkValues) const;

    // Undo and redo of a change of the table (the table must be in the other state); the name
    // tables follow as after a load.
    void UndoChange(const TableChange& change);
    void RedoChange(const TableChange& change);

    // Save all over the edit-data file; clears the modified flag when it succeeded. Refused while
    // the file was never read, so that an unreadable file is not replaced by an empty table, and
    // while a damaged file is read-only.
    Outcome<> SaveAll();

    // The names of the exchange files of the folder (*.13B, *.13P in any letter case), sorted.
    std::vector<std::string> ExchangeFiles() const;
    // Reads an exchange file of the folder into the exchange buffer; its slot is then
    // exchangeBuffer().slot, an officer not in the table (currentSlot -1). The table stays as it
    // is; a file that is not a whole exchange file is refused and changes nothing.
    // A file the other edition wrote (`writtenBy`) has its texts carried into this edition's
    // code; what could not be carried is in exchangeNotes().
    Outcome<> ImportExchange(const std::string& fileName, std::optional<Edition> writtenBy = {});
    // The same for an exchange file anywhere (a file dropped on the editor).
    Outcome<> ImportExchangeFile(const std::filesystem::path& path,
                                 std::optional<Edition> writtenBy = {});
    // What the last import of another edition's file could not carry, one line a text.
    const std::vector<std::string>& exchangeNotes() const { return exchangeNotes_; }
    // The code of the texts of an exchange file: which edition wrote it, where the bytes tell.
    Outcome<TextCode> ExchangeTextCodeAt(const std::filesystem::path& path) const;
    // The path of an exchange file of the folder; a name that leaves the folder is refused.
    Outcome<std::filesystem::path> ExchangeFilePath(const std::string& fileName) const;
    // Whether an exchange file of the folder, or anywhere, would be read: the problem an import
    // would report.
    Outcome<> CheckExchangeFile(const std::string& fileName) const;
    Outcome<> CheckExchangeFileAt(const std::filesystem::path& path) const;
    // The file an export of these values goes to: the trimmed family and given name + ".13P" in
    // the exchange folder. With gameEncodedName the name is written in the game's characters
    // (Japanese or Traditional forms), else as shown. Refused for a name that is empty or that no
    // file system can hold.
    Outcome<std::filesystem::path> ExportPath(const OfficerForm& values,
                                              bool gameEncodedName) const;
    // Builds the values into the exchange buffer (officer number officerCount + 10000, no
    // distribution, no blood clan, no spare link) and writes it to `path`.
    Outcome<> Export(const OfficerForm& values, const std::filesystem::path& path,
                     const ShownOfficer* shown = nullptr);
    // The table as a spreadsheet file (UTF-8, `separator` between cells).
    std::string ExportSheet(char separator) const;
    // The change a spreadsheet file asks of the table, checked; nothing changes yet.
    Outcome<SheetPlan> PlanSheet(std::string_view bytes, const SheetImportOptions& options) const;
    // One column of the officers in `slots` set to `value` (PlanBatchEdit), checked.
    Outcome<SheetPlan> PlanBatch(std::span<const int> slots, std::string_view column,
                                 std::string_view value) const;
    // Puts the planned table in place; the name tables follow as after a load, and the held
    // officer stays held.
    void ApplySheet(const SheetPlan& plan);

    // Checks a player's roster table fully, installs it into the user's data folder and reads it
    // at once: the picker and the related-officer names follow without a restart. Returns the
    // installed file.
    Outcome<std::filesystem::path> InstallRoster(const std::filesystem::path& source);
    // Writes the built-in rows of the roster in use as a table file.
    Outcome<> ExportRoster(const std::filesystem::path& target) const;

    // Removes one exchange file of the folder.
    Outcome<> DeleteExchangeFile(const std::string& fileName);

  private:
    void RefreshNames();

    Edition edition_;
    OfficerWorkspaceFiles files_;
    EditDataFile file_;
    std::unique_ptr<OfficerTable> table_;
    NameTables names_;
    bool rosterLoaded_ = false;
    bool tableRead_ = false;
    bool damaged_ = false;
    bool readOnly_ = false;
    ExchangeFile exchange_;
    std::vector<std::string> exchangeNotes_;
    int currentSlot_ = -1;
    UiScript script_ = UiScript::GB;
    bool modified_ = false;
};

}  // namespace kestrix
