#pragma once
// "导入武将名表…" and "导出武将名表…": the roster table from the windows, with the same checks and
// line-numbered errors as `kestrix-cli roster import`; an imported table is in use at once.

class QWidget;

namespace kestrix::ui {

struct AppContext;
class OfficerDocument;

// Asks for a table file, checks and installs it; false when cancelled or refused (said).
bool ImportRosterTable(AppContext& ctx, QWidget* parent, OfficerDocument& document);
// Asks for a file and writes the built-in rows of the roster in use into it.
bool ExportRosterTable(AppContext& ctx, QWidget* parent, const OfficerDocument& document);

}  // namespace kestrix::ui
