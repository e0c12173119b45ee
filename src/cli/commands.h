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

// A command that cannot go on: main() prints the message on standard error and returns the code.
struct CommandFailed {
    std::string message;
    int code = 1;
};

// Stops the running command with a message and an exit code. The command's objects are destroyed
// on the way out (a partial demo removes itself); only main() ends the program.
[[noreturn]] void Fail(const std::string& message, int code = 1);

// Parses the command line and runs the chosen command; the program's exit code.
int RunCommandLine(CLI::App& app, int argc, char** argv);

}  // namespace kestrix::cli
