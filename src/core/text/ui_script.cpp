/*
 * Converts between the Simplified code-page-936 bytes that core texts use and the editor's display
 * script. GB passes bytes through unchanged, and BIG and FT each hand off to the
 * Traditional/Simplified converters with their own mode.
 */
#include "core/text/ui_script.h"

#include "core/encoding/encoding.h"
#include "core/encoding/unicode.h"

namespace kestrix {

std::string ToUiScript(std::string_view simplified, UiScript script) {
    switch (script) {
        case UiScript::BIG:
            return ToTraditional(simplified, 1);
        case UiScript::FT:
            return ToTraditional(simplified, 2);
        case UiScript::GB:
            // GB falls through to the copy below, as does any enum value outside the three listed.
            break;
    }
    return std::string(simplified);
}

std::string FromUiScript(std::string_view shown, UiScript script) {
    switch (script) {
        case UiScript::BIG:
            return ToSimplified(shown, 1);
        case UiScript::FT:
            return ToSimplified(shown, 2);
        case UiScript::GB:
            break;
    }
    return std::string(shown);
}

std::string FixedTextInScript(std::string_view utf8, UiScript script) {
    // The UTF-8 label first becomes Simplified code-page-936 bytes, then the script's form, so
    // under BIG it ends up as BIG5 bytes.
    return ToUiScript(Utf8ToCp936(utf8), script);
}

}  // namespace kestrix
