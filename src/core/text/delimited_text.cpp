/*
 * Reads and writes delimited tables. DelimitedFileText turns a file's bytes into UTF-8, trying
 * UTF-8 first and GBK second. ParseDelimited splits that text into numbered records of cells, and
 * AppendDelimitedRecord writes one record back, quoting only the cells that need it. The parser
 * makes a single pass with a cell buffer and a flag for whether the current record has begun. That
 * flag lets empty lines vanish while a line holding only a separator still gives two empty cells.
 */
#include "core/text/delimited_text.h"

#include <algorithm>

#include "core/encoding/unicode.h"
#include "core/io/messages.h"

namespace kestrix {

namespace {

bool IsLineBreak(char c) {
    return c == '\n' || c == '\r';
}

// The line (1 for the first) that byte `at` of `text` is on.
std::size_t LineAt(std::string_view text, std::size_t at) {
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + at, '\n'));
}

// The length of the GBK character at `at`, or 0 when the bytes there are none.
std::size_t GbkCharacter(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    // A lead byte from 0x81 to 0xFE needs a trail byte from 0x40 to 0xFE other than 0x7F. A lead
    // byte in the last position has no trail and fails.
    if (lead < 0x80)
        return 1;
    if (lead == 0x80 || lead == 0xFF || at + 1 >= bytes.size())
        return 0;
    const auto trail = static_cast<unsigned char>(bytes[at + 1]);
    return trail >= 0x40 && trail <= 0xFE && trail != 0x7F ? 2 : 0;
}

}  // namespace

Outcome<std::vector<DelimitedRecord>> ParseDelimited(std::string_view utf8, char separator) {
    std::vector<DelimitedRecord> records;
    DelimitedRecord record;
    std::string cell;
    // Counts kept records, not text lines. Skipped empty lines and line breaks inside quotes do
    // not advance it.
    std::size_t row = 1;
    bool cellStarted = false;  // the record has a cell, even an empty one, before the next break
    const auto endCell = [&] {
        record.cells.push_back(std::move(cell));
        cell.clear();
    };
    const auto endRecord = [&] {
        // A record is kept only when something started it. For example, "a,b", an empty line, then
        // "c" yields rows 1 and 2.
        if (cellStarted || !cell.empty()) {
            endCell();
            record.row = row;
            records.push_back(std::move(record));
            ++row;
        }
        record = {};
        cellStarted = false;
    };
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char c = utf8[i];
        // A quote opens a quoted cell only when the buffer is empty, so a quote inside unquoted
        // text stays as text.
        if (c == '"' && cell.empty()) {
            // A quoted cell: up to the quote that is not doubled.
            const std::size_t opened = i;
            std::string quoted;
            ++i;
            bool closed = false;
            while (i < utf8.size()) {
                if (utf8[i] == '"') {
                    if (i + 1 < utf8.size() && utf8[i + 1] == '"') {
                        quoted += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                quoted += utf8[i++];
            }
            if (!closed) {
                // An unclosed quote fails the whole parse and names the line the quote opened on.
                return Problem{
                    msg::Fill(msg::kSheetQuoteOpen, {std::to_string(LineAt(utf8, opened))}),
                    {},
                    {},
                    ProblemKind::Damaged};
            }
            cell = std::move(quoted);
            cellStarted = true;
            // Anything between the closing quote and the separator is kept, as programs do.
            while (i < utf8.size() && utf8[i] != separator && !IsLineBreak(utf8[i]))
                cell += utf8[i++];
            continue;
        }
        if (c == separator) {
            endCell();
            cellStarted = true;
            ++i;
            continue;
        }
        if (IsLineBreak(c)) {
            endRecord();
            // CR LF counts as one break. A lone CR or LF is a break each, so CR CR leaves an empty
            // line, which is skipped.
            i += c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n' ? 2 : 1;
            continue;
        }
        cell += c;
        cellStarted = true;
        ++i;
    }
    // Closes the last record when the text has no final break.
    endRecord();
    return records;
}

void AppendDelimitedRecord(std::string& out, const std::vector<std::string>& cells,
                           char separator) {
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (k > 0)
            out += separator;
        const std::string& cell = cells[k];
        const bool quoted =
            cell.find_first_of(std::string{separator, '"', '\n', '\r'}) != std::string::npos ||
            (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '));
        if (!quoted) {
            out += cell;
            continue;
        }
        out += '"';
        for (const char c : cell) {
            if (c == '"')
                out += '"';
            out += c;
        }
        out += '"';
    }
    // Every record, the last one included, ends with CR LF.
    out += "\r\n";
}

Outcome<std::string> DelimitedFileText(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Mark))
        bytes.remove_prefix(kUtf8Mark.size());
    // The mark is removed first, so marked and unmarked UTF-8 are handled alike. Pure ASCII
    // returns here unchanged.
    if (IsValidUtf8(bytes))
        return std::string(bytes);
    // Not UTF-8: GBK, when every character is one. Otherwise the line named is where the reading
    // that got further stopped.
    std::size_t gbkStop = 0;
    // gbkStop ends at the first byte that starts no GBK character.
    while (gbkStop < bytes.size()) {
        const std::size_t length = GbkCharacter(bytes, gbkStop);
        if (length == 0)
            break;
        gbkStop += length;
    }
    if (gbkStop < bytes.size()) {
        // UTF-8 is walked only after GBK fails, and the later stop is reported. If GBK stops at
        // byte 10 and UTF-8 at byte 40, the line of byte 40 is named.
        std::size_t utf8Stop = 0;
        while (utf8Stop < bytes.size()) {
            const Utf8Step step = NextUtf8Character(bytes.substr(utf8Stop));
            if (!step.valid)
                break;
            utf8Stop += step.length;
        }
        return Problem{msg::Fill(msg::kSheetNotText,
                                 {std::to_string(LineAt(bytes, std::max(gbkStop, utf8Stop)))}),
                       {},
                       {},
                       ProblemKind::Refused};
    }
    // Every byte formed a GBK character, so the whole text converts from code page 936.
    return Cp936ToUtf8(bytes);
}

}  // namespace kestrix
