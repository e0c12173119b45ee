#pragma once
// Tables as spreadsheet programs exchange them: comma-separated (or tab-separated) records as
// RFC 4180 describes them, UTF-8 with a byte-order mark when written, and on reading UTF-8 with or
// without the mark or GBK, the code page a spreadsheet program saves in on a Chinese system.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/io/problem.h"

namespace kestrix {

// One record: its cells (UTF-8) and the spreadsheet row it was read from (1 for the first).
struct DelimitedRecord {
    std::vector<std::string> cells;
    std::size_t row = 0;
};

// The records of `utf8`, cells separated by `separator`. A cell in double quotes may hold the
// separator, line breaks and doubled quotes; records end at CRLF, LF or CR. Empty lines are
// skipped. A quote that is never closed is refused with the line it opened on.
Outcome<std::vector<DelimitedRecord>> ParseDelimited(std::string_view utf8, char separator);

// One record written: each cell quoted when it holds the separator, a quote, a line break or
// leading or trailing spaces; ends with CRLF.
void AppendDelimitedRecord(std::string& out, const std::vector<std::string>& cells, char separator);

// The byte-order mark a written table starts with, so that spreadsheet programs read UTF-8.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The text of a table file: UTF-8 without its mark, or GBK converted to UTF-8. Anything that is
// neither is refused, naming the line where the bytes stop making sense.
Outcome<std::string> DelimitedFileText(std::string_view bytes);

}  // namespace kestrix
