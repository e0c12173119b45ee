// The Unicode edge of this build against the reference file that the Linux build (ICU) wrote for
// the same inputs: every function gives the same bytes, or none where that one gives none.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/config/program_folder.h"
#include "unicode_functions.h"

namespace kestrix {
namespace {

struct ReferenceLine {
    std::string function;
    std::string input;     // bytes
    std::string expected;  // hex, or "-"
};

std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::vector<ReferenceLine> ReadReference() {
    std::ifstream in(ProgramFolder() / "unicode_reference.txt", std::ios::binary);
    std::vector<ReferenceLine> lines;
    std::string line;
    while (std::getline(in, line)) {
        const auto tab1 = line.find('\t');
        const auto tab2 = line.find('\t', tab1 + 1);
        if (tab1 == std::string::npos || tab2 == std::string::npos)
            continue;
        lines.push_back({line.substr(0, tab1), FromHex(line.substr(tab1 + 1, tab2 - tab1 - 1)),
                         line.substr(tab2 + 1)});
    }
    return lines;
}

TEST(UnicodeReferenceTest, EveryFunctionGivesTheBytesOfTheLinuxBuild) {
    const std::vector<ReferenceLine> lines = ReadReference();
    ASSERT_FALSE(lines.empty()) << "unicode_reference.txt is missing beside the program";
    for (const ReferenceLine& line : lines) {
        const auto function = test::UnicodeFunction(line.function);
        ASSERT_TRUE(function) << line.function;
        const std::optional<std::string> result = function(line.input);
        EXPECT_EQ(result ? test::Hex(*result) : "-", line.expected)
            << line.function << "(" << test::Hex(line.input) << ")";
    }
}

}  // namespace
}  // namespace kestrix
