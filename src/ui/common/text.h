#pragma once
// The one bridge between the program's texts (code-page-936 bytes in std::string) and Qt's
// QString, and the display scripts of the windows.

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/text/ui_script.h"

namespace kestrix::ui {

// Code-page-936 bytes to a QString and back. Unmappable bytes show as U+FFFD; characters that
// code page 936 lacks become '?'.
QString FromCp936(std::string_view cp936);
std::string ToCp936(const QString& text);

// A UTF-8 message of core (warnings, failure reasons) as a QString.
QString FromUtf8(std::string_view utf8);

// What a text (code-page-936 bytes, Simplified) looks like on screen in a script.
QString DisplayText(std::string_view cp936, UiScript script);

// A fixed text of a window (UTF-8, Simplified) as the script shows it.
QString ScriptText(std::string_view utf8, UiScript script);

// The code-page-936 Simplified bytes of a text the user typed or saw in a script.
std::string FromDisplayText(const QString& shown, UiScript script);

// A text already in a script's bytes (BIG5 for BIG, else code page 936) on screen, and back: the
// form of the editor holds its texts this way.
QString ScriptBytesToText(std::string_view bytes, UiScript script);
std::string TextToScriptBytes(const QString& shown, UiScript script);

// A file-system path from a path the platform gave as text (a dropped file), and a path as text.
std::filesystem::path PathOfText(const QString& path);
QString TextOfPath(const std::filesystem::path& path);

}  // namespace kestrix::ui
