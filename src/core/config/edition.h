#pragma once
#include <cstdint>

namespace kestrix {

// The game edition chosen in the launcher. Kept as the game's 16-bit value: callers may hold any
// number, and the text wrappers answer empty for values other than these two.
using Edition = std::int16_t;
inline constexpr Edition kEditionJP = 0;  // Japanese edition, Shift-JIS texts
inline constexpr Edition kEditionTC = 1;  // Traditional-Chinese edition, BIG5 texts

}  // namespace kestrix
