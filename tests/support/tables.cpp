/*
 * Loads every code table from the program folder. Success becomes an empty string and failure the
 * problem's text.
 */
#include "support/tables.h"

#include "core/config/program_folder.h"
#include "core/encoding/encoding.h"

namespace kestrix::test {

std::string LoadProgramTables() {
    const Outcome<> loaded = LoadAllTables(ProgramFolder());
    return loaded ? std::string() : loaded.problem().Text();
}

}  // namespace kestrix::test
