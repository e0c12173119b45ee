#include "cli/commands.h"

#include <cstdlib>
#include <iostream>

namespace kestrix::cli {

namespace {
std::vector<CommandSetup>& Registry() {
    static std::vector<CommandSetup> registry;
    return registry;
}
}  // namespace

CommandRegistrar::CommandRegistrar(CommandSetup setup) { Registry().push_back(std::move(setup)); }

void SetUpCommands(CLI::App& app) {
    for (const auto& setup : Registry()) setup(app);
}

void Fail(const std::string& message, int code) {
    std::cout.flush();
    std::cerr << "kestrix-cli: " << message << '\n';
    std::exit(code);
}

}  // namespace kestrix::cli
