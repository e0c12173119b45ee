#include <string>

#include "core/config/detail.h"
#include "core/config/ini.h"
#include "core/config/native_path.h"
#include "core/encoding/unicode.h"
#include "core/io/messages.h"
#include "core/text/text.h"

namespace kestrix {

namespace {

bool StartsWithIgnoringCase(std::string_view line, std::string_view key) {
    return line.size() >= key.size() &&
           config_detail::EqualsIgnoringAsciiCase(line.substr(0, key.size()), key);
}

// A code-page-936 lead byte starts a two-byte character.
bool IsLeadByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x81 && b <= 0xFE;
}

}  // namespace

IniResult LoadIni(std::string_view fileName, std::string_view key) {
    IniResult result;
    config_detail::LineReader reader(NativePath(TrimSpaces(fileName)), kMaxConfigLine);
    std::string line;
    bool tooLong = false;
    // The first line is never searched; a file without one is as unreadable as a missing file.
    if (!reader.IsOpen() || !reader.Next(line, tooLong)) {
        result.warning = msg::kIniNotLoaded;
        result.warning += Cp936ToUtf8(fileName);
        return result;
    }
    const std::string wanted = TrimSpaces(key);
    while (reader.Next(line, tooLong)) {
        if (tooLong || !StartsWithIgnoringCase(line, wanted))
            continue;
        // Skip the key and one character (normally "="), a two-byte character whole.
        std::size_t start = wanted.size();
        if (start < line.size()) {
            start += (IsLeadByte(line[start]) && start + 1 < line.size()) ? 2 : 1;
        }
        result.value = line.substr(start);
        return result;
    }
    return result;
}

}  // namespace kestrix
