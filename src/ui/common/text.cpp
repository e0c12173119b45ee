#include "ui/common/text.h"

#include "core/encoding/encoding.h"
#include "core/encoding/unicode.h"

namespace kestrix::ui {

QString FromCp936(std::string_view cp936) {
    return FromUtf8(Cp936ToUtf8(cp936));
}

std::string ToCp936(const QString& text) {
    return Utf8ToCp936(text.toStdString());
}

QString FromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString DisplayText(std::string_view cp936, UiScript script) {
    switch (script) {
        case UiScript::BIG:
            // What a Traditional-Chinese system shows for the BIG5 bytes.
            return FromUtf8(Big5ToUtf8(ToTraditional(cp936, 1)));
        case UiScript::FT:
            return FromCp936(ToTraditional(cp936, 2));
        case UiScript::GB:
            break;
    }
    return FromCp936(cp936);
}

std::string FromDisplayText(const QString& shown, UiScript script) {
    switch (script) {
        case UiScript::BIG:
            return ToSimplified(Utf8ToBig5(shown.toStdString()), 1);
        case UiScript::FT:
            return ToSimplified(ToCp936(shown), 2);
        case UiScript::GB:
            break;
    }
    return ToCp936(shown);
}

}  // namespace kestrix::ui
