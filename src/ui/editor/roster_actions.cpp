/*
 * Imports and exports the roster table through the shell's file dialogs. Each function returns
 * false when the dialog is cancelled or the document step fails, shows a problem box for a
 * failure, and confirms success with the file's path.
 */
#include "ui/editor/roster_actions.h"

#include "core/io/messages.h"
#include "ui/common/app_context.h"
#include "ui/common/text.h"
#include "ui/editor/officer_document.h"

namespace kestrix::ui {

bool ImportRosterTable(AppContext& ctx, QWidget* parent, OfficerDocument& document) {
    const QString chosen = ctx.shell.openFile(parent, FromUtf8(msg::kRosterImportTitle),
                                              FromUtf8(msg::kRosterFilesFilter));
    // An empty path means the player cancelled the dialog; nothing is shown and false is returned.
    if (chosen.isEmpty())
        return false;
    const Outcome<std::filesystem::path> installed = document.installRoster(PathOfText(chosen));
    if (!installed) {
        ctx.shell.problem(parent, installed.problem(), FromUtf8(msg::kRosterImportTitle));
        return false;
    }
    // The message names the path installRoster reports, which can differ from the file the player
    // picked.
    ctx.shell.information(parent, FromUtf8(msg::kRosterImportTitle),
                          FromUtf8(msg::kRosterInstalledAt).arg(TextOfPath(*installed)));
    return true;
}

bool ExportRosterTable(AppContext& ctx, QWidget* parent, const OfficerDocument& document) {
    const QString target =
        ctx.shell.saveFile(parent, FromUtf8(msg::kRosterExportTitle),
                           FromUtf8(msg::kRosterFilesFilter), FromUtf8(msg::kRosterSuggestedName));
    if (target.isEmpty())
        return false;
    // The roster is written by the document's workspace to the path the player chose. The success
    // message names that path as typed.
    if (const Outcome<> written = document.workspace().ExportRoster(PathOfText(target)); !written) {
        ctx.shell.problem(parent, written.problem(), FromUtf8(msg::kRosterExportTitle));
        return false;
    }
    ctx.shell.information(parent, FromUtf8(msg::kRosterExportTitle),
                          FromUtf8(msg::kRosterExportedTo).arg(target));
    return true;
}

}  // namespace kestrix::ui
