#pragma once
// A Wine registry file (user.reg) written the way Wine writes it, for the tests that read one.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace kestrix::test {

// Escapes UTF-16 text the way Wine's registry writer does: code units above 127 as "\x" with four
// hex digits when a hex digit follows, else as few as needed; control characters as C escapes or
// octal; the backslash and the `marks` behind a backslash.
inline std::string WineEscape(std::u16string_view text, std::string_view marks) {
    static constexpr char kEscapes[] = ".......abtnvfr.............e....";
    auto isHex = [](char16_t c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const bool hasNext = i + 1 < text.size();
        char buffer[16];
        if (c > 127) {
            std::snprintf(buffer, sizeof buffer,
                          hasNext && isHex(text[i + 1]) ? "\\x%04x" : "\\x%x",
                          static_cast<unsigned>(c));
            out += buffer;
        } else if (c < 32) {
            if (kEscapes[c] != '.') {
                out += '\\';
                out += kEscapes[c];
            } else {
                const bool octalNext = hasNext && text[i + 1] >= u'0' && text[i + 1] <= u'7';
                std::snprintf(buffer, sizeof buffer, octalNext ? "\\%03o" : "\\%o",
                              static_cast<unsigned>(c));
                out += buffer;
            }
        } else {
            if (c == u'\\' || marks.find(static_cast<char>(c)) != std::string_view::npos) {
                out += '\\';
            }
            out += static_cast<char>(c);
        }
    }
    return out;
}

inline std::u16string Ascii16(std::string_view ascii) {
    return {ascii.begin(), ascii.end()};
}

// One string value under a key of HKEY_CURRENT_USER; the key with single backslashes.
struct RegValue {
    std::string key;
    std::string name;
    std::u16string text;
};

// A user.reg as Wine writes it: its header, then per key a "[key] <seconds>" line, a "#time="
// line and the "name"="text" lines, keys separated by an empty line.
inline std::string UserRegText(const std::vector<RegValue>& values) {
    std::string out =
        "WINE REGISTRY Version 2\n"
        ";; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n"
        "\n"
        "#arch=win32\n";
    std::string currentKey;
    bool first = true;
    for (const auto& v : values) {
        if (first || v.key != currentKey) {
            out += "\n[" + WineEscape(Ascii16(v.key), "[]") + "] 1700000000\n";
            out += "#time=1da0c0ffee00000\n";
            currentKey = v.key;
            first = false;
        }
        out +=
            '"' + WineEscape(Ascii16(v.name), "\"") + "\"=\"" + WineEscape(v.text, "\"") + "\"\n";
    }
    return out;
}

}  // namespace kestrix::test
