#pragma once
// The list window's "导出表格…", "导入表格…" and "批量修改…": the officer table to and from a
// spreadsheet file, and one field of several officers at once; a change is shown as its list of
// changes before it becomes one step of the history.

#include <vector>

class QWidget;

namespace kestrix::ui {

struct AppContext;
class OfficerDocument;

// Asks for a file and writes every officer into it; false when cancelled or it failed (said).
bool ExportOfficerSheet(AppContext& ctx, QWidget* parent, const OfficerDocument& document);

// Asks for a file and how its rows are taken, checks it and shows its changes; applies them when
// the player agrees. False when nothing was applied.
bool ImportOfficerSheet(AppContext& ctx, QWidget* parent, OfficerDocument& document);

// "批量修改…": one field of the officers in `slots` set to a value, or moved by +n / −n, shown
// as its changes and applied as one step when the player agrees.
bool BatchEditOfficers(AppContext& ctx, QWidget* parent, OfficerDocument& document,
                       const std::vector<int>& slots);

}  // namespace kestrix::ui
