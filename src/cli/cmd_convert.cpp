// kestrix-cli convert FUNCTION: standard input bytes through one text conversion to standard
// output, with the code tables of the program folder.

#include <charconv>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "core/config/paths.h"
#include "core/encoding/encoding.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace kestrix::cli {

namespace {

constexpr const char* kFunctions =
    "GbkToSjis, SjisToGbk, GbToBig5, Big5ToGb, ToTraditional:MODE, ToSimplified:MODE, "
    "ToGameText:jp, ToGameText:tc, FromGameText:jp, FromGameText:tc";

enum class Tables { JisGbk, GbBig5 };

struct Conversion {
    Tables tables;
    std::function<std::string(std::string_view)> run;
};

// MODE is any integer; values beyond int are neither 1 nor 2 and convert to empty like them.
bool ParseMode(std::string_view text, int& mode) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ptr != end || text.empty())
        return false;
    if (ec == std::errc::result_out_of_range || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        mode = 0;
        return true;
    }
    if (ec != std::errc())
        return false;
    mode = static_cast<int>(value);
    return true;
}

bool FindConversion(const std::string& function, Conversion& conversion) {
    if (function == "GbkToSjis")
        conversion = {Tables::JisGbk, GbkToSjis};
    else if (function == "SjisToGbk")
        conversion = {Tables::JisGbk, SjisToGbk};
    else if (function == "GbToBig5")
        conversion = {Tables::GbBig5, GbToBig5};
    else if (function == "Big5ToGb")
        conversion = {Tables::GbBig5, Big5ToGb};
    else if (function == "ToGameText:jp") {
        conversion = {Tables::JisGbk, [](std::string_view t) { return ToGameText(t, kEditionJP); }};
    } else if (function == "ToGameText:tc") {
        conversion = {Tables::GbBig5, [](std::string_view t) { return ToGameText(t, kEditionTC); }};
    } else if (function == "FromGameText:jp") {
        conversion = {Tables::JisGbk,
                      [](std::string_view t) { return FromGameText(t, kEditionJP); }};
    } else if (function == "FromGameText:tc") {
        conversion = {Tables::GbBig5,
                      [](std::string_view t) { return FromGameText(t, kEditionTC); }};
    } else {
        const auto colon = function.find(':');
        if (colon == std::string::npos)
            return false;
        const std::string_view name(function.data(), colon);
        int mode = 0;
        if (!ParseMode(std::string_view(function).substr(colon + 1), mode))
            return false;
        if (name == "ToTraditional") {
            conversion = {Tables::GbBig5,
                          [mode](std::string_view t) { return ToTraditional(t, mode); }};
        } else if (name == "ToSimplified") {
            conversion = {Tables::GbBig5,
                          [mode](std::string_view t) { return ToSimplified(t, mode); }};
        } else {
            return false;
        }
    }
    return true;
}

std::string ReadStandardInput() {
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    std::string data;
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
        data.append(buffer, n);
    if (std::ferror(stdin))
        Fail("cannot read standard input");
    return data;
}

void WriteStandardOutput(const std::string& data) {
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    if (std::fwrite(data.data(), 1, data.size(), stdout) != data.size() ||
        std::fflush(stdout) != 0) {
        Fail("cannot write standard output");
    }
}

void RunConvert(const std::string& function) {
    Conversion conversion;
    if (!FindConversion(function, conversion)) {
        Fail("unknown function \"" + function + "\"; use one of: " + kFunctions);
    }
    const auto folder = ProgramFolder();
    const TableLoadResult loaded =
        conversion.tables == Tables::JisGbk ? LoadJisGbkTables(folder) : LoadGbBig5Tables(folder);
    if (!loaded.ok)
        Fail("code tables missing:\n" + loaded.message);
    WriteStandardOutput(conversion.run(ReadStandardInput()));
}

const CommandRegistrar registrar([](CLI::App& app) {
    auto* command = app.add_subcommand(
        "convert", std::string("Convert standard input to standard output, byte for byte, with "
                               "the code tables of the program folder. FUNCTION: ") +
                       kFunctions + " (MODE 1: BIG5 codes, 2: character forms)");
    auto function = std::make_shared<std::string>();
    command->add_option("FUNCTION", *function, "The conversion")->required();
    command->callback([function] { RunConvert(*function); });
});

}  // namespace

}  // namespace kestrix::cli
