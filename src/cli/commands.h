#pragma once
// Registration of kestrix-cli commands: each cmd_*.cpp adds its subcommands to the application
// through a file-scope CommandRegistrar, so commands are added without touching main.cpp.
// A command gives back an outcome: RunCommandLine prints its problem one way and turns the
// problem's kind into the exit code.

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

#include "core/io/problem.h"

namespace kestrix::cli {

using CommandSetup = std::function<void(CLI::App&)>;

struct CommandRegistrar {
    explicit CommandRegistrar(CommandSetup setup);
};

// Adds every registered command to `app`.
void SetUpCommands(CLI::App& app);

// Runs `run` when `command` is chosen; the problem it gives back ends the program.
void OnRun(CLI::App* command, std::function<Outcome<>()> run);

// The exit code of a command stopped by a problem of `kind`: 1 failed, 2 refused, 3 missing,
// 4 damaged, 5 a failure of the system, 6 a full table. 0 is success; CLI11's own codes for a
// wrong command line start at 100.
int ExitCodeOf(ProblemKind kind);

// Tells a problem that does not stop the command, on standard error.
void Warn(const Problem& problem);

// Parses the command line and runs the chosen command; the program's exit code.
int RunCommandLine(CLI::App& app, int argc, char** argv);

}  // namespace kestrix::cli
