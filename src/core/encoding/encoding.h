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
//   GBKBIG5.dat  code page 936 -> BIG5, 23940 entries indexed like JISN.dat: the road to BIG5 of
//                the two-byte characters outside GB2312, which GB.DAT cannot reach

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/config/edition.h"
#include "core/io/problem.h"

namespace kestrix {

// File names of the tables in the program folder.
inline constexpr const char* kJisnFile = "JISN.dat";
inline constexpr const char* kGbknFile = "GBKN.dat";
inline constexpr const char* kGbFile = "GB.DAT";
inline constexpr const char* kBig5File = "BIG5.DAT";
inline constexpr const char* kFormMapFile = "GBKFORM.dat";  // Simplified/Traditional forms, cp936
inline constexpr const char* kGbkBig5File = "GBKBIG5.dat";  // cp936 outside GB2312 -> BIG5

// What the tables write for a character the game's set has in no form.
inline constexpr std::uint16_t kSjisPlaceholder = 0x81AC;  // 〓
inline constexpr std::uint16_t kBig5Placeholder = 0xA1BC;  // □ (BIG5 has no 〓)
inline constexpr std::uint16_t kGbkPlaceholder = 0xA1FE;   // 〓

// GBK <-> Shift-JIS (tables JISN.dat and GBKN.dat). Until loaded completely, conversions give
// empty results instead of reading outside the tables. Toward the game, a printable ASCII character
// is written as its full-width form (Ｍ, １, the full-width space), which the game shows; other
// one-byte units have no place in the game's texts. From the game, the text is walked by
// Shift-JIS characters and none the game shows is dropped: printable ASCII reads as itself, a
// half-width katakana as its full-width form (a voiced mark joined to the letter before it where
// that letter has a voiced form), and 0x00 stays, since the game's text ends there. A table file
// that is missing, unreadable or short is msg::kCodeTablesNotLoaded naming the folder, with one
// line a file as the reason.
Outcome<> LoadJisGbkTables(const std::filesystem::path& folder);
bool JisGbkTablesLoaded();
std::string GbkToSjis(std::string_view text);
std::string SjisToGbk(std::string_view text);

// Screen text <-> game-file text for an edition (JP: Shift-JIS, TC: BIG5 of the trimmed text).
std::string ToGameText(std::string_view text, Edition edition);
std::string FromGameText(std::string_view text, Edition edition);

// The length of the code-page-936 unit at `i` (1 or 2; 0 at the end).
std::size_t Cp936UnitLength(std::string_view text, std::size_t i);
// What ToGameText makes of one code-page-936 unit inside a text that is not blank: the conversion
// works unit by unit, so a text's game bytes are those of its units one after another.
std::string ToGameUnit(std::string_view unit, Edition edition);
// The length of the character at `i` of game-file text (Shift-JIS or BIG5): 1 or 2; 0 at the end.
std::size_t GameUnitLength(std::string_view gameText, std::size_t i, Edition edition);
// The longest start of game-file text, in whole characters, that fits `width` bytes.
std::string_view FitGameText(std::string_view gameText, std::size_t width, Edition edition);
// Whether a game character is the placeholder the tables write for a character without any form.
bool IsGamePlaceholder(std::string_view gameUnit, Edition edition);

// Fixed-width byte fields.
std::size_t AnsiLength(std::string_view text);
std::string PadAnsi(std::string_view text, std::size_t n, unsigned char padByte);

// GB2312 <-> BIG5 (GB.DAT, BIG5.DAT) and the character-form map. The loaded flag is false until
// all files were read completely; the table conversions retry the load from the last folder given
// (the program folder before any) while it is false and pass their input through unchanged when
// the tables are missing.
Outcome<> LoadGbBig5Tables(const std::filesystem::path& folder);
bool GbBig5TablesLoaded();
// GbToBig5 takes every two-byte unit of code page 936: GB2312 through GB.DAT, the rest through
// GBKBIG5.dat, so no character becomes the bytes of another or a stray ASCII byte.
std::string GbToBig5(std::string_view text);
std::string Big5ToGb(std::string_view text);
std::string ToTraditional(std::string_view text, int mode);  // 1: BIG5 codes, 2: Traditional forms
std::string ToSimplified(std::string_view text, int mode);   // 1: from BIG5 codes, 2: Simplified

// Loads all table files of the program folder; the problem's reason lists every file at fault.
Outcome<> LoadAllTables(const std::filesystem::path& folder);

}  // namespace kestrix
