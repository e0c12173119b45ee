// kestrix-cli zadini init: gives Kestrix a Zad.ini in registry mode when it would find none,
// written by the same code as Zad's "保存到ZAD.INI" with empty boxes, where Zad would save it.

#include <iostream>
#include <string>
#include <system_error>

#include "cli/commands.h"
#include "core/config/program_folder.h"
#include "core/settool/zad_ini.h"

namespace kestrix::cli {

namespace {

std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

Outcome<> RunInit() {
    const ZadIniFolders folders = ZadIniFoldersOf(ProgramFolder());
    const std::filesystem::path existing = ZadIniToRead(folders);
    std::error_code ec;
    // The player's file is never replaced.
    if (std::filesystem::is_regular_file(existing, ec)) {
        std::cout << "Kept " << Utf8(existing) << '\n';
        return {};
    }
    const Outcome<std::filesystem::path> saved = SaveZadIni(folders, ZadIniValues{});
    if (!saved)
        return saved.problem();
    std::cout << "Wrote " << Utf8(*saved) << " (registry mode)\n";
    return {};
}

const CommandRegistrar registrar([](CLI::App& app) {
    auto* command = app.add_subcommand("zadini", "The configuration file Zad.ini");
    command->require_subcommand(1);
    auto* init = command->add_subcommand(
        "init",
        "When Kestrix would find no Zad.ini, write one in registry mode (as Zad saves it with "
        "empty boxes) into the program folder, or the user's config folder when the program "
        "folder is not writable; prints the file");
    OnRun(init, RunInit);
});

}  // namespace

}  // namespace kestrix::cli
