// kestrix-cli paths: the paths Kestrix resolves at start for an edition, with the native path each
// one maps to and the result of the portrait library check.

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "core/config/library_check.h"
#include "core/config/load_path.h"
#include "core/config/native_path.h"
#include "core/config/program_folder.h"
#include "core/encoding/unicode.h"
#include "core/settool/zad_ini.h"

namespace kestrix::cli {

namespace {

void PrintPath(const std::string& name, const std::string& path) {
    const std::u8string native = NativePath(path).u8string();
    std::cout << name << '=' << Cp936ToUtf8(path) << '\n'
              << name << ".native=" << std::string(native.begin(), native.end()) << '\n';
}

Outcome<> RunPaths(const std::string& editionName) {
    const Edition edition = editionName == "tc" ? kEditionTC : kEditionJP;
    const std::filesystem::path zadIni = ZadIniToRead(ZadIniFoldersOf(ProgramFolder()));
    const LoadPathResult loaded = LoadPath(edition, ProgramPathString(zadIni.parent_path()));

    // The same warning comes once per failed lookup; a script needs to see it once.
    std::vector<std::string> shown;
    for (const auto& warning : loaded.warnings) {
        if (std::find(shown.begin(), shown.end(), warning) != shown.end())
            continue;
        shown.push_back(warning);
        std::cerr << warning << '\n';
    }

    const PathSettings& p = loaded.paths;
    PrintPath("GamePath", p.GamePath);
    PrintPath("WjDatPath", p.WjDatPath);
    PrintPath("EditKaoPath", p.EditKaoPath);
    PrintPath("BushouFolder", p.BushouFolder);
    PrintPath("KDataPath", p.KDataPath);
    const auto kao = p.KaoLibPaths();
    const auto editKao = p.EditKaoLibPaths();
    for (std::size_t i = 0; i < kao.size(); ++i) {
        PrintPath("KaoLibPaths[" + std::to_string(i) + "]", kao[i]);
    }
    for (std::size_t i = 0; i < editKao.size(); ++i) {
        PrintPath("EditKaoLibPaths[" + std::to_string(i) + "]", editKao[i]);
    }
    switch (CheckLibraries(p)) {
        case LibraryCheck::Ok:
            std::cout << "Libraries=ok\n";
            break;
        case LibraryCheck::MainMissing:
            std::cout << "Libraries=main missing\n";
            break;
        case LibraryCheck::ExtendedMissing:
            std::cout << "Libraries=extended missing\n";
            break;
    }
    // The Zad.ini read: the program folder's, else the one in the user's config folder.
    const std::u8string ini = zadIni.u8string();
    std::cout << "ZadIni=" << std::string(ini.begin(), ini.end()) << '\n';
    return {};
}

const CommandRegistrar registrar([](CLI::App& app) {
    auto* command = app.add_subcommand(
        "paths",
        "Resolve the game's paths as Kestrix does at start (Zad.ini of the program folder or of "
        "the user's config folder, the registry or Wine prefix, My Documents), check the portrait "
        "libraries and name the Zad.ini read");
    auto edition = std::make_shared<std::string>("jp");
    command->add_option("--edition", *edition, "Game edition: jp (default) or tc")
        ->check(CLI::IsMember({"jp", "tc"}));
    OnRun(command, [edition] { return RunPaths(*edition); });
});

}  // namespace

}  // namespace kestrix::cli
