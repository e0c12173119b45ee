/*
 * Builds JSON as text in a string, with two spaces of indentation for each open level. Every key
 * and value passes through BeforeValue, which writes the comma and line break. The afterKey_ flag
 * keeps a value on the same line as its key. JsonQuote and HexBytes are free helpers: JsonQuote
 * gives the quoted form of a UTF-8 text, and HexBytes gives lower-case hex of raw bytes.
 */
#include "cli/json.h"

#include <cstdio>

namespace kestrix::cli {

std::string JsonQuote(std::string_view utf8) {
    std::string out = "\"";
    for (const char c : utf8) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string HexBytes(const void* data, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 15];
    }
    return out;
}

void JsonWriter::NewLine() {
    out_ += '\n';
    out_.append(levels_.size() * 2, ' ');
}

void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty())
        return;
    // A level's empty flag is cleared by its first value, so only the second and later values in a
    // level get a comma.
    if (!levels_.back().empty)
        out_ += ',';
    levels_.back().empty = false;
    NewLine();
}

JsonWriter& JsonWriter::Open(char bracket) {
    BeforeValue();
    out_ += bracket;
    levels_.push_back({});
    return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
    const bool wasEmpty = levels_.back().empty;
    levels_.pop_back();
    // Only a container that received something gets a line break before its closing bracket, so an
    // empty one stays as {} or [].
    if (!wasEmpty)
        NewLine();
    out_ += bracket;
    // Trace: BeginObject, Key("a"), Number(1), EndObject gives {, a newline and two spaces, "a":
    // 1, a newline, } and then a final newline because no level is open.
    if (levels_.empty())
        out_ += '\n';
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    BeforeValue();
    out_ += JsonQuote(key) + ": ";
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view utf8) {
    BeforeValue();
    out_ += JsonQuote(utf8);
    return *this;
}

JsonWriter& JsonWriter::Number(std::int64_t value) {
    BeforeValue();
    out_ += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
    return *this;
}

}  // namespace kestrix::cli
