/*
 * Derives a biography line's stored bytes and its following break byte from the player's text.
 */
#include "core/officer/officer_text.h"

#include "core/encoding/encoding.h"

namespace kestrix {

std::uint8_t LineBreakOf(std::string_view gameText) {
    // Only a text of exactly 36 bytes can get 0x0A; any other length returns 0x00 at once.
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
    const std::string bytes = FieldBytesOf(converted, kBiographyWidth, edition);
    for (std::size_t i = 0; i < kBiographyWidth; ++i)
        record.biography[line][i] = bytes[i];
    if (line < record.lineBreak.size())
        record.lineBreak[line] = LineBreakOf(converted);
}

}  // namespace kestrix
