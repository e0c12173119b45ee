#pragma once
// A small JSON writer for the CLI's output: objects, arrays, strings (UTF-8), numbers, booleans,
// indented by two spaces.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrix::cli {

class JsonWriter {
  public:
    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }
    JsonWriter& Key(std::string_view key);
    JsonWriter& String(std::string_view utf8);
    JsonWriter& Number(std::int64_t value);
    JsonWriter& Bool(bool value);

    // The text written so far, ending with a line feed once the outermost value is closed.
    const std::string& str() const { return out_; }

  private:
    JsonWriter& Open(char bracket);
    JsonWriter& Close(char bracket);
    void BeforeValue();
    void NewLine();

    struct Level {
        bool empty = true;
    };
    std::string out_;
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

// A quoted, escaped JSON string.
std::string JsonQuote(std::string_view utf8);

// Lowercase hexadecimal digits of bytes, two a byte.
std::string HexBytes(const void* data, std::size_t size);

}  // namespace kestrix::cli
