#pragma once
// Shared helpers of the kestrix-cli commands: a small JSON writer for their UTF-8 output, the
// --edition option and the loading of the code tables from the program folder.

#include <CLI/CLI.hpp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "core/config/edition.h"
#include "core/config/program_folder.h"
#include "core/encoding/encoding.h"

namespace kestrix::cli {

// Writes indented JSON to a stream. Keys and strings are UTF-8; control characters are escaped.
class JsonWriter {
  public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}
    ~JsonWriter() { out_ << '\n'; }

    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }

    JsonWriter& Key(std::string_view key) {
        Separate();
        WriteString(key);
        out_ << ": ";
        afterKey_ = true;
        return *this;
    }
    JsonWriter& String(std::string_view value) {
        Separate();
        WriteString(value);
        return *this;
    }
    JsonWriter& Number(std::int64_t value) {
        Separate();
        out_ << value;
        return *this;
    }
    JsonWriter& Bool(bool value) {
        Separate();
        out_ << (value ? "true" : "false");
        return *this;
    }

    template <typename T>
    JsonWriter& Field(std::string_view key, const T& value) {
        Key(key);
        if constexpr (std::is_same_v<T, bool>) {
            return Bool(value);
        } else if constexpr (std::is_integral_v<T>) {
            return Number(static_cast<std::int64_t>(value));
        } else {
            return String(value);
        }
    }

  private:
    JsonWriter& Open(char bracket) {
        Separate();
        out_ << bracket;
        first_.push_back(true);
        return *this;
    }
    JsonWriter& Close(char bracket) {
        const bool empty = first_.back();
        first_.pop_back();
        if (!empty)
            NewLine();
        out_ << bracket;
        return *this;
    }
    // Puts the comma and line break before a value or key, unless it follows its key.
    void Separate() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (first_.empty())
            return;
        if (!first_.back())
            out_ << ',';
        first_.back() = false;
        NewLine();
    }
    void NewLine() { out_ << '\n' << std::string(2 * first_.size(), ' '); }
    void WriteString(std::string_view s) {
        out_ << '"';
        for (const char ch : s) {
            const auto c = static_cast<unsigned char>(ch);
            switch (c) {
                case '"':
                    out_ << "\\\"";
                    break;
                case '\\':
                    out_ << "\\\\";
                    break;
                case '\n':
                    out_ << "\\n";
                    break;
                case '\r':
                    out_ << "\\r";
                    break;
                case '\t':
                    out_ << "\\t";
                    break;
                default:
                    if (c < 0x20) {
                        char buf[8];
                        std::snprintf(buf, sizeof buf, "\\u%04x", c);
                        out_ << buf;
                    } else {
                        out_ << ch;
                    }
            }
        }
        out_ << '"';
    }

    std::ostream& out_;
    std::vector<bool> first_;
    bool afterKey_ = false;
};

// Lower-case hex of bytes, two digits each, no separators.
inline std::string HexOf(std::span<const std::byte> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const auto b : bytes) {
        const auto v = std::to_integer<unsigned>(b);
        hex += digits[v >> 4];
        hex += digits[v & 0x0F];
    }
    return hex;
}
inline std::string HexOf(std::span<const std::uint8_t> bytes) {
    return HexOf(std::as_bytes(bytes));
}

// Adds the required option --edition jp|tc.
inline void AddEditionOption(CLI::App* command, std::string& edition) {
    command->add_option("--edition", edition, "game edition: jp (Shift-JIS) or tc (BIG5)")
        ->required()
        ->check(CLI::IsMember({"jp", "tc"}));
}

inline Edition EditionOf(const std::string& name) {
    return name == "tc" ? kEditionTC : kEditionJP;
}

// Loads the code tables of the program folder; the problem names what is missing.
inline Outcome<> LoadTables() {
    return LoadAllTables(ProgramFolder());
}

}  // namespace kestrix::cli
