/*
 * Gives the fuzz targets a scratch folder of their own, created on the first call to ScratchFolder
 * and removed at normal exit, a way to write each input into it, a one-time load of the code
 * tables, and an abort when a checked property fails.
 */
#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "core/config/program_folder.h"
#include "core/encoding/encoding.h"

namespace kestrix::fuzz {

namespace fs = std::filesystem;

namespace {

struct Scratch {
    fs::path folder;
    Scratch() {
        std::error_code ec;
        // The process id in the name keeps parallel fuzz processes apart, and removing the folder
        // first clears anything a process with the same id left behind.
        folder = fs::temp_directory_path(ec) / ("kestrix-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(folder, ec);
        fs::create_directories(folder, ec);
        Require(!ec, "cannot create the scratch folder");
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

}  // namespace

const fs::path& ScratchFolder() {
    // The function-local static is built on the first call and destroyed at normal exit;
    // std::abort runs no static destructors, so a run stopped by Require leaves the folder in
    // place.
    static const Scratch scratch;
    return scratch.folder;
}

fs::path WriteScratchFile(std::string_view name, std::span<const std::uint8_t> data) {
    const fs::path path = ScratchFolder() / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()),
              static_cast<std::streamsize>(data.size()));
    // The stream is closed before its state is checked, so that a failed final flush also counts
    // as a failed write.
    out.close();
    Require(static_cast<bool>(out), "cannot write the scratch file");
    return path;
}

void LoadCodeTablesOnce() {
    // The lambda runs only once; later calls reuse its result, so missing tables print their
    // problem once but abort on every call.
    static const bool loaded = [] {
        const Outcome<> tables = LoadAllTables(ProgramFolder());
        if (!tables.ok())
            std::fprintf(stderr, "fuzz: %s\n", tables.problem().Text().c_str());
        return tables.ok();
    }();
    Require(loaded, "the code tables are missing from the program folder");
}

void Require(bool holds, const char* what) {
    if (holds)
        return;
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

}  // namespace kestrix::fuzz
