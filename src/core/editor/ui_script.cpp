/*
 * Converts Simplified code-page-936 text to the script the interface shows and back: BIG uses the
 * BIG5 mapping (mode 1), FT uses the character-form map (mode 2), and GB returns the text
 * unchanged.
 */
#include "core/editor/ui_script.h"

#include "core/encoding/encoding.h"

namespace kestrix {

std::string ToUiScript(std::string_view simplified, UiScript script) {
    switch (script) {
        case UiScript::BIG:
            return ToTraditional(simplified, 1);
        case UiScript::FT:
            return ToTraditional(simplified, 2);
        case UiScript::GB:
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

}  // namespace kestrix
