#pragma once
// The officer record's own text rules: the biography lines and their break bytes. The store and
// show rules of every fixed-width field are the game-text rules (core/text/game_text.h).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/config/edition.h"
#include "core/officer/officer_record.h"
#include "core/text/game_text.h"
#include "core/text/text.h"

namespace kestrix {

// The break byte after a stored biography line: 0x0A when the line's game bytes are exactly 18
// two-byte characters (36 bytes, no room for a terminator), 0x00 otherwise.
std::uint8_t LineBreakOf(std::string_view gameText);

// Stores biography line `line` (0..3) of `record` and, for lines 0..2, its break byte.
void StoreBiographyLine(OfficerRecord& record, std::size_t line, std::string_view text,
                        Edition edition);

}  // namespace kestrix
