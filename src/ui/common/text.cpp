/*
 * Converts between QString and the program's byte texts, with UTF-8 as the middle step for both
 * code page 936 and BIG5. The display functions first map Simplified code-page-936 bytes into the
 * chosen script's bytes and then decode them; the reverse functions encode first and then map
 * back.
 */
#include "ui/common/text.h"

#include "core/encoding/unicode.h"

namespace kestrix::ui {

QString FromCp936(std::string_view cp936) {
    return FromUtf8(Cp936ToUtf8(cp936));
}

std::string ToCp936(const QString& text) {
    // toStdString gives UTF-8, which is then encoded to code page 936.
    return Utf8ToCp936(text.toStdString());
}

QString FromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString DisplayText(std::string_view cp936, UiScript script) {
    // BIG shows what a Traditional-Chinese system shows for the BIG5 bytes.
    return ScriptBytesToText(ToUiScript(cp936, script), script);
}

std::string FromDisplayText(const QString& shown, UiScript script) {
    return FromUiScript(TextToScriptBytes(shown, script), script);
}

QString ScriptBytesToText(std::string_view bytes, UiScript script) {
    return script == UiScript::BIG ? FromUtf8(Big5ToUtf8(bytes)) : FromCp936(bytes);
}

std::string TextToScriptBytes(const QString& shown, UiScript script) {
    return script == UiScript::BIG ? Utf8ToBig5(shown.toStdString()) : ToCp936(shown);
}

QString ScriptText(std::string_view utf8, UiScript script) {
    // The UTF-8 text is first turned into code-page-936 bytes, so it passes through the same
    // script mapping as stored texts.
    return DisplayText(ToCp936(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))),
                       script);
}

std::filesystem::path PathOfText(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

QString TextOfPath(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

}  // namespace kestrix::ui
