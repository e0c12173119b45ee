#pragma once
// Conversions between the screen's code page 936 and the game's Shift-JIS and BIG5 bytes, and
// between Simplified and Traditional characters. Every text is a byte string: code-page-936 bytes,
// or the game's Shift-JIS / BIG5 bytes carried the same way.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/config/edition.h"

namespace kestrix {

// Outcome of loading table files: ok, or a message naming the missing or short file and the
// folder it was looked for in, for the launcher and the CLI to show.
struct TableLoadResult {
    bool ok = false;
    std::string message;
};

// File names of the tables in the program folder.
inline constexpr const char* kJisnFile = "JISN.dat";
inline constexpr const char* kGbknFile = "GBKN.dat";
inline constexpr const char* kGbFile = "GB.DAT";
inline constexpr const char* kBig5File = "BIG5.DAT";
inline constexpr const char* kFormMapFile = "GBKFORM.dat";  // Simplified/Traditional forms, cp936

// GBK <-> Shift-JIS (tables JISN.dat and GBKN.dat). Until loaded completely, conversions give
// empty results instead of reading outside the tables.
TableLoadResult LoadJisGbkTables(const std::filesystem::path& folder);
bool JisGbkTablesLoaded();
std::string GbkToSjis(std::string_view text);
std::string SjisToGbk(std::string_view text);

// Screen text <-> game-file text for an edition (JP: Shift-JIS, TC: BIG5 of the trimmed text).
std::string ToGameText(std::string_view text, Edition edition);
std::string FromGameText(std::string_view text, Edition edition);

// Fixed-width byte fields.
std::size_t AnsiLength(std::string_view text);
std::string PadAnsi(std::string_view text, std::size_t n, unsigned char padByte);

// GB2312 <-> BIG5 (GB.DAT, BIG5.DAT) and the character-form map. The loaded flag is false until
// all files were read completely; the table conversions retry the load from the last folder given
// while it is false and pass their input through unchanged when the tables are missing.
TableLoadResult LoadGbBig5Tables(const std::filesystem::path& folder);
bool GbBig5TablesLoaded();
std::string GbToBig5(std::string_view text);
std::string Big5ToGb(std::string_view text);
std::string ToTraditional(std::string_view text, int mode);  // 1: BIG5 codes, 2: Traditional forms
std::string ToSimplified(std::string_view text, int mode);   // 1: from BIG5 codes, 2: Simplified

// Loads all table files of the program folder; the message lists every problem found.
TableLoadResult LoadAllTables(const std::filesystem::path& folder);

}  // namespace kestrix
