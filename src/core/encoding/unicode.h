#pragma once
// The Unicode edge of core: code-page-936 bytes (the text model of the whole program) to and from
// UTF-8, and BIG5 bytes to UTF-8 for showing BIG5 code. Invalid or unmapped bytes become U+FFFD;
// characters without a code-page-936 form become '?'. ICU does the work on Linux, the system's
// code pages (936, 950, 932) on Windows; both give the same bytes.

#include <cstddef>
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

// The UTF-8 text in one letter case, for comparing file names without regard to case.
std::string FoldCaseUtf8(std::string_view utf8);

// The byte length of the first character of non-empty `utf8`. An ill-formed sequence counts as its
// longest start that could begin a character (at least one byte), as ICU and the browsers count.
struct Utf8Step {
    std::size_t length = 0;
    bool valid = false;
};
Utf8Step NextUtf8Character(std::string_view utf8);

// Whether the whole text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

}  // namespace kestrix
