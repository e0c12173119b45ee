#include "core/officer/officer_text.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "core/encoding/encoding.h"

namespace kestrix {

std::string TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

namespace {

// Steps 3 and 4 of the store rule: pad with 0x00, keep the first `width` bytes.
std::string FieldBytes(std::string_view converted, std::size_t width) {
    std::string bytes = PadAnsi(converted, width, 0);
    bytes.resize(width);
    return bytes;
}

}  // namespace

std::string StoreText(std::string_view text, std::size_t width, Edition edition, bool trim) {
    const std::string source = trim ? TrimSpaces(text) : std::string(text);
    return FieldBytes(ToGameText(source, edition), width);
}

std::string ShowText(std::span<const char> field, Edition edition) {
    std::string shown = FromGameText(std::string_view(field.data(), field.size()), edition);
    if (const auto nul = shown.find('\0'); nul != std::string::npos)
        shown.resize(nul);
    return TrimSpaces(shown);
}

std::uint8_t LineBreakOf(std::string_view gameText) {
    if (gameText.size() != 2 * 18)
        return 0x00;
    // Walk the text by the units of the code-page-936 model, which the game's two-byte codes share.
    std::size_t i = 0;
    while (i < gameText.size()) {
        const auto lead = static_cast<unsigned char>(gameText[i]);
        if (lead < 0x81 || lead > 0xFE || i + 1 >= gameText.size())
            return 0x00;
        const auto trail = static_cast<unsigned char>(gameText[i + 1]);
        const bool twoByte = (trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFE);
        if (!twoByte)
            return 0x00;
        i += 2;
    }
    return 0x0A;
}

void StoreBiographyLine(OfficerRecord& record, std::size_t line, std::string_view text,
                        Edition edition) {
    const std::string converted = ToGameText(text, edition);
    const std::string bytes = FieldBytes(converted, kBiographyWidth);
    for (std::size_t i = 0; i < kBiographyWidth; ++i)
        record.biography[line][i] = bytes[i];
    if (line < record.lineBreak.size())
        record.lineBreak[line] = LineBreakOf(converted);
}

std::int32_t NumberOfText(std::string_view text) {
    // Like the classic Val(): blanks may stand anywhere inside the number and are skipped.
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text[i]))
            ++i;
    };
    auto isDigit = [&](std::size_t k) {
        return k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]));
    };

    skipBlanks();
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long double value = 0;
    bool anyDigit = false;
    for (;; ++i) {
        skipBlanks();
        if (!isDigit(i))
            break;
        value = value * 10 + (text[i] - '0');
        anyDigit = true;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        long double scale = 0.1L;
        for (;; ++i) {
            skipBlanks();
            if (!isDigit(i))
                break;
            value += (text[i] - '0') * scale;
            scale /= 10;
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t k = i + 1;
        bool expNegative = false;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) {
            expNegative = text[k] == '-';
            ++k;
        }
        if (isDigit(k)) {
            int exponent = 0;
            for (; isDigit(k); ++k)
                exponent = std::min(exponent * 10 + (text[k] - '0'), 9999);
            value *= std::pow(10.0L, expNegative ? -exponent : exponent);
        }
    }
    if (negative)
        value = -value;
    const long double rounded = std::nearbyint(value);
    if (!(rounded >= std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (rounded > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(rounded);
}

}  // namespace kestrix
