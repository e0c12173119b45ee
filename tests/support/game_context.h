#pragma once
// A test game with what the windows of one run share: a scripted shell instead of the desktop and
// a context whose paths point into the game. For the window tests, which link kestrix_ui.

#include <filesystem>

#include "support/game.h"
#include "ui/common/app_context.h"
#include "ui/common/scripted_shell.h"

namespace kestrix::test {

struct GameContext {
    explicit GameContext(Edition edition = kEditionJP,
                         const demo::DemoContents& contents = kGameWithoutPictures)
        : game(contents) {
        std::filesystem::create_directories(ctx.programFolder);
        ctx.edition = edition;
        ctx.paths = game.paths(edition);
        ctx.pathsLoaded = true;
    }

    TestGame game;
    ui::ScriptedShell shell;
    ui::AppContext ctx{shell, game.root() / "bin"};  // an empty program folder of its own
};

}  // namespace kestrix::test
