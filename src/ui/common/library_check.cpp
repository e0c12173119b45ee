/*
 * Returns true when every library is found; otherwise it shows the game's sentence with each
 * missing file on a line of its own, starts Zad, asks the shell to quit and returns false.
 */
#include "ui/common/library_check.h"

#include "core/config/library_check.h"
#include "core/config/native_path.h"
#include "core/io/messages.h"
#include "ui/common/app_context.h"
#include "ui/common/text.h"

namespace kestrix::ui {

bool CheckLibrariesOrStartZad(AppContext& ctx, QWidget* parent) {
    if (CheckLibraries(ctx.paths) == LibraryCheck::Ok)
        return true;
    // The game's own sentence, then the files it did not find.
    QString text = FromUtf8(msg::kLibrariesMissingStartingZad);
    for (const std::string& file : MissingLibraries(ctx.paths))
        text += QStringLiteral("\n") + TextOfPath(NativePath(file));
    ctx.shell.notice(parent, ProgramTitle(), text);
    StartZad(ctx.shell, parent, ctx.programFolder);
    ctx.shell.quit();
    return false;
}

}  // namespace kestrix::ui
