#include "ui/common/library_check.h"

#include "core/config/paths.h"
#include "core/io/messages.h"
#include "ui/common/app_context.h"
#include "ui/common/text.h"

namespace kestrix::ui {

bool CheckLibrariesOrStartZad(AppContext& ctx, QWidget* parent) {
    if (CheckLibraries(ctx.paths) == LibraryCheck::Ok)
        return true;
    ctx.shell.notice(parent, ProgramTitle(), FromUtf8(msg::kLibrariesMissingStartingZad));
    StartZad(ctx.shell, parent, ctx.programFolder);
    ctx.shell.quit();
    return false;
}

}  // namespace kestrix::ui
