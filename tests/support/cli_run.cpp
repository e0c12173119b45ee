/*
 * Runs the CLI program as a child process and collects its exit status, standard output and
 * standard error. Standard input, output and error are redirected to temporary files: the input
 * bytes are written to one before fork, and the two output files are read back after waitpid. The
 * child gets the parent's environment without every name the options mention, plus the names given
 * a value. If any step before or around the fork fails, the returned run keeps status -1 and empty
 * streams.
 */
#include "support/cli_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

// POSIX leaves environ undeclared in its headers, so it is declared here to copy the test's own
// environment.
extern char** environ;

namespace kestrix::test {

namespace {

// The child's writes move the file offset it shares with this process to the end, so the file is
// rewound before reading.
std::string ReadAll(std::FILE* file) {
    std::string text;
    std::rewind(file);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    return text;
}

}  // namespace

CliRun Cli(const std::vector<std::string>& args, const CliOptions& options) {
    CliRun run;
    // Everything the child needs is made before fork: after it, only plain system calls.
    const std::string program = options.program.string();
    const std::string folder = options.workingFolder.string();
    // execve takes non-const char pointers but does not change the strings. They stay alive in
    // this frame until after the child has started.
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    std::vector<std::string> variables;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        // The name is the text before the first '='. Any name listed in the options is dropped
        // here, whether it is then given a value or left out to remove it.
        if (!options.environment.contains(entry.substr(0, entry.find('='))))
            variables.push_back(entry);
    }
    for (const auto& [name, value] : options.environment) {
        // A nullopt value adds nothing, so the name is absent from the child's environment.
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
    // A failed tmpfile or a short write of the input skips the run entirely and leaves the
    // defaults in `run`.
    if (in != nullptr && out != nullptr && err != nullptr &&
        std::fwrite(options.input.data(), 1, options.input.size(), in) == options.input.size() &&
        std::fflush(in) == 0) {
        std::rewind(in);
        // Flushes every open output stream before fork, so no buffered bytes are pending while the
        // child shares this process's files.
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            // A failed redirection or change of folder, like a failed execve, ends the child with
            // 127. Such a run shows up as status 127, not -1.
            if (::dup2(::fileno(in), 0) < 0 || ::dup2(::fileno(out), 1) < 0 ||
                ::dup2(::fileno(err), 2) < 0 || (!folder.empty() && ::chdir(folder.c_str()) != 0))
                ::_exit(127);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        int raw = 0;
        if (child > 0 && ::waitpid(child, &raw, 0) == child) {
            // A child ended by a signal is reported as -1. A failed fork (child < 0) never reaches
            // this and keeps -1 as well.
            run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
            run.out = ReadAll(out);
            run.err = ReadAll(err);
        }
    }
    // Closing a tmpfile also removes it. The null check covers the case where only some of the
    // three could be made.
    for (std::FILE* f : {in, out, err}) {
        if (f != nullptr)
            std::fclose(f);
    }
    return run;
}

}  // namespace kestrix::test
