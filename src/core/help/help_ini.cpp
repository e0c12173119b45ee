/*
 * Reads and parses help.ini. ReadHelpIni checks the file, reads it with a size bound and hands the
 * text to ParseHelpIni. ParseHelpIni first reduces the text to trimmed lines without blanks and
 * comments, then takes a heading line and the four key lines after it as one step. Headings and
 * separators are found by walking code-page-936 units, because a double-byte character's second
 * byte can look like ']' or a separator. ResolveHelpPicture turns one picture value into a
 * portrait number or a file path.
 */
#include "core/help/help_ini.h"

#include <array>
#include <cmath>
#include <limits>
#include <system_error>

#include "core/encoding/encoding.h"
#include "core/io/file_io.h"
#include "core/io/messages.h"
#include "core/text/text.h"

namespace kestrix {

namespace {

// Only ASCII letters change, so code-page-936 bytes pass through as they are.
char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The key must already be upper case; only the text is folded, so "name=" matches "NAME".
bool StartsWithUpper(std::string_view text, std::string_view key) {
    if (text.size() < key.size())
        return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (UpperAscii(text[i]) != key[i])
            return false;
    }
    return true;
}

// Whether the line is a heading: "[" first and "]" as its last character. A code-page-936
// character's second byte may be 0x5D, so the last character is found by walking the text.
bool IsHeading(std::string_view line) {
    if (line.size() < 2 || line.front() != '[')
        return false;
    std::size_t i = 0;
    std::size_t last = 0;
    // last ends on the start of the final unit; when a double-byte character ends in 0x5D, last
    // points at its lead byte and the line is not a heading.
    while (i < line.size()) {
        last = i;
        i += Cp936UnitLength(line, i);
    }
    return last == line.size() - 1 && line[last] == ']';
}

// The remaining lines: trimmed, without blanks and comments.
std::vector<std::string_view> RemainingLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a '\n' the line is the rest of the text and the loop ends after it.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::size_t first = line.find_first_not_of(' ');
        if (first == std::string_view::npos)
            continue;
        // find_last_not_of cannot fail here, since the line has a non-space at first.
        line = line.substr(first, line.find_last_not_of(' ') - first + 1);
        if (line.front() != ';')
            lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::string HelpIniPath(std::string_view programFolder) {
    std::string path(programFolder);
    path += "\\help.ini";
    return path;
}

HelpIni ParseHelpIni(std::string_view text) {
    static constexpr std::array<std::string_view, 4> kKeys{"CGPIC", "NAME", "CONTENT", "MAXPIC"};
    static constexpr std::array<std::string HelpStep::*, 4> kFields{
        &HelpStep::cgPic, &HelpStep::name, &HelpStep::content, &HelpStep::maxPic};

    HelpIni ini;
    const std::vector<std::string_view> lines = RemainingLines(text);
    std::size_t j = 0;
    while (j < lines.size()) {
        // Lines before the first heading, and stray lines between steps, are skipped.
        if (!IsHeading(lines[j])) {
            ++j;
            continue;
        }
        HelpStep& step = ini.steps.emplace_back();
        step.heading = lines[j];
        for (std::size_t k = 0; k < kKeys.size(); ++k) {
            const std::size_t at = j + 1 + k;
            // A missing or misplaced key line stops all parsing; the step keeps the fields it
            // already got.
            if (at >= lines.size() || !StartsWithUpper(lines[at], kKeys[k])) {
                ini.malformed = true;
                return ini;
            }
            // The value follows the key and one separator character, which may be double-byte.
            const std::string_view line = lines[at];
            // For "NAME=abc" the value starts at 4 + 1 = 5, giving "abc"; for a bare "NAME" the
            // unit length at the end is 0 and the value is empty.
            const std::size_t value = kKeys[k].size() + Cp936UnitLength(line, kKeys[k].size());
            step.*kFields[k] = std::string(line.substr(value));
        }
        // Steps past the heading and its four key lines.
        j += 1 + kKeys.size();
    }
    return ini;
}

Outcome<HelpIni> ReadHelpIni(const std::filesystem::path& file) {
    std::error_code ec;
    // A path that exists but is no regular file, such as a folder, counts as unreadable, not
    // missing.
    if (!std::filesystem::exists(file, ec))
        return FileProblem(msg::kHelpIniMissing, file, ec);
    if (!std::filesystem::is_regular_file(file, ec))
        return FileProblem(msg::kHelpIniUnreadable, file, ec);
    // The extra byte lets the size check below tell a file past the limit from one exactly at it.
    const Outcome<Bytes> bytes = ReadFileBytes(file, kHelpIniMaxBytes + 1);
    if (!bytes)
        return Problem{msg::kHelpIniUnreadable, file, bytes.problem().reason, bytes.problem().kind};
    if (bytes->size() > kHelpIniMaxBytes)
        return Problem{msg::kHelpIniUnreadable, file, msg::kHelpIniTooLarge};
    return ParseHelpIni(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

HelpPicture ResolveHelpPicture(std::string_view value, std::string_view programFolder) {
    const std::string trimmed = TrimSpaces(value);
    HelpPicture picture;
    if (trimmed.empty())
        return picture;
    std::size_t numberAt = 0;
    if (StartsWithUpper(trimmed, "KAO_")) {
        picture.kind = HelpPictureKind::MainPortrait;
        numberAt = 4;
    } else if (StartsWithUpper(trimmed, "EKAO_")) {
        picture.kind = HelpPictureKind::ExtendedPortrait;
        numberAt = 5;
    } else {
        picture.kind = HelpPictureKind::ImageFile;
        picture.file = programFolder;
        // With folder "C:\k", "pic.png" becomes "C:\k\pic.png" and "\pic.png" becomes
        // "C:\k\pic.png".
        if (trimmed.front() != '\\' && trimmed.front() != '/')
            picture.file += '\\';
        picture.file += trimmed;
        return picture;
    }
    // A number no library can hold draws nothing, as a number past the library's end does.
    const double n = std::round(LeadingNumber(std::string_view(trimmed).substr(numberAt)));
    // A negative number, or one above int's range, gives -1; "KAO_12" gives 12.
    const bool drawable = n >= 0 && n <= std::numeric_limits<int>::max();
    picture.index = drawable ? static_cast<int>(n) : -1;
    return picture;
}

}  // namespace kestrix
