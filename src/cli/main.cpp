/*
 * Builds the command-line app, requires exactly one subcommand, registers the commands and runs it
 * with the given arguments.
 */
#include <CLI/CLI.hpp>

#include "cli/commands.h"

int main(int argc, char** argv) {
    CLI::App app{"kestrix-cli: the Kestrix core without windows"};
    app.require_subcommand(1);
    kestrix::cli::SetUpCommands(app);
    return kestrix::cli::RunCommandLine(app, argc, argv);
}
