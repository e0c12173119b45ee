#pragma once
// The window side of the portrait library check, run by the officer editor window's load.

class QWidget;

namespace kestrix::ui {

struct AppContext;

// Checks the six portrait libraries of ctx.paths. When one is missing: tells the user
// "主头像库没有找到,准备启动配置工具！" (OK, no icon), starts Zad from the program folder and ends
// the program; returns false, and the caller stops its load at once. True when all six exist.
bool CheckLibrariesOrStartZad(AppContext& ctx, QWidget* parent);

}  // namespace kestrix::ui
