#include "cli/commands.h"

#include <iostream>

namespace kestrix::cli {

namespace {
std::vector<CommandSetup>& Registry() {
    static std::vector<CommandSetup> registry;
    return registry;
}
}  // namespace

CommandRegistrar::CommandRegistrar(CommandSetup setup) {
    Registry().push_back(std::move(setup));
}

void SetUpCommands(CLI::App& app) {
    for (const auto& setup : Registry())
        setup(app);
}

void Fail(const std::string& message, int code) {
    throw CommandFailed{message, code};
}

int RunCommandLine(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    } catch (const CommandFailed& failed) {
        std::cout.flush();
        std::cerr << "kestrix-cli: " << failed.message << '\n';
        return failed.code;
    }
    return 0;
}

}  // namespace kestrix::cli
