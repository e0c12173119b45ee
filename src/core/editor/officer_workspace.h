#pragma once
// The officer-editing run of one edition: the officer table with its edit-data file, the name
// tables that follow it, the exchange buffer and folder, the officer the editor points at, the
// display script and whether the table holds unsaved changes. Every window of the officer editor
// works through one workspace; each command returns its outcome and changes nothing when refused.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/config/edition.h"
#include "core/editor/officer_commands.h"
#include "core/editor/officer_form.h"
#include "core/editor/table_change.h"
#include "core/editor/ui_script.h"
#include "core/io/problem.h"
#include "core/officer/edit_data_file.h"
#include "core/officer/exchange_file.h"

namespace kestrix {

struct OfficerWorkspaceFiles {
    std::filesystem::path editData;          // EDATA000.13q
    std::filesystem::path exchangeFolder;    // the folder of the .13B / .13P files
    std::filesystem::path programFolder;     // Bk.N13 and the shipped roster table
    std::filesystem::path userDataFolder{};  // a roster table the player installed; may be empty
};

// What a load found besides the officers.
struct TableLoadInfo {
    bool missing = false;    // no edit-data file yet: an empty table
    bool cutSlot = false;    // the file ended inside the slot after the last officer
    std::string rosterNote;  // UTF-8, when the built-in roster table could not be read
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
    int currentSlot() const { return currentSlot_; }
    UiScript script() const { return script_; }
    bool modified() const { return modified_; }

    void setCurrentSlot(int slot) { currentSlot_ = slot; }
    // The display script; the roster's names follow it.
    void setScript(UiScript script);
    // Whether the table differs from the file; the caller that keeps the edit history decides.
    void setModified(bool modified) { modified_ = modified; }
    // True once the edit-data file was read (or found missing): only then may Save all write it.
    bool tableRead() const { return tableRead_; }

    // The editor's values before any officer is shown: a new officer as the window opens.
    OfficerForm DefaultForm() const;

    // Reads Bk.N13 and the edit-data file; the roster's new-officer rows and the distributed names
    // follow the table. The built-in roster rows are read on the first load only. A file that
    // cannot be read leaves the table as it was. Reload is the same command.
    Outcome<TableLoadInfo> Load();

    // Add, Modify (over currentSlot) and Delete (grid row, slot row − 1), with the name tables.
    Outcome<> Add(const OfficerForm& values, const ShownOfficer* shown = nullptr);
    Outcome<> Modify(const OfficerForm& values, const ShownOfficer* shown = nullptr);
    Outcome<> Delete(int gridRow);

    // Undo and redo of a change of the table (the table must be in the other state); the name
    // tables follow as after a load.
    void UndoChange(const TableChange& change);
    void RedoChange(const TableChange& change);

    // Save all over the edit-data file; clears the modified flag when it succeeded. Refused while
    // the file was never read, so that a damaged file is not replaced by an empty table.
    Outcome<> SaveAll();

    // The names of the exchange files of the folder (*.13B, *.13P in any letter case), sorted.
    std::vector<std::string> ExchangeFiles() const;
    // Reads an exchange file of the folder into the exchange buffer; its slot is then
    // exchangeBuffer().slot. The table and currentSlot stay as they are.
    Outcome<> ImportExchange(const std::string& fileName);
    // The same for an exchange file anywhere (a file dropped on the editor).
    Outcome<> ImportExchangeFile(const std::filesystem::path& path);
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
    // Removes one exchange file of the folder.
    Outcome<> DeleteExchangeFile(const std::string& fileName);

  private:
    Outcome<std::filesystem::path> ExchangeFilePath(const std::string& fileName) const;
    void RefreshNames();

    Edition edition_;
    OfficerWorkspaceFiles files_;
    EditDataFile file_;
    std::unique_ptr<OfficerTable> table_;
    NameTables names_;
    bool rosterLoaded_ = false;
    bool tableRead_ = false;
    ExchangeFile exchange_;
    int currentSlot_ = 0;
    UiScript script_ = UiScript::GB;
    bool modified_ = false;
};

}  // namespace kestrix
