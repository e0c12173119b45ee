/*
 * Carries out the list window's spreadsheet commands through the document's workspace. Export
 * writes the whole table to a chosen file. Import and batch edit both run a chain of prompts,
 * build a plan, show it through ConfirmPlan and pass it to document.applySheet only when the
 * player agrees. Any cancelled or failed step returns false, and a failure's problem is shown
 * through ctx.shell first.
 */
#include "ui/list/officer_sheet_actions.h"

#include "core/editor/officer_sheet.h"
#include "core/io/file_io.h"
#include "core/io/messages.h"
#include "ui/common/app_context.h"
#include "ui/common/text.h"
#include "ui/editor/officer_document.h"

namespace kestrix::ui {

namespace {

// The preview shows this many changes; the rest are counted.
constexpr std::size_t kPreviewLines = 30;

QString SheetFilter() {
    return FromUtf8(msg::kSheetFilesFilter);
}

// Shows the plan's changes and asks whether to apply them; a plan without changes is said so.
bool ConfirmPlan(AppContext& ctx, QWidget* parent, const QString& title, const SheetPlan& plan) {
    // An empty plan ends with a notice and counts as a refusal, so the callers apply nothing.
    if (plan.changes.empty()) {
        ctx.shell.information(parent, title, FromUtf8(msg::kSheetNoChanges));
        return false;
    }
    const std::vector<std::string> lines = SheetChangeLines(plan);
    QString preview;
    const std::size_t shown = std::min<std::size_t>(lines.size(), kPreviewLines + 1);
    for (std::size_t k = 0; k < shown; ++k)
        preview += FromUtf8(lines[k]) + QLatin1Char('\n');
    // Lines past those listed become one counted line, and the apply question follows after a
    // blank line.
    if (lines.size() > shown)
        preview += FromUtf8(msg::kSheetMoreChanges).arg(lines.size() - shown) + QLatin1Char('\n');
    preview += QLatin1Char('\n') + FromUtf8(msg::kSheetApplyQuestion);
    return ctx.shell.question(parent, title, preview);
}

}  // namespace

bool ExportOfficerSheet(AppContext& ctx, QWidget* parent, const OfficerDocument& document) {
    const QString target = ctx.shell.saveFile(parent, FromUtf8(msg::kSheetExportTitle),
                                              SheetFilter(), FromUtf8(msg::kSheetSuggestedName));
    if (target.isEmpty())
        return false;
    const std::filesystem::path file = PathOfText(target);
    // The separator is derived from the target path, so the chosen file name decides how the
    // sheet's columns are split.
    const std::string sheet = document.workspace().ExportSheet(SheetSeparatorFor(file));
    // On failure the problem is shown and the export is not reported as done.
    if (const Outcome<> saved = SaveReplacing(file, Bytes(sheet.begin(), sheet.end())); !saved) {
        ctx.shell.problem(parent, saved.problem());
        return false;
    }
    ctx.shell.information(
        parent, FromUtf8(msg::kSheetExportTitle),
        FromUtf8(msg::kSheetExported).arg(document.table().officerCount).arg(target));
    return true;
}

bool ImportOfficerSheet(AppContext& ctx, QWidget* parent, OfficerDocument& document) {
    // The import may change the officer the editor holds: typed work is settled first.
    if (!document.settleTypedWork(parent))
        return false;
    const QString chosen =
        ctx.shell.openFile(parent, FromUtf8(msg::kSheetImportTitle), SheetFilter());
    if (chosen.isEmpty())
        return false;
    const std::filesystem::path file = PathOfText(chosen);
    const Outcome<std::string> bytes = ReadSheetFile(file);
    if (!bytes) {
        ctx.shell.problem(parent, bytes.problem());
        return false;
    }
    // Index 0 matches the sheet's rows to slots, index 1 appends them all; a negative index means
    // the choice was cancelled.
    const int how = ctx.shell.chooseItem(
        parent, FromUtf8(msg::kSheetImportTitle), FromUtf8(msg::kSheetHowQuestion),
        {FromUtf8(msg::kSheetMatchBySlot), FromUtf8(msg::kSheetAppendAll)});
    if (how < 0)
        return false;
    const Outcome<SheetPlan> plan = document.workspace().PlanSheet(
        *bytes, SheetImportOptions{SheetSeparatorFor(file), how == 1});
    if (!plan) {
        ctx.shell.problem(parent, plan.problem());
        return false;
    }
    if (!ConfirmPlan(ctx, parent, FromUtf8(msg::kSheetImportTitle), *plan))
        return false;
    document.applySheet(*plan, FromUtf8(msg::kSheetImportTitle));
    return true;
}

bool BatchEditOfficers(AppContext& ctx, QWidget* parent, OfficerDocument& document,
                       const std::vector<int>& slots) {
    const QString title = FromUtf8(msg::kBatchEditTitle);
    // An empty selection is turned away before typed work is settled, so the editor is asked
    // nothing.
    if (slots.empty()) {
        ctx.shell.information(parent, title, FromUtf8(msg::kBatchEditNothingSelected));
        return false;
    }
    if (!document.settleTypedWork(parent))
        return false;
    const std::vector<std::string> columns = BatchEditColumns();
    QStringList items;
    for (const std::string& column : columns)
        items << FromUtf8(column);
    const int chosen = ctx.shell.chooseItem(
        parent, title, FromUtf8(msg::kBatchEditWhichField).arg(slots.size()), items);
    if (chosen < 0)
        return false;
    const QString value = ctx.shell.askText(
        parent, title, FromUtf8(msg::kBatchEditValue).arg(slots.size()).arg(items[chosen]),
        QString());
    // Only a null text ends the edit; an empty answer goes on to PlanBatch as an empty value.
    if (value.isNull())
        return false;
    const Outcome<SheetPlan> plan = document.workspace().PlanBatch(
        slots, columns[static_cast<std::size_t>(chosen)], value.toStdString());
    if (!plan) {
        ctx.shell.problem(parent, plan.problem());
        return false;
    }
    if (!ConfirmPlan(ctx, parent, title, *plan))
        return false;
    document.applySheet(*plan, title);
    return true;
}

}  // namespace kestrix::ui
