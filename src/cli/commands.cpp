/*
 * Keeps the command setups that file-scope registrars add during static initialisation, hands them
 * to the CLI11 application, and turns a failed command outcome into a line on standard error and
 * an exit code. CLI11 runs the callbacks set by OnRun inside app.parse, and a failing one stores
 * its problem in a shared slot. RunCommandLine clears that slot before parsing and reads it
 * afterwards.
 */
#include "cli/commands.h"

#include <iostream>
#include <optional>

namespace kestrix::cli {

namespace {

std::vector<CommandSetup>& Registry() {
    // A function-local static is built on its first call, so registrars in other files can push
    // into it whatever order those files are initialised in.
    static std::vector<CommandSetup> registry;
    return registry;
}

// The problem that stopped the command of this run, if one did.
std::optional<Problem>& Stopped() {
    static std::optional<Problem> stopped;
    return stopped;
}

void Tell(const Problem& problem) {
    // Flushing standard output first keeps anything the command already printed ahead of the error
    // line.
    std::cout.flush();
    std::cerr << "kestrix-cli: " << problem.Text() << '\n';
}

}  // namespace

CommandRegistrar::CommandRegistrar(CommandSetup setup) {
    Registry().push_back(std::move(setup));
}

void SetUpCommands(CLI::App& app) {
    for (const auto& setup : Registry())
        setup(app);
}

void OnRun(CLI::App* command, std::function<Outcome<>()> run) {
    command->callback([run = std::move(run)] {
        if (Outcome<> done = run(); !done)
            Stopped() = done.problem();
    });
}

int ExitCodeOf(ProblemKind kind) {
    switch (kind) {
        case ProblemKind::Failed:
            return 1;
        case ProblemKind::Refused:
            return 2;
        case ProblemKind::Missing:
            return 3;
        case ProblemKind::Damaged:
            return 4;
        case ProblemKind::Io:
            return 5;
        case ProblemKind::Full:
            return 6;
    }
    // Reached only for a kind value outside the listed cases, which then counts as a plain
    // failure.
    return 1;
}

void Warn(const Problem& problem) {
    Tell(problem);
}

int RunCommandLine(CLI::App& app, int argc, char** argv) {
    Stopped().reset();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    if (const std::optional<Problem>& problem = Stopped()) {
        Tell(*problem);
        return ExitCodeOf(problem->kind);
    }
    return 0;
}

}  // namespace kestrix::cli
