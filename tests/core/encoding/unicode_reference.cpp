// Writes what the Unicode edge of this build gives for a fixed set of inputs, one line each:
// FUNCTION, a tab, the input in hex, a tab, the output in hex ("-" when there is none). The Linux
// build's file (ICU) is what the Windows build's test (the system's code pages) must give.
//
// Usage: kestrix_unicode_reference OUTPUT_FILE

#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/encoding/unicode.h"
#include "unicode_functions.h"

namespace {

using kestrix::test::Hex;

// Each function of the edge with the texts it is tried on: ordinary names, every kind of byte a
// code page does not map, characters a code page lacks, and ill-formed UTF-8.
const std::vector<std::pair<std::string_view, std::vector<std::string>>> kCases = {
    {"Cp936ToUtf8",
     {"", "Kestrix 1.0", "\xD0\xC2\xCE\xE4\xBD\xAB", "\x80", "\xA1\xFE", "\xB0", "\xB0\x20",
      "\x81\x7F", "\xFF", "\xFE\xFE", "A\xAA\xA1Z", "\x81\x30\x81\x30", "\x1A\x1C\x7F"}},
    {"Utf8ToCp936",
     {"", "\xE6\x96\xB0\xE6\xAD\xA6\xE5\xB0\x86", "\xF0\x9F\x98\x80", "\xE4\xB8", "\xC0\x80x",
      "\xED\xA0\x80", "\xEF\xBD\xB1", "\xE3\x81\x82", "\xE2\x82\xAC", "\xC3\xA9"}},
    {"Big5ToUtf8",
     {"", "\xBD\xC4\xA4\xD1\xBC\x43", "\xA4\x40", "\xA1", "\xA4\x20", "\x80", "\xFF\xFF",
      "\xF9\xF9", "\xC8\x41", "\xFF"}},
    {"Utf8ToBig5",
     {"", "\xE8\xA1\x9D\xE5\xA4\xA9\xE5\x8A\x8D", "\xE5\x89\x91", "\xF0\x9F\x98\x80", "\xE4\xB8",
      "\xE2\x82\xAC"}},
    {"SjisToUtf8",
     {"", "\x82\xA0\x83\x41", "\xB1", "\x5C\x7E", "\x81\x20", "\xA0", "\x81", "\xEB\x40", "\xFD",
      "\x87\x40", "\xF0\x40", "\x1A\x1C\x7F", "\x81\x7F"}},
    {"Utf8ToCp936Exact",
     {"", "\xE6\x96\xB0", "\xF0\x9F\x98\x80", "\xE4\xB8", "\xEF\xBD\xB1", "a\xE6\x96\xB0"}},
    {"Utf8ToBig5Exact", {"", "\xE8\xA1\x9D", "\xE5\x89\x91", "\xF0\x9F\x98\x80", "\xE4\xB8"}},
    {"FoldCaseUtf8",
     {"", "Program Files", "\xEF\xBC\xA4\xEF\xBD\x8F\xEF\xBD\x83", "\xC3\x84\xC3\x96",
      "\xCE\x91\xCE\x92", "\xD0\x94\xD0\xBE\xD0\xBA", "\xE6\x96\x87\xE6\xA1\xA3"}},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kestrix_unicode_reference OUTPUT_FILE\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    for (const auto& [name, inputs] : kCases) {
        const auto function = kestrix::test::UnicodeFunction(name);
        for (const std::string& input : inputs) {
            const std::optional<std::string> result = function(input);
            out << name << '\t' << Hex(input) << '\t' << (result ? Hex(*result) : "-") << '\n';
        }
    }
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
