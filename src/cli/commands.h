#pragma once
// Registration of kestrix-cli commands: each cmd_*.cpp adds its subcommands to the application
// through a file-scope CommandRegistrar, so commands are added without touching main.cpp.

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

namespace kestrix::cli {

using CommandSetup = std::function<void(CLI::App&)>;

struct CommandRegistrar {
    explicit CommandRegistrar(CommandSetup setup);
};

// Adds every registered command to `app`.
void SetUpCommands(CLI::App& app);

// Ends the run with a message on standard error and the given exit code.
[[noreturn]] void Fail(const std::string& message, int code = 1);

}  // namespace kestrix::cli
