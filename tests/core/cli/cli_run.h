#pragma once
// Runs kestrix-cli (KESTRIX_CLI_BINARY, set by the build) as a user would, for black-box tests.

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace kestrix::test {

struct CliRun {
    int status = -1;
    std::string out;
};

// Runs kestrix-cli with arguments (each quoted), standard error joined to standard output.
// `environment` ("NAME='value' ...") is set for the run; `program` may be a copy of the binary.
inline CliRun Cli(const std::vector<std::string>& args, const std::string& environment = {},
                  const std::string& program = KESTRIX_CLI_BINARY) {
    std::string command = environment + " '" + program + "'";
    for (const auto& a : args)
        command += " '" + a + "'";
    command += " 2>&1";
    CliRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, n);
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

}  // namespace kestrix::test
