#include "core/officer/officer_text.h"

#include <cmath>
#include <limits>

#include "core/encoding/encoding.h"
#include "core/text/text.h"

namespace kestrix {

namespace {

// Steps 3 and 4 of the store rule: keep the whole characters that fit `width` bytes (a cut inside
// a character would leave a lone lead byte that swallows the next byte in the game), pad with 0x00.
std::string FieldBytes(std::string_view converted, std::size_t width, Edition edition) {
    return PadAnsi(FitGameText(converted, width, edition), width, 0);
}

}  // namespace

std::string StoreText(std::string_view text, std::size_t width, Edition edition, bool trim) {
    const std::string source = trim ? TrimSpaces(text) : std::string(text);
    return FieldBytes(ToGameText(source, edition), width, edition);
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
    const std::string bytes = FieldBytes(converted, kBiographyWidth, edition);
    for (std::size_t i = 0; i < kBiographyWidth; ++i)
        record.biography[line][i] = bytes[i];
    if (line < record.lineBreak.size())
        record.lineBreak[line] = LineBreakOf(converted);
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
