#pragma once
// The display script of the editor's texts: Simplified (GB), BIG5 code (BIG) or Traditional (FT).
// Core texts are Simplified code-page-936 bytes; a text shown in BIG is BIG5 bytes, one shown in FT
// is the code-page-936 bytes of its Traditional forms.

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrix {

enum class UiScript : std::int16_t { GB = 0, BIG = 1, FT = 2 };

// A Simplified text as the script shows it.
std::string ToUiScript(std::string_view simplified, UiScript script);
// A text shown in the script back to Simplified.
std::string FromUiScript(std::string_view shown, UiScript script);

// A fixed text of the program (UTF-8, Simplified) as the script shows it, in the same bytes as
// every other text an editor value holds (BIG5 for BIG): a label the editor fills from core.
std::string FixedTextInScript(std::string_view utf8, UiScript script);

}  // namespace kestrix
