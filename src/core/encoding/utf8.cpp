/*
 * Walks UTF-8 one character at a time. NextUtf8Character measures the first character and says
 * whether it is well-formed, and IsValidUtf8 repeats that step over the whole text, stopping at
 * the first ill-formed character.
 */
#include "core/encoding/unicode.h"

namespace kestrix {

Utf8Step NextUtf8Character(std::string_view utf8) {
    if (utf8.empty())
        return {};
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {1, true};
    // The trail bytes a lead byte takes, and the narrower range of its first trail byte that keeps
    // out overlong forms, surrogates and code points past U+10FFFF.
    std::size_t trails = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        trails = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trails = 2;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trails = 3;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        // A lead byte from 0x80 to 0xC1 or from 0xF5 to 0xFF can begin no character, so it is one
        // bad byte.
        return {1, false};
    }
    std::size_t length = 1;
    for (std::size_t i = 1; i <= trails; ++i) {
        // A text cut short counts the lead and the trails seen so far: "\xE4\xB8" gives length 2,
        // not valid.
        if (i >= utf8.size())
            return {length, false};
        const unsigned char b = byte(i);
        const bool fits = i == 1 ? (b >= low && b <= high) : (b >= 0x80 && b <= 0xBF);
        if (!fits)
            return {length, false};
        ++length;
    }
    return {length, true};
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const Utf8Step step = NextUtf8Character(text);
        if (!step.valid)
            return false;
        text.remove_prefix(step.length);
    }
    return true;
}

}  // namespace kestrix
