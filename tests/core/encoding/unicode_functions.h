#pragma once
// The functions of the Unicode edge by name, with one signature, for the comparison of the Linux
// (ICU) and Windows (system code pages) builds.

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/encoding/unicode.h"

namespace kestrix::test {

using UnicodeFunctionType = std::function<std::optional<std::string>(std::string_view)>;

// The function named `name`; an empty function for an unknown name.
inline UnicodeFunctionType UnicodeFunction(std::string_view name) {
    auto always = [](std::string (*f)(std::string_view)) -> UnicodeFunctionType {
        return [f](std::string_view text) { return std::optional<std::string>(f(text)); };
    };
    if (name == "Cp936ToUtf8")
        return always(Cp936ToUtf8);
    if (name == "Utf8ToCp936")
        return always(Utf8ToCp936);
    if (name == "Big5ToUtf8")
        return always(Big5ToUtf8);
    if (name == "Utf8ToBig5")
        return always(Utf8ToBig5);
    if (name == "SjisToUtf8")
        return always(SjisToUtf8);
    if (name == "FoldCaseUtf8")
        return always(FoldCaseUtf8);
    if (name == "Utf8ToCp936Exact")
        return Utf8ToCp936Exact;
    if (name == "Utf8ToBig5Exact")
        return Utf8ToBig5Exact;
    return {};
}

inline std::string Hex(std::string_view bytes) {
    std::string hex;
    char buffer[3];
    for (const char c : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02X", static_cast<unsigned char>(c));
        hex += buffer;
    }
    return hex;
}

}  // namespace kestrix::test
