// kestrix-cli prefixes: the Wine prefixes of this machine that hold the game, one line per prefix
// and edition: prefix, where it was found, edition, install folder as the registry has it and as a
// native path, separated by tabs.

#include <iostream>
#include <string>

#include "cli/commands.h"
#include "core/config/native_path.h"
#include "core/config/wine_prefixes.h"
#include "core/encoding/unicode.h"

namespace kestrix::cli {

namespace {

std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

Outcome<> RunPrefixes() {
    const auto found = FindGamePrefixes(PrefixScanPlacesFromEnvironment());
    if (found.empty()) {
        return Problem{
            "No Wine prefix on this machine holds the game's install key of either "
            "edition.",
            {},
            {},
            ProblemKind::Missing};
    }
    for (const FoundPrefix& prefix : found) {
        for (const GameInstall& install : prefix.installs) {
            std::cout << Utf8(prefix.prefix) << '\t' << PrefixSourceName(prefix.source) << '\t'
                      << (install.edition == kEditionTC ? "tc" : "jp") << '\t'
                      << Cp936ToUtf8(install.installPath) << '\t'
                      << Utf8(NativePath(install.installPath, prefix.prefix)) << '\n';
        }
    }
    return {};
}

const CommandRegistrar registrar([](CLI::App& app) {
    auto* command = app.add_subcommand(
        "prefixes",
        "List the Wine prefixes that hold the game (WINEPREFIX, ~/.wine, Steam and Flatpak Steam "
        "with all their libraries, Lutris, Bottles): prefix, source, edition, install folder, "
        "native install folder, tab-separated");
    OnRun(command, RunPrefixes);
});

}  // namespace

}  // namespace kestrix::cli
