#include <charconv>
#include <cmath>
#include <string>

#include "core/config/detail.h"
#include "core/config/paths.h"
#include "core/encoding/unicode.h"

namespace kestrix {

namespace {

constexpr std::string_view kIniWarning = "无法加载配置文件！";

char AsciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool StartsWithIgnoringCase(std::string_view line, std::string_view key) {
    return line.size() >= key.size() &&
           config_detail::EqualsIgnoringAsciiCase(line.substr(0, key.size()), key);
}

// A code-page-936 lead byte starts a two-byte character.
bool IsLeadByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x81 && b <= 0xFE;
}

double RadixNumber(std::string_view digits, int radix) {
    double value = 0;
    for (char c : digits) {
        int d = -1;
        if (c >= '0' && c <= '9')
            d = c - '0';
        if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        if (d < 0 || d >= radix)
            break;
        value = value * radix + d;
    }
    return value;
}

}  // namespace

std::string TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

double LeadingNumber(std::string_view text) {
    std::string s;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n')
            s.push_back(c);
    }
    if (s.size() >= 2 && s[0] == '&') {
        const char r = AsciiUpper(s[1]);
        if (r == 'H')
            return RadixNumber(std::string_view(s).substr(2), 16);
        if (r == 'O')
            return RadixNumber(std::string_view(s).substr(2), 8);
        return 0;
    }
    // Gather the longest "[sign] digits [. digits] [E|D [sign] digits]" prefix in a form that
    // from_chars reads.
    std::string number;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-')
            number.push_back('-');
        ++i;
    }
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        number.push_back(s[i++]);
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        number.push_back(s[i++]);
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            number.push_back(s[i++]);
            digits = true;
        }
    }
    if (!digits)
        return 0;
    if (i < s.size() && (AsciiUpper(s[i]) == 'E' || AsciiUpper(s[i]) == 'D')) {
        std::string exponent = "e";
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            if (s[j] == '-')
                exponent.push_back('-');
            ++j;
        }
        const std::size_t firstDigit = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9')
            exponent.push_back(s[j++]);
        if (j > firstDigit)
            number += exponent;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    // Too large for a number: neither 0 nor 1, so no mode is chosen.
    if (ec == std::errc::result_out_of_range)
        return HUGE_VAL;
    if (ec != std::errc())
        return 0;
    return value;
}

IniResult LoadIni(std::string_view fileName, std::string_view key) {
    IniResult result;
    config_detail::LineReader reader(NativePath(TrimSpaces(fileName)), kMaxConfigLine);
    std::string line;
    bool tooLong = false;
    // The first line is never searched; a file without one is as unreadable as a missing file.
    if (!reader.IsOpen() || !reader.Next(line, tooLong)) {
        result.warning = std::string(kIniWarning) + Cp936ToUtf8(fileName);
        return result;
    }
    const std::string wanted = TrimSpaces(key);
    while (reader.Next(line, tooLong)) {
        if (tooLong || !StartsWithIgnoringCase(line, wanted))
            continue;
        // Skip the key and one character (normally "="), a two-byte character whole.
        std::size_t start = wanted.size();
        if (start < line.size()) {
            start += (IsLeadByte(line[start]) && start + 1 < line.size()) ? 2 : 1;
        }
        result.value = line.substr(start);
        return result;
    }
    return result;
}

}  // namespace kestrix
