#include "ui/common/library_check.h"

#include "core/config/paths.h"
#include "ui/common/app_context.h"

namespace kestrix::ui {

bool CheckLibrariesOrStartZad(AppContext& ctx, QWidget* parent) {
    if (CheckLibraries(ctx.paths) == LibraryCheck::Ok)
        return true;
    ctx.shell.notice(parent, ProgramTitle(), QStringLiteral("主头像库没有找到,准备启动配置工具！"));
    StartZad(ctx.shell, parent, ctx.programFolder);
    ctx.shell.quit();
    return false;
}

}  // namespace kestrix::ui
