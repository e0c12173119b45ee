#pragma once
// Runs kestrix-cli (KESTRIX_CLI_BINARY, set by the build) as a user would, for black-box tests.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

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

namespace detail {

inline std::string ReadAll(std::FILE* file) {
    std::string text;
    std::rewind(file);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    return text;
}

}  // namespace detail

// Runs kestrix-cli with `args`, no shell in between; every string is passed as it is.
inline CliRun Cli(const std::vector<std::string>& args, const CliOptions& options = {}) {
    CliRun run;
    // Everything the child needs is made before fork: after it, only plain system calls.
    const std::string program = options.program.string();
    const std::string folder = options.workingFolder.string();
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    std::vector<std::string> variables;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (!options.environment.contains(entry.substr(0, entry.find('='))))
            variables.push_back(entry);
    }
    for (const auto& [name, value] : options.environment) {
        if (value)
            variables.push_back(name + "=" + *value);
    }
    std::vector<char*> envp;
    for (auto& v : variables)
        envp.push_back(v.data());
    envp.push_back(nullptr);

    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    if (in != nullptr && out != nullptr && err != nullptr &&
        std::fwrite(options.input.data(), 1, options.input.size(), in) == options.input.size() &&
        std::fflush(in) == 0) {
        std::rewind(in);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            if (::dup2(::fileno(in), 0) < 0 || ::dup2(::fileno(out), 1) < 0 ||
                ::dup2(::fileno(err), 2) < 0 || (!folder.empty() && ::chdir(folder.c_str()) != 0))
                ::_exit(127);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        int raw = 0;
        if (child > 0 && ::waitpid(child, &raw, 0) == child) {
            run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
            run.out = detail::ReadAll(out);
            run.err = detail::ReadAll(err);
        }
    }
    for (std::FILE* f : {in, out, err}) {
        if (f != nullptr)
            std::fclose(f);
    }
    return run;
}

}  // namespace kestrix::test
