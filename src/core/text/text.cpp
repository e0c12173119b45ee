#include "core/text/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace kestrix {

namespace {

char AsciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr double kLargest = std::numeric_limits<double>::max();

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
        if (value > (kLargest - d) / radix)
            return kLargest;
        value = value * radix + d;
    }
    return value;
}

// Whether a decimal number that a double cannot hold is too large for it (else too small): the
// place of its first significant digit, moved by the exponent, is above the units. `mantissa` is
// "[-]digits[.digits]", `exponent` "[-]digits" or empty.
bool TooLargeForDouble(std::string_view mantissa, std::string_view exponent) {
    if (mantissa.starts_with('-'))
        mantissa.remove_prefix(1);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstDigit = mantissa.find_first_of("123456789");
    if (firstDigit == std::string_view::npos)
        return false;  // 0
    // The power of ten of the first significant digit; the text is short enough for an int64.
    std::int64_t place = firstDigit < point ? static_cast<std::int64_t>(point - firstDigit) - 1
                                            : -static_cast<std::int64_t>(firstDigit - point);
    const bool negative = exponent.starts_with('-');
    if (negative)
        exponent.remove_prefix(1);
    std::int64_t power = 0;
    for (const char c : exponent)
        power = std::min<std::int64_t>(power * 10 + (c - '0'), std::int64_t{1} << 50);
    place += negative ? -power : power;
    return place > 0;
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
    const std::size_t mantissaEnd = number.size();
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
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone: too large is the largest double (neither 0 nor 1,
        // so no mode is chosen), too small is 0, never an infinity that a reader takes further.
        const std::string_view read(number);
        const std::string_view exponent =
            mantissaEnd < read.size() ? read.substr(mantissaEnd + 1) : std::string_view();
        if (!TooLargeForDouble(read.substr(0, mantissaEnd), exponent))
            return 0;
        return number.starts_with('-') ? -kLargest : kLargest;
    }
    if (ec != std::errc())
        return 0;
    return value;
}

std::int32_t NumberOfText(std::string_view text) {
    const double rounded = std::nearbyint(LeadingNumber(text));  // half to even
    if (rounded <= std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (rounded >= std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(rounded);
}

}  // namespace kestrix
