/*
 * Builds a player sentence from a catalogue pattern by copying it byte for byte, except for each
 * %1 to %9 that has a matching value.
 */
#include "core/io/messages.h"

namespace kestrix::msg {

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto n = static_cast<std::size_t>(next - '1');
        // With two values, "%2" gives n = 1 and the second value is copied in, while "%3" fails
        // the n < size test and stays as literal text.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && n < values.size()) {
            out += values.begin()[n];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace kestrix::msg
