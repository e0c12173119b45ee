#pragma once
// Plain-text helpers that read and trim texts the way the game's tools do; they know nothing of
// files or encodings, so every layer may use them.

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrix {

// The numeric value of a text the way the game's tools read numbers: blanks, tabs and line feeds
// are ignored, then an optional sign, digits, a fraction and an exponent (or &H / &O radix
// prefixes); reading stops at the first other character. Empty or non-numeric text is 0. The
// result is always finite: a number too small for a double reads as 0, one too large as the
// largest double of its sign, which every reader's range refuses.
double LeadingNumber(std::string_view text);

// Removes leading and trailing spaces (only spaces, as the program's tools trim).
std::string TrimSpaces(std::string_view text);

// The number of a text typed into a box or shown in a label: its leading numeric part
// (LeadingNumber) rounded to a whole number, half to even; a text without one gives 0, and values
// beyond the 32-bit range stop at its ends.
std::int32_t NumberOfText(std::string_view text);

}  // namespace kestrix
