#pragma once
// The rules between the editor's texts and the record's fixed-width fields, and the number rule for
// values typed into boxes. Texts are code-page-936 bytes on the screen side and the game's
// Shift-JIS / BIG5 bytes on the file side.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/config/edition.h"
#include "core/officer/officer_record.h"
#include "core/text/text.h"

namespace kestrix {

// Store rule: the `width` bytes a field holds for a screen text. Names and readings are trimmed
// first (`trim`), biography lines are not; then ToGameText, keeping the whole characters that fit
// `width` bytes and padding with 0x00, so a long text is cut between characters and may then have
// no 0x00 at all.
std::string StoreText(std::string_view text, std::size_t width, Edition edition, bool trim);

template <std::size_t N>
void StoreText(TextBytes<N>& field, std::string_view text, Edition edition, bool trim) {
    const std::string bytes = StoreText(text, N, edition, trim);
    for (std::size_t i = 0; i < N; ++i)
        field[i] = bytes[i];
}

// Show rule: FromGameText of all bytes of the field, ending at a 0x00 that the conversion left,
// without leading and trailing spaces.
std::string ShowText(std::span<const char> field, Edition edition);

// The break byte after a stored biography line: 0x0A when the line's game bytes are exactly 18
// two-byte characters (36 bytes, no room for a terminator), 0x00 otherwise.
std::uint8_t LineBreakOf(std::string_view gameText);

// Stores biography line `line` (0..3) of `record` and, for lines 0..2, its break byte.
void StoreBiographyLine(OfficerRecord& record, std::size_t line, std::string_view text,
                        Edition edition);

// The number of a text typed into a box or shown in a label: its leading numeric part
// (LeadingNumber) rounded to a whole number, half to even; a text without one gives 0, and values
// beyond the 32-bit range stop at its ends.
std::int32_t NumberOfText(std::string_view text);

}  // namespace kestrix
