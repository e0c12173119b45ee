#pragma once
// How the windows built after the launcher plug into it. main() fills one StartupHooks and hands it
// to the launcher; a window that does not exist in this build leaves its hook empty, and the
// launcher then disables the button that would open it.
//
// Plugging in the item editor (Form9), in src/app/kestrix/main.cpp:
//
//     hooks.createItemEditor = [](kestrix::ui::AppContext& ctx) -> QWidget* {
//         return new ItemEditorWindow(ctx);  // top-level, not yet shown
//     };
//
// The launcher calls it after LoadPath, shows the returned window modeless and hides itself for the
// rest of the run. ctx.edition and ctx.paths are final by then. Closing the item editor ends the
// program (the launcher stays hidden, so the last window closes).
//
// Plugging in the officer editor (Form1) and the list window (Form2):
//
//     hooks.openOfficerEditor = [](kestrix::ui::AppContext& ctx) { ... show Form1, then Form2 };
//
// The splash calls it when its timer fires or on a click, then closes itself. Form1's load runs the
// library check first (CheckLibrariesOrStartZad in ui/common/library_check.h) and stops when it
// answers false.

#include <functional>

class QWidget;

namespace kestrix::ui {

struct AppContext;

struct StartupHooks {
    // Creates the item editor window for this run.
    std::function<QWidget*(AppContext&)> createItemEditor;
    // Shows the officer editor window and then the list window.
    std::function<void(AppContext&)> openOfficerEditor;
};

}  // namespace kestrix::ui
