#pragma once
// The code tables beside the test programs, which every test of converted text needs.

#include <string>

namespace kestrix::test {

// Loads the tables of the program folder: empty when they are loaded, else the problem's text
// for the test to fail with.
std::string LoadProgramTables();

}  // namespace kestrix::test
