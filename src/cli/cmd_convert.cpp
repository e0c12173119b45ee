// kestrix-cli convert FUNCTION: standard input bytes through one text conversion to standard
// output, with the code tables of the program folder. With --report, standard output lists instead
// each character of the input that the conversion turns into another one, one line each: the
// character, a tab, what it became (empty when it vanished), in UTF-8.

#include <charconv>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "core/config/program_folder.h"
#include "core/encoding/encoding.h"
#include "core/encoding/unicode.h"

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
enum class Code { Cp936, Sjis, Big5 };

struct Conversion {
    Tables tables;
    std::function<std::string(std::string_view)> run;
    Code from = Code::Cp936;
    Code to = Code::Cp936;
    bool trims = false;  // drops the spaces at both ends of the text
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
        conversion = {Tables::JisGbk, GbkToSjis, Code::Cp936, Code::Sjis};
    else if (function == "SjisToGbk")
        conversion = {Tables::JisGbk, SjisToGbk, Code::Sjis, Code::Cp936};
    else if (function == "GbToBig5")
        conversion = {Tables::GbBig5, GbToBig5, Code::Cp936, Code::Big5};
    else if (function == "Big5ToGb")
        conversion = {Tables::GbBig5, Big5ToGb, Code::Big5, Code::Cp936};
    else if (function == "ToGameText:jp") {
        conversion = {Tables::JisGbk, [](std::string_view t) { return ToGameText(t, kEditionJP); },
                      Code::Cp936, Code::Sjis};
    } else if (function == "ToGameText:tc") {
        conversion = {Tables::GbBig5, [](std::string_view t) { return ToGameText(t, kEditionTC); },
                      Code::Cp936, Code::Big5, true};
    } else if (function == "FromGameText:jp") {
        conversion = {Tables::JisGbk,
                      [](std::string_view t) { return FromGameText(t, kEditionJP); }, Code::Sjis,
                      Code::Cp936};
    } else if (function == "FromGameText:tc") {
        conversion = {Tables::GbBig5,
                      [](std::string_view t) { return FromGameText(t, kEditionTC); }, Code::Big5,
                      Code::Cp936, true};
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
                          [mode](std::string_view t) { return ToTraditional(t, mode); },
                          Code::Cp936, mode == 1 ? Code::Big5 : Code::Cp936};
        } else if (name == "ToSimplified") {
            conversion = {Tables::GbBig5,
                          [mode](std::string_view t) { return ToSimplified(t, mode); },
                          mode == 1 ? Code::Big5 : Code::Cp936, Code::Cp936};
        } else {
            return false;
        }
    }
    return true;
}

// The length of the character at `i` in a code: a lead byte and a trail byte, or one byte.
std::size_t UnitLength(std::string_view text, std::size_t i, Code code) {
    switch (code) {
        case Code::Cp936:
            return Cp936UnitLength(text, i);
        case Code::Sjis:
            return GameUnitLength(text, i, kEditionJP);
        case Code::Big5:
            return GameUnitLength(text, i, kEditionTC);
    }
    return 1;
}

// A code's text as UTF-8; a byte that is no character of the code is shown as \xNN.
std::string Readable(std::string_view text, Code code) {
    const std::string utf8 = code == Code::Cp936  ? Cp936ToUtf8(text)
                             : code == Code::Sjis ? SjisToUtf8(text)
                                                  : Big5ToUtf8(text);
    if (utf8.find("\xEF\xBF\xBD") == std::string::npos)
        return utf8;
    std::string escaped;
    for (const unsigned char byte : text) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", byte);
        escaped += hex;
    }
    return escaped;
}

// What the conversion makes of each character of `text` where it stands: the character between
// two copies of a sample character whose own result is known, so that the rules for a blank text
// do not apply to a lone space; the spaces that a trimming conversion drops make nothing and are
// not listed.
std::string Report(const Conversion& conversion, std::string_view text) {
    static constexpr std::string_view kSamples[] = {"\xD6\xD0", "\x92\x86", "\xA4\xA4"};  // 中
    const std::string_view sample = kSamples[static_cast<int>(conversion.from)];
    const std::string sampleOut = conversion.run(sample);
    const bool blank = conversion.run(text).empty();
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    std::string report;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = UnitLength(text, i, conversion.from);
        const std::string_view unit = text.substr(i, n);
        const bool trimmed =
            conversion.trims && (first == std::string_view::npos || i < first || i > last);
        std::string out;
        if (n == 1 && static_cast<unsigned char>(unit[0]) >= 0x80) {
            out = conversion.run(unit);  // a stray lead byte would pair with the sample
        } else if (!blank && !trimmed) {
            out = conversion.run(std::string(sample) + std::string(unit) + std::string(sample));
            out = out.substr(sampleOut.size(), out.size() - 2 * sampleOut.size());
        }
        const std::string from = Readable(unit, conversion.from);
        const std::string to = Readable(out, conversion.to);
        if (from != to && !(trimmed && unit == " "))
            report += from + "\t" + to + "\n";
        i += n;
    }
    return report;
}

Outcome<std::string> ReadStandardInput() {
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    std::string data;
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
        data.append(buffer, n);
    if (std::ferror(stdin))
        return Problem{"cannot read standard input", {}, {}, ProblemKind::Io};
    return data;
}

Outcome<> WriteStandardOutput(const std::string& data) {
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    if (std::fwrite(data.data(), 1, data.size(), stdout) != data.size() ||
        std::fflush(stdout) != 0) {
        return Problem{"cannot write standard output", {}, {}, ProblemKind::Io};
    }
    return {};
}

Outcome<> RunConvert(const std::string& function, bool report) {
    Conversion conversion;
    if (!FindConversion(function, conversion)) {
        return Problem{"unknown function \"" + function + "\"; use one of: " + kFunctions,
                       {},
                       {},
                       ProblemKind::Refused};
    }
    const auto folder = ProgramFolder();
    if (Outcome<> loaded = conversion.tables == Tables::JisGbk ? LoadJisGbkTables(folder)
                                                               : LoadGbBig5Tables(folder);
        !loaded)
        return loaded;
    const Outcome<std::string> input = ReadStandardInput();
    if (!input)
        return input.problem();
    return WriteStandardOutput(report ? Report(conversion, *input) : conversion.run(*input));
}

const CommandRegistrar registrar([](CLI::App& app) {
    auto* command = app.add_subcommand(
        "convert", std::string("Convert standard input to standard output, byte for byte, with "
                               "the code tables of the program folder. FUNCTION: ") +
                       kFunctions + " (MODE 1: BIG5 codes, 2: character forms)");
    auto function = std::make_shared<std::string>();
    auto report = std::make_shared<bool>(false);
    command->add_option("FUNCTION", *function, "The conversion")->required();
    command->add_flag("--report", *report,
                      "List each character the conversion changes and what it becomes (UTF-8, "
                      "one a line: the character, a tab, the result; empty when it vanishes)");
    OnRun(command, [function, report] { return RunConvert(*function, *report); });
});

}  // namespace

}  // namespace kestrix::cli
