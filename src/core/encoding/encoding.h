#pragma once
// Conversions between the screen's code page 936 and the game's Shift-JIS and BIG5 bytes, and
// between Simplified and Traditional characters. Every text is a byte string: code-page-936 bytes,
// or the game's Shift-JIS / BIG5 bytes carried the same way.
//
// The tables are files of little-endian 16-bit entries without header. An entry above 0xFF gives
// two bytes (high byte first), 0x01-0xFF one byte, 0 the byte 0x00.
//   JISN.dat     GBK -> Shift-JIS, 23940 entries, entry (lead - 0x81) * 190 + trail column
//   GBKN.dat     Shift-JIS -> GBK, six arrays of 188-column rows (7944 entries)
//   GB.DAT       GB2312 -> BIG5, 87 x 94 entries
//   BIG5.DAT     BIG5 -> GB2312, 94 x 157 entries
//   GBKFORM.dat  character forms over code page 936: 23940 entries Traditional form, then 23940
//                entries Simplified form, indexed like JISN.dat; every entry is a two-byte GBK
//                code, so a text keeps its byte length (as the locale mapping it stands in for)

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
// (the program folder before any) while it is false and pass their input through unchanged when
// the tables are missing.
TableLoadResult LoadGbBig5Tables(const std::filesystem::path& folder);
bool GbBig5TablesLoaded();
std::string GbToBig5(std::string_view text);
std::string Big5ToGb(std::string_view text);
std::string ToTraditional(std::string_view text, int mode);  // 1: BIG5 codes, 2: Traditional forms
std::string ToSimplified(std::string_view text, int mode);   // 1: from BIG5 codes, 2: Simplified

// Loads all table files of the program folder; the message lists every problem found.
TableLoadResult LoadAllTables(const std::filesystem::path& folder);

}  // namespace kestrix
