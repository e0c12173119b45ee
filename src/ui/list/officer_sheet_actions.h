#pragma once
// The list window's "导出表格…" and "导入表格…": the officer table to and from a spreadsheet file,
// an import shown as its list of changes before it becomes one step of the history.

class QWidget;

namespace kestrix::ui {

struct AppContext;
class OfficerDocument;

// Asks for a file and writes every officer into it; false when cancelled or it failed (said).
bool ExportOfficerSheet(AppContext& ctx, QWidget* parent, const OfficerDocument& document);

// Asks for a file and how its rows are taken, checks it and shows its changes; applies them when
// the player agrees. False when nothing was applied.
bool ImportOfficerSheet(AppContext& ctx, QWidget* parent, OfficerDocument& document);

}  // namespace kestrix::ui
