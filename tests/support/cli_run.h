#pragma once
// Runs kestrix-cli as a user would, for black-box tests. KESTRIX_CLI_BINARY, set by the build,
// names the built program; a test may run a copy of it instead.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kestrix::test {

struct CliRun {
    int status = -1;  // the exit code; -1 when the program could not run or was killed
    std::string out;  // standard output
    std::string err;  // standard error

    // Both streams as one text, for messages that may go to either.
    std::string Joined() const { return out + err; }
};

struct CliOptions {
    std::string input{};  // the bytes on standard input
    // Set for the run, on top of the test's own environment; nullopt removes the name.
    std::map<std::string, std::optional<std::string>> environment{};
    std::filesystem::path workingFolder{};               // empty: the test's own
    std::filesystem::path program = KESTRIX_CLI_BINARY;  // may be a copy of the binary
};

// Runs kestrix-cli with `args`, no shell in between; every string is passed as it is.
CliRun Cli(const std::vector<std::string>& args, const CliOptions& options = {});

}  // namespace kestrix::test
