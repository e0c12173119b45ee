#pragma once
// The Unicode edge of core: code-page-936 bytes (the text model of the whole program) to and from
// UTF-8, and BIG5 bytes to UTF-8 for showing BIG5 code. Invalid or unmapped bytes become U+FFFD;
// characters without a code-page-936 form become '?'.

#include <optional>
#include <string>
#include <string_view>

namespace kestrix {

std::string Cp936ToUtf8(std::string_view cp936);
std::string Utf8ToCp936(std::string_view utf8);
std::string Big5ToUtf8(std::string_view big5);
std::string Utf8ToBig5(std::string_view utf8);
std::string SjisToUtf8(std::string_view sjis);

// Exact conversions of UTF-8 text: none when a character has no form in the target code page.
std::optional<std::string> Utf8ToCp936Exact(std::string_view utf8);
std::optional<std::string> Utf8ToBig5Exact(std::string_view utf8);

}  // namespace kestrix
